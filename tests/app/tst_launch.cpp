// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "TestApp.h"
#include "app/Unit1.h"
#include "platform/Screen.h"

#include <QtTest>

using namespace verdeval;
using namespace verdeval::test;

// The module launchers of the index screen: which screen each shows and which texts of the
// location arrive in which boxes.
class TestLaunch : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and every data row, so the warning check is set
    // up anew for each case.
    void init() { verdeval::test::failOnQtWarnings(); }
    void launch_data();
    void launch();
    void waterBalanceSum();
    void waterBalanceRightAfterStart();
    void emptyTextsAfterStart_data();
    void emptyTextsAfterStart();
    void climatogramAfterSourceChoice();
};

namespace {

// A location whose every text says where it came from; PP is numeric for the water balance.
void fillLocation(TDatosLocalidad &loc)
{
    // The first four fields are what launch later expects back, joined, in EEstacion, EGrados,
    // EMinutos and EHemisferio; EAltitud is read from the location after this call rather than
    // assumed.
    setPlace(loc, "Azul|36|45|S|59|50|132");
    loc.EPPT = "oldPPT";
    loc.ETT = "15.2";
    // These twelve figures add up to 998.9 (140.9 + 95.3 + … + 103), the EPPT that waterBalanceSum
    // expects the water-balance launcher to compute.
    const QStringList pp = QString("140.9 95.3 132.3 65.3 62.8 32.9 38 43.7 66.1 113.3 105.3 103").split(' ');
    // Months run from 1 to 12 while the split list is indexed from 0, hence pp.at(m - 1). The
    // other series get texts such as "TMa7", so a wrong box or a wrong month shows up in the
    // comparison.
    for (int m = 1; m <= 12; ++m) {
        loc.PP[m] = pp.at(m - 1);
        loc.T[m] = QString("T%1").arg(m);
        loc.TMa[m] = QString("TMa%1").arg(m);
        loc.TMi[m] = QString("TMi%1").arg(m);
        loc.HE[m] = QString("HE%1").arg(m);
        loc.HR[m] = QString("HR%1").arg(m);
        loc.PA[m] = QString("PA%1").arg(m);
        loc.VV[m] = QString("VV%1").arg(m);
    }
}

QString seriesText(const TDatosLocalidad &loc, const QString &code, int m)
{
    // Any code not matched earlier in the chain falls through to VV, so a misspelt code in
    // launch_data compares against the wind series rather than failing here.
    const MonthlyTexts *s = code == "PP" ? &loc.PP : code == "T" ? &loc.T : code == "TMa" ? &loc.TMa
                            : code == "TMi" ? &loc.TMi : code == "HE" ? &loc.HE : code == "HR" ? &loc.HR
                            : code == "PA" ? &loc.PA : &loc.VV;
    return (*s)[m];
}

} // namespace

void TestLaunch::launch_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("target");
    // Series copies "prefix:code" month k into box k; "prefix:code@JulJun" in July-to-June
    // order; "box=field" single copies (EPPT recomputed for the water balance).
    QTest::addColumn<QString>("copies");
    // The radiation screen lists the months from July to June, so box EHE1 must hold July's HE and
    // box EHE7 January's.
    QTest::newRow("radiation") << "Label1" << "TFIngresoInformacionRadiacion" << "TFIngresoInformacionRadiacion"
                               << "EHE:HE@JulJun";
    QTest::newRow("heliophany") << "Label6" << "TFHeFo" << "TFHeFo" << "";
    // This launcher shows the TFEPotencial sub-menu, but the location is copied into
    // TFIngresoInformacion, which is why shown and target differ only in this row.
    QTest::newRow("evapotranspiration")
        << "Label2" << "TFEPotencial" << "TFIngresoInformacion"
        << "ETMMe:T ETMMa:TMa ETMMi:TMi EHE:HE EHR:HR EPA:PA EVV:VV EAE=EAltitud";
    // EPPT=EPPT is compared with the location's EPPT after the click, which the launcher has
    // replaced with the monthly sum, so the expected value is 998.9, not "oldPPT".
    QTest::newRow("water balance") << "Label3" << "TFBHC" << "TFBHC" << "ET:T EPP:PP EPPT=EPPT ETT=ETT";
    QTest::newRow("chill hours") << "Label4" << "TFHF" << "TFHF" << "ETmi:TMi";
    QTest::newRow("temperature sums") << "Label5" << "TFST" << "TFST" << "ET:T ETT=ETT";
    QTest::newRow("climatogram") << "Label16" << "TFClimatograma" << "TFClimatograma" << "ET:T EPP:PP EPPT=EPPT ETT=ETT";
}

