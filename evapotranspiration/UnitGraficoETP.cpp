// SPDX-License-Identifier: GPL-3.0-or-later
#include "evapotranspiration/UnitGraficoETP.h"

#include "evapotranspiration/TablaETP.h"
#include "evapotranspiration/UnitIngresoInformacion.h"
#include "evapotranspiration/UnitReporte.h"
#include "output/Chart.h"
#include "platform/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace verdeval {

// The widgets are built in build(). Results arrive later through mostrar.
TGraficoETP::TGraficoETP(ScreenHost &host) : Screen(host, "TGraficoETP", QStringLiteral("Resultados con gráfico"))
{
}

void TGraficoETP::build()
{
    // System menu and minimise button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // Top: the two ways back at the left, the title in the middle, "&Cerrar" at the right.
    auto *top = new QGridLayout();
    // "Volver a Calcular Datos" and "&Volver al Índice" are stacked at the left. The heading spans
    // both rows in the middle column.
    auto *again = kit::button(QStringLiteral("BVolverACalcular"), QStringLiteral("Volver a Calcular Datos"), this);
    auto *index = kit::button(QStringLiteral("BVolverIndice"), QStringLiteral("&Volver al Índice"), this);
    auto *cerrar = kit::button(QStringLiteral("BCerrar"), QStringLiteral("&Cerrar"), this);
    top->addWidget(again, 0, 0);
    top->addWidget(index, 1, 0);
    top->addWidget(kit::heading(TablaETP::titulo, 15, this), 0, 1, 2, 1);
    top->addWidget(cerrar, 0, 2, Qt::AlignRight | Qt::AlignTop);
    top->setColumnStretch(1, 1);
    // The right column is given the left button's width so that the columns beside the heading are
    // balanced.
    top->setColumnMinimumWidth(2, again->sizeHint().width());
    body()->addLayout(top);
    body()->addSpacing(4);

    auto *results = new kit::MonthTable(QStringLiteral("Panel2"), kit::monthsJanDec, QStringLiteral("Año"), 160, this);
    // The rows are added through TablaETP, so escribir and vaciar find their cells by the same
    // prefixes.
    TablaETP::agregarFilas(*results);
    body()->addWidget(results);

    // m_chart is assigned only here. OnActivate dereferences it, so build must have run before
    // activation.
    auto *chart = m_chart = new Chart(QStringLiteral("Chart1"), this);
    chart->setMinimumHeight(300);
    chart->setLegend(Chart::Legend::Below);
    chart->setBottomAxisMonthSlots();
    chart->bottomAxis().title = QStringLiteral("Meses del año");
    chart->leftAxis().title = QStringLiteral("Milímetros/mes");
    // The left axis starts fixed at zero, with grid steps of 10 mm.
    chart->leftAxis().setMinimumFixed(0);
    chart->leftAxis().increment = 10;
    // The screen-style lines are added here. llenarLineas expects these series on this chart.
    TablaETP::agregarLineas(*chart, false);
    body()->addWidget(chart, 1);

    auto *print = kit::button(QStringLiteral("Button1"), QStringLiteral("Imprimir Informe"), this);
    body()->addWidget(print, 0, Qt::AlignHCenter);

    // "&Cerrar" is the screen's cancel button: Esc presses it.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc clicks "&Cerrar", so it runs the same handler as the button.
    connect(esc, &QShortcut::activated, cerrar, &QPushButton::click);

    onClick(again, &TGraficoETP::BVolverACalcularClick);
    onClick(index, &TGraficoETP::BVolverIndiceClick);
    onClick(cerrar, &TGraficoETP::BCerrarClick);
    onClick(print, &TGraficoETP::Button1Click);
}

// The results, station and place are only stored here. The table and chart show them at the next
// activation.
void TGraficoETP::mostrar(const TResultadosETP &resultados, const QString &estacion, const LugarInforme &lugar)
{
    m_resultados = resultados;
    m_estacion = estacion;
    m_lugar = lugar;
}

void TGraficoETP::OnActivate()
{
    // Each cell is filled from the held results. Methods that were not reached stay empty.
    TablaETP::escribir(*this, m_resultados);
    // The title is cleared before the station is added, so it holds only the current station.
    m_chart->titleClear();
    m_chart->titleAdd(m_estacion);
    // A line for each method the latest calculation reached; the legend keeps every entry.
    TablaETP::llenarLineas(*m_chart, m_resultados);
}

// On close, only the month cells are emptied. The annual totals stay.
void TGraficoETP::OnClose() { TablaETP::vaciar(*this, false); }

void TGraficoETP::Button1Click()
{
    // The report receives the same held results, station and place that the screen shows.
    TForm2 &reporte = peer<TForm2>();
    reporte.fill(m_resultados, m_estacion, m_lugar);
    reporte.Preview(this);
}

void TGraficoETP::BVolverACalcularClick()
{
    // The entry screen is shown first, and then this one closes. The held results stay for the
    // next activation.
    peer<TFIngresoInformacion>().present();
    closeScreen();
}

void TGraficoETP::BVolverIndiceClick()
{
    // The month cells are emptied before the index is shown and the screen closes.
    TablaETP::vaciar(*this, false);
    host().showIndex();
    closeScreen();
}

// Closing here empties nothing itself.
void TGraficoETP::BCerrarClick() { closeScreen(); }

} // namespace verdeval
