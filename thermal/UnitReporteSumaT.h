// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/ReportLayout.h"
#include "thermal/calc/SumaTemperatura.h"

namespace verdeval {

// The four degree-day lines of a chart from the held values, one series per row of
// SumaTemperatura::filas from Series<primeraSerie> on (Series1 on the screen, Series5 on the
// report), titled with the station.
void dibujarSumas(Chart &chart, int primeraSerie, const QString &estacion, const SumaTemperatura::Valores &v);

// The temperature sum report: the four monthly degree-day rows and their chart.
class TForm6 : public ReportLayout
{
    Q_OBJECT
public:
    explicit TForm6(ScreenHost &host);

    Chart &QRChart1() { ensureBuilt(); return *m_chart; }

    // The page from the held values: the four rows as the screen's cells show them, the place
    // with the base temperature once a calculation has ended normally, and the chart titled
    // with the station.
    void fill(const SumaTemperatura::Valores &valores, const QString &estacion, const LugarInforme &lugar);

protected:
    void buildReport() override;

private:
    Chart *m_chart = nullptr;
};

} // namespace verdeval
