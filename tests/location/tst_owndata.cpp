// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "TestApp.h"
#include "app/Unit1.h"
#include "location/UnitIngresoDatosGenericos.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

using namespace verdeval;
using namespace verdeval::test;

// Tests the own-data screen TFIngresoDatosGenericos: the annual figures it computes, the values it
// refuses, and what it hands to TFIndice on Button1.
class TestOwnData : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so the warning check is set up again for every
    // case.
    void init() { verdeval::test::failOnQtWarnings(); }
    void precipitationCapture();
    void precipitationCaptureStopsAtBadMonth();
    void annualOverflowShowsNoFigure();
    void temperatureCapture_data();
    void temperatureCapture();
    void hemisphereKeepsFocus_data();
    void hemisphereKeepsFocus();
    void confirmHandsOverCurrentBoxes();
    void confirmRefusesMissingOrBadMonths_data();
    void confirmRefusesMissingOrBadMonths();
    void confirmAcceptsEmptyName();
    void readingOrderAndPastedColumn();
};

namespace {
// Twelve months of 10; the annual total expected everywhere is 120.
const QString kPP = "10 10 10 10 10 10 10 10 10 10 10 10";
// These sum to 207.6; divided by 12 the mean is 17.3, the expected ETT.
const QString kT = "24.5 23.3 20.9 17.3 14 11.2 10.6 11.9 13.9 17 20.1 22.9";

// The seven place boxes; the handover later reads them back as "Campo propio|34|35|S|58|20|25".
void fillPlace(Screen &s)
{
    s.setText("EEstacion", "Campo propio");
    s.setText("EGrados", "34");
    s.setText("EMinutos", "35");
    s.setText("EGradosL", "58");
    s.setText("EMinutosL", "20");
    s.setText("EAltitud", "25");
    s.setText("EHemisferio", "S");
}
} // namespace

void TestOwnData::precipitationCapture()
{
    TestApp app;
    auto &own = app->screen<TFIngresoDatosGenericos>();
    fillRow(own, "EPP", kPP);
    // Leaving the December box is what fills the annual total.
    QVERIFY(leave(own, "EPP12"));
    QCOMPARE(own.text("EPPT"), QString("120"));
    // EPPT is disabled, so the total can only be computed, never typed.
    QVERIFY(!own.box("EPPT")->isEnabled());
    QVERIFY(app.dialogs->shown.isEmpty());
}

void TestOwnData::precipitationCaptureStopsAtBadMonth()
{
    TestApp app;
    auto &own = app->screen<TFIngresoDatosGenericos>();
    fillRow(own, "EPP", kPP);
    QVERIFY(leave(own, "EPP12"));
    // A comma decimal in May, after a good total has already been shown.
    own.setText("EPP5", "7,5");
    QVERIFY(leave(own, "EPP12"));
    QCOMPARE(app.dialogs->last().describe(), QString("Verdeval | '7,5' is not a valid floating point value. | OK"));
    // The total keeps the earlier 120 instead of being recomputed without May.
    QCOMPARE(own.text("EPPT"), QString("120"));
}

void TestOwnData::annualOverflowShowsNoFigure()
{
    // Twelve months that are numbers but whose year is not: the overflow message, and no
    // annual figure in the box or in the place handed over.
    TestApp app;
    auto &own = app->screen<TFIngresoDatosGenericos>();
    own.present();
    fillPlace(own);
    // 1e308 is finite, but two months already sum to 2e308, beyond the largest double of about
    // 1.8e308.
    fillRow(own, "EPP", QStringList(12, "1e308").join(' '));
    QVERIFY(leave(own, "EPP12"));
    QCOMPARE(own.text("EPPT"), QString());
    QCOMPARE(app.dialogs->shown.size(), 1);
    QCOMPARE(app.dialogs->last().describe(), QString("Verdeval | Floating point overflow. | OK"));
    fillRow(own, "ET", kT);
    // Confirming reports the same overflow, hands no annual figure to the index and leaves the
    // own-data screen open.
    QVERIFY(click(own, "Button1"));
    QCOMPARE(app.dialogs->shown.size(), 2);
    QCOMPARE(app.dialogs->last().describe(), QString("Verdeval | Floating point overflow. | OK"));
    QVERIFY(app->screen<TFIndice>().DatosLocalidad().EPPT.isEmpty());
    QVERIFY(own.isVisible());
}

