// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "location/calc/TDatosLocalidad.h"
#include "output/calc/ReportHeading.h"

namespace verdeval {

// The place a module screen received from the index, kept so that its report can say where
// the place came from and give the longitude and altitude, which the module's boxes do not
// hold.
class LugarRecibido
{
public:
    void recibir(const TDatosLocalidad &place);

    // The place of a report from the station name and latitude the screen holds now. While
    // they are the ones received, the longitude, the altitude and the source are the received
    // place's. A place typed in the module's boxes, or changed there, is the user's own:
    // "Datos propios", and nothing is known of its longitude and altitude. A place received
    // with no source (nothing chosen on the index yet) is also the user's own.
    LugarInforme informe(const QString &estacion, const QString &grados, const QString &minutos,
                         const QString &hemisferio) const;

private:
    TDatosLocalidad m_recibido;
};

} // namespace verdeval
