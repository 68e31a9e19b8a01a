// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "location/calc/TDatosLocalidad.h"

#include <array>

// The annual figures of a place: the precipitation of the year, the sum of its twelve months,
// and the mean temperature, their average. Checked: a sum that overflows raises the standard
// overflow error instead of giving a figure no cell may show.
namespace verdeval::valoresAnuales {

double suma(const std::array<double, 12> &meses);
double media(const std::array<double, 12> &meses);
// The sum of twelve monthly texts, January first; a text that is not a number raises the
// conversion error.
double suma(const MonthlyTexts &meses);
// The annual precipitation of a place, as the water balance receives it from the index. A month
// that is not a number raises the conversion error, with a line that names the place and the
// month and says what the balance needs.
double precipitacionAnual(const TDatosLocalidad &place);

} // namespace verdeval::valoresAnuales
