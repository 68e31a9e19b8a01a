// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiation/UnitReporteRadiacion.h"

#include "output/Chart.h"
#include "platform/Widgets.h"
#include "radiation/MarchaAnual.h"

namespace verdeval {

void dibujarRadiacion(Chart &chart, const QString &estacion, const EstadoRadiacion &estado)
{
    // The title is set before the lines, on both the screen chart and the report chart.
    MarchaAnual::titulo(chart, estacion);
    ChartSeries &global = *chart.series(QStringLiteral("Series1"));
    // Without a complete heliophany set the global line is emptied rather than left over from an
    // earlier drawing.
    if (estado.global)
        MarchaAnual::llenarMeses(global, estado.meses.Rg, decimalesRadiacion);
    else
        global.Clear();
    // The astronomical line is always drawn from the sixteen held RaFechas; before any calculation
    // they are all zero.
    MarchaAnual::llenarFechas(*chart.series(QStringLiteral("Series2")), estado.RaFechas, decimalesRadiacion);
}

TForm4::TForm4(ScreenHost &host) : ReportLayout(host, "TForm4", QStringLiteral("Marcha anual de la Radiación"))
{
}

void TForm4::fill(const EstadoRadiacion &estado, const QString &estacion, const LugarInforme &lugar)
{
    ensureBuilt();
    // No extra parameters are declared for this report, so only the place is passed.
    setPlace(lugar);
    setRow(QStringLiteral("ERG"), textosFila(estado.meses.Rg, decimalesRadiacion, estado.globalMostrada));
    setRow(QStringLiteral("ERA"), textosFila(estado.RaFechas, decimalesRadiacion, estado.astronomicaMostrada));
    dibujarRadiacion(QRChart1(), estacion, estado);
}

// The left axis has no step set here, unlike the screen's step of 10.
void TForm4::buildReport()
{
    addHeadingBlock();
    addTitle(QStringLiteral("Marcha anual de la Radiación"));

    kit::MonthTable *tabla = addMonthTable(QStringLiteral("Meses"), CalendarioAstronomico::titulos());
    tabla->setSpokenHeadings(CalendarioAstronomico::titulosUnicos());
    tabla->addCellRow(QStringLiteral("R. Global"), QStringLiteral("ERG"), CalendarioMensual::cantidad, QString(),
                      CalendarioMensual::columnas());
    tabla->lastTitle()->setObjectName(QStringLiteral("QRTor"));
    tabla->addCellRow(QStringLiteral("R. Astronómica"), QStringLiteral("ERA"), CalendarioAstronomico::cantidad);
    tabla->lastTitle()->setObjectName(QStringLiteral("QRLabel1"));

    m_chart = addChart(QStringLiteral("QRChart1"), 725);
    MarchaAnual::ejeDeFechas(*m_chart, QStringLiteral("Marcha anual de la Radiación"));
    m_chart->leftAxis().setMinimumFixed(0);
    m_chart->leftAxis().title = QStringLiteral("Calorías/cm2 día");
    m_chart->setLegend(Chart::Legend::Below);
    // The line names Series1 and Series2 match those dibujarRadiacion looks up.
    ChartSeries *global = m_chart->addLine(QStringLiteral("Series1"), QStringLiteral("Rad. Global"), Qt::red);
    global->setPen(4, Qt::DashLine);
    ChartSeries *astronomica = m_chart->addLine(QStringLiteral("Series2"), QStringLiteral("Rad. Astron."), kit::green);
    astronomica->setPen(4);
    for (ChartSeries *s : {global, astronomica}) {
        s->setMarksVisible(false);
        s->setDateTime(true);
    }
}

} // namespace verdeval
