// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "PdfText.h"
#include "TestApp.h"
#include "app/Unit1.h"
#include "output/Chart.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"
#include "thermal/UnitReporteSumaT.h"
#include "thermal/UnitSumaTemp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace verdeval;

namespace {

// Eleven to twenty-two degrees from January to December: every month differs.
const QString kTemperaturas = QStringLiteral("11 12 13 14 15 16 17 18 19 20 21 22");
// Degree-days over a base of 7 for kTemperaturas: each month's excess over the base times its
// days, so January gives (11 - 7) x 31 = 124 and February (12 - 7) x 28 = 140; these twelve add to
// 3477.
const QString kSobreSiete = QStringLiteral("124 140 186 210 248 270 310 341 360 403 420 465");
const QString kSobreCero = QStringLiteral("341 336 403 420 465 480 527 558 570 620 630 682");
// Over 10, January gives 1 x 31 = 31 and February 2 x 28 = 56.
const QString kSobreDiez = QStringLiteral("31 56 93 120 155 180 217 248 270 310 330 372");
// Over 15, January to May are zero: May sits exactly at 15 and adds nothing. June is the first to
// count, (16 - 15) x 30 = 30.
const QString kSobreQuince = QStringLiteral("0 0 0 0 0 30 62 93 120 155 180 217");
// The screen's four row prefixes, in the order the rows and the chart's series follow.
const QStringList kPrefijos{"EEP", "EDP", "EAL", "EDAL"};

// The points of a series as drawn, "label:y" joined by blanks.
QString puntos(const ChartSeries *s)
{
    QStringList out;
    // Each y goes through floatToStr, so a whole amount must read like its row cell ("124") for
    // the comparisons with kLineas to hold.
    for (const ChartSeries::Point &p : s->points())
        out << p.label + QLatin1Char(':') + floatToStr(p.y);
    return out.join(QLatin1Char(' '));
}

// A row of January-to-December values as the chart draws it, July first.
QString julioAJunio(const QString &fila)
{
    const QStringList v = fila.split(QLatin1Char(' '));
    QStringList out;
    for (int k = 0; k < 12; ++k)
        out << kit::monthsJulJun.at(k) + QLatin1Char(':') + v.at((k + 6) % 12);
    return out.join(QLatin1Char(' '));
}

struct PantallaST {
    // app is declared before screen, so it is built first and the screen reference has an
    // application to come from.
    test::TestApp app;
    TFST &screen = app->FST();

    PantallaST()
    {
        // No base is typed here: ETB keeps the screen's own default, which calculatesAndDraws
        // expects to be "7".
        screen.present();
        screen.setText(QStringLiteral("EEstacion"), QStringLiteral("Azul"));
        screen.setText(QStringLiteral("EGrados"), QStringLiteral("36"));
        screen.setText(QStringLiteral("EMinutos"), QStringLiteral("45"));
        screen.setText(QStringLiteral("EHemisferio"), QStringLiteral("S"));
        test::fillRow(screen, QStringLiteral("ET"), kTemperaturas);
    }
    // The four rows, each with its hidden annual sum, and the two seasonal sums.
    QString results() const
    {
        QStringList out;
        for (const QString &p : kPrefijos)
            out << test::row(screen, p) + " | " + screen.text(p + QLatin1Char('T'));
        out << screen.text(QStringLiteral("EHFT")) + " " + screen.text(QStringLiteral("EHFC"));
        return out.join(QStringLiteral(" / "));
    }
    QString lines() const
    {
        QStringList out;
        // Series are joined in the chart's own order, which kLineas expects to run over 7, over 0,
        // over 10, over 15.
        for (ChartSeries *s : screen.Chart1().allSeries())
            out << puntos(s);
        return out.join(QStringLiteral(" / "));
    }
    QString title() const { return screen.Chart1().titleLines().join(QLatin1Char('|')); }
};

// The last two figures are the seasonal sums EHFT and EHFC, joined by one blank.
const QString kResultados = kSobreSiete + " | 3477 / " + kSobreCero + " | 6032 / " + kSobreDiez + " | 2382 / "
                            + kSobreQuince + " | 857 / 2569 1738";
// Eleven blanks are twelve empty cells joined by blanks; the annual sum after " | " is empty too.
const QString kFilaVacia = QString(11, QLatin1Char(' ')) + " | ";
// The last item " " is the two empty seasonal cells joined by their blank.
const QString kVacios = QStringList{kFilaVacia, kFilaVacia, kFilaVacia, kFilaVacia, " "}.join(" / ");
const QString kLineas = julioAJunio(kSobreSiete) + " / " + julioAJunio(kSobreCero) + " / " + julioAJunio(kSobreDiez)
                        + " / " + julioAJunio(kSobreQuince);

} // namespace

