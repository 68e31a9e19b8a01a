// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "ClimateDbFixture.h"
#include "TestApp.h"
#include "app/Unit1.h"
#include "batch/BatchRun.h"
#include "batch/CsvSource.h"
#include "location/ClimateDatabase.h"
#include "location/DriveMap.h"
#include "location/LocalityLoad.h"
#include "platform/core/Errors.h"
#include "platform/core/Messages.h"
#include "platform/Screen.h"
#include "tools/CsvTable.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace verdeval;
using namespace verdeval::test;
using namespace verdeval::batch;

// verdeval-batch: every module over many places, each place going through what its screen
// does, and the table it writes.
class TestBatch : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnQtWarnings(); }
    void rowsEqualTheScreen_data();
    void rowsEqualTheScreen();
    void badOptions_data();
    void badOptions();
    void failures_data();
    void failures();
    void brokenPlaceAmongGoodOnes();
    void csvQuotingAndSeparator();
    void spreadsheetTableReadsBack();
    void detailBesideTheError();
    void progressOnlyOnATerminal_data();
    void progressOnlyOnATerminal();
    void modulesByTheirSpanishAndEnglishNames();
    void everyCatalogueRowHasItsProvince_data();
    void everyCatalogueRowHasItsProvince();
    void climatogramNeedsEveryMonth();
    void walDatabaseLeavesNoFilesBehind();
    void tablesStayByteForByte_data();
    void tablesStayByteForByte();
    void oneReadingEqualsLoadingEachLocality_data();
    void oneReadingEqualsLoadingEachLocality();
    void tableOfPlacesEqualsTheDatabase_data();
    void tableOfPlacesEqualsTheDatabase();
    void rowsThatDoNotFitTheHeader();
    void sharesMakeTheWholeTable_data();
    void sharesMakeTheWholeTable();

private:
    // Every field of a place as one text, to compare places whole.
    static QString placeText(const SourcePlace &p)
    {
        const TDatosLocalidad &d = p.place;
        QStringList fields{p.province, p.name, p.loadError, p.loadDetail, p.loadNotice, d.EEstacion, d.EGrados,
                           d.EMinutos, d.EHemisferio, d.EGradosL, d.EMinutosL, d.EAltitud, d.EPPT, d.ETT};
        for (const MonthlyTexts *series : {&d.PP, &d.T, &d.TMa, &d.TMi, &d.HE, &d.HR, &d.PA, &d.VV})
            fields << series->list().join(' ');
        return fields.join('|');
    }
    // A module screen per module id, the box of each option, and the button that calculates.
    struct ScreenOf {
        const char *module;
        const char *launcher;
        const char *screen;
        const char *menuLink = nullptr; // the sub-menu line that leads to the screen
        const char *calculate = "BCalcular";
    };
    static const ScreenOf *screenOf(const QString &module)
    {
        static const ScreenOf all[] = {
            {"radiacion", "Label1", "TFIngresoInformacionRadiacion"},
            {"heliofania", "Label6", "TFHeFo"},
            {"balance", "Label3", "TFBHC"},
            {"etp", "Label2", "TFIngresoInformacion", "Label4"},
            {"horas-frio", "Label4", "TFHF"},
            {"sumas", "Label5", "TFST"},
            {"climatograma", "Label16", "TFClimatograma", nullptr, "Button1"},
        };
        for (const ScreenOf &s : all)
            if (module == QLatin1String(s.module))
                return &s;
        return nullptr;
    }
    // The "error" column of a line: the last but one, before "detalle".
    static QString error(const QStringList &line) { return line.value(line.size() - 2); }
    static int run(const QStringList &args, QByteArray *out, QByteArray *err, const Terminals &terminals = {})
    {
        QBuffer o(out), e(err);
        o.open(QIODevice::WriteOnly | QIODevice::Truncate);
        e.open(QIODevice::WriteOnly | QIODevice::Truncate);
        return runCommandLine(QStringList{"verdeval-batch"} + args, o, e, terminals);
    }
};

void TestBatch::rowsEqualTheScreen_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("source"); // "CD" or "C"
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("option"); // box=value typed on the screen and given to the batch
    QTest::newRow("radiation, catalogue (no heliophany)") << "radiacion" << "CD" << "Buenos Aires" << "Azul" << "";
    QTest::newRow("radiation, database") << "radiacion" << "C" << "Buenos Aires" << "Junín" << "";
    QTest::newRow("heliophany, catalogue") << "heliofania" << "CD" << "Chubut" << "Esquel" << "EHE=12.5";
    QTest::newRow("water balance, catalogue") << "balance" << "CD" << "Buenos Aires" << "Azul" << "ECC=150";
    QTest::newRow("water balance, database") << "balance" << "C" << "Córdoba" << "Córdoba Aero" << "ECC=200";
    QTest::newRow("etp, catalogue (Thornthwaite only)") << "etp" << "CD" << "Buenos Aires" << "Azul" << "";
    QTest::newRow("etp, database (three methods)") << "etp" << "C" << "Buenos Aires" << "Bahía Blanca" << "";
    QTest::newRow("etp, database (Penman-FAO)") << "etp" << "C" << "Buenos Aires" << "Junín" << "EAA=10 EA=23";
    QTest::newRow("chill hours, catalogue (no minima)") << "horas-frio" << "CD" << "Buenos Aires" << "Azul" << "";
    QTest::newRow("chill hours, database") << "horas-frio" << "C" << "Córdoba" << "Córdoba Aero" << "";
    QTest::newRow("temperature sums, catalogue") << "sumas" << "CD" << "Chubut" << "Esquel" << "ETB=5";
    QTest::newRow("temperature sums, database") << "sumas" << "C" << "Buenos Aires" << "Junín" << "ETB=7";
    QTest::newRow("climatogram, catalogue") << "climatograma" << "CD" << "Buenos Aires" << "Azul" << "";
    QTest::newRow("climatogram, database") << "climatograma" << "C" << "Córdoba" << "Córdoba Aero" << "";
    QTest::newRow("water balance, database without January")
        << "balance" << "C" << "Misiones" << "Oberá" << "ECC=200";
}

