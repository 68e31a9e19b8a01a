// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "location/calc/StoredValue.h"

#include <QList>
#include <QStringList>

namespace verdeval {

// How a monthly series read from the climate database is shown: when the January text is not
// empty, all twelve texts are converted to numbers, January first, and each is rewritten in
// fixed notation with one decimal (18 -> "18.0", 7.26 -> "7.3"). When January is empty the
// texts stay as read. A month that is empty or not a number raises the standard conversion
// error, and the texts are then left exactly as read. A list of other than twelve texts is
// treated as twelve, missing months being empty.
void applySeriesRule(QStringList &texts);

// The first month (1 to 12) that keeps a series read from the climate database from being
// shown by the series rule: a value held as bytes, a text that is not a finite number, or,
// when January has a value, a month without one. 0 when the series can be shown; a series
// of twelve missing values can.
int firstUnusableMonth(const QList<StoredValue> &months);

} // namespace verdeval
