// SPDX-License-Identifier: GPL-3.0-or-later
#include "waterbalance/UnitReporteBHC.h"

#include "output/Chart.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"
#include "waterbalance/GraficosBalance.h"
#include "waterbalance/UnitBHC.h"

#include <QVBoxLayout>

namespace verdeval {

TForm5::TForm5(ScreenHost &host) : ReportLayout(host, "TForm5", QStringLiteral("Balance Hidrológico Climático"))
{
}

void TForm5::fill(const BalanceHidrico::Valores &valores, bool completo, const QString &estacion,
                  const LugarInforme &lugar)
{
    // ensureBuilt runs first so the rows and charts exist before setPlace, setRow and the chart
    // fills use them.
    ensureBuilt();
    // The capacity parameter shows floatToStr(CC) only after a completed calculation and is left
    // empty otherwise.
    setPlace(lugar, {completo ? floatToStr(valores.CC) : QString()});
    // Rows are taken by index from filas, and textosFila gives each row the texts the screen's
    // cells show.
    for (int k = 0; k < BalanceHidrico::filas.size(); ++k)
        setRow(BalanceHidrico::filas.at(k).prefijo, BalanceHidrico::textosFila(valores, k));
    // The report's second chart has always been titled with a trailing blank.
    GraficosBalance::llenarAmbos(QRChart1(), QRChart2(), valores, completo,
                                 QStringLiteral("Variación del agua del suelo "), estacion);
}

void TForm5::buildReport()
{
    addHeadingBlock();
    addTitle(QStringLiteral("Resultados del Balance Hidrológico Climático"));
    declareParameter(QStringLiteral("Capacidad de campo"), QStringLiteral("mm"));

    // The month table has an empty annual caption and a title width of 190.
    kit::MonthTable *table = addMonthTable(QStringLiteral("Meses"), kit::monthsJanDec, QString(), 190);
    // These prefixes and captions are fixed here, not taken from filas. The four leading blanks of
    // the EDAL caption make room for the Δ.
    const struct {
        const char *caption;
        const char *prefix;
    } rows[] = {
        {"Evapotranspiración Potencial", "EEP"}, {"Precip.-Evapotranspiración", "EDP"},
        {"Almacenaje", "EAL"},                   {"    Almacenaje", "EDAL"},
        {"Evapotranspiración Real", "EER"},      {"Deficiencia", "EDE"},
        {"Exceso", "EEX"},
    };
    for (const auto &r : rows) {
        table->addCellRow(QString::fromUtf8(r.caption), QString::fromLatin1(r.prefix));
        // Only the EDAL row gets the delta overlay.
        if (QLatin1String(r.prefix) == QLatin1String("EDAL"))
            overlayDelta(table->lastTitle());
    }
    pageLayout()->addSpacing(6);

    auto makeChart = [this](const QString &name) {
        // Each chart is 295 high, with the shared axes and legend from preparar and a blue title.
        Chart *chart = addChart(name, 295);
        GraficosBalance::preparar(*chart);
        chart->setTitleColor(Qt::blue);
        return chart;
    };

    m_balance = makeChart(QStringLiteral("QRChart1"));
    // On the report Series1 is bars 15 wide, and the lines take the report's colours.
    m_balance->addBars(QStringLiteral("Series1"), QStringLiteral("Precipitación Media Mensual"), kit::lime, 15);
    m_balance->addLine(QStringLiteral("Series2"), QStringLiteral("EP"), kit::green);
    m_balance->addLine(QStringLiteral("Series3"), QStringLiteral("ER"), QColor(0xFF, 0x80, 0x00));
    m_balance->addLine(QStringLiteral("Series4"), QStringLiteral("Situación Hídrica"), Qt::blue);

    pageLayout()->addSpacing(6);
    m_suelo = makeChart(QStringLiteral("QRChart2"));
    // As on the chart screen, the soil chart's left axis starts at zero.
    m_suelo->leftAxis().setMinimumFixed(0);
    m_suelo->addLine(QStringLiteral("Series5"), QStringLiteral("Almacenaje más Exceso"), Qt::red);
    // Series6 keeps its pen of 2 because the loop below skips Series6, where the screen skips
    // Series8.
    m_suelo->addLine(QStringLiteral("Series6"), QStringLiteral("Capacidad de Campo"), QColor(0x00, 0x00, 0xA0))->setPen(2);
    m_suelo->addLine(QStringLiteral("Series7"), QStringLiteral("Punto de Marchitez"), Qt::red);
    m_suelo->addLine(QStringLiteral("Series8"), QStringLiteral("Sequía Condicional"), Qt::blue);
    for (Chart *chart : {m_balance, m_suelo})
        for (ChartSeries *s : chart->allSeries()) {
            // Marks are hidden on every series, and every line except Series6 is drawn with pen 1.
            s->setMarksVisible(false);
            if (s->kind() == ChartSeries::Kind::Line && s->name() != QLatin1String("Series6"))
                s->setPen(1);
        }
}

} // namespace verdeval