// One test drives both: the place chosen on the index, the module opened by its launcher and
// calculated on its screen; the batch for the same place must give the same texts, row by row.
void TestBatch::rowsEqualTheScreen()
{
    QFETCH(QString, module);
    QFETCH(QString, source);
    QFETCH(QString, province);
    QFETCH(QString, station);
    QFETCH(QString, option);

    QTemporaryDir dir;
    const QString dbPath = ClimateDbFixture::pathOnDrive(dir.path() + "/mnt/c");
    {
        ClimateDbFixture db(dbPath);
        db.addRealStations();
        db.close();
    }
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    index.setDriveMap(DriveMap::mountFolders(dir.path(), dir.path() + "/home"));
    index.present();
    QVERIFY(type(index, "ComboBox3", source));
    QVERIFY(type(index, source == "CD" ? "ComboBox2" : "CBProv", province));
    QVERIFY(type(index, source == "CD" ? "combobox1" : "cbloc", station));
    const ScreenOf *of = screenOf(module);
    QVERIFY(of);
    QVERIFY(click(index, of->launcher));
    if (of->menuLink)
        QVERIFY(click(*app->screen("TFEPotencial"), of->menuLink));
    Screen &screen = *app->screen(of->screen);
    const std::unique_ptr<BatchModule> batch = moduleById(module);
    QVERIFY(batch);
    if (!screen.isVisible()) {
        // The launcher kept the module closed (the water balance sums the precipitation
        // first): every row is empty and says why.
        QCOMPARE(app.dialogs->shown.size(), 1);
        SourcePlace place{province, station, index.DatosLocalidad(), {}, {}, {}, {}};
        for (const QStringList &line : placeLines(*batch, place, Options())) {
            QCOMPARE(line.mid(4, line.size() - 6).join(QString()), QString());
            QCOMPARE(error(line), app.dialogs->last().text);
        }
        return;
    }

    Options options;
    for (const QString &typed : option.split(' ', Qt::SkipEmptyParts)) {
        const QString box = typed.section('=', 0, 0);
        const QString value = typed.section('=', 1);
        screen.setText(box, value);
        if (box == "EHE")
            options.threshold = value;
        else if (box == "ECC")
            options.cc = value;
        else if (box == "EAA")
            options.anemometerHeight = value;
        else if (box == "EA")
            options.albedo = value;
        else if (box == "ETB")
            options.tb = value;
    }
    QVERIFY(click(screen, of->calculate));
    SourcePlace place{province, station, index.DatosLocalidad(), {}, {}, {}, {}};
    const QList<QStringList> lines = placeLines(*batch, place, options);
    const QList<RowSpec> rows = batch->rows();
    QCOMPARE(lines.size(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        QStringList onScreen;
        for (const QString &cell : rows.at(r).cells)
            onScreen << (cell.isEmpty() ? QString() : screen.text(cell));
        const QStringList fromBatch = lines.at(r).mid(4, rows.at(r).cells.size());
        QCOMPARE(fromBatch.join('|'), onScreen.join('|'));
        // An empty row says why.
        if (fromBatch.join(QString()).isEmpty())
            QVERIFY2(!error(lines.at(r)).isEmpty(), qPrintable(rows.at(r).caption));
    }
    // What the screen said, the batch says too.
    for (const ShownDialog &d : app.dialogs->shown) {
        bool found = false;
        for (const QStringList &line : lines)
            found = found || error(line).contains(d.text);
        QVERIFY2(found, qPrintable(d.text));
    }
}

void TestBatch::badOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no source") << QStringList{"--module", "radiation"} << "falta la fuente";
    QTest::newRow("no module") << QStringList{"--source", "catalogue"} << "falta el módulo";
    QTest::newRow("unknown module") << QStringList{"--source", "catalogue", "--module", "penman"}
                                    << "módulo desconocido: penman (radiacion, heliofania, etp, balance, horas-frio, "
                                       "sumas o climatograma)";
    QTest::newRow("unknown option") << QStringList{"--source", "catalogue", "--module", "radiation", "--fast"}
                                    << "opción desconocida: --fast";
    QTest::newRow("value missing") << QStringList{"--source", "catalogue", "--module"} << "falta el valor de --module";
    QTest::newRow("comma decimal") << QStringList{"--source", "catalogue", "--module", "waterbalance", "--cc", "150,5"}
                                   << "--cc debe ser un número";
    QTest::newRow("threshold required") << QStringList{"--source", "catalogue", "--module", "heliophany"}
                                        << "necesita el umbral";
    QTest::newRow("separator") << QStringList{"--source", "catalogue", "--module", "radiation", "--separator", "."}
                               << "el separador";
    QTest::newRow("two separators") << QStringList{"--source", "catalogue", "--module", "radiacion", "--excel",
                                                   "--separator", ","}
                                    << "no se puede usar con --separator";
    QTest::newRow("option twice") << QStringList{"--source=catalogue", "--source", "x", "--module", "radiation"}
                                  << "aparece dos veces";
    QTest::newRow("single dash word") << QStringList{"--source", "catalogue", "--module", "radiation", "-hilos", "2"}
                                      << "opción desconocida: -hilos";
    QTest::newRow("word that is no option") << QStringList{"--source", "catalogue", "--module", "radiation", "todo"}
                                            << "argumento de más: todo";
    QTest::newRow("share out of range") << QStringList{"--source", "catalogue", "--module", "etp", "--parte", "4/3"}
                                        << "--parte debe ser k/n";
    QTest::newRow("template with a source") << QStringList{"--plantilla", "--source", "catalogue"}
                                            << "--plantilla escribe la tabla vacía";
    QTest::newRow("no threads") << QStringList{"--source", "catalogue", "--module", "radiation", "--hilos", "0"}
                                << "--hilos debe ser un número entero de 1 a 256, no '0'";
}

