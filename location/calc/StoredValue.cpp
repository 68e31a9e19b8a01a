// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/calc/StoredValue.h"

#include "platform/core/Campos.h"
#include "platform/core/NumberText.h"

namespace verdeval {

bool StoredValue::isNumber() const
{
    return !binary && isFloatText(text);
}

QString quotedValue(const StoredValue &value)
{
    if (value.binary)
        return QStringLiteral("un valor binario");
    return QLatin1Char('\'') + textoCitado(value.text) + QLatin1Char('\'');
}

} // namespace verdeval
