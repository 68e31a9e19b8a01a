// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "location/calc/TDatosLocalidad.h"
#include "platform/core/BoxTexts.h"

namespace verdeval {

// The boxes every module screen fills from the place the index hands over: the station's name
// and its latitude (EEstacion, EGrados, EMinutos, EHemisferio), in that order.
BoxTexts cajasEstacion(const TDatosLocalidad &place);

// The latitude boxes read back into a module's typed entry, whose fields carry the boxes'
// names: grados, minutos, hemisferio.
template <class Entrada>
void latitudDeCajas(const BoxTexts &cajas, Entrada &e)
{
    e.grados = cajas.text(QStringLiteral("EGrados"));
    e.minutos = cajas.text(QStringLiteral("EMinutos"));
    e.hemisferio = cajas.text(QStringLiteral("EHemisferio"));
}

} // namespace verdeval