void TestLaunch::launch()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QFETCH(QString, target);
    QFETCH(QString, copies);
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    fillLocation(index.DatosLocalidad());
    // start() shows the splash first, which is why every expected list of visible screens begins
    // with TFInicial.
    app->start();
    index.present();
    QVERIFY(click(index, label));

    // The location is read only after the click because launching the water balance rewrites EPPT.
    const TDatosLocalidad &loc = index.DatosLocalidad();
    QCOMPARE(visibleScreens(*app), (QStringList{"TFInicial", shown}));
    Screen &screen = *app->screen(target);
    QCOMPARE(QStringList({screen.text("EEstacion"), screen.text("EGrados"), screen.text("EMinutos"), screen.text("EHemisferio")}).join('|'),
             QString("Azul|36|45|S"));
    for (const QString &copy : copies.split(' ', Qt::SkipEmptyParts)) {
        if (copy.contains('=')) {
            const QString box = copy.section('=', 0, 0);
            const QString field = copy.section('=', 1);
            // Any field other than EAltitud and EPPT is taken as ETT; the table uses no others.
            const QString expected = field == "EAltitud" ? loc.EAltitud : field == "EPPT" ? loc.EPPT : loc.ETT;
            QCOMPARE(screen.text(box), expected);
            continue;
        }
        const QString prefix = copy.section(':', 0, 0);
        const QString code = copy.section(':', 1).section('@', 0, 0);
        const bool julJun = copy.endsWith("@JulJun");
        for (int k = 1; k <= 12; ++k) {
            // Box k maps to month k + 6 for the first six boxes and to k - 6 for the rest: k = 1
            // gives 7, k = 6 gives 12, k = 7 gives 1 and k = 12 gives 6.
            const int month = julJun ? (k <= 6 ? k + 6 : k - 6) : k;
            QCOMPARE(screen.text(prefix, k), seriesText(loc, code, month));
        }
    }
}

void TestLaunch::waterBalanceSum()
{
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    fillLocation(index.DatosLocalidad());
    index.present();
    QVERIFY(click(index, "Label3"));
    QCOMPARE(index.DatosLocalidad().EPPT, QString("998.9"));
    QCOMPARE(app->screen("TFBHC")->text("EPPT"), QString("998.9"));
    QVERIFY(app.dialogs->shown.isEmpty());

    // A month that is not a number: the message, the index stays, EPPT unchanged.
    index.present();
    // A decimal comma is not read as a number, and index 4 is April, which is the month the
    // message names.
    index.DatosLocalidad().PP[4] = "65,3";
    // Closing the water-balance screen first lets the check below show that the failed launch did
    // not reopen it.
    app->screen("TFBHC")->closeScreen();
    QVERIFY(click(index, "Label3"));
    QCOMPARE(app.dialogs->last().describe(), QString("Verdeval | '65,3' is not a valid floating point value. | OK"));
    QCOMPARE(app.dialogs->last().informative,
             index.DatosLocalidad().EEstacion
                 + " tiene \"65,3\" como precipitación de abril: el balance de agua necesita las doce "
                   "precipitaciones mensuales. Elija otra localidad o ingrese sus propios datos.");
    QVERIFY(index.isVisible());
    QVERIFY(!app->screen("TFBHC")->isVisible());
    // The failed sum leaves EPPT at the 998.9 computed by the first launch.
    QCOMPARE(index.DatosLocalidad().EPPT, QString("998.9"));
}