// The temperature sum screen: its rows, its chart July to June, the activation that empties the
// rows but keeps the chart, what stops a calculation, the report, and its fit in a small window.
class TestSumaTemp : public QObject
{
    Q_OBJECT

private slots:
    void init() { verdeval::test::failOnQtWarnings(); }
    void calculatesAndDraws();
    void failures_data();
    void failures();
    void activationEmptiesTheRowsOnly();
    void report();
    void fitsWithoutScrolling_data();
    void fitsWithoutScrolling();
};

void TestSumaTemp::calculatesAndDraws()
{
    PantallaST s;
    // Nothing has been typed into ETB yet, so this is the screen's default base.
    QCOMPARE(s.screen.text(QStringLiteral("ETB")), "7");
    QVERIFY(test::click(s.screen, QStringLiteral("BCalcular")));
    QCOMPARE(s.app.dialogs->shown.size(), 0);
    QCOMPARE(s.results(), kResultados);
    QCOMPARE(s.lines(), kLineas);
    QCOMPARE(s.title(), "Azul");
    for (ChartSeries *series : s.screen.Chart1().allSeries())
        QVERIFY(!series->marksVisible());
    // The bottom axis is labelled from July to June at this size, as julioAJunio orders the
    // points.
    QCOMPARE(s.screen.Chart1().axisLabels(Chart::AxisId::Bottom, QSizeF(1000, 300)),
             kit::monthsJulJun);
}

void TestSumaTemp::failures_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("recalculated");
    // After a calculation, the place becomes Tandil at 0 °C everywhere with one fault. The
    // chart title tells whether the chart was redrawn.
    QTest::newRow("hemisphere Sur, goes on")
        << "EHemisferio" << "Sur" << "Verdeval | En Hemisferio debe colocar N para el Norte o S para el Sur | Yes/No"
        << true;
    // A stopping fault shows an OK dialog and leaves the rows, the curves and the "Azul" title
    // from the first calculation.
    QTest::newRow("minutes empty") << "EMinutos" << "" << "Verdeval | '' is not a valid floating point value. | OK"
                                   << false;
    QTest::newRow("December not a number") << "ET12" << "22°" << "Verdeval | '22°' is not a valid floating point value. | OK"
                                           << false;
    QTest::newRow("base empty") << "ETB" << "" << "Verdeval | '' is not a valid floating point value. | OK" << false;
}

void TestSumaTemp::failures()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, dialog);
    QFETCH(bool, recalculated);
    PantallaST s;
    QVERIFY(test::click(s.screen, QStringLiteral("BCalcular")));
    s.screen.setText(QStringLiteral("EEstacion"), QStringLiteral("Tandil"));
    // Zero everywhere makes every row count, so a calculation that goes on is seen as a changed
    // row.
    test::fillRow(s.screen, QStringLiteral("ET"), QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0"));
    s.screen.setText(box, text);
    QVERIFY(test::click(s.screen, QStringLiteral("BCalcular")));
    QStringList shown;
    for (const test::ShownDialog &d : s.app.dialogs->shown)
        shown << d.describe();
    QCOMPARE(shown, QStringList{dialog});
    // Only the hemisphere case goes on past its dialog; the others stop before any cell changes.
    if (recalculated) {
        // The hemisphere dialog took the activation, which emptied the rows; the calculation
        // then wrote them again.
        QCOMPARE(s.title(), "Tandil");
        QCOMPARE(test::row(s.screen, QStringLiteral("EDP")), "0 0 0 0 0 0 0 0 0 0 0 0");
        QCOMPARE(s.screen.text(QStringLiteral("EHFC")), "0");
    } else {
        QCOMPARE(s.title(), "Azul");
        QCOMPARE(s.results(), kResultados);
        QCOMPARE(s.lines(), kLineas);
    }
}

