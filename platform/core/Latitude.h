// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Messages.h"

#include <QString>

namespace verdeval {

// The hemisphere letter must be exactly "S", "s", "N" or "n".
bool isSouth(const QString &hemisphere);
bool isNorth(const QString &hemisphere);
inline bool isValidHemisphere(const QString &h) { return isSouth(h) || isNorth(h); }

// Signed latitude in decimal degrees, south negative, from the texts of the degrees, minutes
// and hemisphere boxes. Minutes are converted before degrees. The hemisphere must be valid
// (callers check it first and keep their held latitude otherwise). A bad text names its box,
// EMinutos or EGrados.
double signedLatitude(const QString &degrees, const QString &minutes, const QString &hemisphere);

class BoxTexts;
class CalcOutput;

// The latitude of a module's boxes EGrados, EMinutos and EHemisferio. With a hemisphere other
// than S, s, N or n the message is shown and `held` (the latitude of the last accepted
// calculation, zero at first) is returned unchanged; otherwise `held` becomes the new latitude.
double signedLatitude(const BoxTexts &boxes, double &held, CalcOutput &out, const QString &message = msg::hemisphere);

// A signed latitude as the boxes show it: "34° 35' S".
QString latitudeText(double degrees);

// Runs a step of solar geometry at a signed latitude in degrees. Where the sun does not rise or
// set on some date there, the step fails with "Invalid floating point operation"; the error
// then says why, in the user's terms.
template <class Step>
auto atLatitude(double degrees, Step &&step) -> decltype(step())
{
    try {
        return step();
    } catch (const CalcError &e) {
        if (e.message() != msg::invalidOperation || !e.detail().isEmpty())
            throw;
        throw e.withDetail(QStringLiteral("La latitud %1 está más allá del círculo polar: el sol no sale o no se "
                                          "pone en algunas fechas.")
                               .arg(latitudeText(degrees)));
    }
}

} // namespace verdeval
