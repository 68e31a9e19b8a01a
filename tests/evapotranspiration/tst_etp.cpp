// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartText.h"
#include "QtWarnings.h"
#include "ClimateDbFixture.h"
#include "PdfText.h"
#include "TestApp.h"
#include "app/Unit1.h"
#include "evapotranspiration/UnitEpotencial.h"
#include "evapotranspiration/UnitGraficoETP.h"
#include "evapotranspiration/UnitIngresoInformacion.h"
#include "evapotranspiration/UnitReporte.h"
#include "location/DriveMap.h"
#include "output/Chart.h"
#include "platform/core/NumberText.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace verdeval;

namespace {

const QString kT = QStringLiteral("24.5 23.3 20.9 17.3 14.0 11.2 10.6 11.9 13.9 17.0 20.1 22.9");
const QString kTx = QStringLiteral("30.5 29.3 26.9 23.3 20 17.2 16.6 17.9 19.9 23 26.1 28.9");
const QString kTn = QStringLiteral("18.5 17.3 14.9 11.3 8 5.2 4.6 5.9 7.9 11 14.1 16.9");
const QString kHE = QStringLiteral("9.0 8.3 7.4 6.1 5.0 4.3 4.5 5.4 6.1 6.8 8.3 8.8");
const QString kHR = QStringLiteral("45 68 72 76 79 80 79 75 70 68 64 62");
const QString kDoce = QStringLiteral("%1 %1 %1 %1 %1 %1 %1 %1 %1 %1 %1 %1");

// The rows of the worked example at 34°35' S, as the screen shows them.
const QString kThornthwaite = QStringLiteral("142 110 93 58 38 23 22 29 41 67 94 127 | 843");
const QString kTurc = QStringLiteral("172 131 113 77 52 38 39 54 76 103 138 156 | 1149");
const QString kHargreaves = QStringLiteral("185 146 128 86 61 45 48 65 89 125 154 182 | 1313");
const QString kPenman = QStringLiteral("202 139 118 76 51 36 38 53 76 107 140 170 | 1206");
const QString kEjemplo = kThornthwaite + " / " + kTurc + " / " + kHargreaves + " / " + kPenman;
// The same data at the equator.
const QString kThornthwaiteEcuador = QStringLiteral("121 100 91 63 44 29 27 33 42 63 82 107 | 801");
const QString kTurcEcuador = QStringLiteral("162 134 130 104 80 63 63 78 94 112 133 143 | 1297");
const QString kHargreavesEcuador = QStringLiteral("154 141 148 126 112 95 97 106 115 131 135 146 | 1506");
const QString kVacia = QStringLiteral("empty");

const char *const kPrefijos[] = {"ETTh", "ETTv", "ETH", "ETPM"};
const char *const kTotales[] = {"ETTTh", "ETTTv", "ETTH", "ETTPM"};

// One result row as it reads on a screen or report: "142 110 ... 127 | 843", or "empty".
QString fila(const Screen &s, int k)
{
    const QString meses = test::row(s, QString::fromLatin1(kPrefijos[k]));
    const QString total = s.text(QString::fromLatin1(kTotales[k]));
    if (meses.trimmed().isEmpty() && total.isEmpty())
        return kVacia;
    return meses + " | " + total;
}
QString filas(const Screen &s)
{
    QStringList out;
    for (int k = 0; k < Evapotranspiracion::cantidadMetodos; ++k)
        out << fila(s, k);
    return out.join(QStringLiteral(" / "));
}

// A chart line as drawn, July to June, as "label:x:y" triples.
QString lineaConPosiciones(const ChartSeries *s)
{
    QStringList out;
    for (const ChartSeries::Point &p : s->points())
        out << p.label + ":" + floatToStr(p.x) + ":" + floatToStr(p.y);
    return out.join(QLatin1Char(' '));
}
QString lineas(const Chart &c)
{
    QStringList out;
    for (const ChartSeries *s : c.allSeries())
        out << (s->points().empty() ? QStringLiteral("none") : test::chartLine(s));
    return out.join(QStringLiteral(" / "));
}
// A row's months from July to June, as a line runs.
struct PantallaETP {
    test::TestApp app;
    TFIngresoInformacion &entry = app->screen<TFIngresoInformacion>();
    TGraficoETP &results = app->screen<TGraficoETP>();