void TestBatch::badOptions()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QByteArray out, err;
    QCOMPARE(run(args, &out, &err), 2);
    QVERIFY2(QString::fromUtf8(err).contains(message), err.constData());
    QVERIFY(QString::fromUtf8(err).endsWith("Use --help para ver las opciones.\n"));
    QVERIFY(out.isEmpty());
}

// What cannot be read or written ends the run with status 1 and a message on the error
// stream, never with a lost table reported as success. "{dir}" is a fresh folder; an empty
// `stdoutPath` is a buffer, another path a device the table goes to as standard output.
void TestBatch::failures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("stdoutPath");
    QTest::addColumn<QString>("message");
    const QStringList catalogue{"--source", "catalogue", "--module", "balance"};
    QTest::newRow("no such source") << QStringList{"--source", "{dir}/Quenora.mdb", "--module", "radiacion"} << ""
                                    << "No se encontró la base de datos climática: no existe el archivo {dir}/Quenora.mdb";
    QTest::newRow("source is a folder") << QStringList{"--source", "{dir}", "--module", "radiacion"} << ""
                                        << "{dir} es una carpeta";
    QTest::newRow("output in a missing folder") << catalogue + QStringList{"--out", "{dir}/no/t.csv"} << ""
                                                << "no se puede escribir {dir}/no/t.csv";
    QTest::newRow("output is a folder") << catalogue + QStringList{"--out", "{dir}"} << ""
                                        << "no se puede escribir {dir}: es una carpeta";
    QTest::newRow("output to a full device") << catalogue + QStringList{"--out", "/dev/full"} << ""
                                             << "no se pudo escribir la tabla en /dev/full";
    QTest::newRow("standard output on a full device") << catalogue << "/dev/full"
                                                      << "no se pudo escribir la tabla en la salida estándar";
    QTest::newRow("spreadsheet table on a full device") << catalogue + QStringList{"--excel"} << "/dev/full"
                                                        << "no se pudo escribir la tabla en la salida estándar";
}

void TestBatch::failures()
{
    QFETCH(QStringList, args);
    QFETCH(QString, stdoutPath);
    QFETCH(QString, message);
    QTemporaryDir dir;
    args.replaceInStrings("{dir}", dir.path());
    // Paths in messages are the system's own (backslashes on Windows).
    message = QDir::toNativeSeparators(message.replace("{dir}", dir.path()));
    QByteArray out, err;
    int status;
    if (stdoutPath.isEmpty()) {
        status = run(args, &out, &err);
    } else {
        QFile device(stdoutPath);
        QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QBuffer e(&err);
        e.open(QIODevice::WriteOnly);
        status = runCommandLine(QStringList{"verdeval-batch"} + args, device, e);
    }
    QCOMPARE(status, 1);
    QVERIFY2(QString::fromUtf8(err).startsWith("verdeval-batch: " + message), err.constData());
    QVERIFY2(!err.contains("--help"), err.constData());
    QVERIFY(out.isEmpty());
}

// A database with places the file holds wrongly among good ones: the run goes on, the good
// places carry their figures; a series with a month the file lacks is taken as missing, the
// module runs on the rest and "detalle" names the series; a place with an impossible latitude
// is not loaded and carries the load's message. A file that is not a database is an
// unreadable source.
void TestBatch::brokenPlaceAmongGoodOnes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Quenora.mdb");
    {
        ClimateDbFixture db(path);
        db.addProvince("Buenos Aires");
        for (const char *name : {"Uno", "Dos", "Tres", "Cuatro"}) {
            db.addLocality("Buenos Aires", name, {34, 33, 60, 55, 81});
            db.addSeries("Pp", "Buenos Aires", name, "132.3,118.8,133.2,109.1,61.2,26.8,31.5,32.4,55.3,122.8,110.7,110.0");
            db.addSeries("TempMed", "Buenos Aires", name, "23.0,21.7,19.7,15.8,12.4,9.3,8.6,10.7,12.9,16.3,19.4,22.0");
        }
        db.exec("UPDATE TempMed SET \"6\" = NULL WHERE nomloc = 'Dos'");
        db.exec("UPDATE LocPorProv SET LatGra = 9e999 WHERE Nomloc = 'Tres'");
        db.close();
    }
    QByteArray out, err;
    QCOMPARE(run({"--source", path, "--module", "waterbalance"}, &out, &err), 0);
    const QStringList lines = QString::fromUtf8(out).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 4 * 7);
    QCOMPARE(lines.at(1), QString("Buenos Aires,Uno,-34.55,Evapotranspiración Potencial,"
                                  "129,99,87,53,34,20,18,28,40,66,92,122,788,,"));
    QCOMPARE(lines.at(8), QString("Buenos Aires,Dos,-34.55,Evapotranspiración Potencial,,,,,,,,,,,,,,"
                                  "'' is not a valid floating point value.,\"La serie TempMed de Dos (Buenos Aires) "
                                  "no tiene valor en junio: se la trata como faltante. Temperatura, Ene: escriba un "
                                  "número.\""));
    QCOMPARE(lines.at(15), QString("Buenos Aires,Tres,,Evapotranspiración Potencial,,,,,,,,,,,,,,"
                                   "La localidad Tres (Buenos Aires) no se cargó: la latitud en grados (LatGra en "
                                   "LocPorProv) es 'inf'.,La latitud en grados debe ser un número de 0 a 90. Corrija "
                                   "la base de datos climática ")
                               + QDir::toNativeSeparators(path) + ".");
    QVERIFY(lines.at(22).startsWith("Buenos Aires,Cuatro,-34.55,Evapotranspiración Potencial,129,"));

    writeFile(dir.filePath("bad.mdb"), "not a database at all");
    QCOMPARE(run({"--source", dir.filePath("bad.mdb"), "--module", "radiation"}, &out, &err), 1);
    QVERIFY2(QString::fromUtf8(err).contains("bad.mdb"), err.constData());
}

