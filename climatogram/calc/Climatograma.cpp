// SPDX-License-Identifier: GPL-3.0-or-later
#include "climatogram/calc/Climatograma.h"

#include "platform/core/Months.h"
#include "platform/core/NumberText.h"

namespace verdeval::Climatograma {

const Campos &campos()
{
    // The list is built once, on the first call, and the same instance is returned every time
    // after.
    static const Campos campos{
        {QStringLiteral("EPP"), QStringLiteral("Precipitación"), monthsJanDec},
        {QStringLiteral("ET"), QStringLiteral("Temperatura"), monthsJanDec},
    };
    return campos;
}

void leer(const Entrada &entrada, Valores &v)
{
    for (int m = 0; m < 12; ++m)
        v.T[m] = strToFloat(entrada.T.value(m), QStringLiteral("ET%1").arg(m + 1));
    for (int m = 0; m < 12; ++m)
        v.PP[m] = strToFloat(entrada.PP.value(m), QStringLiteral("EPP%1").arg(m + 1));
}

} // namespace verdeval::Climatograma