    PantallaETP()
    {
        app->start();
        entry.present();
    }
    // The worked example at 34°35' S, with the anemometer at 10 m and an albedo of 23 %.
    void ejemplo()
    {
        entry.setText("EEstacion", "Ejemplo");
        entry.setText("EGrados", "34");
        entry.setText("EMinutos", "35");
        entry.setText("EHemisferio", "S");
        test::fillRow(entry, "ETMMe", kT);
        test::fillRow(entry, "ETMMa", kTx);
        test::fillRow(entry, "ETMMi", kTn);
        test::fillRow(entry, "EHE", kHE);
        test::fillRow(entry, "EHR", kHR);
        test::fillRow(entry, "EPA", kDoce.arg("1010"));
        test::fillRow(entry, "EVV", kDoce.arg("12"));
        entry.setText("EAE", "25");
        entry.setText("EAA", "10");
        entry.setText("EA", "23");
    }
    [[nodiscard]] bool calcular() { return test::click(entry, "BCalcular"); }
    [[nodiscard]] bool mostrar() { return test::click(entry, "BMostrarG"); }
    ChartSeries *serie(int k) const { return results.Chart1().series(QStringLiteral("Series%1").arg(k)); }
    QStringList mostrados() const
    {
        QStringList out;
        for (const test::ShownDialog &d : app.dialogs->shown)
            out << d.describe();
        return out;
    }
};

// A drive with the real stations of the test database, chosen on the index ("C").
struct Unidad {
    QTemporaryDir dir;
    Unidad()
    {
        test::ClimateDbFixture db(test::ClimateDbFixture::pathOnDrive(dir.path() + "/mnt/c"));
        db.addRealStations();
        db.close();
    }
};

} // namespace

class TestEtp : public QObject
{
    Q_OBJECT

private slots:
    void init() { verdeval::test::failOnQtWarnings(); }
    void calculatesTheWorkedExample();
    void activationEmptiesTheResults();
    void hemisphereMessageEmptiesTheRowsFirst();
    void errorsLeaveScreenAndResults_data();
    void errorsLeaveScreenAndResults();
    void rowsFromThePlace_data();
    void rowsFromThePlace();
    void emptiedHeliophanyEmptiesLaterRows();
    void resultsBeforeAnyCalculation();
    void resultsChartRunsJulyToJune();
    void resultsShowOnlyTheLatestCalculation();
    void resultsScreenWaysOut();
    void printingTwice();
};

void TestEtp::calculatesTheWorkedExample()
{
    PantallaETP p;
    p.ejemplo();
    QVERIFY(p.calcular());
    QCOMPARE(p.mostrados(), QStringList());
    QCOMPARE(filas(p.entry), kEjemplo);
    QCOMPARE(p.entry.resultados()[Evapotranspiracion::Penman].total, 1206.0);
}

void TestEtp::activationEmptiesTheResults()
{
    PantallaETP p;
    p.ejemplo();
    QVERIFY(p.calcular());
    p.entry.closeScreen();
    p.entry.present();
    QCOMPARE(filas(p.entry), QStringList(Evapotranspiracion::cantidadMetodos, kVacia).join(" / "));
    // The boxes and the held results stay.
    QCOMPARE(test::row(p.entry, "EHE"), kHE);
    QCOMPARE(p.entry.resultados()[Evapotranspiracion::Turc].total, 1149.0);
    // Returning from the sub-menu's way in does the same.
    QVERIFY(p.calcular());
    p.app->screen<TFEPotencial>().present();
    QVERIFY(test::click(p.app->screen<TFEPotencial>(), "Label4"));
    QCOMPARE(filas(p.entry), QStringList(Evapotranspiracion::cantidadMetodos, kVacia).join(" / "));
}

void TestEtp::hemisphereMessageEmptiesTheRowsFirst()
{
    // After a full calculation at 34°35' S the letter becomes "Sur" and the heliophany row loses
    // a month: the message, then the calculation goes on at 34°35' S with Thornthwaite alone,
    // on a screen whose activation has emptied every row.
    PantallaETP p;
    p.ejemplo();
    QVERIFY(p.calcular());
    p.entry.setText("EHemisferio", "Sur");
    p.entry.setText("EGrados", "10");
    p.entry.setText("EHE5", "");
    QVERIFY(p.calcular());
    QCOMPARE(p.mostrados(),
             QStringList{"Verdeval | En Hemisferio debe colocar N Para el Norte o S para el Sur | Yes/No"});
    QCOMPARE(filas(p.entry), kThornthwaite + " / empty / empty / empty");
}

