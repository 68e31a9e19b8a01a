// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "location/calc/TDatosLocalidad.h"

#include "location/ClimateDatabase.h"

#include <QStringList>

#include <array>
#include <functional>

namespace verdeval {

// Loads a locality of the climate database into a location record, as the index does when
// the user chooses it: the locality statement, the eight series statements, then the metadata
// (minutes rounded to whole minutes, hemisphere "S") and the series, each rewritten with one
// decimal when its January is present.
//
// A locality is loaded whole or not at all; the record is a new place, every field the file
// does not have is empty.
// - A coordinate or the altitude that is not a finite number in its range (latitude 0 to 90
//   degrees, longitude 0 to 180 degrees, minutes 0 to 60, altitude -500 to 9000 m) raises
//   CalcError naming the locality and the field, with what it should hold as its detail, and
//   the record is left as it was. A missing one stays empty (the latitude minutes read 0).
// - A series holding a value that is not a finite number (a text, bytes, an infinity), or a
//   month without a value when its January has one, is loaded as missing, twelve empty texts;
//   the returned notices say so, one line in Spanish per such series.
// A query that fails raises its error before anything is written.
// `step` runs after each of the stages the waiting window shows (seven in all).
QStringList loadLocality(const ClimateDatabase &db, const QString &province, const QString &locality,
                         TDatosLocalidad &place, const std::function<void()> &step = {});

// A series as the load shows it from the values read: the twelve texts after the series rule
// (see SeriesRule.h); or, where a month keeps it from being shown (firstUnusableMonth), twelve
// empty texts, with that month (1 to 12) in `unusable` (0 otherwise).
QStringList seriesFromStored(const QList<StoredValue> &values, int &unusable);

// The second half of loadLocality(), for rows already read: the checks, the place and the
// notices from the locality's metadata and its series (by table, in seriesLoadOrder()), read
// from the file `databasePath` (as messages name it) under `province`.
QStringList placeFromRows(const QString &databasePath, const QString &province, const LocalityRecord &meta,
                          const std::array<QList<StoredValue>, 8> &series, TDatosLocalidad &place);

} // namespace verdeval
