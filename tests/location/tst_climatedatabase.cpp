// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "ClimateDbFixture.h"
#include "location/ClimateDatabase.h"
#include "location/DriveMap.h"
#include "location/LocalityLoad.h"
#include "location/calc/SeriesRule.h"
#include "platform/core/Errors.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace verdeval;
using verdeval::test::ClimateDbFixture;

namespace {

// The message of the CalcError an action throws; empty when it throws none.
QString errorOf(const std::function<void()> &action)
{
    // Only CalcError is caught. Any other exception leaves the lambda and ends the test function.
    try {
        action();
    } catch (const CalcError &e) {
        return e.message();
    }
    // An empty result means the action threw nothing, so the tests compare it with QString() to
    // mean success.
    return QString();
}

QString row(const QStringList &texts)
{
    // Months are joined by one space each. Empty texts therefore appear as runs of spaces, as in
    // the "January empty" row.
    return texts.join(QLatin1Char(' '));
}

QStringList texts(const QList<StoredValue> &values)
{
    QStringList out;
    for (const StoredValue &v : values)
        out << v.text;
    return out;
}

QString ruled(QStringList texts)
{
    // The list arrives by value, so the rule rewrites this copy and the caller's list keeps the
    // texts as read.
    applySeriesRule(texts);
    return row(texts);
}

QByteArray digest(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty digest instead of a hash.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // SHA-256 over the whole content lets a test show the file is identical byte for byte before
    // and after.
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

SeriesTable tableNamed(const QString &name)
{
    // Looks the data row's table name up among the series tables. An unknown name stops the whole
    // run through qFatal instead of failing one row.
    for (const SeriesTable t : seriesLoadOrder())
        if (seriesTableName(t) == name)
            return t;
    qFatal("no series table %s", qPrintable(name));
}

} // namespace

class TestClimateDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void driveMap_data();
    void driveMap();
    void opensTheDatabaseOfADrive_data();
    void opensTheDatabaseOfADrive();
    void provincesInTableOrder();
    void reopeningListsEachProvinceOnce();
    void localitiesOfAProvince_data();
    void localitiesOfAProvince();
    void localitiesInTableOrder();
    void loadsALocality();
    void series_data();
    void series();
    void missingHumRelRow();
    void missingJanuaryKeepsTexts();
    void unknownLocality();
    void latitudeMinutes_data();
    void latitudeMinutes();
    void typedNamesAreOnlyNames_data();
    void typedNamesAreOnlyNames();
    void seriesRule_data();
    void seriesRule();
    void seriesRuleStopsOnABadMonth_data();
    void seriesRuleStopsOnABadMonth();
    void openFailures_data();
    void openFailures();
    void queriesWhenClosedFail();
    void twoConnectionsAtOnce();
    void fileUnchangedAfterASession();
    void sampleDatabaseFromRealData();

private:
    // A new temporary folder is created for each test function in init. Replacing the previous one
    // lets QTemporaryDir remove the old folder and its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString realStationsFile();
};

