// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/PlaceSource.h"

#include <QChar>
#include <QStringList>

namespace verdeval::batch {

// A table of places of the user's own, one line per place (UTF-8, with or without a byte-order
// mark; "," or ";" between fields, as the header line has it; "." as the decimal mark, or ","
// where the fields are separated by ";"). The header names the columns, in any order and
// without regard to letter case:
//   provincia, localidad;
//   latitud (signed decimal degrees, south negative), or latitud_grados, latitud_minutos and
//   hemisferio (S or N);
//   longitud (signed decimal degrees, west negative), or longitud_grados and longitud_minutos
//   (optional);
//   altitud (metres, optional);
//   per series, twelve columns named by the series code and the month: PP_1 .. PP_12
//   (precipitation, mm), T_ (mean temperature), TMa_ and TMi_ (means of the maxima and the
//   minima, °C), HE_ (effective heliophany, hours), HR_ (relative humidity, %), PA_
//   (pressure, hPa), VV_ (wind speed, km/h).
// A series left out, or an empty cell, is missing data as in a climate database: a series
// with January and without another month is taken as missing, with a notice. A row that does
// not fit the header (a number that is not one, a latitude out of range, the wrong number of
// fields) is a place with an error that names its line and column; the other rows go on.
// Opening raises CalcError for a file that cannot be read or whose header is not such a table.
std::unique_ptr<PlaceSource> csvSource(const QString &path);

// The header of such a table, with the decimal latitude and longitude, every series in full.
QStringList csvSourceHeader();

// Whether a --source names a table of places rather than a climate database: a name ending
// in ".csv".
bool isCsvSourcePath(const QString &path);

} // namespace verdeval::batch