void TestBatch::csvQuotingAndSeparator()
{
    QByteArray out, err;
    QCOMPARE(run({"--source", "catalogue", "--module", "radiation", "--separator", ";"}, &out, &err), 0);
    const QStringList lines = QString::fromUtf8(out).split("\r\n", Qt::SkipEmptyParts);
    // Each column title names one column.
    QCOMPARE(lines.at(0), QString("provincia;localidad;latitud;fila;Sol jun;Jul;Ago;Sep;Eq sep;Oct;Nov;Dic;Sol dic;Ene;"
                                  "Feb;Mar;Eq mar;Abr;May;Jun;error;detalle"));
    // The message carries commas: quoted with ",", bare with ";".
    QVERIFY(lines.at(1).endsWith(";Para calcular la Radiación Global, ingrese los datos de Heliofanía efectiva, "
                                 "utilizando el punto como separador decimal.;"));
    QCOMPARE(run({"--source", "catalogue", "--module", "radiation"}, &out, &err), 0);
    QVERIFY(QString::fromUtf8(out).split("\r\n").at(1).endsWith(",\"Para calcular la Radiación Global, ingrese los "
                                                                 "datos de Heliofanía efectiva, utilizando el punto "
                                                                 "como separador decimal.\","));
    // Every catalogue record, two rows each.
    QCOMPARE(QString::fromUtf8(out).count("\r\n"), 1 + 140 * 2);
}

// The Spanish line under the screen's error box goes in "detalle", beside the error.
void TestBatch::detailBesideTheError()
{
    QByteArray out, err;
    QCOMPARE(run({"--source", "catalogue", "--module", "waterbalance", "--cc", "0"}, &out, &err), 0);
    const QStringList lines = QString::fromUtf8(out).split("\r\n", Qt::SkipEmptyParts);
    QVERIFY(lines.at(0).endsWith(",Anual,error,detalle"));
    QVERIFY(lines.at(1).endsWith(",730,,"));
    QCOMPARE(lines.at(3), QString("Buenos Aires,Azul,-36.75,Almacenaje,,,,,,,,,,,,,,Floating point division by zero.,"
                                  "Capacidad de Campo: debe ser mayor que 0 mm."));
}

// The table for a spreadsheet set to Spanish, read back as such a spreadsheet reads it (";"
// between fields, "," decimals, the byte-order mark saying UTF-8): the same names, the same
// messages and the same figures as the plain table.
void TestBatch::spreadsheetTableReadsBack()
{
    QTemporaryDir dir;
    QByteArray out, err;
    QCOMPARE(run({"--source", "catalogue", "--module", "balance", "--out", dir.filePath("plain.csv")}, &out, &err), 0);
    QCOMPARE(run({"--source", "catalogue", "--module", "balance", "--excel", "--out", dir.filePath("excel.csv")}, &out,
                 &err),
             0);
    QFile raw(dir.filePath("excel.csv"));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(raw.readAll().startsWith("\xEF\xBB\xBFprovincia;localidad;latitud;fila;Ene;"));

    CsvTable plain, excel;
    QString error;
    QVERIFY2(plain.read(dir.filePath("plain.csv"), &error), qPrintable(error));
    QVERIFY2(excel.read(dir.filePath("excel.csv"), &error, QLatin1Char(';')), qPrintable(error));
    QCOMPARE(excel.header(), plain.header());
    QCOMPARE(excel.rowCount(), plain.rowCount());
    const QLocale spanish(QLocale::Spanish, QLocale::Argentina);
    const QLocale c = QLocale::c();
    int figures = 0;
    for (int r = 0; r < plain.rowCount(); ++r) {
        for (int col = 0; col < plain.header().size(); ++col) {
            const QString p = plain.field(r, col);
            const QString e = excel.field(r, col);
            bool isNumber = false;
            const double value = c.toDouble(p, &isNumber);
            const QString where = QStringLiteral("%1 %2: %3 / %4").arg(r).arg(plain.header().at(col), p, e);
            if (!isNumber || col < 2) {
                QVERIFY2(e == p, qPrintable(where));
                continue;
            }
            bool ok = false;
            QVERIFY2(spanish.toDouble(e, &ok) == value && ok, qPrintable(where));
            ++figures;
        }
    }
    QVERIFY(figures > 1000);
    QCOMPARE(excel.field(0, 1), QString("Azul"));
    QCOMPARE(excel.field(0, 2), QString("-36,75"));
    bool found = false;
    for (int r = 0; r < excel.rowCount(); ++r)
        found = found || excel.field(r, 1) == QString("Bahía Blanca");
    QVERIFY(found);
}

// The progress line is for a person at a terminal: never into a file or a pipe, never over a
// table shown on that terminal.
void TestBatch::progressOnlyOnATerminal_data()
{
    QTest::addColumn<bool>("errIsTerminal");
    QTest::addColumn<bool>("outIsTerminal");
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<bool>("shown");
    QTest::newRow("terminal, table to a file") << true << false << true << true;
    QTest::newRow("terminal, table to a pipe") << true << false << false << true;
    QTest::newRow("terminal, table on the terminal") << true << true << false << false;
    QTest::newRow("errors to a file") << false << false << true << false;
}

