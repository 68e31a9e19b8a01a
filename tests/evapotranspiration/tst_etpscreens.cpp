// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "ScreenChecks.h"
#include "ScreenTableTest.h"
#include "TestApp.h"
#include "evapotranspiration/UnitGraficoETP.h"
#include "evapotranspiration/UnitInformacionNecesaria.h"
#include "evapotranspiration/UnitIngresoInformacion.h"
#include "output/Chart.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QtTest>

using namespace verdeval;
using namespace verdeval::test;

// The evapotranspiration screens and report as laid out: their named controls, the fixed texts
// that matter, the charts' series, the entry screen's tab order, and where each button leads.
class TestEtpScreens : public verdeval::test::ScreenTableTest
{
    Q_OBJECT

private slots:
    void init() { verdeval::test::failOnQtWarnings(); }
    void controls_data();
    void texts_data();
    void series_data();
    void series();
    void enterMovesToNextControl_data();
    void enterMovesToNextControl();
    void escapeClosesResults();
    void dataScreenIsBorderlessAtTopLeft();
    void dataTableFollowsTheGates_data();
    void dataTableFollowsTheGates();
};

void TestEtpScreens::controls_data()
{
    addControlColumns(false);

    // Every control on the entry screen is addressed by this class name, so the loops below reuse
    // it rather than repeating the literal.
    const char *entry = "TFIngresoInformacion";
    // qPrintable's pointer lives only until the end of the full statement, so each row tag is
    // built and handed to newRow within one expression.
    for (const char *name : {"EEstacion", "EGrados", "EMinutos", "EHemisferio", "EAE", "EAA", "EA"})
        QTest::newRow(qPrintable(QString("entry ") + name)) << entry << name << 0 << "box";
    // These rows give a prefix with 12, while the single names above give 0. The Enter test below
    // names ETMMe1 through ETMMe12 and EVV12, which are members of these monthly families.
    for (const char *prefix : {"ETMMe", "ETMMa", "ETMMi", "EHE", "EHR", "EPA", "EVV"})
        QTest::newRow(qPrintable(QString("entry ") + prefix)) << entry << prefix << 12 << "box";
    // The per-method result cells appear on the entry screen, the results screen and the report
    // alike. One nested loop therefore adds the same families and totals to all three.
    for (const char *screen : {"TFIngresoInformacion", "TGraficoETP", "TForm2"}) {
        for (const char *prefix : {"ETTh", "ETTv", "ETH", "ETPM"})
            QTest::newRow(qPrintable(QString(screen) + " " + prefix)) << screen << prefix << 12 << "cell";
        // Each total's name is its prefix with one more T (ETTh becomes ETTTh), and it is a single
        // cell, so its count is 0.
        for (const char *total : {"ETTTh", "ETTTv", "ETTH", "ETTPM"})
            QTest::newRow(qPrintable(QString(screen) + " " + total)) << screen << total << 0 << "cell";
    }
    for (const char *name : {"BVolverAlIndice", "BCalcular", "BCerrar", "BMostrarG"})
        QTest::newRow(qPrintable(QString("entry ") + name)) << entry << name << 0 << "button";
    QTest::newRow("entry Panel1") << entry << "Panel1" << 0 << "bar";
    QTest::newRow("entry Panel2") << entry << "Panel2" << 0 << "bar";

    // BCerrar and BVolverIndice occur on several screens. The "results", "entry", "sub-menu" and
    // "formulas" prefixes keep the row tags distinct.
    for (const char *name : {"BVolverACalcular", "BVolverIndice", "BCerrar", "Button1"})
        QTest::newRow(qPrintable(QString("results ") + name)) << "TGraficoETP" << name << 0 << "button";
    QTest::newRow("results Panel2") << "TGraficoETP" << "Panel2" << 0 << "bar";
    QTest::newRow("results Chart1") << "TGraficoETP" << "Chart1" << 0 << "chart";

    for (const char *name : {"QRTor", "QRLabel1", "QRLabel51", "QRLabel47", "QRTitulo", "QRLabel2", "QRLabel3", "QRLabel4"})
        QTest::newRow(qPrintable(QString("report ") + name)) << "TForm2" << name << 0 << "label";
    QTest::newRow("report Meses") << "TForm2" << "Meses" << 0 << "bar";
    QTest::newRow("report QRChart1") << "TForm2" << "QRChart1" << 0 << "chart";

    for (const char *name : {"Label2", "Label6", "Label4"})
        QTest::newRow(qPrintable(QString("sub-menu ") + name)) << "TFEPotencial" << name << 0 << "link";
    for (const char *name : {"BVolverIndice", "BCerrar"})
        QTest::newRow(qPrintable(QString("sub-menu ") + name)) << "TFEPotencial" << name << 0 << "button";
    for (const char *name : {"BVolverIndice", "BIngresoDatos"})
        QTest::newRow(qPrintable(QString("data ") + name)) << "TFEtpInformacion" << name << 0 << "button";
    for (const char *name : {"BVolverIndice", "BCerrar"})
        QTest::newRow(qPrintable(QString("formulas ") + name)) << "TFEtpExp" << name << 0 << "button";
}

