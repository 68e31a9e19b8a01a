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

// The chill hours and temperature sum screens and their reports as laid out: named controls
// (with the ones that exist but are never shown), fixed texts, the charts' series, and where
// each button leads.
class TestThermalScreens : public verdeval::test::ScreenTableTest
{
    Q_OBJECT

private slots:
    void init() { verdeval::test::failOnQtWarnings(); }
    void controls_data();
    void texts_data();
    void series_data();
    void series();
};

void TestThermalScreens::controls_data()
{
    addControlColumns(true);

    // The chill hours screen (TFHF) and the temperature sum screen (TFST) share these ten
    // controls. That makes 2 × (4 + 4 + 2) = 20 rows, named by screen and control so that no row
    // name repeats.
    for (const char *screen : {"TFHF", "TFST"}) {
        for (const char *name : {"EEstacion", "EGrados", "EMinutos", "EHemisferio"})
            QTest::newRow(qPrintable(QString(screen) + " " + name)) << screen << name << 0 << "box" << true;
        for (const char *name : {"BVolverAlIndice", "BCalcular", "BCerrar", "BImprimir"})
            QTest::newRow(qPrintable(QString(screen) + " " + name)) << screen << name << 0 << "button" << true;
        for (const char *name : {"EHFT", "EHFC"})
            QTest::newRow(qPrintable(QString(screen) + " " + name)) << screen << name << 0 << "cell" << true;
    }
    // ETmiT and EHFE come only on the chill hours screen. EHFE also appears on its report, TForm8,
    // below.
    QTest::newRow("chill ETmi") << "TFHF" << "ETmi" << 12 << "box" << true;
    QTest::newRow("chill ETmiT") << "TFHF" << "ETmiT" << 0 << "cell" << true;
    QTest::newRow("chill EHFE") << "TFHF" << "EHFE" << 0 << "cell" << true;
    QTest::newRow("chill Panel1") << "TFHF" << "Panel1" << 0 << "bar" << true;

    QTest::newRow("sums ET") << "TFST" << "ET" << 12 << "box" << true;
    // ETB is the base temperature box, a single control. texts_data expects it to start at 7.
    QTest::newRow("sums ETB") << "TFST" << "ETB" << 0 << "box" << true;
    QTest::newRow("sums ETT") << "TFST" << "ETT" << 0 << "label" << false;
    // Each of the four prefixes yields three rows: the screen's cells, the screen's hidden T cell,
    // and the report's cells. That gives twelve rows, and the report gets no T row.
    for (const char *prefix : {"EEP", "EDP", "EAL", "EDAL"}) {
        QTest::newRow(qPrintable(QString("sums ") + prefix)) << "TFST" << prefix << 12 << "cell" << true;
        // The name is built as a QString here, where the other rows pass a plain C string.
        QTest::newRow(qPrintable(QString("sums ") + prefix + "T")) << "TFST" << QString(prefix) + "T" << 0 << "cell" << false;
        QTest::newRow(qPrintable(QString("sums report ") + prefix)) << "TForm6" << prefix << 12 << "cell" << true;
    }
    QTest::newRow("sums Chart1") << "TFST" << "Chart1" << 0 << "chart" << true;

    QTest::newRow("chill report ERG") << "TForm8" << "ERG" << 12 << "cell" << true;
    for (const char *name : {"EHFT", "EHFC", "EHFE"})
        QTest::newRow(qPrintable(QString("chill report ") + name)) << "TForm8" << name << 0 << "cell" << true;
    // Both reports, sums (TForm6) and chill (TForm8), carry a QRTitulo label and a Meses bar.
    for (const char *screen : {"TForm6", "TForm8"}) {
        QTest::newRow(qPrintable(QString(screen) + " QRTitulo")) << screen << "QRTitulo" << 0 << "label" << true;
        QTest::newRow(qPrintable(QString(screen) + " Meses")) << screen << "Meses" << 0 << "bar" << true;
    }
    QTest::newRow("sums report QRChart1") << "TForm6" << "QRChart1" << 0 << "chart" << true;
}

