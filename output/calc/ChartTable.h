// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace verdeval::chartscale {

// A point of a copied series: X, Y, the text naming its X (empty: the axis names it) and its
// value as a cell shows it (empty: no cell does).
struct TablePoint {
    double x;
    double y;
    QString label;
    QString text;
};

// One series of a chart as a column of the copied table: its legend title and its points in
// the order added.
struct TableColumn {
    QString title;
    std::vector<TablePoint> points;
};

// The chart's data as tab-separated text for a spreadsheet: a header row (the bottom axis
// title, then each series' title), then one row per X value, lowest first, named by the first
// label a point there carries or else as xLabel reads the X, with each series' value as its
// cell shows it, or else to 4 significant digits ("." decimal). Series with different X values share the rows of the X values
// they have in common; a series with no point at a row's X, or no finite value there, leaves
// its field empty. A series with two points at the same X fills two rows at that X, in the
// order added. Points without a finite X are left out. Rows end in a line feed.
QString tabSeparated(const QString &xTitle, const std::vector<TableColumn> &columns,
                     const std::function<QString(double)> &xLabel);

} // namespace verdeval::chartscale