void TestEtp::errorsLeaveScreenAndResults_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("detail"); // the line under the message
    QTest::newRow("pressure with a comma")
        << "EPA3" << "1010,0" << "'1010,0' is not a valid floating point value." << "EPA3"
        << "Presión atmosférica (hPa), Mar: \"1010,0\" no es un número. Use el punto como separador decimal.";
    QTest::newRow("albedo not a number")
        << "EA" << "23%" << "'23%' is not a valid floating point value." << "EA"
        << "Albedo (%): \"23%\" no es un número. Escriba un número, con el punto como separador decimal (por "
           "ejemplo 12.5).";
    QTest::newRow("latitude empty") << "EGrados" << "" << "'' is not a valid floating point value." << "EGrados"
                                    << "Latitud, grados: escriba un número.";
    QTest::newRow("70° S") << "EGrados" << "70" << "Invalid floating point operation." << ""
                           << "La latitud 70° 0' S está más allá del círculo polar: el sol no sale o no se pone en "
                              "algunas fechas.";
    QTest::newRow("maximum below minimum")
        << "ETMMa6" << "5" << "Invalid floating point operation." << "ETMMa6"
        << "Temp. máx. media (°C), Jun: la máxima media (5) es menor que la mínima media (5.2).";
    QTest::newRow("anemometer at 0.08 m") << "EAA" << "0.08" << "Floating point division by zero." << "EAA"
                                          << "Altura del anemómetro (metros): debe ser mayor que 0.08 m.";
    QTest::newRow("anemometer at 0.05 m") << "EAA" << "0.05" << "Invalid floating point operation." << "EAA"
                                          << "Altura del anemómetro (metros): debe ser mayor que 0.08 m.";
}

void TestEtp::errorsLeaveScreenAndResults()
{
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, detail);
    PantallaETP p;
    QVERIFY(QTest::qWaitForWindowActive(&p.entry));
    p.ejemplo();
    QVERIFY(p.calcular());
    // The next place would give other figures in every row.
    p.entry.setText("EMinutos", "0");
    p.entry.setText(box, value);
    QVERIFY(p.calcular());
    QCOMPARE(p.mostrados(), QStringList{"Verdeval | " + message + " | OK"});
    QCOMPARE(p.app.dialogs->last().informative, detail);
    QCOMPARE(filas(p.entry), kEjemplo);
    if (!focus.isEmpty())
        QCOMPARE(QApplication::focusWidget(), p.entry.control(focus));
    // The held results are those of the last calculation that ended: whole numbers, every method.
    QVERIFY(p.mostrar());
    QCOMPARE(filas(p.results), kEjemplo);
}

void TestEtp::rowsFromThePlace_data()
{
    QTest::addColumn<QString>("source"); // "CD" catalogue, "C" test database
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("typed"); // anemometer height and albedo typed after the launch
    QTest::addColumn<QString>("filled"); // which rows show figures
    QTest::newRow("catalogue: mean temperatures only") << "CD" << "Buenos Aires" << "Azul" << "" << "1 0 0 0";
    QTest::newRow("database: all series") << "C" << "Buenos Aires" << "Bahía Blanca" << "" << "1 1 1 0";
    QTest::newRow("database: all series, typed") << "C" << "Buenos Aires" << "Bahía Blanca" << "10 23" << "1 1 1 1";
    // Heliophany but no humidity: Turc would need both.
    QTest::newRow("database: no humidity, no pressure") << "C" << "Entre Ríos" << "Paraná Inta" << "10 23" << "1 0 0 0";
}

void TestEtp::rowsFromThePlace()
{
    QFETCH(QString, source);
    QFETCH(QString, province);
    QFETCH(QString, station);
    QFETCH(QString, typed);
    QFETCH(QString, filled);
    // The drive outlives the screens: they hold its database open, and Windows deletes no file
    // a program still has open.
    Unidad drive;
    PantallaETP p;
    TFIndice &index = p.app->screen<TFIndice>();
    index.setDriveMap(DriveMap::mountFolders(drive.dir.path(), drive.dir.path() + "/home"));
    index.present();
    QVERIFY(test::type(index, "ComboBox3", source));
    QVERIFY(test::type(index, source == "CD" ? "ComboBox2" : "CBProv", province));
    QVERIFY(test::type(index, source == "CD" ? "combobox1" : "cbloc", station));
    QCOMPARE(index.text("EEstacion"), station);
    QVERIFY(test::click(index, "Label2"));
    QVERIFY(test::click(p.app->screen<TFEPotencial>(), "Label4"));
    QVERIFY(p.entry.isVisible());
    if (!typed.isEmpty()) {
        p.entry.setText("EAA", typed.section(' ', 0, 0));
        p.entry.setText("EA", typed.section(' ', 1, 1));
    }
    QVERIFY(p.calcular());
    QCOMPARE(p.mostrados(), QStringList());
    QStringList shown;
    for (int k = 0; k < Evapotranspiracion::cantidadMetodos; ++k)
        shown << (fila(p.entry, k) == kVacia ? "0" : "1");
    QCOMPARE(shown.join(' '), filled);
    for (int k = 0; k < Evapotranspiracion::cantidadMetodos; ++k)
        QCOMPARE(p.entry.resultados().metodos[k].alcanzado, shown.at(k) == "1");
}

