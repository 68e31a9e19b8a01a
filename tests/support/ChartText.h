// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace verdeval {
class ChartSeries;
}

namespace verdeval::test {

// A chart line as drawn, as text: the Y of each point in order, joined by blanks, in the
// general number format (or with `decimals` fixed decimals); with `labels`, each point is
// "label:y", e.g. "Jul:55 Ago:60".
QString chartLine(const ChartSeries *series, int decimals = -1, bool labels = false);

// A row of twelve January-to-December values ("v1 ... v12", an annual figure after " | "
// left out) in the order a chart line runs, July first; with `labels`, each value is preceded
// by its month, as chartLine writes it: "Jul:v7 ... Jun:v6".
QString julyToJune(const QString &janToDec, bool labels = false);

} // namespace verdeval::test
