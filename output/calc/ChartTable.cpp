// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/calc/ChartTable.h"

#include "platform/core/NumberText.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

namespace verdeval::chartscale {

namespace {

// Tabs and line breaks inside a title would split its field.
QString field(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

QString tabSeparated(const QString &xTitle, const std::vector<TableColumn> &columns,
                     const std::function<QString(double)> &xLabel)
{
    // A row is an X value and how many earlier points of the same series stand at that X.
    using RowKey = std::pair<double, int>;
    struct Row {
        QString label;
        std::vector<QString> values;
    };
    std::map<RowKey, Row> rows;
    for (size_t c = 0; c < columns.size(); ++c) {
        std::map<double, int> seen;
        for (const TablePoint &p : columns[c].points) {
            if (!std::isfinite(p.x))
                continue;
            Row &row = rows[{p.x, seen[p.x]++}];
            row.values.resize(columns.size());
            if (row.label.isEmpty())
                row.label = p.label;
            if (std::isfinite(p.y))
                row.values[c] = p.text.isEmpty() ? significantDigits(p.y, 4) : p.text;
        }
    }

    QStringList header{field(xTitle)};
    for (const TableColumn &column : columns)
        header << field(column.title);
    QString out = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const auto &[key, row] : rows) {
        QStringList line{field(row.label.isEmpty() ? xLabel(key.first) : row.label)};
        for (const QString &v : row.values)
            line << v;
        out += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return out;
}

} // namespace verdeval::chartscale
