// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiation/UnitHeFo.h"

#include "location/PlaceBoxes.h"
#include "output/Chart.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"
#include "radiation/MarchaAnual.h"
#include "radiation/UnitReporteHelofania.h"
#include "radiation/calc/Calculos.h"
#include "radiation/calc/GeometriaSolar.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdeval {


// Passes the screen's object name and window caption to ModuleScreen; the widgets are built later
// in build().
TFHeFo::TFHeFo(ScreenHost &host)
    : ModuleScreen(host, "TFHeFo", QStringLiteral("Heliofanía astronómica y fotoperíodo"))
{
}

void TFHeFo::build()
{
    // The threshold column is appended to the layout that addTopRow returns, so it sits beside the
    // station name.
    QHBoxLayout *extra = addTopRow(QStringLiteral("Nombre de la Estación:"));
    // The threshold in hours: the caption over its narrow box.
    auto *umbral = new QVBoxLayout();
    umbral->setSpacing(1);
    auto *titulo = kit::rowTitle(QStringLiteral("Umbral"), this);
    titulo->setObjectName(QStringLiteral("LabelUmbral"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setMinimumHeight(18);
    umbral->addWidget(titulo);
    // The box is named EHE. calcularHeliofania reads it as the threshold, and camposHeliofania
    // names it "Umbral" in messages.
    QLineEdit *caja = kit::box(QStringLiteral("EHE"), 40, this);
    caja->setAccessibleName(QStringLiteral("Umbral, horas"));
    caja->setMaximumWidth(64);
    umbral->addWidget(caja);
    extra->addLayout(umbral);
    extra->addSpacing(4);

    body()->addSpacing(4);
    body()->addWidget(kit::heading(QStringLiteral("Heliofanía Astronómica y Fotoperíodo"), 13, this));
    auto *nota = kit::caption(QStringLiteral("Para los días 15 de cada mes y Solsticios (Sol) y Equinoccios (Eq)."));
    nota->setAlignment(Qt::AlignCenter);
    body()->addWidget(nota);

    // The two cell rows take the prefixes ERG and ERA because calcularHeliofania writes heliophany
    // to ERG1..16 and photoperiod to ERA1..16.
    auto *resultados =
        new kit::MonthTable(QStringLiteral("Panel2"), CalendarioAstronomico::titulos(), QString(), 150, this);
    resultados->setSpokenHeadings(CalendarioAstronomico::titulosUnicos());
    resultados->addCellRow(QStringLiteral("Heliofanía Astr."), QStringLiteral("ERG"), CalendarioAstronomico::cantidad);
    resultados->addCellRow(QStringLiteral("Fotoperíodo"), QStringLiteral("ERA"), CalendarioAstronomico::cantidad);
    body()->addWidget(resultados);

    m_chart = new Chart(QStringLiteral("Chart1"), this);
    MarchaAnual::ejeDeFechas(*m_chart, QStringLiteral("Marcha anual de la Heliofanía Astronómica y el Fotoperíodo"));
    // The hours axis is fixed from 4 to 22 with a step of 1, so it keeps the same scale from one
    // place to the next.
    m_chart->leftAxis().setFixed(4, 22);
    m_chart->leftAxis().increment = 1;
    m_chart->leftAxis().title = QStringLiteral("Horas");
    m_chart->setLegend(Chart::Legend::Right);
    // The object names Series1..Series3 must stay as they are: llenarSeriesHeliofania finds the
    // lines by these names.
    ChartSeries *heliofania =
        m_chart->addLine(QStringLiteral("Series1"), QStringLiteral("Heliofanía Astronómica"), Qt::red);
    heliofania->setPen(4);
    ChartSeries *fotoperiodo = m_chart->addLine(QStringLiteral("Series2"), QStringLiteral("Fotoperíodo"), kit::green);
    fotoperiodo->setPen(4);
    ChartSeries *linea = m_chart->addLine(QStringLiteral("Series3"), QStringLiteral("Umbral"), Qt::blue);
    linea->setPen(1);
    // Date-time X lets the day values of the points line up with the month labels of the date
    // axis.
    for (ChartSeries *s : {heliofania, fotoperiodo, linea}) {
        s->setMarksVisible(false);
        s->setDateTime(true);
    }
    body()->addWidget(m_chart, 1);

    auto *imprimir = kit::button(QStringLiteral("BImprimirInforme"), QStringLiteral("Imprimir Informe"), this);
    body()->addWidget(imprimir, 0, Qt::AlignHCenter);

    // BCalcular is not created here; it is looked up by name among the controls the base screen
    // already holds.
    onClick(control(QStringLiteral("BCalcular")), &TFHeFo::BCalcularClick);
    onClick(imprimir, &TFHeFo::BImprimirInformeClick);
}

void TFHeFo::receive(const TDatosLocalidad &place)
{
    // Fills only the station and latitude boxes. The threshold stays as the user typed it, and the
    // place is kept for the report's place block.
    setTexts(cajasHeliofania(place));
    m_lugar.recibir(place);
}

void TFHeFo::BCalcularClick()
{
    // A missing threshold or a latitude above 60 shows a message and returns false, so the chart
    // keeps its previous lines.
    if (!calcularHeliofania(boxTexts(), m_estado, output()))
        return;
    // The title is set again because OnClose clears it. For example, with a threshold of 10 the
    // third line is drawn flat at 10 hours across all sixteen dates.
    MarchaAnual::titulo(*m_chart, QStringLiteral("Marcha anual de la Heliofanía Astronómica y el Fotoperíodo"));
    llenarSeriesHeliofania(*m_chart, m_estado);
}

void TFHeFo::BImprimirInformeClick()
{
    // The report reads only the held state, plus the station text as it is now. Before any
    // calculation both flags are false, so its rows come out empty and no threshold is shown.
    TForm3 &reporte = peer<TForm3>();
    reporte.fill(m_estado, text(QStringLiteral("EEstacion")), placeBoxes::informe(*this, m_lugar));
    reporte.Preview(this);
}

void TFHeFo::OnClose()
{
    // Resetting the flags makes a report printed after closing show empty rows, matching the
    // emptied cells. calculado is left set, so the report keeps the last threshold.
    m_estado.heliofaniaMostrada = false;
    m_estado.fotoperiodoMostrado = false;
    setText(QStringLiteral("EHE"), QString());
    emptyRow(QStringLiteral("ERG"), CalendarioAstronomico::cantidad);
    emptyRow(QStringLiteral("ERA"), CalendarioAstronomico::cantidad);
    for (ChartSeries *s : m_chart->allSeries())
        s->Clear();
    m_chart->titleClear();
}

// Message texts name the boxes through camposHeliofania, where EHE is the threshold.
const Campos &TFHeFo::campos() const { return camposHeliofania(); }

} // namespace verdeval
