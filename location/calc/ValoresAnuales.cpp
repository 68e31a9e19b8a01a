// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/calc/ValoresAnuales.h"

#include "platform/core/CheckedMath.h"
#include "platform/core/NumberText.h"

namespace verdeval::valoresAnuales {

double suma(const std::array<double, 12> &meses)
{
    double s = 0;
    for (double v : meses)
        s = fp::checked(s + v);
    return s;
}

double media(const std::array<double, 12> &meses) { return suma(meses) / 12; }

double suma(const MonthlyTexts &meses)
{
    std::array<double, 12> v{};
    for (int m = 1; m <= 12; ++m)
        v[m - 1] = strToFloat(meses[m]);
    return suma(v);
}

} // namespace verdeval::valoresAnuales