void TestBatch::progressOnlyOnATerminal()
{
    QFETCH(bool, errIsTerminal);
    QFETCH(bool, outIsTerminal);
    QFETCH(bool, toFile);
    QFETCH(bool, shown);
    QTemporaryDir dir;
    QStringList args{"--source", "catalogue", "--module", "balance"};
    if (toFile)
        args << "--out" << dir.filePath("t.csv");
    QByteArray out, err;
    QCOMPARE(run(args, &out, &err, {errIsTerminal, outIsTerminal}), 0);
    QCOMPARE(err.endsWith("\rLocalidades calculadas: 140 de 140\n"), shown);
    if (!shown)
        QVERIFY2(err.isEmpty(), err.constData());
    if (toFile) {
        QVERIFY(out.isEmpty());
        QFile file(dir.filePath("t.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        out = file.readAll();
    }
    QCOMPARE(out.count("\r\n"), 1 + 140 * 7);
}

// The help shows each module by its Spanish name; the English names run the same module.
void TestBatch::modulesByTheirSpanishAndEnglishNames()
{
    QByteArray help, err;
    QCOMPARE(run({"--help"}, &help, &err), 0);
    const QStringList spanish{"radiacion", "heliofania", "etp", "balance", "horas-frio", "sumas", "climatograma"};
    const QStringList english{"radiation", "heliophany", "etp", "waterbalance", "chill", "sums", "climatogram"};
    QStringList ids;
    for (const auto &m : allModules())
        ids << m->id();
    QCOMPARE(ids, spanish);
    for (int k = 0; k < spanish.size(); ++k) {
        QVERIFY2(QString::fromUtf8(help).contains(QRegularExpression("\\b" + spanish.at(k) + " \\(")),
                 qPrintable(spanish.at(k)));
        const auto byEnglish = moduleById(english.at(k));
        QVERIFY(byEnglish);
        QCOMPARE(byEnglish->id(), spanish.at(k));
    }
    QVERIFY(!moduleById("Balance"));
}

// Every record of the catalogue is listed under a province: the list that offers it, or the
// province where the station lies when no list offers it.
void TestBatch::everyCatalogueRowHasItsProvince_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("province");
    QTest::newRow("listed") << "Azul" << "Buenos Aires";
    QTest::newRow("listed in another province's list") << "Capital Federal" << "Buenos Aires";
    QTest::newRow("reached through a list entry") << "Córdoba Aero" << "Córdoba";
    QTest::newRow("not listed") << "Neuquén" << "Neuquén";
    QTest::newRow("not listed, far south") << "Río Grande" << "Tierra del Fuego";
}

void TestBatch::everyCatalogueRowHasItsProvince()
{
    QFETCH(QString, station);
    QFETCH(QString, province);
    const QList<SourcePlace> places = cataloguePlaces();
    QCOMPARE(places.size(), 140);
    QString found;
    for (const SourcePlace &p : places) {
        QVERIFY2(!p.province.isEmpty(), qPrintable(p.name));
        if (p.name == station)
            found = p.province;
    }
    QCOMPARE(found, province);
}

// The climatogram is drawn from all twelve months or not at all: a station without its normals
// gets empty rows and the message the screen shows, with the box it names.
void TestBatch::climatogramNeedsEveryMonth()
{
    QByteArray out, err;
    QCOMPARE(run({"--source", "catalogue", "--module", "climatograma"}, &out, &err), 0);
    const QStringList lines = QString::fromUtf8(out).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.at(0), QString("provincia,localidad,latitud,fila,Ene,Feb,Mar,Abr,May,Jun,Jul,Ago,Sep,Oct,Nov,Dic,"
                                  "Anual,error,detalle"));
    QCOMPARE(lines.at(2), QString("Buenos Aires,Azul,-36.75,Temperatura,22,21.1,17.7,14,9.9,7.5,7.1,8.8,10.7,14.1,"
                                  "17.2,20.2,,,"));
    const QString balcarce = lines.filter(QRegularExpression("^Buenos Aires,Balcarce,[^,]*,Temperatura,")).value(0);
    QCOMPARE(balcarce, QString("Buenos Aires,Balcarce,-37.75,Temperatura,,,,,,,,,,,,,,'' is not a valid floating point "
                               "value.,\"Temperatura, Ene: escriba un número.\""));
}

