// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiation/calc/Radiacion.h"

#include "platform/core/CheckedMath.h"
#include "radiation/calc/GeometriaSolar.h"

#include <cmath>

namespace verdeval::Radiacion {

double astronomica(double D, double rho2, double phi)
{
    const GeometriaSolar g = GeometriaSolar::calcular(D, phi);
    const double d = g.declinacion;
    // 1440/π turns the hour-angle integral into minutes, and dividing by rho2 corrects the solar
    // constant for the distance: at φ = 0 with δ = 0, omegaS = π/2, the bracket is 1 and Ra = 1.97
    // / 1.003 · 458.4 ≈ 900.
    return (constanteSolar / rho2) * (24 * 60 / M_PI)
         * (g.omegaS * std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::sin(g.omegaS));
}

double global(double n, double N, double Ra)
{
    // The sunshine fraction n/N scales Ra from 0.18 Ra at n = 0 to 0.73 Ra at n = N; n = 6 and N =
    // 12 give 0.455 Ra.
    return fp::checked((angstromA + angstromB * fp::divide(n, N)) * Ra);
}

std::array<double, CalendarioAstronomico::cantidad> astronomicaFechas(double latitud)
{
    const double phi = aRadianes(latitud);
    std::array<double, CalendarioAstronomico::cantidad> ra{};
    for (int k = 0; k < CalendarioAstronomico::cantidad; ++k) {
        const FechaAstronomica &f = CalendarioAstronomico::fechas[k];
        // Each date uses its own rho2, not the mean distance.
        ra[k] = astronomica(f.D, f.rho2, phi);
    }
    return ra;
}

Mensual mensual(double latitud, const std::array<double, CalendarioMensual::cantidad> &n)
{
    const double phi = aRadianes(latitud);
    Mensual m;
    for (int k = 0; k < CalendarioMensual::cantidad; ++k) {
        const FechaAstronomica &f = CalendarioMensual::mes(k);
        // Month k reads row filas[k], so D and rho2 are those of the 15th.
        m.N[k] = GeometriaSolar::calcular(f.D, phi).N;
        m.Ra[k] = astronomica(f.D, f.rho2, phi);
        // Rg reads N and Ra from m, so both must be filled first; n[k] is July first, like the
        // months.
        m.Rg[k] = global(n[k], m.N[k], m.Ra[k]);
    }
    return m;
}

Resultado calcular(double latitud, const std::array<double, CalendarioMensual::cantidad> &n)
{
    Resultado r;
    r.RaFechas = astronomicaFechas(latitud);
    // The months' rows are among the sixteen dates, so meses.Ra[k] repeats RaFechas[filas[k]].
    r.meses = mensual(latitud, n);
    return r;
}

} // namespace verdeval::Radiacion