void TestSumaTemp::activationEmptiesTheRowsOnly()
{
    PantallaST s;
    // "7.0" rather than "7" shows later that the base is kept as typed and not rewritten from a
    // number.
    s.screen.setText(QStringLiteral("ETB"), QStringLiteral("7.0"));
    QVERIFY(test::click(s.screen, QStringLiteral("BCalcular")));

    // Closing the preview activates the screen again: the rows are emptied, the chart stays,
    // so a second report has empty cells under a full chart.
    QVERIFY(test::click(s.screen, QStringLiteral("BImprimir")));
    TForm6 &report = s.app->Form6();
    // The first report is filled before the preview closes, so it still carries the over-15 row.
    QCOMPARE(test::row(report, QStringLiteral("EDAL")), kSobreQuince);
    QCOMPARE(s.results(), kVacios);
    QCOMPARE(s.lines(), kLineas);
    QVERIFY(test::click(s.screen, QStringLiteral("BImprimir")));
    // The second print reads the rows after the activation emptied them, while its chart stays
    // full.
    QCOMPARE(test::row(report, QStringLiteral("EDAL")), QString(11, QLatin1Char(' ')));
    // Series8 is the fourth of the report's series, the one over 15.
    QCOMPARE(puntos(report.QRChart1().series(QStringLiteral("Series8"))), julioAJunio(kSobreQuince));

    // Back from the index with another place: empty rows, the old curves, the base as typed.
    TFIndice &index = s.app->FIndice();
    TDatosLocalidad place;
    test::setPlace(place, QStringLiteral("Bariloche|41|9|S|71|10|836"));
    place.T.assign(QStringLiteral("15 14.6 12.1 8.4 5.3 2.8 2.1 3.2 5.3 8.2 11.1 13.7").split(QLatin1Char(' ')));
    // A place set on the index reaches the boxes only when the screen is entered again.
    index.setPlace(place);
    // This calculation still reads the Azul temperatures in the boxes, which is why the curves
    // later match kLineas.
    QVERIFY(test::click(s.screen, QStringLiteral("BCalcular")));
    QVERIFY(test::click(s.screen, QStringLiteral("BVolverAlIndice")));
    QVERIFY(test::click(index, QStringLiteral("Label5")));
    QVERIFY(s.screen.isVisible());
    QCOMPARE(test::row(s.screen, QStringLiteral("ET")), "15 14.6 12.1 8.4 5.3 2.8 2.1 3.2 5.3 8.2 11.1 13.7");
    // Entering again with a new place replaces the temperatures but not the typed base.
    QCOMPARE(s.screen.text(QStringLiteral("ETB")), "7.0");
    QCOMPARE(s.results(), kVacios);
    QCOMPARE(s.title(), "Azul");
    QCOMPARE(s.lines(), kLineas);
}

void TestSumaTemp::report()
{
    // The test needs the PDF tools to read back what was printed.
    VERDEVAL_REQUIRE_PDF_TOOLS();
    QTemporaryDir dir;
    PantallaST s;
    QStringList printed;
    s.app.dialogs->onPreview = [&](Printable &p) {
        auto &page = static_cast<ReportLayout &>(p);
        QVERIFY(page.fitsPage());
        // One print only, so one fixed file name is enough.
        const QString path = dir.filePath(QStringLiteral("suma.pdf"));
        QVERIFY(page.renderToPdf(path));
        for (const char *start : {"Resultados Suma de Temperatura", "Ene", "Grados Días", "Gd sobre 0º",
                                  "Gd sobre 10º", "Gd sobre 15º"})
            printed << test::pdfLine(path, QString::fromUtf8(start));
        // The station is looked for anywhere on the page rather than on a line of its own.
        printed << (test::pdfLines(path).contains(QStringLiteral("Azul")) ? "station shown" : "no station");
        // The printed page is expected to hold no raster images.
        QCOMPARE(test::pdfImageCount(path), 0);
    };
    QVERIFY(test::click(s.screen, QStringLiteral("BCalcular")));
    QVERIFY(test::click(s.screen, QStringLiteral("BImprimir")));
    QCOMPARE(printed, (QStringList{"Resultados Suma de Temperatura", "Ene Feb Mar Abr May Jun Jul Ago Sep Oct Nov Dic",
                                   "Grados Días " + kSobreSiete, "Gd sobre 0º " + kSobreCero,
                                   "Gd sobre 10º " + kSobreDiez, "Gd sobre 15º " + kSobreQuince, "station shown"}));
    QCOMPARE(s.app.dialogs->last().caption, "Suma de Temperatura");
    // The report's chart must copy the screen's title and curves.
    Chart &chart = s.app->Form6().QRChart1();
    QCOMPARE(chart.titleLines(), QStringList{"Azul"});
    QStringList lines;
    for (const char *name : {"Series5", "Series6", "Series7", "Series8"})
        lines << puntos(chart.series(QString::fromLatin1(name)));
    QCOMPARE(lines.join(QStringLiteral(" / ")), kLineas);
}

void TestSumaTemp::fitsWithoutScrolling_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024x600") << QSize(1024, 600);
    QTest::newRow("1366x768") << QSize(1366, 768);
}

void TestSumaTemp::fitsWithoutScrolling()
{
    QFETCH(QSize, size);
    PantallaST s;
    QVERIFY(test::click(s.screen, QStringLiteral("BCalcular")));
    // A maximized window would not take the new size, so the state is cleared before resizing.
    s.screen.setWindowState(Qt::WindowNoState);
    s.screen.resize(size);
    // Processing the events lets the layout settle at the new size before the scroll bars are
    // read.
    QApplication::processEvents();
    auto *scroll = s.screen.findChild<QScrollArea *>();
    QVERIFY(scroll);
    // A maximum of 0 means the scroll bar has no range, so nothing overflows in that direction.
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    // The chart keeps a readable plot.
    QVERIFY(s.screen.Chart1().plotArea().height() >= 100);
}

// QTEST_MAIN builds an application object, which these widget tests need, unlike the appless
// calculation tests.
QTEST_MAIN(TestSumaTemp)
#include "tst_sumatemp.moc"
