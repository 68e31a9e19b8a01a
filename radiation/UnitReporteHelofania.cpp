// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiation/UnitReporteHelofania.h"

#include "output/Chart.h"
#include "platform/Widgets.h"
#include "radiation/MarchaAnual.h"

namespace verdeval {

// The cell decimals are used for the two calculated lines. The threshold line uses sinCeldas
// because no cell row shows it.
void llenarSeriesHeliofania(Chart &chart, const EstadoHeliofania &estado)
{
    MarchaAnual::llenarFechas(*chart.series(QStringLiteral("Series1")), estado.N, decimalesHoras);
    MarchaAnual::llenarFechas(*chart.series(QStringLiteral("Series2")), estado.P, decimalesHoras);
    MarchaAnual::llenarFechas(*chart.series(QStringLiteral("Series3")), estado.U, MarchaAnual::sinCeldas);
}

TForm3::TForm3(ScreenHost &host) : ReportLayout(host, "TForm3", QStringLiteral("Heliofanía Astronómica y Fotoperíodo"))
{
}

// The build has to finish before setRow can find the EH and EF cells.
void TForm3::fill(const EstadoHeliofania &estado, const QString &estacion, const LugarInforme &lugar)
{
    ensureBuilt();
    // The threshold the held line was drawn at (the screen's box empties when it closes).
    setPlace(lugar, {estado.calculado ? floatToStr(estado.U[0]) : QString()});
    setRow(QStringLiteral("EH"), textosFila(estado.N, decimalesHoras, estado.heliofaniaMostrada));
    setRow(QStringLiteral("EF"), textosFila(estado.P, decimalesHoras, estado.fotoperiodoMostrado));
    // The station name replaces the build-time title on each fill.
    MarchaAnual::titulo(QRChart1(), estacion);
    llenarSeriesHeliofania(QRChart1(), estado);
}

void TForm3::buildReport()
{
    addHeadingBlock();
    addTitle(QStringLiteral("Marcha anual de la Heliofanía Astronómica y el Fotoperíodo"));
    // The threshold passed by fill through setPlace is the one parameter declared here.
    declareParameter(QStringLiteral("Umbral"), QStringLiteral("h"));

    kit::MonthTable *tabla = addMonthTable(QStringLiteral("Meses"), CalendarioAstronomico::titulos());
    tabla->setSpokenHeadings(CalendarioAstronomico::titulosUnicos());
    tabla->addCellRow(QStringLiteral("Heliofanía"), QStringLiteral("EH"), CalendarioAstronomico::cantidad);
    tabla->lastTitle()->setObjectName(QStringLiteral("QRTor"));
    tabla->addCellRow(QStringLiteral("Fotoperíodo"), QStringLiteral("EF"), CalendarioAstronomico::cantidad);
    tabla->lastTitle()->setObjectName(QStringLiteral("QRLabel1"));

    m_chart = addChart(QStringLiteral("QRChart1"), 725);
    MarchaAnual::ejeDeFechas(*m_chart, QStringLiteral("Marcha anual de la Heliofanía Astronómica y el Fotoperíodo"));
    m_chart->leftAxis().setFixed(4, 22);
    m_chart->leftAxis().increment = 1;
    m_chart->leftAxis().title = QStringLiteral("Horas");
    m_chart->setLegend(Chart::Legend::Below);
    ChartSeries *heliofania = m_chart->addLine(QStringLiteral("Series1"), QStringLiteral("Heliofanía"), Qt::red);
    // On the report the heliophany line is dashed, to tell it from the solid photoperiod line; the
    // threshold is a thinner navy line of width 2.
    heliofania->setPen(4, Qt::DashLine);
    ChartSeries *fotoperiodo = m_chart->addLine(QStringLiteral("Series2"), QStringLiteral("Fotoperíodo"), kit::green);
    fotoperiodo->setPen(4);
    ChartSeries *umbral = m_chart->addLine(QStringLiteral("Series3"), QStringLiteral("Umbral"), QColor(0x00, 0x00, 0x80));
    umbral->setPen(2);
    for (ChartSeries *s : {heliofania, fotoperiodo, umbral}) {
        s->setMarksVisible(false);
        s->setDateTime(true);
    }
}

} // namespace verdeval