void TestClimateDatabase::init()
{
    verdeval::test::failOnQtWarnings();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestClimateDatabase::realStationsFile()
{
    // The database lies under the temporary root's mnt/d folder. The fixture goes out of scope
    // before the path is returned and opened by the test.
    const QString path = ClimateDbFixture::pathOnDrive(m_dir->filePath(QStringLiteral("mnt/d")));
    ClimateDbFixture fixture(path);
    // The real stations give the four provinces Buenos Aires, Córdoba, Entre Ríos and Misiones,
    // which later tests expect.
    fixture.addRealStations();
    return path;
}

void TestClimateDatabase::driveMap_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("programFolder"); // where the running program lies
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QStringList>("paths");
    // On a mount layout with root "/r", drive C is looked for first in the home folder, then under
    // root/mnt/c. The letter is written in lower case in the mount path.
    QTest::newRow("C: home first, then /mnt/c")
        << false << "" << "C" << QStringList{"/home/ana/Quenora/Quenora.mdb", "/r/mnt/c/Quenora/Quenora.mdb"};
    QTest::newRow("lower-case letter") << false << "" << "c"
                                       << QStringList{"/home/ana/Quenora/Quenora.mdb", "/r/mnt/c/Quenora/Quenora.mdb"};
    // Letters other than C have a single candidate: root/mnt/ followed by the lower-case letter.
    QTest::newRow("D is /mnt/d") << false << "" << "D" << QStringList{"/r/mnt/d/Quenora/Quenora.mdb"};
    QTest::newRow("G is /mnt/g") << false << "" << "G" << QStringList{"/r/mnt/g/Quenora/Quenora.mdb"};
    // From a program folder ending in bin, installedDataFolder points at the share folder beside
    // it. For C only, that sample is appended as the last candidate.
    QTest::newRow("installed in /usr/bin: C ends at the installed sample")
        << false << "/usr/bin" << "C"
        << QStringList{"/home/ana/Quenora/Quenora.mdb", "/r/mnt/c/Quenora/Quenora.mdb",
                       "/usr/share/verdeval/Quenora/Quenora.mdb"};
    QTest::newRow("installed under /opt") << false << "/opt/verdeval/bin" << "c"
                                          << QStringList{"/home/ana/Quenora/Quenora.mdb", "/r/mnt/c/Quenora/Quenora.mdb",
                                                         "/opt/verdeval/share/verdeval/Quenora/Quenora.mdb"};
    // The installed sample is never added for letters other than C.
    QTest::newRow("installed: D is still only /mnt/d") << false << "/usr/bin" << "D"
                                                       << QStringList{"/r/mnt/d/Quenora/Quenora.mdb"};
    // A program folder that is not an installed bin folder adds no third candidate.
    QTest::newRow("run from its build folder: no installed sample")
        << false << "/home/ana/verdeval/build" << "C"
        << QStringList{"/home/ana/Quenora/Quenora.mdb", "/r/mnt/c/Quenora/Quenora.mdb"};
    QTest::newRow("Windows C") << true << "" << "C" << QStringList{"C:\\Quenora\\Quenora.mdb"};
    QTest::newRow("Windows e") << true << "" << "e" << QStringList{"E:\\Quenora\\Quenora.mdb"};
    QTest::newRow("Windows, installed: C ends at the sample beside the program")
        << true << "C:/Program Files/Verdeval" << "c"
        << QStringList{"C:\\Quenora\\Quenora.mdb", "C:\\Program Files\\Verdeval\\Quenora\\Quenora.mdb"};
    QTest::newRow("Windows, installed: D is still only D:")
        << true << "C:/Program Files/Verdeval" << "D" << QStringList{"D:\\Quenora\\Quenora.mdb"};
    // With the program at the root of C:, the sample beside the program is C:\Quenora again, and
    // it is listed only once.
    QTest::newRow("Windows, unpacked at the root of C: C:\\Quenora once")
        << true << "c:/" << "C" << QStringList{"C:\\Quenora\\Quenora.mdb"};
    // Anything but one ASCII letter gives no candidates, on either layout.
    QTest::newRow("two letters") << false << "" << "CD" << QStringList{};
    QTest::newRow("empty") << false << "" << "" << QStringList{};
    QTest::newRow("digit") << false << "" << "1" << QStringList{};
    QTest::newRow("slash") << true << "" << "/" << QStringList{};
    QTest::newRow("not ASCII") << false << "" << "Ñ" << QStringList{};
}

void TestClimateDatabase::driveMap()
{
    QFETCH(bool, windows);
    QFETCH(QString, programFolder);
    QFETCH(QString, drive);
    QFETCH(QStringList, paths);
    // Windows rows take only the program folder. Mount rows fix the root and home and derive the
    // installed folder from the program folder.
    const DriveMap map = windows ? DriveMap::windows(programFolder)
                                 : DriveMap::mountFolders("/r", "/home/ana", DriveMap::installedDataFolder(programFolder));
    QCOMPARE(map.candidates(drive), paths);
}

void TestClimateDatabase::opensTheDatabaseOfADrive_data()
{
    // Each listed folder gets a database whose single province is named after the folder.
    // provinces() then tells which file was opened.
    QTest::addColumn<QStringList>("present"); // folders, under the temporary root, holding a database
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("opened");
    QTest::newRow("E") << QStringList{"mnt/e"} << "E" << "mnt/e";
    QTest::newRow("C in the home folder") << QStringList{"home"} << "C" << "home";
    QTest::newRow("C in /mnt/c") << QStringList{"mnt/c"} << "C" << "mnt/c";
    // With databases both in the home folder and under mnt/c, the home one is opened.
    QTest::newRow("C in both: home first") << QStringList{"mnt/c", "home"} << "C" << "home";
    QTest::newRow("C: the installed sample last") << QStringList{"usr/share/verdeval"} << "C" << "usr/share/verdeval";
}

void TestClimateDatabase::opensTheDatabaseOfADrive()
{
    QFETCH(QStringList, present);
    QFETCH(QString, drive);
    QFETCH(QString, opened);
    for (const QString &folder : present) {
        ClimateDbFixture fixture(ClimateDbFixture::pathOnDrive(m_dir->filePath(folder)));
        fixture.addProvince(folder);
    }
    ClimateDatabase db;
    // The installed sample folder is passed explicitly, as the third candidate for C, under the
    // temporary root.
    db.openDrive(DriveMap::mountFolders(m_dir->path(), m_dir->filePath("home"), m_dir->filePath("usr/share/verdeval")),
                 drive);
    QVERIFY(db.isOpen());
    // filePath is reported with the platform's native separators.
    QCOMPARE(db.filePath(), QDir::toNativeSeparators(ClimateDbFixture::pathOnDrive(m_dir->filePath(opened))));
    QCOMPARE(db.provinces(), QStringList{opened});
}

