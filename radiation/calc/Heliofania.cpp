// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiation/calc/Heliofania.h"

#include "platform/core/CheckedMath.h"
#include "radiation/calc/GeometriaSolar.h"

#include <cmath>

namespace verdeval::Heliofania {

double fotoperiodo(double phi, double delta)
{
    // The cosine of the hour angle where the sun's altitude equals crepusculoCivil, from sin h =
    // sin φ sin δ + cos φ cos δ cos ω solved for cos ω.
    const double c = fp::divide(std::sin(crepusculoCivil) - std::sin(phi) * std::sin(delta),
                                std::cos(phi) * std::cos(delta));
    const double omegaC = fp::arccos(c);
    // 0.1333… is 2/15: both halves of the day at 15 degrees an hour, as in GeometriaSolar's N.
    return omegaC * (360 / (2 * M_PI)) * 0.13333333333333333;
}

PorFecha astronomica(double latitud)
{
    const double phi = aRadianes(latitud);
    PorFecha n{};
    for (int k = 0; k < CalendarioAstronomico::cantidad; ++k)
        n[k] = GeometriaSolar::calcular(CalendarioAstronomico::fechas[k].D, phi).N;
    return n;
}

PorFecha fotoperiodos(double latitud)
{
    const double phi = aRadianes(latitud);
    PorFecha p{};
    for (int k = 0; k < CalendarioAstronomico::cantidad; ++k) {
        const GeometriaSolar g = GeometriaSolar::calcular(CalendarioAstronomico::fechas[k].D, phi);
        // Only the declination is taken from the geometry; the civil twilight angle replaces the
        // sunset angle, so P exceeds N: at φ = 0 and δ = 0, c = sin(−6°) ≈ −0.1045, the angle is
        // 96° and P = 12.8 hours against N = 12.
        p[k] = fotoperiodo(phi, g.declinacion);
    }
    return p;
}

} // namespace verdeval::Heliofania
