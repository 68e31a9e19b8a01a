// SPDX-License-Identifier: GPL-3.0-or-later
#include "thermal/UnitSumaTemp.h"

#include "location/PlaceBoxes.h"
#include "output/Chart.h"
#include "output/ChartYear.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"
#include "thermal/UnitReporteSumaT.h"
#include "thermal/calc/SumaTemperatura.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdeval {

TFST::TFST(ScreenHost &host) : ModuleScreen(host, "TFST", QStringLiteral("Suma de temperatura"))
{
}

// The names given here (ET, ETT, ETB, the row prefixes, EHFT, EHFC, Chart1, Series1 to Series4)
// are the names the calculation, receive and dibujarSumas write through, so renaming one breaks
// that link.
void TFST::build()
{
    addTopRow(QStringLiteral("Localidad:"));

    const int titleWidth = 230;
    auto *inputs = new kit::MonthTable(QStringLiteral("Panel1"), kit::monthsJanDec, QString(), titleWidth, this);
    inputs->addBoxRow(QStringLiteral("Temperatura Media:"), QStringLiteral("ET"));
    body()->addWidget(inputs);
    // The annual mean the index hands over is kept but never shown.
    QLabel *annual = kit::caption(QString(), false, this);
    // receive's setTexts writes the annual mean from cajasDeLugar into this label under the name
    // ETT.
    annual->setObjectName(QStringLiteral("ETT"));
    annual->hide();

    auto *base = new QHBoxLayout();
    QLabel *baseCaption = kit::caption(QStringLiteral("Temperatura base en °C"), true, this);
    base->addWidget(baseCaption);
    QLineEdit *etb = kit::box(QStringLiteral("ETB"), 60, this);
    kit::tieCaption(baseCaption, etb);
    // The base starts at 7 °C and stays until the user types another.
    etb->setText(QStringLiteral("7"));
    base->addWidget(etb);
    base->addStretch(1);
    body()->addLayout(base);

    // Degree-days per month; each row's annual sum has a label of its own that is not shown.
    body()->addWidget(kit::heading(QStringLiteral("Resultados Suma de Temperatura"), 13, this));
    auto *results = new kit::MonthTable(QStringLiteral("Panel2"), kit::monthsJanDec, QString(), titleWidth, this);
    for (const SumaTemperatura::Fila &f : SumaTemperatura::filas) {
        results->addCellRow(f.titulo, f.prefijo, 12);
        // Each row also gets a hidden cell named prefix followed by T; the calculation's fila
        // writes the row's annual sum, in whole degree-days, into it.
        QLabel *anual = kit::cell(f.prefijo + QLatin1Char('T'), results);
        anual->setAccessibleName(kit::spokenCaption(f.titulo) + QStringLiteral(", total anual"));
        anual->hide();
    }
    body()->addWidget(results);

    // The two seasonal sums over the chosen base, and the report beside them.
    auto *seasons = new QGridLayout();
    seasons->setHorizontalSpacing(6);
    seasons->setVerticalSpacing(3);
    int r = 0;
    // The seasonal cells go in grid rows 0 and 1, and the print button spans both rows in column
    // 3.
    for (const SumaTemperatura::Cifra &c : SumaTemperatura::estacionales)
        kit::addCaptionedCell(seasons, r++, 0, c.titulo, c.celda, this, 90);
    auto *imprimir = kit::button(QStringLiteral("BImprimir"), QStringLiteral("Imprimir Informe"), this);
    seasons->addWidget(imprimir, 0, 3, 2, 1, Qt::AlignVCenter);
    seasons->setColumnMinimumWidth(2, 30);
    seasons->setColumnStretch(4, 1);
    body()->addLayout(seasons);

    m_chart = new Chart(QStringLiteral("Chart1"), this);
    m_chart->setMinimumHeight(180);
    m_chart->setTitleVisible(false);
    m_chart->setLegend(Chart::Legend::Below);
    m_chart->setBottomAxisMonthSlots();
    m_chart->bottomAxis().title = QStringLiteral("Meses del año");
    m_chart->leftAxis().title = QStringLiteral("Grados día");
    m_chart->leftAxis().increment = 10;
    m_chart->addLine(QStringLiteral("Series1"), QStringLiteral("Grados Días"), Qt::red);
    m_chart->addLine(QStringLiteral("Series2"), QStringLiteral("Gd sobre 0º"), kit::green);
    m_chart->addLine(QStringLiteral("Series3"), QStringLiteral("Gd sobre 10º"), kit::olive);
    m_chart->addLine(QStringLiteral("Series4"), QStringLiteral("Gd sobre 15 º"), Qt::blue);
    // Marks are hidden and point markers of size 4 are shown on all four series.
    for (ChartSeries *s : m_chart->allSeries()) {
        s->setMarksVisible(false);
        s->setPointMarkers(true, 4);
    }
    body()->addWidget(m_chart, 1);

    // The calculate button is looked up by name because this method does not create it.
    onClick(control(QStringLiteral("BCalcular")), &TFST::BCalcularClick);
    onClick(imprimir, &TFST::BImprimirClick);
}

void TFST::receive(const TDatosLocalidad &place)
{
    // setTexts fills the station boxes, the twelve ET boxes and the hidden ETT label from one
    // BoxTexts.
    setTexts(SumaTemperatura::cajasDeLugar(place));
    // The place is kept here because the report builds its place block from it.
    m_lugar.recibir(place);
}

void TFST::OnActivate()
{
    // The held values stay for the chart; the rows show nothing until the next calculation.
    m_valores.filasMostradas = 0;
    for (const SumaTemperatura::Fila &f : SumaTemperatura::filas) {
        emptyRow(f.prefijo);
        setText(f.prefijo + QLatin1Char('T'), QString());
    }
    for (const SumaTemperatura::Cifra &c : SumaTemperatura::estacionales)
        setText(c.celda, QString());
}

void TFST::BCalcularClick()
{
    // If calcular raises CalcError, the chart call below is skipped. The chart keeps its earlier
    // lines, while m_valores and the cells keep whatever the stopped calculation reached.
    SumaTemperatura::calcular(SumaTemperatura::entradaDeCajas(boxTexts()), m_valores, output());
    dibujarSumas(*m_chart, 1, text(QStringLiteral("EEstacion")), m_valores);
}

void TFST::BImprimirClick()
{
    // The report is filled immediately before the preview, so the preview shows the values and the
    // place as they are now.
    llenarInforme();
    peer<TForm6>().Preview(this);
}

void TFST::llenarInforme()
{
    // The place block comes from this screen's boxes together with the place kept by receive.
    peer<TForm6>().fill(m_valores, text(QStringLiteral("EEstacion")), placeBoxes::informe(*this, m_lugar));
}

const Campos &TFST::campos() const { return SumaTemperatura::campos(); }

} // namespace verdeval
