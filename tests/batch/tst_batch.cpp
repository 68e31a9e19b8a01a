// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "ClimateDbFixture.h"
#include "TestApp.h"
#include "app/Unit1.h"
#include "batch/BatchRun.h"
#include "location/DriveMap.h"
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

private:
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
        o.open(QIODevice::WriteOnly);
        e.open(QIODevice::WriteOnly);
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
    TFIndice &index = app->FIndice();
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
        SourcePlace place{province, station, index.DatosLocalidad(), {}, {}, {}};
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
    SourcePlace place{province, station, index.DatosLocalidad(), {}, {}, {}};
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

QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
