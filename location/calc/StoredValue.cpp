// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/calc/StoredValue.h"

#include "platform/core/Campos.h"
#include "platform/core/NumberText.h"

#include <QLocale>

namespace verdeval {

// A value held as bytes is never a number; a value read as a number counts without its text being
// checked.
bool StoredValue::isNumber() const
{
    return !binary && (number || isFloatText(text));
}

QString StoredValue::shownText() const
{
    // Only a value read as a number and holding no text gets a rendered text, the shortest that
    // reads back as the same double.
    return number && text.isEmpty() ? QString::number(*number, 'g', QLocale::FloatingPointShortest) : text;
}

QString quotedValue(const StoredValue &value)
{
    if (value.binary)
        return QStringLiteral("un valor binario");
    return QLatin1Char('\'') + textoCitado(value.shownText()) + QLatin1Char('\'');
}

} // namespace verdeval
