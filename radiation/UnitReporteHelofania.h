// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/ReportLayout.h"
#include "radiation/calc/Calculos.h"

namespace verdeval {

// The heliophany chart's lines from the held values, June to June: heliophany (Series1),
// photoperiod (Series2) and the threshold (Series3). The screen and the report draw alike.
void llenarSeriesHeliofania(Chart &chart, const EstadoHeliofania &estado);

// The heliophany and photoperiod report, one page: the heading block, the title, the
// sixteen date columns with the rows "Heliofanía" (EH1..EH16) and "Fotoperíodo" (EF1..EF16),
// and the chart QRChart1 with "Heliofanía", "Fotoperíodo" and "Umbral".
class TForm3 : public ReportLayout
{
    Q_OBJECT
public:
    explicit TForm3(ScreenHost &host);

    Chart &QRChart1() { ensureBuilt(); return *m_chart; }

    // The page from the held values: both rows as the screen's cells show them, the place
    // with the threshold once a calculation has ended normally, and the chart titled with the
    // station.
    void fill(const EstadoHeliofania &estado, const QString &estacion, const LugarInforme &lugar);

private:
    Chart *m_chart = nullptr;

protected:
    void buildReport() override;
};

} // namespace verdeval
