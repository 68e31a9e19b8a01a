// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/ReportLayout.h"
#include "radiation/calc/Calculos.h"

namespace verdeval {

// The radiation chart from the held values, titled with the station: the global line
// (Series1), none until a calculation has had the heliophany of every month, and the
// astronomical line (Series2), June to June. The screen and the report draw alike.
void dibujarRadiacion(Chart &chart, const QString &estacion, const EstadoRadiacion &estado);

// The radiation report, one page: the heading block, the title, the sixteen date
// columns with the rows "R. Global" (ERG1..ERG12 under the months) and "R. Astronómica"
// (ERA1..ERA16), and the chart QRChart1 with "Rad. Global" and "Rad. Astron.".
class TForm4 : public ReportLayout
{
    Q_OBJECT
public:
    explicit TForm4(ScreenHost &host);

    Chart &QRChart1() { ensureBuilt(); return *m_chart; }

    // The page from the held values: both rows as the screen's cells show them, the place and
    // the chart titled with the station.
    void fill(const EstadoRadiacion &estado, const QString &estacion, const LugarInforme &lugar);

private:
    Chart *m_chart = nullptr;

protected:
    void buildReport() override;
};

} // namespace verdeval
