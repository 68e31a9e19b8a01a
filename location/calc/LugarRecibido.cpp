// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/calc/LugarRecibido.h"

namespace verdeval {

// Keeps a copy of the place handed over, to compare against later reports.
void LugarRecibido::recibir(const TDatosLocalidad &place) { m_recibido = place; }

LugarInforme LugarRecibido::informe(const QString &estacion, const QString &grados, const QString &minutos,
                                    const QString &hemisferio) const
{
    // By default the report is treated as own data: the typed name and latitude only, with no
    // longitude or altitude.
    LugarInforme lugar{estacion, grados, minutos, hemisferio, {}, {}, {}, fuente::datosPropios};
    // All four texts must equal the received ones exactly. Any edit on the screen makes the report
    // own data.
    const bool elRecibido = estacion == m_recibido.EEstacion && grados == m_recibido.EGrados
        && minutos == m_recibido.EMinutos && hemisferio == m_recibido.EHemisferio;
    // A received place with an empty Fuente also stays own data, even when its texts match.
    if (elRecibido && !m_recibido.Fuente.isEmpty()) {
        lugar.gradosL = m_recibido.EGradosL;
        lugar.minutosL = m_recibido.EMinutosL;
        lugar.altitud = m_recibido.EAltitud;
        lugar.fuente = m_recibido.Fuente;
    }
    return lugar;
}

} // namespace verdeval
