// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ChartYear.h"

#include "output/Chart.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"

namespace verdeval::chartYear {

void setTitle(Chart &chart, const QString &line)
{
    chart.titleClear();
    chart.titleAdd(line);
}

void fill(ChartSeries &series, const std::array<double, 12> &janToDec, CellText cellText)
{
    series.Clear();
    series.setMarksVisible(false);
    for (int k = 0; k < 12; ++k) {
        // Reorders the January-first array into July-first order. For example, k = 0 reads index 6
        // (July), k = 5 reads index 11 (December), k = 6 reads index 0 (January), and k = 11 reads
        // index 5 (June).
        const double v = janToDec[(k + 6) % 12];
        series.Add(v, kit::monthsJulJun.at(k), cellText ? cellText(v) : QString());
    }
}

// Zero decimals.
QString wholeCell(double value) { return floatToStrF(value, 0); }

} // namespace verdeval::chartYear