void TestLaunch::waterBalanceRightAfterStart()
{
    TestApp app;
    // The location was never filled, so January's precipitation is an empty text; the conversion
    // fails on '' and the message names no station.
    app->start();
    TFIndice &index = app->screen<TFIndice>();
    index.present();
    QVERIFY(click(index, "Label3"));
    QCOMPARE(app.dialogs->texts(), QStringList{"'' is not a valid floating point value."});
    QCOMPARE(app.dialogs->last().informative,
             QString("El lugar elegido no tiene precipitación de enero: el balance de agua necesita las doce "
                     "precipitaciones mensuales. Elija otra localidad o ingrese sus propios datos."));
    QCOMPARE(visibleScreens(*app), (QStringList{"TFInicial", "TFIndice"}));
    QVERIFY(index.DatosLocalidad().EPPT.isEmpty());
}

void TestLaunch::emptyTextsAfterStart_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("box");
    QTest::newRow("radiation") << "Label1" << "TFIngresoInformacionRadiacion" << "EHE7";
    QTest::newRow("heliophany") << "Label6" << "TFHeFo" << "EGrados";
    QTest::newRow("evapotranspiration") << "Label2" << "TFIngresoInformacion" << "EVV12";
    QTest::newRow("chill hours") << "Label4" << "TFHF" << "ETmi1";
    QTest::newRow("temperature sums") << "Label5" << "TFST" << "ET6";
    QTest::newRow("climatogram") << "Label16" << "TFClimatograma" << "EPP3";
}

void TestLaunch::emptyTextsAfterStart()
{
    QFETCH(QString, label);
    QFETCH(QString, target);
    QFETCH(QString, box);
    TestApp app;
    // The screen is taken before the launch so that the texts typed into it beforehand can be
    // checked after the click.
    Screen &screen = *app->screen(target);
    screen.setText("EEstacion", "typed before");
    screen.setText(box, "typed before");
    TFIndice &index = app->screen<TFIndice>();
    index.present();
    QVERIFY(click(index, label));
    // The launch copies the empty location over what was typed, both the station name and the
    // sample series box.
    QCOMPARE(screen.text("EEstacion"), QString());
    QCOMPARE(screen.text(box), QString());
}

void TestLaunch::climatogramAfterSourceChoice()
{
    // "CD" again after a station empties the shown place but keeps the series: the
    // climatogram then receives the old series with an empty station name.
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    fillLocation(index.DatosLocalidad());
    // T is replaced with numbers so that the climatogram receives a temperature series it can use;
    // PP keeps the figures from fillLocation.
    index.DatosLocalidad().T.assign(QString("22 21.1 17.7 14 9.9 7.5 7.1 8.8 10.7 14.1 17.2 20.2").split(' '));
    index.present();
    QVERIFY(type(index, "ComboBox3", "CD"));
    QVERIFY(click(index, "Label16"));
    Screen &climatogram = *app->screen("TFClimatograma");
    QCOMPARE(climatogram.text("EEstacion"), QString());
    // row() gives the twelve boxes of a series as one space-separated text, so it can be compared
    // with the series as it was assigned.
    QCOMPARE(row(climatogram, "EPP"), QString("140.9 95.3 132.3 65.3 62.8 32.9 38 43.7 66.1 113.3 105.3 103"));
    QCOMPARE(row(climatogram, "ET"), QString("22 21.1 17.7 14 9.9 7.5 7.1 8.8 10.7 14.1 17.2 20.2"));
}

QTEST_MAIN(TestLaunch)
#include "tst_launch.moc"