void TestClimateDatabase::provincesInTableOrder()
{
    const QString path = ClimateDbFixture::pathOnDrive(m_dir->path());
    {
        ClimateDbFixture fixture(path);
        for (const char *name : {"Santa Fé", "Buenos Aires", "Tucumán", "Córdoba"})
            fixture.addProvince(QString::fromUtf8(name));
        // An index that would hand the names back sorted if the reading followed it.
        fixture.exec("CREATE INDEX Provincia_nombre ON Provincia (Nombre)");
    }
    ClimateDatabase db;
    // open receives a list of candidate paths; here there is only one.
    db.open({path});
    QCOMPARE(db.provinces().join('|'), QStringLiteral("Santa Fé|Buenos Aires|Tucumán|Córdoba"));
}

void TestClimateDatabase::reopeningListsEachProvinceOnce()
{
    const QString path = realStationsFile();
    ClimateDatabase db;
    db.open({path});
    // Opening the same file twice must not repeat provinces in the list.
    db.open({path});
    QCOMPARE(db.provinces().join('|'), QStringLiteral("Buenos Aires|Córdoba|Entre Ríos|Misiones"));
}

void TestClimateDatabase::localitiesOfAProvince_data()
{
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("localities");
    QTest::newRow("as stored") << "Buenos Aires" << "Bahía Blanca|Junín";
    // The province is matched against the whole stored name regardless of letter case.
    QTest::newRow("lower case") << "buenos aires" << "Bahía Blanca|Junín";
    QTest::newRow("upper case") << "BUENOS AIRES" << "Bahía Blanca|Junín";
    QTest::newRow("accented name") << "Entre Ríos" << "Paraná Inta";
    QTest::newRow("one locality") << "Misiones" << "Oberá";
    // Partial names, trailing blanks, unknown provinces and the empty name all give no localities.
    QTest::newRow("part of a name") << "Buenos" << "";
    QTest::newRow("trailing blank") << "Buenos Aires " << "";
    QTest::newRow("not in the database") << "Neuquén" << "";
    QTest::newRow("empty") << "" << "";
}

void TestClimateDatabase::localitiesOfAProvince()
{
    QFETCH(QString, province);
    QFETCH(QString, localities);
    ClimateDatabase db;
    db.open({realStationsFile()});
    QCOMPARE(db.localities(province).join('|'), localities);
}

void TestClimateDatabase::localitiesInTableOrder()
{
    const QString path = ClimateDbFixture::pathOnDrive(m_dir->path());
    {
        ClimateDbFixture fixture(path);
        fixture.addProvince("Buenos Aires");
        fixture.addProvince("Córdoba");
        // The five values are latitude degrees, latitude minutes, longitude degrees, longitude
        // minutes and altitude, as loadsALocality reads them back.
        fixture.addLocality("Buenos Aires", "Junín", {34, 33, 60, 55, 81});
        fixture.addLocality("Córdoba", "Córdoba Aero", {31, 18, 64, 12, 495});
        // The province stored in upper case still counts as Buenos Aires. The expected list keeps
        // insertion order, not alphabetical order.
        fixture.addLocality("BUENOS AIRES", "Bahía Blanca", {38, 44, 62, 10, 83});
        fixture.addLocality("Buenos Aires", "Azul", {36, 45, 59, 50, 132});
    }
    ClimateDatabase db;
    db.open({path});
    QCOMPARE(db.localities("Buenos Aires").join('|'), QStringLiteral("Junín|Bahía Blanca|Azul"));
}

void TestClimateDatabase::loadsALocality()
{
    ClimateDatabase db;
    db.open({realStationsFile()});
    // Both names are typed in lower case. The record comes back with the stored spelling and the
    // hemisphere "S".
    const LocalityRecord r = db.queryLocality("buenos aires", "bahía blanca");
    QVERIFY(r.found);
    QCOMPARE(QStringLiteral("%1 | %2 %3 %4 | %5 %6 | %7")
                 .arg(r.name, r.latDeg.text, r.latMin.text, r.hemisphere, r.lonDeg.text, r.lonMin.text, r.altitude.text),
             QStringLiteral("Bahía Blanca | 38 44 S | 62 10 | 83"));
}

