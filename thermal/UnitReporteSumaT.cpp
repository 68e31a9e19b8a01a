// SPDX-License-Identifier: GPL-3.0-or-later
#include "thermal/UnitReporteSumaT.h"

#include "output/Chart.h"
#include "output/ChartYear.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"

#include <QVBoxLayout>

namespace verdeval {

// The k-th row of SumaTemperatura::filas goes to the series named Series<primeraSerie + k>, so
// with primeraSerie 5 the rows over tb, 0, 10 and 15 °C land in Series5 to Series8. The lines come
// from the held arrays through the row's member pointer, not from textosFila, so they are drawn
// even when filasMostradas is zero.
void dibujarSumas(Chart &chart, int primeraSerie, const QString &estacion, const SumaTemperatura::Valores &v)
{
    chartYear::setTitle(chart, estacion);
    for (int k = 0; k < SumaTemperatura::filas.size(); ++k)
        chartYear::fill(*chart.series(QStringLiteral("Series%1").arg(primeraSerie + k)),
                        v.*SumaTemperatura::filas.at(k).valores, chartYear::wholeCell);
}

TForm6::TForm6(ScreenHost &host) : ReportLayout(host, "TForm6", QStringLiteral("Suma de Temperatura"))
{
}

void TForm6::fill(const SumaTemperatura::Valores &valores, const QString &estacion, const LugarInforme &lugar)
{
    ensureBuilt();
    // The base goes into the place block only once a calculation has ended normally: a calculation
    // that stopped later may already have overwritten tb with a base no row was computed over.
    setPlace(lugar, {valores.calculado ? floatToStr(valores.tb) : QString()});
    // These texts follow filasMostradas, so after the screen's activation has emptied its rows the
    // report's rows are empty too, while the chart below still draws the held values.
    for (int k = 0; k < SumaTemperatura::filas.size(); ++k)
        setRow(SumaTemperatura::filas.at(k).prefijo, SumaTemperatura::textosFila(valores, k));
    // 5 matches the series names Series5 to Series8 that buildReport gives this chart.
    dibujarSumas(QRChart1(), 5, estacion, valores);
}

void TForm6::buildReport()
{
    setWindowTitle(QStringLiteral("Reporte"));
    addHeadingBlock();
    addTitle(QStringLiteral("Resultados Suma de Temperatura"));
    declareParameter(QStringLiteral("Temperatura base"), QStringLiteral("°C"));

    kit::MonthTable *table = addMonthTable(QStringLiteral("Meses"), kit::monthsJanDec);
    // These prefixes must match those of SumaTemperatura::filas, since fill writes each row
    // through setRow with the prefix taken from filas.
    const struct {
        const char *caption;
        const char *prefix;
    } rows[] = {
        {"Grados Días", "EEP"}, {"Gd sobre 0º", "EDP"}, {"Gd sobre 10º", "EAL"}, {"Gd sobre 15º", "EDAL"},
    };
    for (const auto &r : rows)
        table->addCellRow(QString::fromUtf8(r.caption), QString::fromLatin1(r.prefix));
    pageLayout()->addSpacing(8);

    m_chart = addChart(QStringLiteral("QRChart1"), 670);
    Chart *chart = m_chart;
    chart->setLegend(Chart::Legend::Below);
    chart->bottomAxis().title = QStringLiteral("Meses del año");
    chart->bottomAxis().labels = ChartAxis::Labels::Text;
    chart->leftAxis().title = QStringLiteral("Grados día");
    // Degree-days are never negative, because gradosDia gives 0 for a month not warmer than the
    // base, so the axis can start at 0.
    chart->leftAxis().setMinimumFixed(0);
    const struct {
        const char *name;
        const char *title;
        QColor color;
    } series[] = {
        {"Series5", "Grados Días", Qt::red},
        {"Series6", "Gd sobre 0º", kit::green},
        {"Series7", "Gd sobre 10º", QColor(0xFF, 0x80, 0x00)},
        {"Series8", "Gd sobre 15º", Qt::blue},
    };
    // Marks are hidden on all four lines.
    for (const auto &s : series)
        chart->addLine(QString::fromLatin1(s.name), QString::fromUtf8(s.title), s.color)->setMarksVisible(false);
}

} // namespace verdeval