void TestOwnData::temperatureCapture_data()
{
    QTest::addColumn<QString>("temperatures");
    QTest::addColumn<QString>("annual");
    QTest::newRow("all twelve") << kT << "17.3";
    // A month left empty shows no mean at all rather than one of stale or zero values.
    QTest::newRow("a month empty") << "24.5 23.3  17.3 14 11.2 10.6 11.9 13.9 17 20.1 22.9" << "";
}

void TestOwnData::temperatureCapture()
{
    QFETCH(QString, temperatures);
    QFETCH(QString, annual);
    TestApp app;
    auto &own = app->screen<TFIngresoDatosGenericos>();
    fillRow(own, "ET", temperatures);
    QVERIFY(leave(own, "ET12"));
    QCOMPARE(own.text("ETT"), annual);
    QVERIFY(app.dialogs->shown.isEmpty());
}

void TestOwnData::hemisphereKeepsFocus_data()
{
    QTest::addColumn<QString>("hemisphere");
    QTest::addColumn<bool>("accepted");
    // Only a single S or N is accepted, in either case; a word, an empty box or a leading blank is
    // refused.
    QTest::newRow("S") << "S" << true;
    QTest::newRow("n") << "n" << true;
    QTest::newRow("Sur") << "Sur" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank before") << " S" << false;
}

void TestOwnData::hemisphereKeepsFocus()
{
    QFETCH(QString, hemisphere);
    QFETCH(bool, accepted);
    TestApp app;
    auto &own = app->screen<TFIngresoDatosGenericos>();
    own.present();
    // setFocus moves the focus only within the active window, so the screen is made active first.
    QApplication::setActiveWindow(&own);
    own.box("EHemisferio")->setFocus();
    own.setText("EHemisferio", hemisphere);
    // Moving the focus to EPP1 and processing events delivers the focus-out that checks the
    // hemisphere.
    own.box("EPP1")->setFocus();
    QApplication::processEvents();
    if (accepted) {
        QVERIFY(app.dialogs->shown.isEmpty());
        QCOMPARE(QApplication::focusWidget(), own.box("EPP1"));
    } else {
        QCOMPARE(app.dialogs->last().describe(),
                 QString("Verdeval | En Hemisferio debe colocar N para el Norte o S para el Sur | Yes/No"));
        // A refused value sends the focus back to EHemisferio instead of letting it reach EPP1.
        QCOMPARE(QApplication::focusWidget(), own.box("EHemisferio"));
    }
}

void TestOwnData::confirmHandsOverCurrentBoxes()
{
    TestApp app;
    auto &own = app->screen<TFIngresoDatosGenericos>();
    own.present();
    fillPlace(own);
    fillRow(own, "EPP", kPP);
    QVERIFY(leave(own, "EPP12"));
    fillRow(own, "ET", kT);
    QVERIFY(leave(own, "ET12"));
    // March edited after December was left: the location gets what the box now says, and a
    // total that matches it.
    own.setText("EPP3", "40.5");
    QVERIFY(click(own, "Button1"));

    const TDatosLocalidad &loc = app->screen<TFIndice>().DatosLocalidad();
    QCOMPARE(loc.PP.list().join(' '), QString("10 10 40.5 10 10 10 10 10 10 10 10 10"));
    // The box sum at confirmation: 120 minus March's 10 plus 40.5 gives 150.5.
    QCOMPARE(loc.EPPT, QString("150.5"));
    QCOMPARE(loc.T.list().join(' '), kT);
    QCOMPARE(loc.ETT, QString("17.3"));
    QCOMPARE(QStringList({loc.EEstacion, loc.EGrados, loc.EMinutos, loc.EHemisferio, loc.EGradosL, loc.EMinutosL, loc.EAltitud}).join('|'),
             QString("Campo propio|34|35|S|58|20|25"));
    // Its reports name it as the user's own data.
    QCOMPARE(loc.Fuente, QString("Datos propios"));
    // The own-data box is updated to the same total that was handed over.
    QCOMPARE(own.text("EPPT"), QString("150.5"));
    QCOMPARE(app->screen<TFIndice>().text("EEstacion"), QString("Campo propio"));
    // After confirmation, the own-data screen is closed and only the index remains visible.
    QCOMPARE(visibleScreens(*app), QStringList{"TFIndice"});
    QVERIFY(app.dialogs->shown.isEmpty());
}