// Each series as read (whole values read back without decimals) and as the location shows
// it after the series rule (one decimal).
void TestClimateDatabase::series_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("locality");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("shown");
    // Whole values read back without decimals, such as "22", which the rule shows as "22.0".
    QTest::newRow("TempMed") << "TempMed" << "Buenos Aires" << "Bahía Blanca"
                             << "23.6 22.1 19.4 14.9 11.1 8.1 7.5 9.4 11.6 15.1 18.7 22"
                             << "23.6 22.1 19.4 14.9 11.1 8.1 7.5 9.4 11.6 15.1 18.7 22.0";
    QTest::newRow("Pp, whole January") << "Pp" << "Córdoba" << "Córdoba Aero"
                                       << "141 115.9 126.9 66.3 21.3 4.8 13.5 9.7 35.2 71.9 118.3 156.9"
                                       << "141.0 115.9 126.9 66.3 21.3 4.8 13.5 9.7 35.2 71.9 118.3 156.9";
    QTest::newRow("TempMaxMedia") << "TempMaxMedia" << "Buenos Aires" << "Junín"
                                  << "29.8 28.4 26.6 22.6 19 15.5 15 17.7 19.7 22.7 26 28.8"
                                  << "29.8 28.4 26.6 22.6 19.0 15.5 15.0 17.7 19.7 22.7 26.0 28.8";
    QTest::newRow("TempMinMedia") << "TempMinMedia" << "Buenos Aires" << "Bahía Blanca"
                                  << "16.3 15.2 13.4 9.2 6 3.3 2.4 3.9 5.6 8.5 11.4 14.4"
                                  << "16.3 15.2 13.4 9.2 6.0 3.3 2.4 3.9 5.6 8.5 11.4 14.4";
    QTest::newRow("HeEfectiva") << "HeEfectiva" << "Buenos Aires" << "Junín" << "9.4 8.9 7.4 6.6 5.4 4.6 4.8 6 6.7 7.2 8.7 8.9"
                                << "9.4 8.9 7.4 6.6 5.4 4.6 4.8 6.0 6.7 7.2 8.7 8.9";
    QTest::newRow("HumRel") << "HumRel" << "Córdoba" << "Córdoba Aero" << "69.9 73.2 76 74.4 72.7 70.3 65.7 58.3 56.7 60 62.4 65.9"
                            << "69.9 73.2 76.0 74.4 72.7 70.3 65.7 58.3 56.7 60.0 62.4 65.9";
    QTest::newRow("PreAtm") << "PreAtm" << "Buenos Aires" << "Bahía Blanca"
                            << "1001 1002.8 1004.3 1005.7 1007.1 1006 1008 1007.9 1008.4 1005.8 1003 1000.7"
                            << "1001.0 1002.8 1004.3 1005.7 1007.1 1006.0 1008.0 1007.9 1008.4 1005.8 1003.0 1000.7";
    QTest::newRow("VelViento") << "VelViento" << "Buenos Aires" << "Bahía Blanca"
                               << "21.6 18.6 18 15.9 15.5 17.4 16.6 18.8 18.3 18.3 19.2 20.5"
                               << "21.6 18.6 18.0 15.9 15.5 17.4 16.6 18.8 18.3 18.3 19.2 20.5";
}

void TestClimateDatabase::series()
{
    QFETCH(QString, table);
    QFETCH(QString, province);
    QFETCH(QString, locality);
    QFETCH(QString, read);
    QFETCH(QString, shown);
    ClimateDatabase db;
    db.open({realStationsFile()});
    // The row names its table as text; tableNamed turns it into the SeriesTable passed to the
    // query.
    const QStringList read_ = texts(db.querySeries(tableNamed(table), province, locality));
    QCOMPARE(row(read_), read);
    QCOMPARE(ruled(read_), shown);
}

void TestClimateDatabase::missingHumRelRow()
{
    ClimateDatabase db;
    db.open({realStationsFile()});
    QStringList loaded;
    for (const SeriesTable t : seriesLoadOrder()) {
        // A table whose twelve texts are all empty counts as missing for this locality. Six of the
        // tables have a row for it.
        if (texts(db.querySeries(t, "Entre Ríos", "Paraná Inta")) == QStringList(12, QString()))
            continue;
        loaded << seriesCode(t);
    }
    QCOMPARE(loaded.join(' '), QStringLiteral("T PP TMa TMi HE VV"));
    QStringList humidity = texts(db.querySeries(SeriesTable::HumRel, "Entre Ríos", "Paraná Inta"));
    // On an all-empty series the rule changes nothing and throws nothing, because an empty January
    // leaves the texts as read.
    applySeriesRule(humidity);
    QCOMPARE(humidity, QStringList(12, QString()));
    QCOMPARE(ruled(texts(db.querySeries(SeriesTable::TempMed, "Entre Ríos", "Paraná Inta"))),
             QStringLiteral("25.3 24.3 22.1 18.6 15.4 12.2 11.7 13.9 15.0 18.5 21.3 23.8"));
}