// A database file left in write-ahead-log mode is read without leaving the log and
// shared-memory files beside it.
void TestBatch::walDatabaseLeavesNoFilesBehind()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Quenora.mdb");
    {
        ClimateDbFixture db(path);
        db.addRealStations();
        db.exec("PRAGMA journal_mode=WAL");
        db.close();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(int(file.read(20).at(18)), 2); // the file says: write-ahead log
    file.close();
    QByteArray out, err;
    QCOMPARE(run({"--source", path, "--module", "climatograma"}, &out, &err), 0);
    QVERIFY(out.contains("Córdoba,Córdoba Aero,"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Quenora.mdb"});
}

// The whole table of every module over the catalogue and over the sample database, plain and
// for a spreadsheet, byte for byte as the batch has written it since these checksums were
// taken (SHA-256 of the file). A change of the figures, texts, quoting or order of any line
// shows here; a deliberate change of the tables or of the station data renews the checksums.
void TestBatch::tablesStayByteForByte_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("sha256");
    const struct {
        const char *source;
        const char *module;
        const char *plain;
        const char *excel;
    } tables[] = {
        {"catalogue", "radiacion", "49205562f83a559cecb3e3d7262e3cb3defba30b74bb3e010ee1952225e10a6d",
         "8c12d84b940ff49c22fb97e5b06b3906c9c190b4d663f9d2958100a36b4f80f6"},
        {"catalogue", "heliofania --threshold 12", "bdadbb2dbd91ea2eaa2dfb2fad0b641858a94b60bfb739245939d5c3a1edcf96",
         "3f49c0625a43a35bf22c94cdce65bf0a7d8db7d07296bb3e9d370ff5c2ace032"},
        {"catalogue", "etp --anemometer-height 10 --albedo 23",
         "0a8bb5e9a5ee5e46629a69c807254d1f562000a8a99a4da11ac1549468a23853",
         "66b1fdc43852704b01d3bc9dff7f6bb952befd20a99b04ca99ad8101ae5f55bd"},
        {"catalogue", "balance --cc 150", "96cb90f8fbad88ae6f47515e4aae8267e935e14a819819f5d326cba3fadf15ff",
         "c6fe02db3ec5ab4bcbb815d33b0bee30a9ac1921df17bf2f521dc4ec079a2afe"},
        {"catalogue", "horas-frio", "9ffea828cc417ec269c3923f3f0cafc8dee7515c52674874b6a4e1aad72b716c",
         "b158d5513cb965e9bf8abf7fab4f393bc4eea6280000906aaf1d3b2eaa719204"},
        {"catalogue", "sumas", "79f2d209ccf13a1febd2cbec7cf6117f32af1a36de2296fd4563ce982eee5ead",
         "f6e2365884893a5f89599b0ca95246fa5a53aea0dc1666f10ed6394973994260"},
        {"catalogue", "climatograma", "e0d008756d3a35b069d159753f53b44ad0b246b92d2113e3bf8ee22f67deb81a",
         "88ad3be5f1d1051271a05bddc4e6cc78ea6a9d37315b7cff8452dda5fe8f4109"},
        {"sample", "radiacion", "2907c22fd81955711185fa17fd5a1d98ab61ca68e0a41ffa1b6daf5ebac7f6da",
         "8503b46ce64cfd325a08736e575b0bae553f655ebbf7d7394ab712696681c1a0"},
        {"sample", "heliofania --threshold 12", "ea0838ab5f1f7bc1e4fa0099b0d15b98d2cec7f2c616f65882e13bbbf6b24ff9",
         "59abf4976f34347f484a0fe1dd4de9a3207c1817bc2e7e970923bd20e27c4111"},
        {"sample", "etp", "bac853877d5821127240bce544508ff6a901b2dded3df84b2f571f621b62a3b7",
         "05b76fa8c1d6a0fcd94baa82020ce00ae8a2483b8ad2582de2cb2d7edb40f10d"},
        {"sample", "etp --anemometer-height 10 --albedo 23",
         "10806b0ee0efd4260fe8d7a07d44efed101e30cadc9d41937f5e13c7433fa2a3",
         "66a2aa14a515583b277da3b61ed20568a57d47635bc6a76da64313ec1d85a80c"},
        {"sample", "balance", "f2dc6dbd4b7f43c05c95b019d1b5ca5dd21371fe7008490ca8bc5016e7e6d896",
         "7200ddc1e2c2373ca076439eaa8a3f9bdbb1397958e793eeb4f648a7b91286a3"},
        {"sample", "horas-frio", "3a3af90fb728cc40ca8d2264cf2d5e38a2b3183e7515f965f803a872d97827ec",
         "e4ebf6914d079d650eea27e9683f7e92ffa45c26dd91237e1f6e2f1455a1f7e9"},
        {"sample", "sumas --tb 5", "0d84a1e56a0d57ab7eb4819656018c81581def2e861543795b0142c64e542ffd",
         "d14f4f1bfeaee031747b42d18c6077b17d81c140f7f2a5659467635a840bdca6"},
        {"sample", "climatograma", "a29c69fa5d0fcf7eb8abc30734d35c4086885a818e55a58e224486e972702e77",
         "57d26f2a4d368fc47025aaf8d3bd40cda2955ac99e4042fb3166ba068481d092"},
    };
    const QString sampleDb = qEnvironmentVariable("VERDEVAL_BUILD_DIR") + "/sample-db/Quenora/Quenora.mdb";
    for (const auto &t : tables) {
        const QString source = QLatin1String(t.source) == QLatin1String("sample") ? sampleDb : QString(t.source);
        const QStringList args = QStringList{"--source", source, "--module"} + QString(t.module).split(' ');
        QTest::addRow("%s, %s", t.source, t.module) << args << t.plain;
        QTest::addRow("%s, %s, --excel", t.source, t.module) << args + QStringList{"--excel"} << t.excel;
    }
}

void TestBatch::tablesStayByteForByte()
{
    QFETCH(QStringList, args);
    QFETCH(QString, sha256);
    QByteArray out, err;
    // One thread and several: the same table, lines in the source's order.
    for (const char *threads : {"1", "3"}) {
        QCOMPARE(run(args + QStringList{"--hilos", threads}, &out, &err), 0);
        QVERIFY2(err.isEmpty(), err.constData());
        QCOMPARE(QString::fromLatin1(QCryptographicHash::hash(out, QCryptographicHash::Sha256).toHex()), sha256);
    }
}

// A run over a whole database reads it in one pass; the places must be those the index loads
// one at a time, on files that hold names twice, in other letter case, provinces listed twice
// or without localities, and whatever order the series tables keep their rows in: the order of
// LocPorProv, another one, rows of localities that no list has among the others, or a table
// read locality by locality (a view, a table whose row ids a column hides).
void TestBatch::oneReadingEqualsLoadingEachLocality_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::newRow("tables") << QStringList();
    QTest::newRow("a view among the tables")
        << QStringList{"ALTER TABLE HumRel RENAME TO HumRelRows", "CREATE VIEW HumRel AS SELECT * FROM HumRelRows"};
    QTest::newRow("series rows in reverse order")
        << QStringList{"CREATE TABLE Rows AS SELECT * FROM TempMaxMedia ORDER BY rowid DESC", "DROP TABLE TempMaxMedia",
                       "ALTER TABLE Rows RENAME TO TempMaxMedia"};
    QTest::newRow("rows of unlisted localities among the others")
        << QStringList{"CREATE TABLE Rows AS SELECT * FROM TempMinMedia WHERE rowid <= 1 ORDER BY rowid",
                       "INSERT INTO Rows VALUES ('Buenos Aires', 'Nadie', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)",
                       "INSERT INTO Rows VALUES ('Ninguna', 'Azul', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)",
                       "INSERT INTO Rows SELECT * FROM TempMinMedia WHERE rowid > 1 ORDER BY rowid",
                       "DELETE FROM HeEfectiva WHERE rowid % 2 = 1", "DROP TABLE TempMinMedia",
                       "ALTER TABLE Rows RENAME TO TempMinMedia"};
    QTest::newRow("row ids hidden by a column") << QStringList{"ALTER TABLE VelViento ADD COLUMN rowid INTEGER"};
}

