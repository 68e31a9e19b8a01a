// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "climatogram/calc/Climatograma.h"
#include "output/ReportLayout.h"

namespace verdeval {

// The climatogram chart from the held values: the precipitation bars (Series1) and the
// temperature line (Series2), titled with the station. The screen and the report draw alike.
void dibujarClimatograma(Chart &chart, const QString &estacion, const Climatograma::Valores &v);

// The climatogram report: the monthly precipitation and temperature table and the chart.
class TForm7 : public ReportLayout
{
    Q_OBJECT
public:
    explicit TForm7(ScreenHost &host);

    Chart &QRChart1() { ensureBuilt(); return *m_chart; }

    // The page: the precipitation and temperature rows as the screen's boxes hold them, the
    // place, and the chart from the values of the last refresh, titled with the station.
    void fill(const Climatograma::Entrada &cajas, const Climatograma::Valores &valores, const QString &estacion,
              const LugarInforme &lugar);

protected:
    void buildReport() override;

private:
    Chart *m_chart = nullptr;
};

} // namespace verdeval
