// SPDX-License-Identifier: GPL-3.0-or-later
#include "waterbalance/UnitFBHCGraf.h"

#include "output/Chart.h"
#include "platform/Widgets.h"
#include "waterbalance/GraficosBalance.h"
#include "waterbalance/UnitBHC.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdeval {

TFBHCGraf::TFBHCGraf(ScreenHost &host) : Screen(host, "TFBHCGraf", QStringLiteral("Balance hidrológico climático. Gráficos"))
{
}

void TFBHCGraf::build()
{
    // Every chart gets the shared axes and legend from preparar and a stretch of 1, so the two
    // charts share the height equally.
    auto makeChart = [this](const QString &name) {
        auto *chart = new Chart(name, this);
        GraficosBalance::preparar(*chart);
        body()->addWidget(chart, 1);
        return chart;
    };

    m_balance = makeChart(QStringLiteral("Chart1"));
    m_balance->setHorizontalGrid(Qt::black, 2);
    // The left axis is marked every 30.
    m_balance->leftAxis().increment = 30;
    // The series names must match the ones GraficosBalance fills. Series1 is bars 20 wide; the
    // others are lines.
    m_balance->addBars(QStringLiteral("Series1"), QStringLiteral("Precipitación Media Mensual"), kit::lime, 20);
    m_balance->addLine(QStringLiteral("Series2"), QStringLiteral("EP"), Qt::red);
    m_balance->addLine(QStringLiteral("Series3"), QStringLiteral("ER"), Qt::blue);
    m_balance->addLine(QStringLiteral("Series4"), QStringLiteral("Situación Hídrica"), QColor(0x00, 0x80, 0x80));

    m_suelo = makeChart(QStringLiteral("Chart2"));
    // From zero, as on the report: fitted to the data, the wilting point (always the lowest
    // line while the soil holds water) would lie on the axis itself.
    m_suelo->leftAxis().setMinimumFixed(0);
    m_suelo->addLine(QStringLiteral("Series5"), QStringLiteral("Almacenaje más Exceso"), kit::lime);
    m_suelo->addLine(QStringLiteral("Series6"), QStringLiteral("Capacidad de Campo"), Qt::blue);
    m_suelo->addLine(QStringLiteral("Series7"), QStringLiteral("Punto de Marchitez"), Qt::red);
    // Series8 keeps its pen of 2 because the loop below skips it when setting the other lines to
    // 1.
    m_suelo->addLine(QStringLiteral("Series8"), QStringLiteral("Sequía Condicional"), QColor(0x40, 0x80, 0x80))->setPen(2);
    for (Chart *chart : {m_balance, m_suelo})
        for (ChartSeries *s : chart->allSeries()) {
            // Marks are hidden on every series of both charts, bars included.
            s->setMarksVisible(false);
            if (s->kind() == ChartSeries::Kind::Line && s->name() != QLatin1String("Series8"))
                s->setPen(1);
        }

    auto *buttons = new QHBoxLayout();
    auto *volver = kit::button(QStringLiteral("BVolver"), QStringLiteral("&Volver"), this);
    auto *salir = kit::button(QStringLiteral("BSalir"), QStringLiteral("&Salir"), this);
    buttons->addStretch(1);
    buttons->addWidget(volver);
    buttons->addSpacing(40);
    buttons->addWidget(salir);
    buttons->addStretch(1);
    body()->addLayout(buttons);

    onClick(volver, &TFBHCGraf::BVolverClick);
    onClick(salir, &TFBHCGraf::BSalirClick);
}

void TFBHCGraf::BVolverClick()
{
    // The balance screen is presented before this one closes. m_volviendo is raised only while
    // closeScreen runs, so the OnClose it reaches keeps the results.
    peer<TFBHC>().present();
    m_volviendo = true;
    closeScreen();
    m_volviendo = false;
}

void TFBHCGraf::OnClose()
{
    // Any other close, such as the window's own close, empties the balance screen's results.
    if (!m_volviendo)
        peer<TFBHC>().vaciarResultados();
}

// Ends the whole program, not just this screen.
void TFBHCGraf::BSalirClick() { host().endProgram(); }

} // namespace verdeval
