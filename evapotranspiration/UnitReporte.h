// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evapotranspiration/calc/Evapotranspiracion.h"
#include "output/ReportLayout.h"

namespace verdeval {

// The evapotranspiration report, one page: the heading block, the title, the result rows (value
// labels named as the screen's cells) and the chart QRChart1 with a line per method, July to
// June.
class TForm2 : public ReportLayout
{
    Q_OBJECT
public:
    explicit TForm2(ScreenHost &host);

    Chart &QRChart1() { ensureBuilt(); return *m_chart; }

    // The page from the held results: the result rows (empty for a method not reached), the
    // place with Penman-FAO's anemometer height and albedo when it was reached, and the chart
    // titled with the station, a line per method reached.
    void fill(const TResultadosETP &resultados, const QString &estacion, const LugarInforme &lugar);

private:
    Chart *m_chart = nullptr;

protected:
    void buildReport() override;
};

} // namespace verdeval