void TestClimateDatabase::missingJanuaryKeepsTexts()
{
    ClimateDatabase db;
    db.open({realStationsFile()});
    const QStringList read = texts(db.querySeries(SeriesTable::TempMaxMedia, "Misiones", "Oberá"));
    // January is empty, so the rule keeps every text as read, including "23" without a decimal and
    // the gaps.
    const QStringList expected = {"", "", "30.2", "27.1", "23", "21.5", "", "", "25.3", "27.9", "29.7", "31.6"};
    QCOMPARE(read, expected);
    QStringList shown = read;
    applySeriesRule(shown);
    QCOMPARE(shown, expected);
}

void TestClimateDatabase::unknownLocality()
{
    ClimateDatabase db;
    db.open({realStationsFile()});
    const LocalityRecord r = db.queryLocality("Buenos Aires", "Azul");
    QVERIFY(!r.found);
    // A locality that is not found gives empty fields except the hemisphere, which is still "S".
    QCOMPARE(QStringList({r.name, r.latDeg.text, r.latMin.text, r.hemisphere, r.lonDeg.text, r.lonMin.text,
                          r.altitude.text}),
             QStringList({"", "", "", "S", "", "", ""}));
    // The series for an unknown locality are twelve default values, not an error.
    QCOMPARE(db.querySeries(SeriesTable::TempMed, "Buenos Aires", "Azul"), QList<StoredValue>(12));
}

// The minutes are read as a number and shown rounded to whole minutes; nothing at all reads as
// 0, and a text that is not a number keeps the locality from loading.
void TestClimateDatabase::latitudeMinutes_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown"); // EMinutos, or the start of the error
    QTest::newRow("whole number") << QVariant(44) << "44";
    // 44.6 minutes round to 45 when shown.
    QTest::newRow("fraction") << QVariant(44.6) << "45";
    // A NULL stored value and an empty text both load as 0 minutes.
    QTest::newRow("null") << QVariant() << "0";
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << "0";
    QTest::newRow("number as text") << QVariant(QStringLiteral("44")) << "44";
    // A text that is not a number stops the load with an error naming the locality, the province
    // and the column.
    QTest::newRow("not a number") << QVariant(QStringLiteral("44'"))
                                  << "La localidad Bahía Blanca (Buenos Aires) no se cargó: la latitud en minutos "
                                     "(latmin en LocPorProv) es '44''";
}

void TestClimateDatabase::latitudeMinutes()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    const QString path = ClimateDbFixture::pathOnDrive(m_dir->path());
    {
        ClimateDbFixture fixture(path);
        fixture.addProvince("Buenos Aires");
        fixture.addLocality("Buenos Aires", "Bahía Blanca", {38, stored, 62, 10, 83});
    }
    ClimateDatabase db;
    db.open({path});
    TDatosLocalidad place;
    // loadLocality fills place. Any CalcError it throws is captured as text so that one comparison
    // covers both outcomes.
    const QString error = errorOf([&] { loadLocality(db, "Buenos Aires", "Bahía Blanca", place); });
    // When there is no error the shown minutes are compared; otherwise the error text is compared
    // with the expected text.
    QCOMPARE(error.isEmpty() ? place.EMinutos : error, shown);
}

// Names are values, never part of the statement: quotes, wildcards and SQL match nothing and
// change nothing.
void TestClimateDatabase::typedNamesAreOnlyNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("percent") << "%";
    QTest::newRow("underscore") << "_";
    QTest::newRow("percent in a name") << "Bah%";
    QTest::newRow("underscore for a letter") << "Bah_a Blanca";
    QTest::newRow("double quote") << "\"";
    // Quote characters that would close a string in a built statement must still be matched as
    // literal name text.
    QTest::newRow("closing the quote") << "Bahía Blanca\" or \"1\"=\"1";
    QTest::newRow("single quote") << "' OR '1'='1";
    // A statement written as a name must neither run nor match anything. The digest check below
    // proves the file was not touched.
    QTest::newRow("statement") << "x\"; DROP TABLE Pp; --";
    QTest::newRow("other statement") << "x'; DELETE FROM LocPorProv; --";
    QTest::newRow("brackets") << "[Bahía Blanca]";
}

