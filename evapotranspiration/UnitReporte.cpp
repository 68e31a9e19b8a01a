// SPDX-License-Identifier: GPL-3.0-or-later
#include "evapotranspiration/UnitReporte.h"

#include "evapotranspiration/TablaETP.h"
#include "output/Chart.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"

#include <QVBoxLayout>

namespace verdeval {

TForm2::TForm2(ScreenHost &host) : ReportLayout(host, "TForm2", QStringLiteral("Evapotranspiración Potencial"))
{
}

void TForm2::fill(const TResultadosETP &resultados, const QString &estacion, const LugarInforme &lugar)
{
    TablaETP::escribir(*this, resultados);
    // When Penman-FAO was not reached, both parameters stay empty rather than showing the held
    // zeros. The order of the two values matches the declareParameter calls: anemometer height,
    // then albedo.
    QStringList parametros{QString(), QString()};
    if (resultados[Evapotranspiracion::Penman].alcanzado)
        parametros = QStringList{floatToStr(resultados.anemometro), floatToStr(resultados.albedo)};
    setPlace(lugar, parametros);
    Chart &chart = QRChart1();
    // Clearing first stops repeated fills from stacking station titles.
    chart.titleClear();
    chart.titleAdd(estacion);
    chart.setBottomAxisMonthSlots();
    TablaETP::llenarLineas(chart, resultados);
}

void TForm2::buildReport()
{
    addHeadingBlock();
    addTitle(TablaETP::titulo);
    declareParameter(QStringLiteral("Altura del anemómetro"), QStringLiteral("m"));
    declareParameter(QStringLiteral("Albedo"), QStringLiteral("%"));

    // The result rows as on the screen; the row captions carry their own names here.
    kit::MonthTable *table = addMonthTable(QStringLiteral("Meses"), kit::monthsJanDec, QStringLiteral("Año"));
    // The loop below renames the first cantidadMetodos captions, so agregarFilas must return at
    // least that many.
    const QList<QLabel *> captions = TablaETP::agregarFilas(*table, QStringLiteral(" "));
    for (int k = 0; k < Evapotranspiracion::cantidadMetodos; ++k)
        captions.at(k)->setObjectName(QString::fromLatin1(TablaETP::lineas[k].rotuloInforme));
    pageLayout()->addSpacing(8);

    // m_chart is set only here; QRChart1() calls ensureBuilt() before dereferencing it.
    Chart *chart = m_chart = addChart(QStringLiteral("QRChart1"), 670);
    chart->setTitleColor(Qt::blue);
    chart->setLegend(Chart::Legend::Below);
    chart->bottomAxis().title = QStringLiteral("Meses del año");
    chart->bottomAxis().labels = ChartAxis::Labels::Text;
    chart->leftAxis().title = QStringLiteral("Milímetros/mes");
    // The value axis starts at zero, never below.
    chart->leftAxis().setMinimumFixed(0);
    TablaETP::agregarLineas(*chart, true);
}

} // namespace verdeval
