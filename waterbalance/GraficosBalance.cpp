// SPDX-License-Identifier: GPL-3.0-or-later
#include "waterbalance/GraficosBalance.h"

#include "output/Chart.h"
#include "output/ChartYear.h"
#include "platform/core/NumberText.h"
#include "platform/Widgets.h"

namespace verdeval::GraficosBalance {

namespace {

// The title is cleared first, so after each refill the chart shows exactly two lines, the given
// first line above the station name, whatever it showed before.
void titulo(Chart &chart, const QString &primera, const QString &estacion)
{
    chart.titleClear();
    chart.titleAdd(primera);
    chart.titleAdd(estacion);
}

// Empties the series and adds the twelve months from July to June, each with its label and,
// where a row of boxes or cells shows the same values, their texts.
void llenar(Chart &chart, const char *serie, const BalanceHidrico::Meses &valores,
            chartYear::CellText celda = nullptr)
{
    chartYear::fill(*chart.series(QString::fromLatin1(serie)), valores, celda);
}

BalanceHidrico::Meses todos(double valor)
{
    BalanceHidrico::Meses m;
    m.fill(valor);
    return m;
}

} // namespace

// Sets only the axes and the legend; each screen or report adds its own series and colours after
// this call.
void preparar(Chart &chart)
{
    chart.setLegend(Chart::Legend::Below);
    chart.setBottomAxisMonthSlots();
    chart.bottomAxis().title = QStringLiteral("Meses");
    chart.leftAxis().title = QStringLiteral("Milímetros");
}

void llenarBalance(Chart &chart, const BalanceHidrico::Valores &v, const QString &estacion)
{
    // The series names must match those added in TFBHCGraf::build and TForm5::buildReport. P's
    // cells take floatToStr text, ETP and ER take whole-number text, and SH takes no cell text.
    titulo(chart, tituloBalance, estacion);
    llenar(chart, "Series1", v.P, floatToStr);
    llenar(chart, "Series2", v.ETP, chartYear::wholeCell);
    llenar(chart, "Series3", v.ER, chartYear::wholeCell);
    llenar(chart, "Series4", v.SH);
}

void llenarSuelo(Chart &chart, const BalanceHidrico::Valores &v, const QString &primera, const QString &estacion)
{
    titulo(chart, primera, estacion);
    llenar(chart, "Series5", v.SE);
    llenar(chart, "Series6", todos(v.CC));
    llenar(chart, "Series7", todos(v.PM));
    llenar(chart, "Series8", v.SC);
}

void llenarAmbos(Chart &balance, Chart &suelo, const BalanceHidrico::Valores &v, bool completo,
                 const QString &tituloSuelo, const QString &estacion)
{
    // Both charts are filled first and only then emptied, so even without a balance their titles
    // name the station.
    llenarBalance(balance, v, estacion);
    llenarSuelo(suelo, v, tituloSuelo, estacion);
    if (!completo)
        for (Chart *chart : {&balance, &suelo})
            for (ChartSeries *s : chart->allSeries())
                s->Clear();
}

} // namespace verdeval::GraficosBalance
