// SPDX-License-Identifier: GPL-3.0-or-later
// Times of the radiation and heliophany modules, median of several runs:
//   - "&Calcular" to the cells written and the chart refilled, and with the chart painted;
//   - one report page written to a PDF file.
// Goals: under 5 ms for a calculation, under 150 ms for a report page.
//   build/bench/bench_radiation
#include "BenchSupport.h"
#include "app/VerdevalApp.h"
#include "output/Chart.h"
#include "output/ReportLayout.h"
#include "radiation/UnitHeFo.h"
#include "radiation/UnitIngresoInformacionRadiacion.h"
#include "radiation/UnitReporteHelofania.h"
#include "radiation/UnitReporteRadiacion.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace verdeval;
using namespace verdeval::bench;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    VerdevalApp app(std::make_unique<SilentDialogs>());
    QTemporaryDir dir;

    TFIngresoInformacionRadiacion &radiacion = app.screen<TFIngresoInformacionRadiacion>();
    radiacion.resize(1366, 768);
    radiacion.show();
    radiacion.setText(QStringLiteral("EEstacion"), QStringLiteral("Azul"));
    radiacion.setText(QStringLiteral("EGrados"), QStringLiteral("36"));
    radiacion.setText(QStringLiteral("EMinutos"), QStringLiteral("45"));
    radiacion.setText(QStringLiteral("EHemisferio"), QStringLiteral("S"));
    // Twelve monthly values for the one place; box k from 1 to 12 takes he.at(k - 1), so the list
    // must hold exactly twelve entries.
    const QStringList he = QStringLiteral("7.9 7.8 7.0 6.5 5.2 4.3 4.1 4.9 5.9 7.1 8.0 8.4").split(QLatin1Char(' '));
    for (int k = 1; k <= 12; ++k)
        radiacion.setText(QStringLiteral("EHE"), k, he.at(k - 1));
    // Lets the shown entry screen handle its pending events before the second screen is filled and
    // before any timing starts.
    QApplication::processEvents();

    TFHeFo &hefo = app.screen<TFHeFo>();
    hefo.resize(1366, 768);
    hefo.show();
    hefo.setText(QStringLiteral("EEstacion"), QStringLiteral("Azul"));
    hefo.setText(QStringLiteral("EGrados"), QStringLiteral("36"));
    hefo.setText(QStringLiteral("EMinutos"), QStringLiteral("45"));
    hefo.setText(QStringLiteral("EHemisferio"), QStringLiteral("S"));
    // The heliophany screen gets a single "EHE" box instead of twelve monthly ones.
    hefo.setText(QStringLiteral("EHE"), QStringLiteral("12"));
    QApplication::processEvents();


    // With 300 samples the median is the sorted sample at index 150.
    const int runs = 300;
    report("Radiación: Calcular -> cells and chart series", medianMs(runs, [&] { click(radiacion, "BCalcular"); }), 5);
    // This run also calculates before painting, so the painting cost alone is this line's time
    // less the previous line's.
    report("Radiación: Calcular -> cells, chart series and chart painted", medianMs(runs, [&] {
               click(radiacion, "BCalcular");
               paintChart(radiacion.Chart1());
           }), 5);
    report("Heliofanía: Calcular -> cells and chart series", medianMs(runs, [&] { click(hefo, "BCalcular"); }), 5);
    report("Heliofanía: Calcular -> cells, chart series and chart painted", medianMs(runs, [&] {
               click(hefo, "BCalcular");
               paintChart(hefo.Chart1());
           }), 5);

    // "Imprimir Informe" fills the reports (the silent preview shows nothing).
    click(radiacion, "BImprimir");
    // Both reports are filled once, before timing, so the timed runs below only render pages that
    // are already filled; the preview writes nothing because no PDF path was given.
    click(hefo, "BImprimirInforme");
    const int pages = 15;
    // Every run overwrites the same file inside the temporary directory, which is removed with
    // `dir` when main returns.
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    report("Radiación report page -> PDF", medianMs(pages, [&] { app.screen<TForm4>().renderToPdf(pdf); }), 150);
    report("Heliofanía report page -> PDF", medianMs(pages, [&] { app.screen<TForm3>().renderToPdf(pdf); }), 150);
    return 0;
}