void TestThermalScreens::texts_data()
{
    addTextColumns();

    // The rows with an empty second column name no control and give only the text.
    QTest::newRow("chill minima") << "TFHF" << "" << "Temperatura Mínima Media:";
    QTest::newRow("chill results") << "TFHF" << "" << "Horas de Frío";
    QTest::newRow("chill method") << "TFHF" << "" << "Metodología Damario - Pascale - Bustos (1998).";
    QTest::newRow("chill total") << "TFHF" << "" << "Horas de Frío Totales";
    QTest::newRow("chill corrected") << "TFHF" << "" << "Horas de Frío Corregidas";
    QTest::newRow("chill effective") << "TFHF" << "" << "Horas de Frío Efectivas";
    QTest::newRow("chill report title") << "TForm8" << "QRTitulo" << "Horas de Frío";
    QTest::newRow("chill report minima") << "TForm8" << "" << "Temperatura Mínima Media";
    QTest::newRow("sums base") << "TFST" << "" << "Temperatura base en °C";
    // Unlike its neighbours, this row names a control, ETB, and pins its text "7".
    QTest::newRow("sums base initial") << "TFST" << "ETB" << "7";
    QTest::newRow("sums results") << "TFST" << "" << "Resultados Suma de Temperatura";
    QTest::newRow("sums base row") << "TFST" << "" << "Grados Día (Grados días/tb)";
    QTest::newRow("sums 15 row") << "TFST" << "" << "Gd sobre 15°C";
    // These two long captions differ only in the crop cycle and its months.
    QTest::newRow("sums winter-spring")
        << "TFST" << "" << "Gd para cultivos de ciclo inverno-primaveral (Junio a Diciembre) s/T base seleccionada";
    QTest::newRow("sums spring-summer")
        << "TFST" << "" << "Gd para cultivos de ciclo primavero-estival (Octubre a Marzo) s/T base seleccionada";
    QTest::newRow("sums report title") << "TForm6" << "QRTitulo" << "Resultados Suma de Temperatura";
    QTest::newRow("sums report 0 row") << "TForm6" << "" << "Gd sobre 0º";
}

// The four TFST series and the four TForm6 series are not the same. Series3 and Series7 differ in
// colour, (0x80,0x80,0) against (0xFF,0x80,0), and the 15° titles differ by a space before º.
// Screen series show point markers and report series do not.
void TestThermalScreens::series_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("markers");

    QTest::newRow("screen tb") << "TFST" << "Chart1" << "Series1" << "Grados Días" << QColor(0xFF, 0, 0) << true;
    QTest::newRow("screen 0") << "TFST" << "Chart1" << "Series2" << "Gd sobre 0º" << QColor(0, 0x80, 0) << true;
    QTest::newRow("screen 10") << "TFST" << "Chart1" << "Series3" << "Gd sobre 10º" << QColor(0x80, 0x80, 0) << true;
    QTest::newRow("screen 15") << "TFST" << "Chart1" << "Series4" << "Gd sobre 15 º" << QColor(0, 0, 0xFF) << true;
    QTest::newRow("report tb") << "TForm6" << "QRChart1" << "Series5" << "Grados Días" << QColor(0xFF, 0, 0) << false;
    QTest::newRow("report 0") << "TForm6" << "QRChart1" << "Series6" << "Gd sobre 0º" << QColor(0, 0x80, 0) << false;
    QTest::newRow("report 10") << "TForm6" << "QRChart1" << "Series7" << "Gd sobre 10º" << QColor(0xFF, 0x80, 0) << false;
    QTest::newRow("report 15") << "TForm6" << "QRChart1" << "Series8" << "Gd sobre 15º" << QColor(0, 0, 0xFF) << false;
}

// Each row builds its own TestApp, so no row sees a chart changed by an earlier one.
void TestThermalScreens::series()
{
    QFETCH(QString, screen);
    QFETCH(QString, chart);
    QFETCH(QString, series);
    QFETCH(QString, title);
    QFETCH(QColor, color);
    QFETCH(bool, markers);
    TestApp app;
    // qobject_cast gives null if the control is missing or is not a Chart, and the QVERIFY below
    // then fails the row.
    auto *c = qobject_cast<Chart *>(app->screen(screen)->control(chart));
    QVERIFY(c);
    // Each chart must hold exactly four series. These are the four rows of series_data for that
    // chart, Series1–4 on the screen and Series5–8 on the report.
    QCOMPARE(c->allSeries().size(), 4);
    ChartSeries *s = c->series(series);
    QVERIFY(s);
    QCOMPARE(s->kind(), ChartSeries::Kind::Line);
    QCOMPARE(s->title(), title);
    QCOMPARE(s->color(), color);
    QCOMPARE(s->pointMarkers(), markers);
    // Both charts share the same axis titles, so these checks repeat unchanged for every row.
    QCOMPARE(c->bottomAxis().title, QString("Meses del año"));
    QCOMPARE(c->leftAxis().title, QString("Grados día"));
}

QTEST_MAIN(TestThermalScreens)
#include "tst_thermalscreens.moc"