void TestOwnData::confirmRefusesMissingOrBadMonths_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    const QString missing = "ATENCIÓN | Debe ingresar todos los datos en los cuadros de precipitación y temperatura, "
                            "utilizando el punto como separador decimal. | OK";
    QTest::newRow("precipitation empty") << "EPP7" << "" << missing;
    QTest::newRow("temperature empty") << "ET1" << "" << missing;
    // A comma decimal is refused with a parse message instead of the missing-data warning.
    QTest::newRow("comma decimal") << "ET4" << "17,3" << "Verdeval | '17,3' is not a valid floating point value. | OK";
}

void TestOwnData::confirmRefusesMissingOrBadMonths()
{
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, message);
    TestApp app;
    auto &own = app->screen<TFIngresoDatosGenericos>();
    own.present();
    fillPlace(own);
    fillRow(own, "EPP", kPP);
    fillRow(own, "ET", kT);
    own.setText(box, value);
    QVERIFY(click(own, "Button1"));
    QCOMPARE(app.dialogs->last().describe(), message);
    const TDatosLocalidad &loc = app->screen<TFIndice>().DatosLocalidad();
    // A refusal hands nothing over: name, totals and PP all stay empty, and the screen stays open.
    QVERIFY(loc.EEstacion.isEmpty() && loc.EPPT.isEmpty() && loc.ETT.isEmpty());
    QCOMPARE(loc.PP.list().join(QString()), QString());
    QVERIFY(own.isVisible());
}

void TestOwnData::confirmAcceptsEmptyName()
{
    TestApp app;
    auto &own = app->screen<TFIngresoDatosGenericos>();
    own.present();
    fillRow(own, "EPP", kPP);
    fillRow(own, "ET", kT);
    // EPP12 was never left, so the 120 below is computed at confirmation.
    QVERIFY(click(own, "Button1"));
    const TDatosLocalidad &loc = app->screen<TFIndice>().DatosLocalidad();
    QCOMPARE(loc.EEstacion, QString());
    QCOMPARE(loc.EPPT, QString("120"));
    QVERIFY(app->screen<TFIndice>().isVisible());
}

// Typed in reading order the values land where they belong (the hemisphere beside the
// latitude), and a column of twelve pasted from a spreadsheet fills the row with its total;
// undo takes both back.
void TestOwnData::readingOrderAndPastedColumn()
{
    TestApp app;
    app->start();
    auto &own = app->screen<TFIngresoDatosGenericos>();
    own.present();
    QApplication::setActiveWindow(&own);
    // The screen opens with the focus on EEstacion, the first box in reading order.
    QCOMPARE(QApplication::focusWidget(), own.control("EEstacion"));
    const QStringList typed{"Campo propio", "34", "35", "S", "58", "20", "25"};
    for (const QString &t : typed) {
        QTest::keyClicks(QApplication::focusWidget(), t);
        // Seven values each followed by Tab; the last Tab lands on EPP1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QStringList({own.text("EEstacion"), own.text("EGrados"), own.text("EMinutos"), own.text("EHemisferio"),
                          own.text("EGradosL"), own.text("EMinutosL"), own.text("EAltitud")}),
             typed);
    QCOMPARE(QApplication::focusWidget(), own.control("EPP1"));

    // Twelve lines, each ended by CRLF including the last, as a spreadsheet column is copied.
    QApplication::clipboard()->setText("10\r\n10\r\n10\r\n10\r\n10\r\n10\r\n10\r\n10\r\n10\r\n10\r\n10\r\n10\r\n");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // Pasting into EPP1 spreads the column over all twelve boxes and fills the total.
    QCOMPARE(row(own, "EPP", 12), kPP);
    QCOMPARE(own.text("EPPT"), QString("120"));
    // One Ctrl+Z takes back all twelve boxes and the total; the empty row joins to eleven spaces.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(row(own, "EPP", 12), QString(11, ' '));
    QCOMPARE(own.text("EPPT"), QString());
    QVERIFY(app.dialogs->shown.isEmpty());
}

QTEST_MAIN(TestOwnData)
#include "tst_owndata.moc"