void TestBatch::oneReadingEqualsLoadingEachLocality()
{
    QFETCH(QStringList, statements);
    QTemporaryDir dir;
    const QString path = dir.filePath("Quenora.mdb");
    {
        ClimateDbFixture db(path);
        db.addRealStations();
        // A later row of a name already there: the first row is the locality's.
        db.addLocality("córdoba", "CÓRDOBA AERO", {10, 0, 60, 0, 100});
        db.addLocality("CÓRDOBA", "córdoba aero", {11, 0, 61, 0, 101});
        db.addSeries("Pp", "CÓRDOBA", "córdoba aero", "1,2,3,4,5,6,7,8,9,10,11,12");
        db.addSeries("TempMed", "Buenos Aires", "Junín", QVariantList{"x", 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        // The same name in other ASCII letter case (NOCASE folds no other letter): the
        // locality and its precipitation are those of the first rows.
        db.addLocality("BUENOS AIRES", "BAHíA BLANCA", {12, 0, 62, 0, 102});
        db.addSeries("Pp", "buenos aires", "bahía blanca", "1,2,3,4,5,6,7,8,9,10,11,12");
        db.addProvince("Misiones");
        db.addProvince("Sin localidades");
        db.addLocality("Provincia que no está", "Suelta", {30, 0, 60, 0, 10});
        db.addLocality("Misiones", "Mal", {95, 0, 60, 0, 10});
        for (const QString &sql : statements)
            db.exec(sql);
        db.close();
    }
    QStringList expected;
    ClimateDatabase db;
    db.open({path});
    for (const QString &province : db.provinces())
        for (const QString &locality : db.localities(province)) {
            SourcePlace p{province, locality, TDatosLocalidad(), {}, {}, {}, {}};
            try {
                p.loadNotice = loadLocality(db, province, locality, p.place).join(' ');
            } catch (const CalcError &e) {
                p.loadError = msg::standardErrorText(e.message());
                p.loadDetail = e.detail();
            }
            expected << placeText(p);
        }
    db.close();
    QStringList read;
    for (const SourcePlace &p : databasePlaces(path))
        read << placeText(p);
    QCOMPARE(read, expected);
    QCOMPARE(read.size(), 10);
}

// A table of places written from the places of a database reads back as the same places,
// written as a spreadsheet set to English writes it (",", "." decimals, decimal degrees) or as
// one set to Spanish does (a byte-order mark, ";", "," decimals, degrees and minutes and the
// hemisphere, columns in another order).
void TestBatch::tableOfPlacesEqualsTheDatabase_data()
{
    QTest::addColumn<bool>("spanish");
    QTest::newRow("\",\" and decimal degrees") << false;
    QTest::newRow("\";\", decimal comma, degrees and minutes") << true;
}

void TestBatch::tableOfPlacesEqualsTheDatabase()
{
    QFETCH(bool, spanish);
    QTemporaryDir dir;
    const QString dbPath = dir.filePath("Quenora.mdb");
    {
        ClimateDbFixture db(dbPath);
        db.addRealStations();
        db.close();
    }
    const QList<SourcePlace> fromDb = databasePlaces(dbPath);
    const QStringList codes{"PP", "T", "TMa", "TMi", "HE", "HR", "PA", "VV"};
    QStringList header = spanish ? QStringList{"LOCALIDAD", "Provincia", "latitud_grados", "latitud_minutos",
                                               "hemisferio", "altitud", "longitud_grados", "longitud_minutos"}
                                 : QStringList{"provincia", "localidad", "latitud", "longitud", "altitud"};
    for (const QString &code : codes)
        for (int m = 1; m <= 12; ++m)
            header << code + "_" + QString::number(m);
    const QString sep = spanish ? ";" : ",";
    QString text = (spanish ? QString(QChar(0xFEFF)) : QString()) + header.join(sep) + "\r\n";
    for (const SourcePlace &p : fromDb) {
        const TDatosLocalidad &d = p.place;
        auto decimal = [](const QString &deg, const QString &min, double sign) {
            return QString::number(sign * (deg.toDouble() + min.toDouble() / 60), 'f', 6);
        };
        QStringList row = spanish ? QStringList{p.name, p.province, d.EGrados, d.EMinutos, d.EHemisferio, d.EAltitud,
                                                d.EGradosL, d.EMinutosL}
                                  : QStringList{p.province, p.name, decimal(d.EGrados, d.EMinutos, -1),
                                                decimal(d.EGradosL, d.EMinutosL, -1), d.EAltitud};
        for (const MonthlyTexts *series : {&d.PP, &d.T, &d.TMa, &d.TMi, &d.HE, &d.HR, &d.PA, &d.VV})
            for (const QString &month : series->list())
                row << (spanish ? QString(month).replace('.', ',') : month);
        text += row.join(sep) + (spanish ? "\r\n" : "\n");
    }
    const QString csvPath = dir.filePath("lugares.csv");
    writeFile(csvPath, text.toUtf8());

    const std::unique_ptr<PlaceSource> csv = csvSource(csvPath);
    QCOMPARE(csv->size(), qint64(fromDb.size()));
    const QList<SourcePlace> fromCsv = allPlaces(*csv);
    QCOMPARE(fromCsv.size(), fromDb.size());
    for (int i = 0; i < fromDb.size(); ++i) {
        SourcePlace expected = fromDb.at(i);
        expected.loadNotice.clear(); // the database's series taken as missing are empty cells here
        QCOMPARE(placeText(fromCsv.at(i)), placeText(expected));
    }
}

// Rows that do not fit the header are places with a message naming the line and the column;
// the rows around them are calculated. Series the header leaves out are missing data.
void TestBatch::rowsThatDoNotFitTheHeader()
{
    const QByteArray months = "132.3,118.8,133.2,109.1,61.2,26.8,31.5,32.4,55.3,122.8,110.7,110.0,"
                              "23.0,21.7,19.7,15.8,12.4,9.3,8.6,10.7,12.9,16.3,19.4,22.0";
    QByteArray header = "provincia,localidad,latitud";
    for (const char *code : {"PP", "T"})
        for (int m = 1; m <= 12; ++m)
            header += QByteArray(",") + code + "_" + QByteArray::number(m);
    const struct {
        const char *name;
        QByteArray row;
        const char *error; // what the "error" column says; empty for a row that is calculated
    } rows[] = {
        {"good", "Buenos Aires,Uno,-34.55," + months, ""},
        {"a figure that is not one", "Buenos Aires,Dos,-34.55," + QByteArray(months).replace("61.2", "6l.2"),
         "Línea 3, columna 8 (PP_5) de {csv}: '6l.2' no es un número"},
        {"decimal comma in a comma table", "Buenos Aires,Tres,-34,55," + months,
         "Línea 4 de {csv}: tiene 28 campos y el encabezado 27"},
        {"latitude out of range", "Buenos Aires,Cuatro,-134.55," + months,
         "Línea 5, columna 3 (latitud) de {csv}: -134.55 está fuera de -90 a 90"},
        {"quote never closed", "Buenos Aires,\"Cinco,-34.55," + months, "Línea 6 de {csv}: tiene comillas sin cerrar"},
        {"good after the open quote", "\"Buenos Aires\",\"Siete, \"\"la de arriba\"\"\",-34.55," + months, ""},
    };
    QByteArray text = header + "\n";
    for (const auto &r : rows)
        text += r.row + "\n";
    QTemporaryDir dir;
    const QString csv = dir.filePath("lugares.csv");
    writeFile(csv, text);
    QByteArray out, err;
    QCOMPARE(run({"--source", csv, "--module", "balance"}, &out, &err), 0);
    QVERIFY2(err.isEmpty(), err.constData());
    const QStringList lines = QString::fromUtf8(out).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + int(std::size(rows)) * 7);
    for (int i = 0; i < int(std::size(rows)); ++i) {
        CsvTable table;
        QString why;
        writeFile(dir.filePath("line.csv"), (lines.at(0) + "\r\n" + lines.at(1 + i * 7) + "\r\n").toUtf8());
        QVERIFY2(table.read(dir.filePath("line.csv"), &why), qPrintable(why));
        const QString error = table.field(0, table.header().size() - 2);
        QCOMPARE(error, QString::fromUtf8(rows[i].error).replace("{csv}", QDir::toNativeSeparators(csv)));
        // A calculated row has its figures, a rejected one none.
        QCOMPARE(table.field(0, 4).isEmpty(), error.isEmpty() ? false : true);
    }

    // A series with January and without another month is taken as missing, with a notice.
    writeFile(csv, header + "\nBuenos Aires,Seis,-34.55," + QByteArray(months).replace(",9.3,", ",,") + "\n\xff\xfe,x\n\n");
    QCOMPARE(run({"--source", csv, "--module", "balance"}, &out, &err), 0);
    QVERIFY2(out.contains("Línea 2 de " + QDir::toNativeSeparators(csv).toUtf8() + ": la serie T no tiene valor en junio (columna T_6): se la "
                          "trata como faltante."),
             out.constData());
    QVERIFY2(out.contains("Línea 3 de " + QDir::toNativeSeparators(csv).toUtf8() + ": no es texto UTF-8"), out.constData());
    QCOMPARE(out.count("\r\n"), 1 + 2 * 7);

    // A header that is not of such a table: the source cannot be read.
    writeFile(csv, "provincia,localidad,latitud,PP1\n");
    QCOMPARE(run({"--source", csv, "--module", "balance"}, &out, &err), 1);
    QVERIFY2(QString::fromUtf8(err).contains("tiene una columna que no es de la tabla: «PP1» (columna 4)"), err.constData());

    // The template is the header of such a table, and reads as a table without places.
    QCOMPARE(run({"--plantilla", "--out", csv}, &out, &err), 0);
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), csvSourceHeader().join(',') + "\r\n");
    QCOMPARE(csvSourceHeader().mid(0, 6), QStringList({"provincia", "localidad", "latitud", "longitud", "altitud", "PP_1"}));
    QCOMPARE(csvSourceHeader().last(), QString("VV_12"));
    QCOMPARE(run({"--source", csv, "--module", "sumas"}, &out, &err), 0);
    QCOMPARE(out.count("\r\n"), 1);
}