void TestEtp::emptiedHeliophanyEmptiesLaterRows()
{
    // Without leaving the screen, a second calculation with one heliophany box emptied fills
    // Thornthwaite anew (now at the equator) and empties the rows it did not reach: no figure
    // of the earlier inputs stays beside the new one.
    PantallaETP p;
    p.ejemplo();
    QVERIFY(p.calcular());
    p.entry.setText("EGrados", "0");
    p.entry.setText("EMinutos", "0");
    p.entry.setText("EHE5", "");
    QVERIFY(p.calcular());
    QCOMPARE(p.mostrados(), QStringList());
    const QString soloThornthwaite = kThornthwaiteEcuador + " / empty / empty / empty";
    QCOMPARE(filas(p.entry), soloThornthwaite);
    QVERIFY(p.mostrar());
    QCOMPARE(filas(p.results), soloThornthwaite);
}

void TestEtp::resultsBeforeAnyCalculation()
{
    PantallaETP p;
    p.entry.setText("EEstacion", "Azul");
    QVERIFY(p.mostrar());
    QCOMPARE(test::visibleScreens(*p.app), (QStringList{"TFInicial", "TGraficoETP"}));
    // Nothing has been computed: no figure and no line.
    QCOMPARE(filas(p.results), QStringList(Evapotranspiracion::cantidadMetodos, kVacia).join(" / "));
    QCOMPARE(p.results.Chart1().titleLines(), QStringList{"Azul"});
    QCOMPARE(lineas(p.results.Chart1()), "none / none / none / none");
}

void TestEtp::resultsChartRunsJulyToJune()
{
    PantallaETP p;
    p.ejemplo();
    QVERIFY(p.calcular());
    QVERIFY(p.mostrar());
    QCOMPARE(filas(p.results), kEjemplo);
    QCOMPARE(lineaConPosiciones(p.serie(1)), QString("Jul:0:22 Ago:1:29 Sep:2:41 Oct:3:67 Nov:4:94 Dic:5:127 Ene:6:142 "
                                              "Feb:7:110 Mar:8:93 Abr:9:58 May:10:38 Jun:11:23"));
    QCOMPARE(lineas(p.results.Chart1()), test::julyToJune(kThornthwaite) + " / " + test::julyToJune(kTurc) + " / "
                                             + test::julyToJune(kHargreaves) + " / " + test::julyToJune(kPenman));
    QCOMPARE(p.results.Chart1().axisLabels(Chart::AxisId::Bottom, QSizeF(1200, 400)).join(' '),
             QString("Jul Ago Sep Oct Nov Dic Ene Feb Mar Abr May Jun"));
    for (ChartSeries *s : p.results.Chart1().allSeries())
        QVERIFY(!s->marksVisible());
}

void TestEtp::resultsShowOnlyTheLatestCalculation()
{
    // A full calculation, then one that reaches only Thornthwaite for another place: the other
    // three rows are empty and have no line, on the screen and on the report; the legend keeps
    // every entry.
    PantallaETP p;
    p.ejemplo();
    QVERIFY(p.calcular());
    p.entry.setText("EEstacion", "Quito");
    p.entry.setText("EGrados", "0");
    p.entry.setText("EMinutos", "0");
    test::fillRow(p.entry, "ETMMa", kDoce.arg(""));
    QVERIFY(p.calcular());
    QVERIFY(p.mostrar());
    const QString soloThornthwaite = kThornthwaiteEcuador + " / empty / empty / empty";
    QCOMPARE(filas(p.results), soloThornthwaite);
    QCOMPARE(p.results.Chart1().titleLines(), QStringList{"Quito"});
    QCOMPARE(lineas(p.results.Chart1()), test::julyToJune(kThornthwaiteEcuador) + " / none / none / none");
    QCOMPARE(p.results.Chart1().allSeries().size(), 4);
    QVERIFY(test::click(p.results, "Button1"));
    QCOMPARE(filas(p.app->screen<TForm2>()), soloThornthwaite);
    QCOMPARE(lineas(p.app->screen<TForm2>().QRChart1()), lineas(p.results.Chart1()));
}

