// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartText.h"

#include "output/Chart.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"

#include <QStringList>

namespace verdeval::test {

QString chartLine(const ChartSeries *series, int decimals, bool labels)
{
    QStringList out;
    for (const ChartSeries::Point &p : series->points()) {
        // A negative decimals selects the general number format; otherwise that many fixed
        // decimals are used.
        const QString y = decimals < 0 ? floatToStr(p.y) : floatToStrF(p.y, decimals);
        out << (labels ? p.label + QLatin1Char(':') + y : y);
    }
    return out.join(QLatin1Char(' '));
}

QString julyToJune(const QString &janToDec, bool labels)
{
    const QStringList v = janToDec.section(QStringLiteral(" | "), 0, 0).split(QLatin1Char(' '));
    QStringList out;
    for (int k = 0; k < 12; ++k) {
        // Index (k + 6) % 12 maps position 0 to the seventh value (July) and position 6 to the
        // first. A missing value reads as an empty string.
        const QString value = v.value((k + 6) % 12);
        out << (labels ? kit::monthsJulJun.at(k) + QLatin1Char(':') + value : value);
    }
    return out.join(QLatin1Char(' '));
}

} // namespace verdeval::test