void TestClimateDatabase::typedNamesAreOnlyNames()
{
    QFETCH(QString, text);
    const QString path = realStationsFile();
    // The file's hash is taken before the session so that nothing written during it goes
    // unnoticed.
    const QByteArray before = digest(path);
    ClimateDatabase db;
    db.open({path});
    QCOMPARE(db.localities(text), QStringList());
    // The typed text is tried as the locality, as the province, and as both at once.
    QVERIFY(!db.queryLocality("Buenos Aires", text).found);
    QVERIFY(!db.queryLocality(text, "Bahía Blanca").found);
    QVERIFY(!db.queryLocality(text, text).found);
    // The series queries give twelve empty values in both argument positions.
    QCOMPARE(db.querySeries(SeriesTable::Pp, "Buenos Aires", text), QList<StoredValue>(12));
    QCOMPARE(db.querySeries(SeriesTable::Pp, text, "Bahía Blanca"), QList<StoredValue>(12));
    // Everything still there.
    QCOMPARE(db.localities("Buenos Aires").join('|'), QStringLiteral("Bahía Blanca|Junín"));
    QCOMPARE(db.querySeries(SeriesTable::Pp, "Buenos Aires", "Bahía Blanca").first().text, QStringLiteral("67.1"));
    // The database is closed before the second digest is taken.
    db.close();
    QCOMPARE(digest(path), before);
}

void TestClimateDatabase::seriesRule_data()
{
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole numbers") << QStringList{"18", "17", "15", "12", "9", "6", "6", "7", "9", "12", "15", "17"}
                                   << "18.0 17.0 15.0 12.0 9.0 6.0 6.0 7.0 9.0 12.0 15.0 17.0";
    // Values round to one decimal: 7.26 → 7.3, 7.25 → 7.3, -0.04 → 0.0 with no minus sign, 0.05 →
    // 0.1, and "1e1" → 10.0.
    QTest::newRow("rounded to one decimal")
        << QStringList{"7.26", "7.25", "-0.04", "0.05", "1001", "1e1", "10", "10", "10", "10", "10", "10"}
        << "7.3 7.3 0.0 0.1 1001.0 10.0 10.0 10.0 10.0 10.0 10.0 10.0";
    // An empty January leaves the whole row as read, even a text like "x" that is not a number.
    QTest::newRow("January empty: as read")
        << QStringList{"", "x", "7.26", "", "", "", "", "", "", "", "", ""} << " x 7.26         ";
}

void TestClimateDatabase::seriesRule()
{
    QFETCH(QStringList, read);
    QFETCH(QString, shown);
    QCOMPARE(ruled(read), shown);
}

void TestClimateDatabase::seriesRuleStopsOnABadMonth_data()
{
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<QString>("error");
    // With January present, an empty later month is an error, and the text is quoted as ''.
    QTest::newRow("empty month")
        << QStringList{"23.6", "22.1", "19.4", "14.9", "", "8.1", "7.5", "9.4", "11.6", "15.1", "18.7", "22"}
        << "'' is not a valid floating point value";
    // Only the first bad month is reported: "22,1" in February comes before the "x" in May.
    QTest::newRow("comma decimal, first bad month reported")
        << QStringList{"23.6", "22,1", "19.4", "14.9", "x", "8.1", "7.5", "9.4", "11.6", "15.1", "18.7", "22"}
        << "'22,1' is not a valid floating point value";
}

void TestClimateDatabase::seriesRuleStopsOnABadMonth()
{
    QFETCH(QStringList, read);
    QFETCH(QString, error);
    QStringList texts = read;
    QCOMPARE(errorOf([&] { applySeriesRule(texts); }), error);
    // After the error the list is unchanged, so months before the bad one are not left rewritten.
    QCOMPARE(texts, read);
}

// What is wrong with the file in the home folder, where drive C looks first: alone, it is the
// error; with a sound database further on (in /mnt/c), that one opens and the home file is
// said to have been passed over, and why.
void TestClimateDatabase::openFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<QString>("message");
    // Each kind pairs a setup keyword with the expected message. The message holds %file, %home
    // and %root, which are replaced with the real paths below.
    const QList<QPair<const char *, QPair<QString, QString>>> kinds = {
        {"no file", {"none", "No se encontró la base de datos climática: no existe ninguno de los archivos "
                             "%home/Quenora/Quenora.mdb y %root/mnt/c/Quenora/Quenora.mdb"}},
        {"a folder in place of the file",
         {"folder", "%file es una carpeta, no el archivo de una base de datos climática"}},
        {"a link that leads to itself",
         {"loop", "%file es un enlace que no lleva a ningún archivo: no es una base de datos climática"}},
        {"empty file", {"empty", "El archivo %file está vacío: no es una base de datos climática"}},
        {"not SQLite", {"text", "El archivo %file no es una base de datos SQLite"}},
        {"corrupt SQLite", {"corrupt", "El archivo %file está dañado o no se puede leer como base de datos climática"}},
        {"locked by another program",
         {"locked", "La base de datos climática %file está en uso por otro programa, que no deja leerla ahora"}},
        {"no HumRel table", {"HumRel", "La base de datos climática %file no tiene la tabla HumRel"}},
        {"no Provincia and no Pp", {"Provincia Pp", "La base de datos climática %file no tiene las tablas Provincia y Pp"}},
        {"no column 7 in Pp", {"Pp.7", "En la base de datos climática %file faltan columnas: Pp (\"7\")"}},
        {"columns missing in two tables",
         {"LocPorProv.latmin LocPorProv.altitud VelViento.nomloc",
          "En la base de datos climática %file faltan columnas: LocPorProv (\"latmin\", \"altitud\"); "
          "VelViento (\"nomloc\")"}},
    };
    // Every kind gives two rows. Alone, its message must be the error. With a database under
    // mnt/c, that database must open and the message must be listed as passed over. When there is
    // no file at all, nothing is passed over.
    for (const auto &[name, what] : kinds) {
        QTest::newRow(name) << what.first << false << what.second;
        QTest::addRow("%s, another file further on", name)
            << what.first << true << (what.first == QLatin1String("none") ? QString() : what.second);
    }
}

