// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/ReportLayout.h"
#include "thermal/calc/HorasFrio.h"

namespace verdeval {

// The chill hours report: the monthly minima and the three figures.
class TForm8 : public ReportLayout
{
    Q_OBJECT
public:
    explicit TForm8(ScreenHost &host);

    // The page: the minima as the screen's boxes hold them, the three figures as the last
    // calculations left them, and the place.
    void fill(const HorasFrio::Entrada &cajas, const HorasFrio::Valores &valores, const LugarInforme &lugar);

protected:
    void buildReport() override;
};

} // namespace verdeval
