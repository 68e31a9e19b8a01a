// SPDX-License-Identifier: GPL-3.0-or-later
#include "climatogram/UnitClimatograma.h"

#include "climatogram/UnitReporteClimatograma.h"
#include "climatogram/calc/Climatograma.h"
#include "location/PlaceBoxes.h"
#include "output/Chart.h"
#include "output/ChartYear.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdeval {

// The widgets are created in build(), not here. Chart1() calls ensureBuilt before it hands out
// m_chart, which stays null until then.
TFClimatograma::TFClimatograma(ScreenHost &host) : ModuleScreen(host, "TFClimatograma", QStringLiteral("Climatograma"))
{
}

void TFClimatograma::build()
{
    // No "&Calcular": the chart is redrawn on every activation and by "Recalcular Datos".
    QHBoxLayout *extra = addTopRow(QStringLiteral("Localidad:"), false,
                                   QStringLiteral("Ingrese la Información necesaria para los cálculos"));
    // computeButton() finds this button by its object name "Button1", so the name here and the
    // lookup there must stay the same.
    auto *recalcular = kit::button(QStringLiteral("Button1"), QStringLiteral("Recalcular Datos"), this);
    extra->addWidget(recalcular);
    body()->addSpacing(4);

    // The annual values the index hands over sit hidden at the ends of the rows.
    auto *table = new kit::MonthTable(QStringLiteral("Panel1"), kit::monthsJanDec, QString(), 150, this);
    // The prefixes EPP and ET name the twelve boxes in each row. cajas() reads them back by these
    // prefixes, campos() lists them the same way, and leer names a failing box from them, for
    // example EPP7.
    table->addBoxRow(QStringLiteral("Precipitación:"), QStringLiteral("EPP"), 12, QStringLiteral("EPPT"));
    table->addBoxRow(QStringLiteral("Temperatura:"), QStringLiteral("ET"), 12, QStringLiteral("ETT"));
    box(QStringLiteral("EPPT"))->hide();
    box(QStringLiteral("ETT"))->hide();
    body()->addWidget(table);
    body()->addSpacing(6);

    body()->addWidget(kit::heading(QStringLiteral("Climatograma"), 15, this));
    // m_chart is assigned only here. OnActivate and Chart1 dereference it, so both depend on build
    // having run.
    m_chart = new Chart(QStringLiteral("Chart1"), this);
    m_chart->setMinimumHeight(280);
    m_chart->setTitleVisible(false);
    m_chart->setLegend(Chart::Legend::Below);
    m_chart->setBottomAxisMonthSlots();
    m_chart->bottomAxis().title = QStringLiteral("Meses del año");
    m_chart->bottomAxis().gridBetweenLabels = true;
    // Each vertical axis follows its own series.
    m_chart->leftAxis().title = QStringLiteral("Precipitación");
    m_chart->leftAxis().increment = 10;
    m_chart->rightAxis().title = QStringLiteral("Temperatura");
    // dibujarClimatograma finds the two series by the names "Series1" and "Series2". If either
    // name changes, the redraw no longer reaches that series.
    m_chart->addBars(QStringLiteral("Series1"), QStringLiteral("Precipitación"), kit::green, 15)->setMarksVisible(false);
    ChartSeries *t =
        m_chart->addLine(QStringLiteral("Series2"), QStringLiteral("Temperatura"), Qt::red, ChartSeries::Axis::Right);
    t->setMarksVisible(false);
    t->setPointMarkers(true, 3);
    body()->addWidget(m_chart, 1);

    auto *imprimir = kit::button(QStringLiteral("BImprimir"), QStringLiteral("Imprimir Informe"), this);
    body()->addWidget(imprimir, 0, Qt::AlignHCenter);

    // Both handlers are connected only after every widget they touch exists.
    onClick(recalcular, &TFClimatograma::Button1Click);
    onClick(imprimir, &TFClimatograma::BImprimirClick);
}

QAbstractButton *TFClimatograma::computeButton() const
{
    return qobject_cast<QAbstractButton *>(control(QStringLiteral("Button1")));
}

void TFClimatograma::receive(const TDatosLocalidad &place)
{
    // The boxes are filled first. The place is then held in m_lugar so that llenarInforme can pass
    // it to the report later.
    placeBoxes::fillClimate(*this, place);
    m_lugar.recibir(place);
}

void TFClimatograma::OnActivate()
{
    // If a box fails to convert, the error leaves the call before the redraw. The months converted
    // before it are already stored in m_valores, so they can differ from the chart on screen.
    Climatograma::leer(cajas(), m_valores);
    // The chart title is taken from the EEstacion box's text at the moment of each refresh.
    dibujarClimatograma(*m_chart, text(QStringLiteral("EEstacion")), m_valores);
}

// The button reruns the same read-and-draw as activation. It holds no separate state.
void TFClimatograma::Button1Click() { OnActivate(); }

void TFClimatograma::BImprimirClick()
{
    // The report is filled before the preview opens, so the preview shows the boxes as they are
    // now.
    llenarInforme();
    peer<TForm7>().Preview(this);
}

void TFClimatograma::llenarInforme()
{
    // The table rows come from the boxes' current texts, while the chart comes from m_valores. If
    // a box was edited after the last refresh, the table and the chart show different numbers.
    peer<TForm7>().fill(cajas(), m_valores, text(QStringLiteral("EEstacion")), placeBoxes::informe(*this, m_lugar));
}

Climatograma::Entrada TFClimatograma::cajas() const
{
    // Entrada is brace-initialised in field order, T then PP. Swapping the two calls would put
    // temperatures into the precipitation slot.
    return {texts(QStringLiteral("ET")), texts(QStringLiteral("EPP"))};
}

// The screen shares the field list kept with the calculation, so box names and captions come from
// one place.
const Campos &TFClimatograma::campos() const { return Climatograma::campos(); }

} // namespace verdeval
