// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "ScreenChecks.h"
#include "ScreenTableTest.h"
#include "TestApp.h"
#include "output/Chart.h"
#include "platform/Screen.h"

#include <QtTest>

using namespace verdeval;
using namespace verdeval::test;

// The climatogram screen and its report as laid out: named controls, fixed texts, the two
// series on their own vertical axes, and where each button leads.
class TestClimatogramScreens : public verdeval::test::ScreenTableTest
{
    Q_OBJECT

private slots:
    void init() { verdeval::test::failOnQtWarnings(); }
    void controls_data();
    void texts_data();
    void noCalcular();
    void series_data();
    void series();
};

void TestClimatogramScreens::controls_data()
{
    addControlColumns(true);

    // The four place boxes are single controls, so their count column is 0.
    for (const char *name : {"EEstacion", "EGrados", "EMinutos", "EHemisferio"})
        QTest::newRow(name) << "TFClimatograma" << name << 0 << "box" << true;
    // The month rows EPP and ET carry a count of 12, one box per month; the totals EPPT and ETT
    // are single boxes and the only screen rows whose last column is false.
    QTest::newRow("EPP") << "TFClimatograma" << "EPP" << 12 << "box" << true;
    QTest::newRow("ET") << "TFClimatograma" << "ET" << 12 << "box" << true;
    QTest::newRow("EPPT") << "TFClimatograma" << "EPPT" << 0 << "box" << false;
    QTest::newRow("ETT") << "TFClimatograma" << "ETT" << 0 << "box" << false;
    for (const char *name : {"BVolverAlIndice", "BCerrar", "Button1", "BImprimir"})
        QTest::newRow(name) << "TFClimatograma" << name << 0 << "button" << true;
    QTest::newRow("Panel1") << "TFClimatograma" << "Panel1" << 0 << "bar" << true;
    QTest::newRow("Chart1") << "TFClimatograma" << "Chart1" << 0 << "chart" << true;

    // The report form TForm7 has two rows of 12 cells, EEP and EDP, which the report test reads as
    // the precipitation and temperature lines.
    QTest::newRow("report EEP") << "TForm7" << "EEP" << 12 << "cell" << true;
    QTest::newRow("report EDP") << "TForm7" << "EDP" << 12 << "cell" << true;
    // The three report labels share one loop; each row name gets a "report " prefix so it stays
    // distinct from the screen rows.
    for (const char *name : {"QRTitulo", "QRTor", "QRLabel1"})
        QTest::newRow(qPrintable(QString("report ") + name)) << "TForm7" << name << 0 << "label" << true;
    QTest::newRow("report Meses") << "TForm7" << "Meses" << 0 << "bar" << true;
    QTest::newRow("report QRChart1") << "TForm7" << "QRChart1" << 0 << "chart" << true;
}

void TestClimatogramScreens::texts_data()
{
    addTextColumns();

    // The first three rows give no control name, so the text is looked up on the screen without
    // naming a control.
    QTest::newRow("heading") << "TFClimatograma" << "" << "Ingrese la Información necesaria para los cálculos";
    QTest::newRow("title") << "TFClimatograma" << "" << "Climatograma";
    QTest::newRow("precipitation row") << "TFClimatograma" << "" << "Precipitación:";
    QTest::newRow("refresh") << "TFClimatograma" << "Button1" << "Recalcular Datos";
    QTest::newRow("print") << "TFClimatograma" << "BImprimir" << "Imprimir Informe";
    QTest::newRow("report title") << "TForm7" << "QRTitulo" << "Climatograma";
    QTest::newRow("report precipitation") << "TForm7" << "QRTor" << "Precipitación";
    QTest::newRow("report temperature") << "TForm7" << "QRLabel1" << "Temperatura";
}

// Builds a whole TestApp and asks the climatogram screen for a control named "BCalcular";
// control() must return a null pointer for a name the screen lacks, which is what the QVERIFY
// expects.
void TestClimatogramScreens::noCalcular()
{
    // There is nothing to calculate here: the chart is redrawn from the boxes.
    TestApp app;
    QVERIFY(!app->screen("TFClimatograma")->control("BCalcular"));
}

// The same series checks run on the screen chart and on the report chart; the only expected
// difference is the markers column, true on the screen and false in the report.
void TestClimatogramScreens::series_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<bool>("markers");
    QTest::newRow("screen") << "TFClimatograma" << "Chart1" << true;
    QTest::newRow("report") << "TForm7" << "QRChart1" << false;
}

void TestClimatogramScreens::series()
{
    QFETCH(QString, screen);
    QFETCH(QString, chart);
    QFETCH(bool, markers);
    TestApp app;
    // qobject_cast gives null when the control is missing or is not a Chart, and QVERIFY(c) then
    // stops the row before any dereference.
    auto *c = qobject_cast<Chart *>(app->screen(screen)->control(chart));
    QVERIFY(c);
    const QList<ChartSeries *> all = c->allSeries();
    QCOMPARE(all.size(), 2);
    // Order matters: the first series must be the precipitation bars and the second the
    // temperature line.
    ChartSeries *pp = all.at(0);
    ChartSeries *t = all.at(1);
    QCOMPARE(pp->title(), QString("Precipitación"));
    QCOMPARE(pp->kind(), ChartSeries::Kind::Bar);
    // The bars are drawn in dark green (0, 128, 0) at a width of 15 % and hang on the left axis.
    QCOMPARE(pp->color(), QColor(0, 0x80, 0));
    QCOMPARE(pp->barWidthPercent(), 15);
    QCOMPARE(pp->axis(), ChartSeries::Axis::Left);
    QCOMPARE(t->title(), QString("Temperatura"));
    QCOMPARE(t->kind(), ChartSeries::Kind::Line);
    // The line is pure red and hangs on the right axis, so each series is scaled on its own
    // vertical axis.
    QCOMPARE(t->color(), QColor(0xFF, 0, 0));
    QCOMPARE(t->axis(), ChartSeries::Axis::Right);
    QCOMPARE(t->pointMarkers(), markers);
    // The axis titles repeat the series titles, with "Meses del año" on the bottom axis.
    QCOMPARE(c->bottomAxis().title, QString("Meses del año"));
    QCOMPARE(c->leftAxis().title, QString("Precipitación"));
    QCOMPARE(c->rightAxis().title, QString("Temperatura"));
}

QTEST_MAIN(TestClimatogramScreens)
#include "tst_climatogramscreens.moc"