// The shares of --parte, one after another, are the whole table, whatever the number of
// shares (more shares than places included), with one thread or several.
void TestBatch::sharesMakeTheWholeTable_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("shares");
    const QString sampleDb = qEnvironmentVariable("VERDEVAL_BUILD_DIR") + "/sample-db/Quenora/Quenora.mdb";
    QTest::newRow("catalogue, 3 shares") << "catalogue" << QStringList{"--module", "etp"} << 3;
    QTest::newRow("database, 7 shares, spreadsheet")
        << sampleDb << QStringList{"--module", "balance", "--excel", "--hilos", "2"} << 7;
    QTest::newRow("database, 1 share") << sampleDb << QStringList{"--module", "climatograma"} << 1;
    QTest::newRow("more shares than places") << "{csv}" << QStringList{"--module", "sumas"} << 5;
}

void TestBatch::sharesMakeTheWholeTable()
{
    QFETCH(QString, source);
    QFETCH(QStringList, options);
    QFETCH(int, shares);
    QTemporaryDir dir;
    if (source == "{csv}") {
        source = dir.filePath("dos.csv");
        writeFile(source, "provincia,localidad,latitud,T_1,T_2,T_3,T_4,T_5,T_6,T_7,T_8,T_9,T_10,T_11,T_12\n"
                          "Buenos Aires,Uno,-34.55,23,21.7,19.7,15.8,12.4,9.3,8.6,10.7,12.9,16.3,19.4,22\n"
                          "Buenos Aires,Dos,-36.75,22,21.1,17.7,14,9.9,7.5,7.1,8.8,10.7,14.1,17.2,20.2\n");
    }
    const QStringList args = QStringList{"--source", source} + options;
    QByteArray whole, err;
    QCOMPARE(run(args, &whole, &err), 0);
    QByteArray joined;
    for (int k = 1; k <= shares; ++k) {
        QByteArray share;
        QCOMPARE(run(args + QStringList{"--parte", QStringLiteral("%1/%2").arg(k).arg(shares)}, &share, &err), 0);
        QVERIFY2(err.isEmpty(), err.constData());
        joined += share;
    }
    QCOMPARE(joined, whole);
}

QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
