// SPDX-License-Identifier: GPL-3.0-or-later
#include "climatogram/UnitReporteClimatograma.h"

#include "output/Chart.h"
#include "output/ChartYear.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"

#include <QVBoxLayout>

namespace verdeval {

// The screen's chart and the report's chart must both have series named "Series1" and "Series2".
// Each series is looked up by name and dereferenced without a check.
void dibujarClimatograma(Chart &chart, const QString &estacion, const Climatograma::Valores &v)
{
    chartYear::setTitle(chart, estacion);
    // Temperatures go to the line (Series2) and precipitations to the bars (Series1). Each value
    // is labelled in the general number format.
    chartYear::fill(*chart.series(QStringLiteral("Series2")), v.T, floatToStr);
    chartYear::fill(*chart.series(QStringLiteral("Series1")), v.PP, floatToStr);
}

TForm7::TForm7(ScreenHost &host) : ReportLayout(host, "TForm7", QStringLiteral("Climatograma"))
{
}

void TForm7::fill(const Climatograma::Entrada &cajas, const Climatograma::Valores &valores, const QString &estacion,
                  const LugarInforme &lugar)
{
    // ensureBuilt runs buildReport if needed, so m_chart and the EEP/EDP rows exist before they
    // are written.
    ensureBuilt();
    setPlace(lugar);
    // mid(0, 12) passes at most the first twelve texts. A shorter list is passed as it is.
    setRow(QStringLiteral("EEP"), cajas.PP.mid(0, 12));
    setRow(QStringLiteral("EDP"), cajas.T.mid(0, 12));
    dibujarClimatograma(QRChart1(), estacion, valores);
}

void TForm7::buildReport()
{
    addHeadingBlock();
    addTitle(QStringLiteral("Climatograma"));

    kit::MonthTable *table = addMonthTable(QStringLiteral("Meses"), kit::monthsJanDec);
    table->addCellRow(QStringLiteral("Precipitación"), QStringLiteral("EEP"));
    table->lastTitle()->setObjectName(QStringLiteral("QRTor"));
    table->addCellRow(QStringLiteral("Temperatura"), QStringLiteral("EDP"));
    table->lastTitle()->setObjectName(QStringLiteral("QRLabel1"));
    pageLayout()->addSpacing(8);

    // m_chart is set only here, and QRChart1() dereferences it after ensureBuilt.
    m_chart = addChart(QStringLiteral("QRChart1"), 715);
    Chart *chart = m_chart;
    chart->setLegend(Chart::Legend::Below);
    chart->bottomAxis().title = QStringLiteral("Meses del año");
    // Unlike the screen's chart, this axis gets no month slots; it uses text labels instead.
    chart->bottomAxis().labels = ChartAxis::Labels::Text;
    chart->leftAxis().title = QStringLiteral("Precipitación");
    chart->rightAxis().title = QStringLiteral("Temperatura");
    chart->addBars(QStringLiteral("Series1"), QStringLiteral("Precipitación"), kit::green, 15)->setMarksVisible(false);
    chart->addLine(QStringLiteral("Series2"), QStringLiteral("Temperatura"), Qt::red, ChartSeries::Axis::Right)
        ->setMarksVisible(false);
}

} // namespace verdeval