void TestEtp::resultsScreenWaysOut()
{
    PantallaETP p;
    p.ejemplo();
    QVERIFY(p.calcular());
    QVERIFY(p.mostrar());
    QVERIFY(!p.entry.isVisible());

    // Closing empties the month cells; the totals stay until the next activation.
    p.results.closeScreen();
    const QString sinMeses = QString(11, ' ') + " | ";
    QCOMPARE(filas(p.results), sinMeses + "843 / " + sinMeses + "1149 / " + sinMeses + "1313 / " + sinMeses + "1206");
    p.results.present();
    QCOMPARE(filas(p.results), kEjemplo);

    QVERIFY(test::click(p.results, "BVolverACalcular"));
    QCOMPARE(test::visibleScreens(*p.app), (QStringList{"TFInicial", "TFIngresoInformacion"}));
    QCOMPARE(filas(p.entry), QStringList(Evapotranspiracion::cantidadMetodos, kVacia).join(" / "));

    QVERIFY(p.mostrar());
    QVERIFY(test::click(p.results, "BVolverIndice"));
    QCOMPARE(test::visibleScreens(*p.app), (QStringList{"TFInicial", "TFIndice"}));
    QCOMPARE(test::row(p.results, "ETTh"), QString(11, ' '));
}

void TestEtp::printingTwice()
{
    // Print, calculate for another place, print again: each page and each report line carries
    // the latest results; back from the preview, the results screen is rebuilt.
    VERDEVAL_NEED_PDF_TOOLS();
    QTemporaryDir dir;
    PantallaETP p;
    TForm2 &report = p.app->screen<TForm2>();
    QStringList printed;
    p.app.dialogs->onPreview = [&](Printable &page) {
        const QString path = dir.filePath(QStringLiteral("etp%1.pdf").arg(printed.size()));
        QVERIFY(static_cast<ReportLayout &>(page).renderToPdf(path));
        QVERIFY(report.fitsPage());
        QStringList rows;
        for (const Evapotranspiracion::Descripcion &m : Evapotranspiracion::metodos)
            rows << test::pdfLine(path, QString::fromLatin1(m.rotulo));
        rows << (test::pdfLines(path).contains(p.entry.text("EEstacion")) ? "title" : "no title");
        printed << rows.join(" / ");
        const int reached = p.entry.text("EAA").isEmpty() ? 3 : 4;
        for (int k = 0; k < Evapotranspiracion::cantidadMetodos; ++k)
            QCOMPARE(int(report.QRChart1().allSeries().at(k)->points().size()), k < reached ? 12 : 0);
        // Whatever happens to the results screen meanwhile, closing the preview rebuilds it.
        p.results.setText("ETTh1", "x");
    };
    p.ejemplo();
    QVERIFY(p.calcular());
    QVERIFY(p.mostrar());
    QVERIFY(test::click(p.results, "Button1"));
    QCOMPARE(p.results.text("ETTh1"), QString("142"));
    QVERIFY(test::click(p.results, "BVolverACalcular"));
    p.entry.setText("EEstacion", "Quito");
    p.entry.setText("EGrados", "0");
    p.entry.setText("EMinutos", "0");
    p.entry.setText("EAA", "");
    QVERIFY(p.calcular());
    QVERIFY(p.mostrar());
    QVERIFY(test::click(p.results, "Button1"));

    const auto pagina = [](const QString &rows) {
        QStringList out;
        const QStringList r = rows.split(" / ");
        for (int k = 0; k < Evapotranspiracion::cantidadMetodos; ++k)
            out << QString::fromLatin1(Evapotranspiracion::metodos[k].rotulo)
                       + (r.value(k) == kVacia ? QString() : " " + QString(r.value(k)).remove("| "));
        return out.join(" / ") + " / title";
    };
    // The second place reaches Hargreaves: its report has no Penman-FAO figures.
    QCOMPARE(printed, (QStringList{pagina(kEjemplo), pagina(kThornthwaiteEcuador + " / " + kTurcEcuador + " / "
                                                            + kHargreavesEcuador + " / " + kVacia)}));
    QCOMPARE(p.app.dialogs->last().caption, QString("Evapotranspiración Potencial"));
    QCOMPARE(report.QRChart1().titleLines(), QStringList{"Quito"});
    QCOMPARE(lineas(report.QRChart1()), lineas(p.results.Chart1()));
    QVERIFY(!report.QRChart1().bottomAxis().automatic);
    QCOMPARE(report.QRChart1().bottomAxis().minimum, 0.0);
    QCOMPARE(report.QRChart1().bottomAxis().maximum, 11.0);
}

QTEST_MAIN(TestEtp)
#include "tst_etp.moc"
