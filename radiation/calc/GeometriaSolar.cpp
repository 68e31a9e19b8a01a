// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiation/calc/GeometriaSolar.h"

#include "platform/core/CheckedMath.h"

#include <cmath>

namespace verdeval {

double aRadianes(double grados) { return grados * M_PI / 180; }

GeometriaSolar GeometriaSolar::calcular(double D, double phi)
{
    GeometriaSolar g{};
    // Shifting D by 284 brings gamma near 2π, where sin(lambda) and so the declination cross zero,
    // around day 81: for the March equinox D = 79.35, (79.35 + 284) · 2π / 365.242217 ≈ 6.25 rad.
    g.gamma = (D + 284) * 2 * M_PI / 365.242217;
    g.lambda = g.gamma + 0.007133 * std::sin(g.gamma) + 0.03268 * std::cos(g.gamma)
             - 0.000318 * std::sin(2 * g.gamma) + 0.000145 * std::cos(2 * g.gamma);
    const double declinacionGrados = 23.45 * std::sin(g.lambda);
    g.declinacion = declinacionGrados * M_PI / 180;
    // At the equator tan(phi) = 0, so omegaS = π/2 whatever the declination.
    g.omegaS = fp::arccos(-std::tan(phi) * std::tan(g.declinacion));
    // Radians to degrees, doubled for sunrise to sunset, at 15 degrees an hour: omegaS = π/2 gives
    // N = 12 hours.
    g.N = g.omegaS * (360 / (2 * M_PI)) * 2 / 15;
    return g;
}

} // namespace verdeval