void TestEtpScreens::texts_data()
{
    addTextColumns();

    // Rows with an empty control name give only a screen and a text. The rows that name a control
    // pair the text with that control.
    QTest::newRow("entry heading") << "TFIngresoInformacion" << "" << "Ingrese la información necesaria para los cálculos";
    QTest::newRow("entry station") << "TFIngresoInformacion" << "" << "Nombre de la Estación:";
    QTest::newRow("entry mean T") << "TFIngresoInformacion" << "" << "Temperatura media mensual (°C)";
    QTest::newRow("entry wind") << "TFIngresoInformacion" << "" << "Velocidad del viento (Km/h)";
    QTest::newRow("entry altitude") << "TFIngresoInformacion" << "" << "Altura de la estación (metros sobre el nivel del mar)";
    QTest::newRow("entry results") << "TFIngresoInformacion" << "" << "Resultados de Evapotranspiración Potencial (mm/mes)";
    QTest::newRow("entry Penman row") << "TFIngresoInformacion" << "" << "ET(Penman/FAO)";
    // The ampersand is Qt's mnemonic marker: it makes M the button's Alt shortcut and is not
    // drawn.
    QTest::newRow("entry Mostrar") << "TFIngresoInformacion" << "BMostrarG" << "&Mostrar Gráfico";
    QTest::newRow("results back") << "TGraficoETP" << "BVolverACalcular" << "Volver a Calcular Datos";
    QTest::newRow("results print") << "TGraficoETP" << "Button1" << "Imprimir Informe";
    QTest::newRow("results Cerrar") << "TGraficoETP" << "BCerrar" << "&Cerrar";
    QTest::newRow("report title") << "TForm2" << "QRTitulo" << "Resultados de Evapotranspiración Potencial (mm/mes)";
    // The leading blank in " ET(Thornthwaite)" and " ET(Penman/FAO)" is part of the expected text.
    // It is compared character for character.
    QTest::newRow("report Thornthwaite") << "TForm2" << "QRTor" << " ET(Thornthwaite)";
    QTest::newRow("report Penman") << "TForm2" << "QRLabel47" << " ET(Penman/FAO)";
    QTest::newRow("sub-menu heading") << "TFEPotencial" << "" << "Evapotranspiración potencial por diferentes métodos";
    QTest::newRow("sub-menu data") << "TFEPotencial" << "Label2" << "- Información necesaria para los cálculos.";
    QTest::newRow("sub-menu formulas") << "TFEPotencial" << "Label6" << "- Expresiones de cálculo.";
    QTest::newRow("sub-menu entry") << "TFEPotencial" << "Label4" << "- Ingreso de información, resultados y gráficos.";
    QTest::newRow("sub-menu section") << "TFEPotencial" << "" << "Cálculo de la Evapotranspiración potencial mensual por diferentes métodos:";
    QTest::newRow("data latitude") << "TFEtpInformacion" << "" << "Latitud (en grados y minutos)";
    QTest::newRow("data Penman") << "TFEtpInformacion" << "" << "Penman/FAO";
    QTest::newRow("data back") << "TFEtpInformacion" << "BVolverIndice" << "Volver al Índice Evapotranspiración";
    // The double space after "potencial" and the trailing blank of the Hargreaves formula are
    // deliberate: texts must match exactly.
    QTest::newRow("formulas heading") << "TFEtpExp" << "" << "Evapotranspiración potencial  Expresiones de cálculo";
    QTest::newRow("formulas Thornthwaite") << "TFEtpExp" << "" << "ETP = 16 × (10 × tm / I )ª";
    QTest::newRow("formulas Hargreaves") << "TFEtpExp" << "" << "ETP = 0,0023 × Ra × (tmax-tmin)^0,5 × (tm+17,8) ";
    QTest::newRow("formulas Penman")
        << "TFEtpExp" << ""
        << "ETP = Δ/(Δ+γ*) × (1/λv × {Rn-G}) + γ/(Δ+γ*) × (900 × U2/{tm+273}) × (es-ea)";
    QTest::newRow("formulas where") << "TFEtpExp" << "" << " Donde:";
    QTest::newRow("formulas a") << "TFEtpExp" << "" << "Coeficiente que depende de \"I\"";
    QTest::newRow("formulas lambda") << "TFEtpExp" << "" << "λv";
    // On the formulas screen the control named BCerrar carries the text that leads to data entry.
    // The row pins that text as it stands.
    QTest::newRow("formulas entry") << "TFEtpExp" << "BCerrar" << "Ir a Ingreso de Datos";
}

