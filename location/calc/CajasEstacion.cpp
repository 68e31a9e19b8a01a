// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/calc/CajasEstacion.h"

namespace verdeval {

// Only the four latitude boxes, the same ones fillStation writes and latitudDeCajas reads back.
BoxTexts cajasEstacion(const TDatosLocalidad &place)
{
    BoxTexts b;
    b.set(QStringLiteral("EEstacion"), place.EEstacion);
    b.set(QStringLiteral("EGrados"), place.EGrados);
    b.set(QStringLiteral("EMinutos"), place.EMinutos);
    b.set(QStringLiteral("EHemisferio"), place.EHemisferio);
    return b;
}

} // namespace verdeval
