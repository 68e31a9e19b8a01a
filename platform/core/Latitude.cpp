// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Latitude.h"

#include "platform/core/BoxTexts.h"
#include "platform/core/CalcOutput.h"
#include "platform/core/NumberText.h"

#include <cmath>

namespace verdeval {

// Only the single letters match; " S" or "Sur" is neither.
bool isSouth(const QString &h) { return h == QLatin1String("S") || h == QLatin1String("s"); }
bool isNorth(const QString &h) { return h == QLatin1String("N") || h == QLatin1String("n"); }

double signedLatitude(const QString &degrees, const QString &minutes, const QString &hemisphere)
{
    // Minutes convert first, so when both boxes are bad the error names EMinutos.
    const double m = strToFloat(minutes, QStringLiteral("EMinutos"));
    const double g = strToFloat(degrees, QStringLiteral("EGrados"));
    // Both parts take the sign: 34 degrees 30 minutes south gives -34.5.
    if (isSouth(hemisphere))
        return -(m / 60.0) - g;
    return g + m / 60.0;
}

double signedLatitude(const BoxTexts &boxes, double &held, CalcOutput &out, const QString &message)
{
    const QString h = boxes.text(QStringLiteral("EHemisferio"));
    // With a bad hemisphere the degrees and minutes are never read, so no conversion error is
    // raised.
    if (!isValidHemisphere(h)) {
        out.hemisphere(message);
        return held;
    }
    // held changes only after both conversions succeed; a conversion error leaves it as it was.
    held = signedLatitude(boxes.text(QStringLiteral("EGrados")), boxes.text(QStringLiteral("EMinutos")), h);
    return held;
}

QString latitudeText(double degrees)
{
    const double a = std::fabs(degrees);
    int g = int(a);
    // Minutes that round to 60 carry: 34.9999 gives round(59.994) = 60, shown as "35° 0' N".
    int m = int(std::lround((a - g) * 60));
    if (m == 60) {
        ++g;
        m = 0;
    }
    return QStringLiteral("%1° %2' %3").arg(g).arg(m).arg(degrees < 0 ? QLatin1Char('S') : QLatin1Char('N'));
}

} // namespace verdeval
