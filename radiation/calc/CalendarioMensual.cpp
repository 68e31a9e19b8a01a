// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiation/calc/CalendarioMensual.h"

namespace verdeval::CalendarioMensual {

// Copies filas in order, so the list skips the solstice and equinox columns 0, 4, 8 and 12.
QList<int> columnas()
{
    return QList<int>(filas.begin(), filas.end());
}

} // namespace verdeval::CalendarioMensual