void TestClimateDatabase::openFailures()
{
    QFETCH(QString, kind);
    QFETCH(bool, fallback);
    QFETCH(QString, message);
    const QString root = m_dir->path();
    const QString home = m_dir->filePath("home");
    const QString file = ClimateDbFixture::pathOnDrive(home);
    // The lock lives until the function returns, so the file is still held while openDrive tries
    // it.
    std::unique_ptr<test::ExclusiveLock> lock;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file));
    } else if (kind == QLatin1String("loop")) {
#ifdef Q_OS_WIN
        QSKIP("QFile::link makes a shortcut on Windows, which cannot lead to itself");
#endif
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        // The link points at itself, so following it never reaches a file.
        QVERIFY(QFile::link(file, file));
    } else if (kind == QLatin1String("empty")) {
        test::writeFile(file, QByteArray());
    } else if (kind == QLatin1String("text")) {
        test::writeFile(file, "Provincia;LocPorProv\nBuenos Aires;Bahía Blanca\n");
    } else if (kind == QLatin1String("corrupt")) {
        {
            ClimateDbFixture fixture(file);
            fixture.addRealStations();
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The first 100 bytes are kept, which is the size of the SQLite header. Everything after
        // them is overwritten with one repeated byte.
        QVERIFY(f.seek(100));
        f.write(QByteArray(int(f.size()) - 100, '\x5a'));
    } else if (kind == QLatin1String("locked")) {
        {
            ClimateDbFixture fixture(file);
            fixture.addRealStations();
        }
        lock = std::make_unique<test::ExclusiveLock>(file);
    } else if (kind != QLatin1String("none")) {
        // The remaining kinds are space-separated table names or Table.column pairs that the
        // fixture builds the database without.
        ClimateDbFixture fixture(file, kind.split(' '));
    }
    const QString further = ClimateDbFixture::pathOnDrive(root + "/mnt/c");
    if (fallback) {
        ClimateDbFixture fixture(further);
        fixture.addProvince("Córdoba");
    }
    // The message names its files as the system writes paths.
    message = QDir::toNativeSeparators(message.replace("%file", file).replace("%home", home).replace("%root", root));

    ClimateDatabase db;
    // No installed folder is given, so drive C has exactly two candidates: the home file, then
    // mnt/c.
    const QString error = errorOf([&] { db.openDrive(DriveMap::mountFolders(root, home), "C"); });
    if (fallback) {
        QCOMPARE(error, QString());
        QCOMPARE(db.filePath(), QDir::toNativeSeparators(further));
        QCOMPARE(db.provinces(), QStringList{"Córdoba"});
        const QStringList passedOver = db.passedOver();
        // One passed-over entry is expected for the bad home file, and none when the home file
        // simply does not exist.
        QCOMPARE(passedOver.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QVERIFY2(passedOver.first().startsWith(message) && passedOver.first().endsWith('.'),
                     qPrintable(passedOver.first()));
        return;
    }
    // Only the start of the error is compared. After the failure nothing is open, no path is kept
    // and nothing is listed as passed over.
    QVERIFY2(error.startsWith(message), qPrintable(error));
    QVERIFY(!db.isOpen());
    QCOMPARE(db.filePath(), QString());
    QVERIFY(db.passedOver().isEmpty());
}

void TestClimateDatabase::queriesWhenClosedFail()
{
    ClimateDatabase db;
    const QString closed = QStringLiteral("No hay ninguna base de datos climática abierta");
    QCOMPARE(errorOf([&] { db.provinces(); }), closed);
    QCOMPARE(errorOf([&] { db.localities("Buenos Aires"); }), closed);
    QCOMPARE(errorOf([&] { db.queryLocality("Buenos Aires", "Junín"); }), closed);
    QCOMPARE(errorOf([&] { db.querySeries(SeriesTable::Pp, "Buenos Aires", "Junín"); }), closed);
    // An invalid drive letter is reported before any file is looked for, even with no database
    // open.
    QCOMPARE(errorOf([&] { db.openDrive(DriveMap::windows(), "CD"); }), QStringLiteral("\"CD\" no es una unidad de disco"));

    db.open({realStationsFile()});
    db.close();
    QCOMPARE(errorOf([&] { db.provinces(); }), closed);
}

void TestClimateDatabase::twoConnectionsAtOnce()
{
    const QString path = realStationsFile();
    auto first = std::make_unique<ClimateDatabase>();
    ClimateDatabase second;
    first->open({path});
    second.open({path});
    // Destroying the first object while the second is still open must leave the second one able to
    // query.
    first.reset();
    QCOMPARE(second.localities("Córdoba"), QStringList{"Córdoba Aero"});
}

// The program only reads: after a whole session the file is the same byte for byte, and no
// journal or other file has appeared beside it.
void TestClimateDatabase::fileUnchangedAfterASession()
{
    const QString path = realStationsFile();
    const QByteArray before = digest(path);
    const QDir folder = QFileInfo(path).dir();
    const QStringList filesBefore = folder.entryList(QDir::Files);
    // The modification time is kept as well, because a write that restored the same bytes would
    // still change it.
    const QDateTime modified = QFileInfo(path).lastModified();
    {
        ClimateDatabase db;
        db.open({path});
        // Every province, locality and series table is read once, to cover a whole session of
        // queries.
        for (const QString &province : db.provinces()) {
            for (const QString &locality : db.localities(province)) {
                db.queryLocality(province, locality);
                for (const SeriesTable t : seriesLoadOrder())
                    db.querySeries(t, province, locality);
            }
        }
        db.close();
        // Reopening after close must work and must again list four provinces.
        db.open({path});
        QCOMPARE(db.provinces().size(), 4);
    }
    QCOMPARE(digest(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    // No journal or other file may have appeared in the folder.
    QCOMPARE(folder.entryList(QDir::Files), filesBefore);
}

// The sample database built from location/data: each province once, every station with a
// position under its province, and a series row wherever the real series is complete.
void TestClimateDatabase::sampleDatabaseFromRealData()
{
    // The sample database is found through the build folder given in the environment. A missing
    // file fails the test rather than skipping it.
    const QString path = qEnvironmentVariable("VERDEVAL_BUILD_DIR") + "/sample-db/Quenora/Quenora.mdb";
    if (!QFile::exists(path))
        QFAIL(qPrintable("The sample database is built with the rest of the program; not found: " + path));
    ClimateDatabase db;
    db.open({path});
    const QStringList provinces = db.provinces();
    // Putting the names into a set and comparing sizes proves no province is listed twice.
    QCOMPARE(QSet<QString>(provinces.begin(), provinces.end()).size(), provinces.size());
    QCOMPARE(provinces.mid(0, 3).join('|'), QStringLiteral("Buenos Aires|Catamarca|Chaco"));
    QVERIFY(provinces.contains("Santa Fé"));
    QCOMPARE(db.localities("Santa Fé").join('|'),
             QStringLiteral("Ceres|Oliveros|Rafaela|Reconquista|Rosario|Sauce Viejo|Zavalla"));

    int localities = 0;
    int complete = 0;
    for (const QString &province : provinces) {
        for (const QString &locality : db.localities(province)) {
            ++localities;
            QVERIFY(db.queryLocality(province, locality).found);
            int series = 0;
            for (const SeriesTable t : seriesLoadOrder()) {
                const QStringList read = texts(db.querySeries(t, province, locality));
                // A series whose January is empty counts as absent. One that has January must have
                // no empty month.
                if (read.first().isEmpty())
                    continue;
                QVERIFY2(!read.contains(QString()), qPrintable(locality));
                ++series;
            }
            // A locality counts as complete when eight series tables had data for it.
            complete += series == 8;
        }
    }
    // The sample holds 131 localities, of which 47 have all eight series.
    QCOMPARE(localities, 131);
    QCOMPARE(complete, 47);

    const LocalityRecord azul = db.queryLocality("Buenos Aires", "Azul");
    QCOMPARE(QStringLiteral("%1 %2 | %3 %4 | %5")
                 .arg(azul.latDeg.text, azul.latMin.text, azul.lonDeg.text, azul.lonMin.text, azul.altitude.text),
             QStringLiteral("36 45 | 59 50 | 132"));
    QCOMPARE(ruled(texts(db.querySeries(SeriesTable::Pp, "Buenos Aires", "Azul"))),
             QStringLiteral("103.8 101.6 113.9 90.6 55.7 37.1 40.8 59.2 67.5 92.0 97.9 75.4"));
    // Azul has no wind speed row, so its series is twelve default values.
    QCOMPARE(db.querySeries(SeriesTable::VelViento, "Buenos Aires", "Azul"), QList<StoredValue>(12));
}

QTEST_MAIN(TestClimateDatabase)
#include "tst_climatedatabase.moc"