void TestEtpScreens::series_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("pen");

    // The screen chart draws all four series as solid lines; the report tells them apart by pen
    // style instead. Colours match between the two except Hargreaves, which is (128,128,0) on
    // screen and (255,128,0) in the report. The Turc title on screen ends in a blank.
    QTest::newRow("screen Thornthwaite") << "TGraficoETP" << "Chart1" << "Series1" << "ET (Thornthwaite)" << QColor(Qt::red) << int(Qt::SolidLine);
    QTest::newRow("screen Turc") << "TGraficoETP" << "Chart1" << "Series2" << "ET (Turc) " << QColor(0, 128, 0) << int(Qt::SolidLine);
    QTest::newRow("screen Hargreaves") << "TGraficoETP" << "Chart1" << "Series3" << "ET (Hargreaves)" << QColor(128, 128, 0) << int(Qt::SolidLine);
    QTest::newRow("screen Penman") << "TGraficoETP" << "Chart1" << "Series4" << "ET (Penman-FAO)" << QColor(Qt::blue) << int(Qt::SolidLine);
    QTest::newRow("report Thornthwaite") << "TForm2" << "QRChart1" << "Series1" << "ET(Thornthwaite)" << QColor(Qt::red) << int(Qt::DashLine);
    QTest::newRow("report Turc") << "TForm2" << "QRChart1" << "Series2" << "ET(Turc)" << QColor(0, 128, 0) << int(Qt::DotLine);
    QTest::newRow("report Hargreaves") << "TForm2" << "QRChart1" << "Series3" << "ET(Hargreaves)" << QColor(255, 128, 0) << int(Qt::DashDotLine);
    QTest::newRow("report Penman") << "TForm2" << "QRChart1" << "Series4" << "ET(Penman-FAO)" << QColor(Qt::blue) << int(Qt::DashDotDotLine);
}

void TestEtpScreens::series()
{
    QFETCH(QString, screen);
    QFETCH(QString, chart);
    QFETCH(QString, series);
    QFETCH(QString, title);
    QFETCH(QColor, color);
    QFETCH(int, pen);
    // The app is not started here: the chart is looked up and inspected without the screen being
    // shown.
    TestApp app;
    // If the control is missing or is not a Chart, qobject_cast yields null and the QVERIFY below
    // reports it instead of crashing.
    auto *c = qobject_cast<Chart *>(app->screen(screen)->control(chart));
    QVERIFY(c);
    // Each chart holds exactly one series per calculation method.
    QCOMPARE(c->allSeries().size(), qsizetype(Evapotranspiracion::cantidadMetodos));
    ChartSeries *s = c->series(series);
    QVERIFY(s);
    QCOMPARE(s->kind(), ChartSeries::Kind::Line);
    QCOMPARE(s->title(), title);
    QCOMPARE(s->color(), color);
    QCOMPARE(int(s->penStyle()), pen);
    // Before any calculation has run, every series is declared but has no points.
    QVERIFY(s->points().empty());
    QCOMPARE(c->leftAxis().title, QString("Milímetros/mes"));
    QCOMPARE(c->bottomAxis().title, QString("Meses del año"));
    // The left axis starts at a fixed 0 rather than an automatic minimum, so the plotted values
    // are not shifted away from zero.
    QVERIFY(!c->leftAxis().automaticMinimum);
    QCOMPARE(c->leftAxis().minimum, 0.0);
}

void TestEtpScreens::enterMovesToNextControl_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    // The Enter order is not the order of the names. The station goes to the first mean
    // temperature, and a row's twelfth month jumps to the next family's first. The last wind cell
    // goes to EAE, and albedo ends on BCalcular. Minutes come before degrees, which come before
    // the hemisphere.
    QTest::newRow("station to first mean T") << "EEstacion" << "ETMMe1";
    QTest::newRow("along a row") << "ETMMe1" << "ETMMe2";
    QTest::newRow("end of a row") << "ETMMe12" << "ETMMa1";
    QTest::newRow("wind to altitude") << "EVV12" << "EAE";
    QTest::newRow("albedo to Calcular") << "EA" << "BCalcular";
    QTest::newRow("minutes before degrees") << "EMinutos" << "EGrados";
    QTest::newRow("degrees to hemisphere") << "EGrados" << "EHemisferio";
}

