// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiation/UnitIngresoInformacionRadiacion.h"

#include "location/PlaceBoxes.h"
#include "output/Chart.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"
#include "radiation/MarchaAnual.h"
#include "radiation/UnitReporteRadiacion.h"
#include "radiation/calc/Calculos.h"
#include "radiation/calc/GeometriaSolar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdeval {


// Hands the object name and window caption to ModuleScreen; the widgets wait for build().
TFIngresoInformacionRadiacion::TFIngresoInformacionRadiacion(ScreenHost &host)
    : ModuleScreen(host, "TFIngresoInformacionRadiacion",
                   QStringLiteral("Ingreso de información para el cálculo de la Radiación astronómica y global"))
{
}

void TFIngresoInformacionRadiacion::build()
{
    // This top row has no extra boxes, because the heliophany inputs get a table of their own.
    addTopRow(QStringLiteral("Nombre de la Estación:"));

    // Effective heliophany, hours a day, July to June.
    auto *entrada = new kit::MonthTable(QStringLiteral("Panel1"), kit::monthsJulJun, QString(), 150, this);
    // Twelve boxes, EHE1..EHE12, in July-to-June order. cajasRadiacion fills them from place.HE[(k
    // + 5) % 12 + 1], so k = 1 takes index 7 and k = 7 takes index 1.
    entrada->addBoxRow(QStringLiteral("Heliofanía Efectiva"), QStringLiteral("EHE"), 12);
    body()->addWidget(entrada);

    body()->addSpacing(4);
    body()->addWidget(kit::heading(QStringLiteral("Radiación Astronómica y Global Diaria"), 13, this));
    auto *nota = kit::caption(QStringLiteral("Para los días 15 de cada mes y Solsticios (Sol) y Equinoccios (Eq)."));
    nota->setAlignment(Qt::AlignCenter);
    body()->addWidget(nota);

    // Global radiation under the month columns only; astronomical radiation on all sixteen dates.
    auto *resultados =
        new kit::MonthTable(QStringLiteral("Panel2"), CalendarioAstronomico::titulos(), QString(), 150, this);
    resultados->setSpokenHeadings(CalendarioAstronomico::titulosUnicos());
    // Only twelve ERG cells exist, in month order, which is the order calcularRadiacion writes the
    // monthly values in.
    resultados->addCellRow(QStringLiteral("R. Global"), QStringLiteral("ERG"), CalendarioMensual::cantidad, QString(),
                           CalendarioMensual::columnas());
    resultados->addCellRow(QStringLiteral("R. Astronómica"), QStringLiteral("ERA"), CalendarioAstronomico::cantidad);
    body()->addWidget(resultados);

    m_chart = new Chart(QStringLiteral("Chart1"), this);
    MarchaAnual::ejeDeFechas(*m_chart, QStringLiteral("Marcha anual de la Radiación"));
    // Only the bottom of the axis is pinned, at 0; the top follows the data, with ticks every 10
    // units.
    m_chart->leftAxis().setMinimumFixed(0);
    m_chart->leftAxis().increment = 10;
    m_chart->leftAxis().title = QStringLiteral("Calorías/cm2 día");
    m_chart->setLegend(Chart::Legend::Below);
    // Series1 and Series2 are the names dibujarRadiacion looks the lines up by.
    ChartSeries *global = m_chart->addLine(QStringLiteral("Series1"), QStringLiteral("Radiación Global"), Qt::red);
    ChartSeries *astronomica =
        m_chart->addLine(QStringLiteral("Series2"), QStringLiteral("Radiación Astronómica"), kit::green);
    // Unlike the heliophany screen, these lines show point markers of size 6.
    for (ChartSeries *s : {global, astronomica}) {
        s->setPointMarkers(true, 6);
        s->setMarksVisible(false);
        s->setDateTime(true);
    }

    // The chart and the print button share one row, with the button at the bottom; the stretch of
    // 1 gives the chart any spare room.
    auto *fila = new QHBoxLayout();
    fila->addWidget(m_chart, 1);
    auto *imprimir = kit::button(QStringLiteral("BImprimir"), QStringLiteral("Imprimir Informe"), this);
    fila->addWidget(imprimir, 0, Qt::AlignBottom);
    body()->addLayout(fila, 1);

    onClick(control(QStringLiteral("BCalcular")), &TFIngresoInformacionRadiacion::BCalcularClick);
    onClick(imprimir, &TFIngresoInformacionRadiacion::BImprimirClick);
}

void TFIngresoInformacionRadiacion::receive(const TDatosLocalidad &place)
{
    setTexts(cajasRadiacion(place));
    m_lugar.recibir(place);
}

void TFIngresoInformacionRadiacion::BCalcularClick()
{
    // calcularRadiacion returns nothing, so the chart is redrawn even when the heliophany is
    // missing. In that case global is still false after a first calculation and the global line is
    // emptied, but after an earlier complete calculation the held Rg line is drawn again.
    calcularRadiacion(boxTexts(), m_estado, output());
    // The chart title becomes the station name and replaces the build-time title.
    dibujarRadiacion(*m_chart, text(QStringLiteral("EEstacion")), m_estado);
}

void TFIngresoInformacionRadiacion::BImprimirClick()
{
    // The report reads the held state and the current station text. Rows whose flag is false come
    // out empty, as the screen's cells do.
    TForm4 &reporte = peer<TForm4>();
    reporte.fill(m_estado, text(QStringLiteral("EEstacion")), placeBoxes::informe(*this, m_lugar));
    reporte.Preview(this);
}

void TFIngresoInformacionRadiacion::OnClose()
{
    // The heliophany inputs and the global flag stay, so the next drawing still has the last
    // monthly values.
    m_estado.astronomicaMostrada = false;
    m_estado.globalMostrada = false;
    emptyRow(QStringLiteral("ERG"), CalendarioMensual::cantidad);
    emptyRow(QStringLiteral("ERA"), CalendarioAstronomico::cantidad);
    for (ChartSeries *s : m_chart->allSeries())
        s->Clear();
    m_chart->titleClear();
}

// EHE is reported with the month names of monthsJulJun in messages.
const Campos &TFIngresoInformacionRadiacion::campos() const { return camposRadiacion(); }

} // namespace verdeval