void TestEtpScreens::enterMovesToNextControl()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    TestApp app;
    app->start();
    Screen &entry = app->screen<TFIngresoInformacion>();
    entry.present();
    // Focus changes and key clicks only take effect in the active window, so the test waits for
    // activation first.
    QVERIFY(QTest::qWaitForWindowActive(&entry));
    QWidget *w = entry.control(from);
    w->setFocus();
    // Confirming that focus landed on the starting control makes a failure below point at the
    // Return handling, not at focus setup.
    QCOMPARE(QApplication::focusWidget(), w);
    QTest::keyClick(w, Qt::Key_Return);
    // Checked before objectName() is read, so that losing focus altogether fails cleanly.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    // Return must only move focus: no screen may open or close. Only the start screen and the
    // entry screen stay visible.
    QCOMPARE(visibleScreens(*app).join(' '), QString("TFInicial TFIngresoInformacion"));
}

void TestEtpScreens::escapeClosesResults()
{
    TestApp app;
    app->start();
    Screen &results = app->screen<TGraficoETP>();
    results.present();
    QVERIFY(QTest::qWaitForWindowActive(&results));
    // Escape closes the results screen and leaves only the start screen visible.
    QTest::keyClick(&results, Qt::Key_Escape);
    QCOMPARE(visibleScreens(*app).join(' '), QString("TFInicial"));
}

void TestEtpScreens::dataScreenIsBorderlessAtTopLeft()
{
    TestApp app;
    app->start();
    Screen &data = app->screen<TFEtpInformacion>();
    data.present();
    QVERIFY(data.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!data.isMaximized());
    // The screen is placed at the origin with a fixed 792 by 543 size rather than maximized.
    QCOMPARE(data.geometry(), QRect(0, 0, 792, 543));
}

void TestEtpScreens::dataTableFollowsTheGates_data()
{
    QTest::addColumn<QString>("datum");
    // Four marks in method order. A star means the method needs the datum; a dash stands for an
    // empty cell.
    QTest::addColumn<QString>("stars"); // Thornthwaite, Turc, Hargreaves, Penman/FAO
    QTest::newRow("latitude") << "Latitud (en grados y minutos)" << "* * * *";
    QTest::newRow("mean T") << "Temperatura media mensual (°C)" << "* * * *";
    QTest::newRow("maxima") << "Temp. media de máximas (°C)" << "- * * *";
    QTest::newRow("minima") << "Temp. media de mínimas (°C)" << "- * * *";
    // Turc works on the heliophany and the humidity of the place, so it waits for both.
    QTest::newRow("heliophany") << "Heliofanía efectiva (hs/día)" << "- * * *";
    QTest::newRow("humidity") << "Humedad relativa (%)" << "- * * *";
    QTest::newRow("pressure") << "Presión atmosférica (hPa)" << "- - - *";
    QTest::newRow("wind") << "Velocidad del viento (Km/h)" << "- - - *";
    QTest::newRow("altitude") << "Altura de la estación (metros)" << "- - - *";
    QTest::newRow("anemometer") << "Altura del anemómetro (metros)" << "- - - *";
    QTest::newRow("albedo") << "Albedo (%)" << "- - - *";
}

void TestEtpScreens::dataTableFollowsTheGates()
{
    QFETCH(QString, datum);
    QFETCH(QString, stars);
    TestApp app;
    Screen &data = app->screen<TFEtpInformacion>();
    // Without start() the screen may not have its children yet. This builds them so that
    // findChildren sees the table.
    data.ensureBuilt();
    QLabel *caption = nullptr;
    // The caption is found by exact text. If two labels carried it, the last one found would be
    // used.
    for (QLabel *l : data.findChildren<QLabel *>())
        if (l->text() == datum)
            caption = l;
    QVERIFY(caption);
    QGridLayout *table = nullptr;
    // The table is the grid that holds the caption; indexOf returns -1 for grids that do not.
    for (QGridLayout *g : data.findChildren<QGridLayout *>())
        if (g->indexOf(caption) >= 0)
            table = g;
    QVERIFY(table);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    table->getItemPosition(table->indexOf(caption), &row, &column, &rowSpan, &columnSpan);
    // The labels in the method columns of the same row (the row's strip spans all columns).
    QStringList marks(Evapotranspiracion::cantidadMetodos);
    // Column 0 holds the caption, and columns 1 through cantidadMetodos hold one mark each.
    // Requiring a column span of 1 skips the strip that spans the whole row. For the altitude row,
    // columns 1 to 3 are empty and column 4 reads "*", which gives "- - - *".
    for (int i = 0; i < table->count(); ++i) {
        int r = 0, c = 0;
        table->getItemPosition(i, &r, &c, &rowSpan, &columnSpan);
        // Layout items without a widget return null, and qobject_cast of null stays null, so
        // spacers are skipped.
        auto *mark = qobject_cast<QLabel *>(table->itemAt(i)->widget());
        if (mark && r == row && c >= 1 && columnSpan == 1)
            marks[c - 1] = mark->text().isEmpty() ? QStringLiteral("-") : mark->text();
    }
    QCOMPARE(marks.join(' '), stars);
}

QTEST_MAIN(TestEtpScreens)
#include "tst_etpscreens.moc"
