// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "ClimateDbFixture.h"
#include "TestApp.h"
#include "app/Unit1.h"
#include "app/UnitBarraProgreso.h"
#include "location/DriveMap.h"
#include "location/UnitIngresoDatosGenericos.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace verdeval;
using namespace verdeval::test;

// The index screen with its three sources of a place: the built-in catalogue, the climate
// database on a drive, and the own-data entry.
class TestIndexSources : public QObject
{
    Q_OBJECT

private slots:
    void init() { verdeval::test::failOnQtWarnings(); }
    void provinceListAsShown();
    void catalogueStation_data();
    void catalogueStation();
    void partialNameChangesNothing();
    void provinceChangeKeepsSeries();
    void stationWithoutNormals_data();
    void stationWithoutNormals();
    void ownDataFromProvinceList();
    void databaseProvincesOnce();
    void databaseLoad();
    void databaseMissingSeriesAndJanuary();
    void malformedLocality_data();
    void malformedLocality();
    void databaseUnknownOrHostileNames_data();
    void databaseUnknownOrHostileNames();
    void databaseFailures_data();
    void databaseFailures();
    void placesNeverMix();
    void databaseFileUnchanged();

private:
    // Each Drive owns its own temporary folder, which QTemporaryDir removes when the Drive is
    // destroyed, so no test sees another test's database. The database file lies under the
    // folder's mnt/c subfolder. attach maps the same folder and its home subfolder through
    // DriveMap::mountFolders, and the tests call it before they choose "C" in ComboBox3.
    struct Drive {
        QTemporaryDir dir;
        // pathOnDrive gives the database file's location inside the folder passed. digest opens
        // this path as a file, and malformedLocality uses the same call on the home folder to find
        // where a home database would lie.
        QString path() const { return ClimateDbFixture::pathOnDrive(dir.path() + "/mnt/c"); }
        void attach(TFIndice &index) const { index.setDriveMap(DriveMap::mountFolders(dir.path(), dir.path() + "/home")); }
    };
    // A drive holding the fixture's real stations, attached to the index, "C" chosen.
    struct RealDrive : Drive {
        // The fixture writes the real stations and is closed before any TestApp exists. The app
        // therefore opens a finished file, and a digest taken before the app runs covers every
        // write the fixture made.
        RealDrive()
        {
            ClimateDbFixture db(path());
            db.addRealStations();
            db.close();
        }
        // Returns the outcome of typing "C" so that callers wrap it in QVERIFY; nodiscard turns an
        // unchecked call into a compiler warning.
        [[nodiscard]] bool choose(TFIndice &index) const
        {
            attach(index);
            return type(index, "ComboBox3", "C");
        }
    };
    // "CD", "Buenos Aires", "Azul", picked from the lists as a user does.
    [[nodiscard]] static bool chooseAzul(TFIndice &index)
    {
        // The && chain stops at the first list that lacks its entry and returns false, so a
        // missing "CD" never leads to a search for "Buenos Aires" or "Azul".
        return pick(index, "ComboBox3", "CD") && pick(index, "ComboBox2", "Buenos Aires")
               && pick(index, "combobox1", "Azul");
    }
    // Joins the seven place boxes with '|' in the order listed. Azul gives
    // "Azul|36|45|S|59|50|132", and seven empty boxes give "||||||", which is six separators and
    // nothing else.
    static QString shown(const TFIndice &index)
    {
        QStringList parts;
        for (const char *name : {"EEstacion", "EGrados", "EMinutos", "EHemisferio", "EGradosL", "EMinutosL", "EAltitud"})
            parts << index.text(QString::fromLatin1(name));
        return parts.join('|');
    }
};

// What a user sees on opening the lists: the prompt, then the 21 province entries, then the
// stations of the province picked.
void TestIndexSources::provinceListAsShown()
{
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    index.present();
    // Picking "CD" brings up the province list ComboBox2, which starts with no province chosen.
    QVERIFY(pick(index, "ComboBox3", "CD"));
    auto *provinces = qobject_cast<QComboBox *>(index.control("ComboBox2"));
    QVERIFY(provinces->isVisible());
    // The current text is empty, so the prompt below appears only as the line edit's placeholder
    // and is never a selectable entry.
    QCOMPARE(provinces->currentText(), QString());
    QCOMPARE(provinces->lineEdit()->placeholderText(), QString("Seleccione la provincia con la que quiere trabajar"));
    // Twenty-one entries: twenty provinces in this order, then DATOS PROPIOS as the last entry.
    QCOMPARE(items(index, "ComboBox2").join('|'),
             QString("Buenos Aires|Catamarca|Chaco|Chubut|Córdoba|Corrientes|Entre Ríos|Formosa|Jujuy|La Pampa|"
                     "La Rioja|Mendoza|Misiones|Salta|San Juan|San Luis|Santa Cruz|Santa Fé|Santiago del Estero|"
                     "Tucumán|DATOS PROPIOS"));
    QVERIFY(pick(index, "ComboBox2", "Chubut"));
    // Chubut's four stations, in list order, replace the province entries in combobox1.
    QCOMPARE(items(index, "combobox1").join('|'), QString("Comodoro Rivadavia|Esquel|Paso de los Indios|Trelew"));
    QVERIFY(pick(index, "combobox1", "Esquel"));
    QCOMPARE(index.text("EEstacion"), QString("Esquel"));
    // The whole prompt fits its list.
    QVERIFY(provinces->width() >= provinces->fontMetrics().horizontalAdvance(provinces->lineEdit()->placeholderText()));
    // Another source and back: the province list is still offered.
    QVERIFY(pick(index, "ComboBox3", "D"));
    QVERIFY(pick(index, "ComboBox3", "CD"));
    // A count of exactly 21 shows the round trip through D neither emptied the province list nor
    // appended it twice.
    QCOMPARE(items(index, "ComboBox2").size(), 21);
}

void TestIndexSources::catalogueStation_data()
{
    // An empty province means the station is typed without picking a province first. A place
    // holding '|' is the full seven-box text; otherwise only EEstacion is compared. Empty pp and t
    // skip the series check.
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("pp");
    QTest::addColumn<QString>("t");
    // Azul's first values, 140.9 and 22, are the ones provinceChangeKeepsSeries later finds at
    // PP[1] and T[1].
    QTest::newRow("Azul") << "Buenos Aires" << "Azul" << "Azul|36|45|S|59|50|132"
                          << "140.9 95.3 132.3 65.3 62.8 32.9 38 43.7 66.1 113.3 105.3 103"
                          << "22 21.1 17.7 14 9.9 7.5 7.1 8.8 10.7 14.1 17.2 20.2";
    // The place text ends in '|' with nothing after it: Dolores loads with an empty altitude box.
    QTest::newRow("Dolores, no altitude") << "Buenos Aires" << "Dolores" << "Dolores|36|21|S|57|44|"
                                          << "123 101 85 48 52 55 58 51 53 87 83 95"
                                          << "21.5 20.5 18.5 14.8 11.4 8.7 8.6 9.4 11.9 14.6 17 20.2";
    QTest::newRow("Neuquén typed") << "" << "Neuquén" << "Neuquén|38|57|S|68|8|271"
                                   << "12.9 11.9 23.6 15.3 21.1 23.5 15.9 11.4 19.3 20.3 14.5 11.2"
                                   << "23.7 22.3 18.9 13.4 9.2 6.6 5.8 8.1 11.4 15.6 19.4 22.4";
    // The list entry carries an accent that the loaded record's name does not, so EEstacion shows
    // the record's own spelling.
    QTest::newRow("renamed record") << "Entre Ríos" << "Gualeguaychú Exp" << "Gualeguaychu Exp" << "" << "";
    QTest::newRow("renamed unlisted record") << "" << "Córdoba Obs" << "Córdoba Obs." << "" << "";
    // The list entry without a record of its own leads to the airport station.
    QTest::newRow("Córdoba entry") << "Córdoba" << "Córdoba" << "Córdoba Aero" << "" << "";
}

void TestIndexSources::catalogueStation()
{
    QFETCH(QString, province);
    QFETCH(QString, station);
    QFETCH(QString, place);
    QFETCH(QString, pp);
    QFETCH(QString, t);
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    index.present();
    QVERIFY(type(index, "ComboBox3", "CD"));
    // Only when a province is given must the station also be in combobox1's list. Typed rows skip
    // this check, so they reach stations by name alone.
    if (!province.isEmpty()) {
        QVERIFY(type(index, "ComboBox2", province));
        auto *stations = qobject_cast<QComboBox *>(index.control("combobox1"));
        QVERIFY(stations->findText(station) >= 0);
    }
    QVERIFY(type(index, "combobox1", station));
    // Rows whose place has no '|' check only the name, because their coordinates are not listed in
    // the data.
    if (place.contains('|'))
        QCOMPARE(shown(index), place);
    else
        QCOMPARE(index.text("EEstacion"), place);
    const TDatosLocalidad &loc = index.DatosLocalidad();
    if (!pp.isEmpty()) {
        QCOMPARE(loc.PP.list().join(' '), pp);
        QCOMPARE(loc.T.list().join(' '), t);
    }
    // Checked in every row: a catalogue station leaves EPPT and ETT empty whatever series it
    // brings.
    QVERIFY(loc.EPPT.isEmpty() && loc.ETT.isEmpty());
}

void TestIndexSources::partialNameChangesNothing()
{
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    QVERIFY(chooseAzul(index));
    // Neither a partial name nor the same name in lower case alters the seven boxes loaded for
    // Azul.
    QVERIFY(type(index, "combobox1", "Azu"));
    QVERIFY(type(index, "combobox1", "azul"));
    QCOMPARE(shown(index), QString("Azul|36|45|S|59|50|132"));
}

void TestIndexSources::provinceChangeKeepsSeries()
{
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    QVERIFY(chooseAzul(index));
    // EPPT is set by hand so that the later check can tell that a province change empties it.
    index.DatosLocalidad().EPPT = "1003.9";
    QVERIFY(type(index, "ComboBox2", "Catamarca"));
    // Changing the province empties all seven place boxes and combobox1's text.
    QCOMPARE(shown(index), QString("||||||"));
    QCOMPARE(index.text("combobox1"), QString());
    auto *stations = qobject_cast<QComboBox *>(index.control("combobox1"));
    // Catamarca's list holds a single entry, named like the province.
    QCOMPARE(stations->count(), 1);
    QCOMPARE(stations->itemText(0), QString("Catamarca"));
    // The series are indexed from 1: PP[1] is 140.9, Azul's first value, so the series stay as
    // Azul left them while the boxes are cleared.
    QCOMPARE(index.DatosLocalidad().PP[1], QString("140.9"));
    QCOMPARE(index.DatosLocalidad().T[1], QString("22"));
    QVERIFY(index.DatosLocalidad().EPPT.isEmpty());
    // An unknown province leaves combobox1 with no entries at all.
    QVERIFY(type(index, "ComboBox2", "Nowhere"));
    QCOMPARE(stations->count(), 0);
}

void TestIndexSources::stationWithoutNormals_data()
{
    QTest::addColumn<QString>("station");
    QTest::newRow("listed") << "Balcarce";
    // Once shown with twelve zeros as precipitation, as if it never rained there.
    QTest::newRow("unlisted, typed") << "Puerto Deseado";
}

void TestIndexSources::stationWithoutNormals()
{
    QFETCH(QString, station);
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    QVERIFY(chooseAzul(index));
    // Both a listed and a typed station must load their name and coordinates even though they
    // bring no series.
    QVERIFY(type(index, "combobox1", station));
    QCOMPARE(index.text("EEstacion"), station);
    QVERIFY(!index.text("EGrados").isEmpty());
    // Exactly one warning, whose text names the missing monthly normals.
    QCOMPARE(app.dialogs->shown.size(), 1);
    QCOMPARE(app.dialogs->last().caption, QString("ATENCIÓN"));
    QVERIFY(app.dialogs->last().text.contains("normales mensuales"));
    // No figure of the previous station stays behind as if it were this one's.
    QCOMPARE(index.DatosLocalidad().PP.list().join(QString()), QString());
}

void TestIndexSources::ownDataFromProvinceList()
{
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    index.present();
    QVERIFY(type(index, "ComboBox3", "CD"));
    QVERIFY(type(index, "ComboBox2", "DATOS PROPIOS"));
    // Two records in order: first the warning about how to enter the data, then the own-data
    // screen itself, listed among the shown dialogs under its class name.
    QCOMPARE(app.dialogs->shown.size(), 2);
    QCOMPARE(app.dialogs->shown.at(0).describe(),
             QString("ATENCIÓN | Debe ingresar los datos en los cuadros de precipitación y temperatura, utilizando el "
                     "punto como separador decimal. | OK"));
    QCOMPARE(app.dialogs->shown.at(1).caption, QString("TFIngresoDatosGenericos"));
    QVERIFY(app->screen("TFIngresoDatosGenericos")->isVisible());
}

void TestIndexSources::databaseProvincesOnce()
{
    RealDrive drive;
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    index.present();
    QVERIFY(drive.choose(index));
    // Leaving "C" for "CD" and coming back must not add the provinces a second time; the list
    // below holds each of the four exactly once.
    QVERIFY(type(index, "ComboBox3", "CD"));
    QVERIFY(type(index, "ComboBox3", "C"));
    auto *provinces = qobject_cast<QComboBox *>(index.control("CBProv"));
    QStringList items;
    for (int k = 0; k < provinces->count(); ++k)
        items << provinces->itemText(k);
    QCOMPARE(items, (QStringList{"Buenos Aires", "Córdoba", "Entre Ríos", "Misiones"}));
    QVERIFY(index.control("CBProv")->isVisible() && index.control("cbloc")->isVisible());
    // While the database is the source, the catalogue's province list stays hidden and only CBProv
    // and cbloc are offered.
    QVERIFY(!index.control("ComboBox2")->isVisible());
    QVERIFY(app.dialogs->shown.isEmpty());
}

void TestIndexSources::databaseLoad()
{
    Drive drive;
    ClimateDbFixture db(drive.path());
    db.addRealStations();
    // Junín's latitude minutes become 33.6 so the load shows how fractions are displayed. EMinutos
    // then reads 34, while the unchanged fixture shows 33 in malformedLocality.
    db.exec("update LocPorProv set latmin = 33.6 where Nomloc = 'Junín'");
    db.close();
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    index.present();
    drive.attach(index);
    QVERIFY(type(index, "ComboBox3", "C"));
    QVERIFY(type(index, "CBProv", "Buenos Aires"));
    auto *localities = qobject_cast<QComboBox *>(index.control("cbloc"));
    // The fixture's Buenos Aires holds two localities, Junín and Bahía Blanca, both loaded below.
    QCOMPARE(localities->count(), 2);
    // Choosing a province does not touch the location.
    QCOMPARE(shown(index), QString("||||||"));

    QVERIFY(type(index, "cbloc", "Junín"));
    QCOMPARE(shown(index), QString("Junín|34|34|S|60|55|81"));
    const TDatosLocalidad &loc = index.DatosLocalidad();
    QCOMPARE(loc.T.list().join(' '), QString("23.0 21.7 19.7 15.8 12.4 9.3 8.6 10.7 12.9 16.3 19.4 22.0"));
    QCOMPARE(loc.VV.list().join(' '), QString("11.6 9.9 10.6 9.7 10.1 10.2 11.4 13.1 14.5 15.2 15.5 13.4"));
    // PA is indexed from 1, so this is the first month's value.
    QCOMPARE(loc.PA[1], QString("1001.7"));
    QVERIFY(loc.EPPT.isEmpty() && loc.ETT.isEmpty());
    TForm9 &wait = app->screen<TForm9>();
    // After a load, the wait screen is hidden again with its bar left at 100.
    QVERIFY(!wait.isVisible());
    QCOMPARE(wait.ProgressBar1()->value(), 100);
    QVERIFY(app.dialogs->shown.isEmpty());

    // Whole numbers read back with one decimal; a second load runs the bar from 0 again.
    int lowest = 100;
    connect(wait.ProgressBar1(), &QProgressBar::valueChanged, this, [&](int v) { lowest = std::min(lowest, v); });
    QVERIFY(type(index, "cbloc", "Bahía Blanca"));
    QCOMPARE(lowest, 0);
    QCOMPARE(index.DatosLocalidad().VV.list().join(' '), QString("21.6 18.6 18.0 15.9 15.5 17.4 16.6 18.8 18.3 18.3 19.2 20.5"));
}

void TestIndexSources::databaseMissingSeriesAndJanuary()
{
    RealDrive drive;
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    QVERIFY(drive.choose(index));
    QVERIFY(type(index, "CBProv", "Entre Ríos"));
    QVERIFY(type(index, "cbloc", "Paraná Inta"));
    // loc is a reference into the index, so after Oberá is loaded the same loc reads Oberá's
    // series.
    const TDatosLocalidad &loc = index.DatosLocalidad();
    // Paraná Inta has no HR or PA values: twelve empty months joined with '|' give eleven
    // separators.
    QCOMPARE(loc.HR.list().join('|'), QString("|||||||||||"));
    QCOMPARE(loc.PA.list().join('|'), QString("|||||||||||"));
    QCOMPARE(loc.HE[1], QString("9.0"));
    // A series without January stays as read.
    QVERIFY(type(index, "CBProv", "Misiones"));
    QVERIFY(type(index, "cbloc", "Oberá"));
    // Months 1, 2, 6 and 7 stay empty, and every other value keeps its own month instead of moving
    // forward to fill the gaps.
    QCOMPARE(loc.T.list().join('|'), QString("||23.3|20.7|16.9|15.7|||18.8|21.1|22.9|24.7"));
    QVERIFY(app.dialogs->shown.isEmpty());
}

// A climate database edited by hand or by another program. Bahía Blanca is loaded first, then
// Junín, whose row the case spoils: a series holding something that is not a finite number is
// loaded as missing and said once; a coordinate out of its range keeps Junín from loading and
// leaves Bahía Blanca; a file that is locked or that is not a file is said for what it is. The
// evapotranspiration screen then receives the place, and no box or cell shows inf or nan. The
// file is never changed.
void TestIndexSources::malformedLocality_data()
{
    QTest::addColumn<QString>("setup");   // SQL run on the file, or "lock", "folder", "empty"
    QTest::addColumn<QString>("dialog");  // the one box shown: caption | text | buttons | informative
    QTest::addColumn<QString>("missing"); // the series Junín is loaded without, or "untouched"

    // SQLite's hex of a 524288-byte zero blob is 1,048,576 '0' characters. replace turns them into
    // 'x', giving a text value of one mebibyte.
    const QString megabyte = "replace(hex(zeroblob(524288)), '0', 'x')";
    // The expected dialogs quote only the first 40 characters of such a value, followed by an
    // ellipsis.
    const QString cut = "'" + QString(40, 'x') + QChar(0x2026) + "'";
    // %file stays literal here; malformedLocality replaces it with the native path. %1 takes the
    // table and %2 the fault found in it.
    auto series = [](const QString &table, const QString &held) {
        return QString("ATENCIÓN | En la base de datos climática %file:\nLa serie %1 de Junín (Buenos Aires) %2: se la "
                       "trata como faltante. | OK | ")
            .arg(table, held);
    };
    // Each of these rows spoils one month of one Junín series. The last column names the
    // TDatosLocalidad series expected to come out wholly empty.
    QTest::newRow("text in a series") << "UPDATE Pp SET \"1\" = 'abc' WHERE nomloc = 'Junín'"
                                      << series("Pp", "tiene un valor no numérico ('abc') en enero") << "PP";
    QTest::newRow("bytes in a series") << "UPDATE TempMed SET \"7\" = x'00ff' WHERE nomloc = 'Junín'"
                                       << series("TempMed", "tiene un valor binario en julio") << "T";
    QTest::newRow("+Infinity in a series") << "UPDATE HumRel SET \"3\" = 9e999 WHERE nomloc = 'Junín'"
                                           << series("HumRel", "tiene un valor no numérico ('inf') en marzo") << "HR";
    QTest::newRow("-Infinity in a series") << "UPDATE VelViento SET \"12\" = -9e999 WHERE nomloc = 'Junín'"
                                           << series("VelViento", "tiene un valor no numérico ('-inf') en diciembre")
                                           << "VV";
    QTest::newRow("1 MB text in a series")
        << "UPDATE TempMinMedia SET \"2\" = " + megabyte + " WHERE nomloc = 'Junín'"
        << series("TempMinMedia", "tiene un valor no numérico (" + cut + ") en febrero") << "TMi";
    // January is NULL and April holds text, yet the expected box names only April.
    QTest::newRow("text in a series without January")
        << "UPDATE Pp SET \"1\" = NULL, \"4\" = 'x' WHERE nomloc = 'Junín'"
        << series("Pp", "tiene un valor no numérico ('x') en abril") << "PP";
    QTest::newRow("a month without a value") << "UPDATE TempMaxMedia SET \"6\" = NULL WHERE nomloc = 'Junín'"
                                             << series("TempMaxMedia", "no tiene valor en junio") << "TMa";
    // 1e300 is finite, so no box is expected. With an empty missing value, all eight series must
    // load.
    QTest::newRow("huge but finite value") << "UPDATE PreAtm SET \"5\" = 1e300 WHERE nomloc = 'Junín'" << ""
                                           << "";

    // Each entry gives a LocPorProv column, its wording in the message, its allowed range and a
    // value just outside that range.
    const struct {
        const char *column;
        const char *what;
        const char *range;
        const char *outOfRange;
    } coordinates[] = {
        {"LatGra", "latitud en grados", "0 a 90", "90.5"},
        {"latmin", "latitud en minutos", "0 a 60", "-1"},
        {"LongGra", "longitud en grados", "0 a 180", "181"},
        {"longmin", "longitud en minutos", "0 a 60", "61"},
        {"altitud", "altitud en metros", "-500 a 9000", "-501"},
    };
    // Four rows per column over five columns: twenty rows, each expected to leave Bahía Blanca in
    // place.
    for (const auto &c : coordinates) {
        auto error = [&](const QString &value) {
            return QString("Verdeval | La localidad Junín (Buenos Aires) no se cargó: la %1 (%2 en LocPorProv) es %3. "
                           "| OK | La %1 debe ser un número de %4. Corrija la base de datos climática %file.")
                .arg(QString::fromUtf8(c.what), c.column, value, c.range);
        };
        // arg fills only %1, the lowest placeholder, so %2 survives for update.arg(value) in each
        // row below.
        const QString update = QString("UPDATE LocPorProv SET %1 = %2 WHERE Nomloc = 'Junín'").arg(c.column);
        // SQLite reads 9e999 as an infinite real, which the expected message quotes as 'inf'.
        QTest::addRow("%s +Infinity", c.column) << update.arg("9e999") << error("'inf'") << "untouched";
        QTest::addRow("%s -Infinity", c.column) << update.arg("-9e999") << error("'-inf'") << "untouched";
        QTest::addRow("%s out of range", c.column)
            << update.arg(c.outOfRange) << error(QString("'%1'").arg(c.outOfRange)) << "untouched";
        QTest::addRow("%s 1 MB text", c.column) << update.arg(megabyte) << error(cut) << "untouched";
    }
    QTest::newRow("altitud bytes") << "UPDATE LocPorProv SET altitud = x'3132' WHERE Nomloc = 'Junín'"
                                   << "Verdeval | La localidad Junín (Buenos Aires) no se cargó: la altitud en metros "
                                      "(altitud en LocPorProv) es un valor binario. | OK | La altitud en metros debe "
                                      "ser un número de -500 a 9000. Corrija la base de datos climática %file."
                                   << "untouched";

    // The setup word only marks the case; malformedLocality takes the lock after Bahía Blanca is
    // loaded.
    QTest::newRow("locked by another program")
        << "lock"
        << "Verdeval | La base de datos climática %file está en uso por otro programa, que no deja leerla ahora "
           "(database is locked). | OK | El archivo no está dañado: vuelva a intentarlo en unos momentos, o cuando el "
           "otro programa haya terminado de usarlo."
        << "untouched";
    // A folder stands where the home database would be. The expected result is a warning, a
    // fallback to the drive's file, and a Junín load with all eight series.
    QTest::newRow("a folder in place of the home database")
        << "folder"
        << "ATENCIÓN | %home es una carpeta, no el archivo de una base de datos climática.\nSe usa en su lugar la "
           "base de datos climática %file. | OK | "
        << "";
    QTest::newRow("an empty file in place of the home database")
        << "empty"
        << "ATENCIÓN | El archivo %home está vacío: no es una base de datos climática.\nSe usa en su lugar la base "
           "de datos climática %file. | OK | "
        << "";
}

void TestIndexSources::malformedLocality()
{
    QFETCH(QString, setup);
    QFETCH(QString, dialog);
    QFETCH(QString, missing);
    // The fixture is closed in its own block, so the file is complete before the app opens it.
    Drive drive;
    {
        ClimateDbFixture db(drive.path());
        db.addRealStations();
        // Only rows starting with UPDATE run SQL; lock, folder and empty are set up by other
        // means.
        if (setup.startsWith("UPDATE"))
            db.exec(setup);
        db.close();
    }
    // Drive C looks in the home folder first.
    const QString home = ClimateDbFixture::pathOnDrive(drive.dir.path() + "/home");
    // Both cases put something at the home path, which drive C consults before the drive's own
    // file.
    if (setup == "folder")
        QVERIFY(QDir().mkpath(home));
    else if (setup == "empty")
        writeFile(home, QByteArray());
    // Paths appear in dialogs with native separators, so the placeholders are replaced the same
    // way.
    dialog.replace("%file", QDir::toNativeSeparators(drive.path())).replace("%home", QDir::toNativeSeparators(home));
    // digest is the SHA-256 of the whole file, or an empty array if the file cannot be opened.
    auto digest = [&] {
        QFile f(drive.path());
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    };
    const QByteArray before = digest();
    // record gives the seven place fields and then the eight series, each series joined by spaces
    // and everything joined with '|'.
    auto record = [](const TDatosLocalidad &loc) {
        QStringList parts{loc.EEstacion, loc.EGrados, loc.EMinutos, loc.EHemisferio, loc.EGradosL, loc.EMinutosL,
                          loc.EAltitud};
        for (const MonthlyTexts *s : {&loc.PP, &loc.T, &loc.TMa, &loc.TMi, &loc.HE, &loc.HR, &loc.PA, &loc.VV})
            parts << s->list().join(' ');
        return parts.join('|');
    };
    {
        TestApp app;
        TFIndice &index = app->screen<TFIndice>();
        index.present();
        drive.attach(index);
        QVERIFY(type(index, "ComboBox3", "C"));
        QVERIFY(type(index, "CBProv", "Buenos Aires"));
        QVERIFY(type(index, "cbloc", "Bahía Blanca"));
        // A copy is taken before Junín is tried, so untouched rows can compare the whole record
        // against Bahía Blanca's.
        const TDatosLocalidad previous = index.DatosLocalidad();
        std::unique_ptr<ExclusiveLock> lock;
        // The lock is taken only after Bahía Blanca has loaded, so only the Junín load runs into
        // it.
        if (setup == "lock")
            lock = std::make_unique<ExclusiveLock>(drive.path());
        QVERIFY(type(index, "cbloc", "Junín"));

        QStringList shownBoxes;
        for (const ShownDialog &d : app.dialogs->shown)
            shownBoxes << d.describe() + " | " + d.informative;
        // The boxes are compared as one joined text. One expected text therefore allows exactly
        // one box, and an empty expected text allows none.
        QCOMPARE(shownBoxes.join("\n--\n"), dialog);
        const TDatosLocalidad &loc = index.DatosLocalidad();
        // The wait screen is hidden again whether the load succeeded or not.
        QVERIFY(!app->screen<TForm9>().isVisible());
        if (missing == "untouched") {
            QCOMPARE(record(loc), record(previous));
            QCOMPARE(shown(index), QString("Bahía Blanca|38|44|S|62|10|83"));
        } else {
            QCOMPARE(shown(index), QString("Junín|34|33|S|60|55|81"));
            const QStringList codes{"PP", "T", "TMa", "TMi", "HE", "HR", "PA", "VV"};
            // mid(7) drops the seven place fields and leaves the eight series in the order of
            // codes.
            const QStringList series = record(loc).split('|').mid(7);
            for (int k = 0; k < codes.size(); ++k)
                QVERIFY2((series.at(k) == QString(11, ' ')) == (codes.at(k) == missing), qPrintable(codes.at(k)));
        }

        // The evapotranspiration screen receives the place and calculates on it.
        Screen &etp = *app->screen("TFIngresoInformacion");
        // The word boundaries keep letters inside a longer word from being flagged, and the
        // case-insensitive option also catches INF and NaN.
        auto infOrNan = [&etp] {
            QStringList bad;
            for (const QLineEdit *box : etp.findChildren<QLineEdit *>())
                if (box->text().contains(QRegularExpression("\\b(inf|nan)\\b", QRegularExpression::CaseInsensitiveOption)))
                    bad << box->objectName() + "=" + box->text();
            return bad.join(' ');
        };
        // Clicking Label2 hands the place to the TFIngresoInformacion screen, whose EAE box must
        // then match the place's altitude.
        QVERIFY(click(index, "Label2"));
        QCOMPARE(etp.text("EAE"), loc.EAltitud);
        QCOMPARE(infOrNan(), QString());
        // The check is repeated after BCalcular, so the computed results may hold neither inf nor
        // nan.
        QVERIFY(click(etp, "BCalcular"));
        QCOMPARE(infOrNan(), QString());

        // Once the other program lets go, the same choice loads the place.
        if (lock) {
            lock->release();
            index.present();
            // cbloc is emptied first, so the attempt below starts with no locality chosen.
            QVERIFY(type(index, "cbloc", QString()));
            QVERIFY(type(index, "cbloc", "Junín"));
            QCOMPARE(shown(index), QString("Junín|34|33|S|60|55|81"));
        }
    }
    // Compared after the app is destroyed: neither the loads, nor the failures, nor the shutdown
    // altered the file.
    QCOMPARE(digest(), before);
}

void TestIndexSources::databaseUnknownOrHostileNames_data()
{
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("locality");
    QTest::newRow("typed locality") << "Buenos Aires" << "Azul";
    // None of these names is in the fixture under that province, so each must match no row. As
    // LIKE patterns, "%" would match any locality and "Jun_n" would match Junín, since '_' stands
    // for one character. The quotes and the statement must not alter the query.
    QTest::newRow("quotes") << "Buenos Aires" << "Jun\"ín' or '1'='1";
    QTest::newRow("percent") << "Buenos Aires" << "%";
    QTest::newRow("underscore") << "Buenos Aires" << "Jun_n";
    QTest::newRow("statement") << "x\"; drop table Pp; --" << "Junín";
}

void TestIndexSources::databaseUnknownOrHostileNames()
{
    QFETCH(QString, province);
    QFETCH(QString, locality);
    RealDrive drive;
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    QVERIFY(drive.choose(index));
    // Junín is loaded first so that emptying the boxes afterwards can be seen.
    QVERIFY(type(index, "CBProv", "Buenos Aires"));
    QVERIFY(type(index, "cbloc", "Junín"));
    QVERIFY(type(index, "CBProv", province));
    QVERIFY(type(index, "cbloc", QString()));
    QVERIFY(type(index, "cbloc", locality));
    // Nothing matched, so every box is empty except EMinutos, which reads 0, and EHemisferio,
    // which reads S.
    QCOMPARE(shown(index), QString("||0|S|||"));
    QCOMPARE(index.DatosLocalidad().PP.list().join('|'), QString("|||||||||||"));
    QVERIFY(app.dialogs->shown.isEmpty());
    // The file still answers as before.
    QVERIFY(type(index, "CBProv", "Buenos Aires"));
    QVERIFY(type(index, "cbloc", QString()));
    QVERIFY(type(index, "cbloc", "Junín"));
    QCOMPARE(index.text("EEstacion"), QString("Junín"));
}

void TestIndexSources::databaseFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no file") << "none";
    QTest::newRow("not a database") << "corrupt";
    QTest::newRow("table missing") << "noTable";
    QTest::newRow("column missing") << "noColumn";
}

void TestIndexSources::databaseFailures()
{
    QFETCH(QString, kind);
    Drive drive;
    if (kind == "corrupt") {
        // A desktop database of another kind: its header, NUL bytes included, then text.
        static const char header[] = "Standard Jet DB\0\0\0 not an SQLite file";
        // sizeof counts the literal's terminating NUL; subtracting 1 drops it. The embedded NULs
        // stay because QByteArray is given the length.
        writeFile(drive.path(), QByteArray(header, sizeof header - 1));
    } else if (kind != "none") {
        // The fixture is built without the HumRel table or without the LocPorProv.latmin column,
        // depending on the row.
        ClimateDbFixture db(drive.path(), kind == "noTable" ? QStringList{"HumRel"} : QStringList{"LocPorProv.latmin"});
        db.close();
    }
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    index.present();
    drive.attach(index);
    QVERIFY(type(index, "ComboBox3", "C"));
    // Every failure kind gives exactly one box, captioned Verdeval and naming the file. CBProv
    // stays hidden, no database is held, and the place stays empty.
    QCOMPARE(app.dialogs->shown.size(), 1);
    const ShownDialog &d = app.dialogs->last();
    QCOMPARE(d.caption, QString("Verdeval"));
    QVERIFY2(d.text.contains("Quenora.mdb"), qPrintable(d.text));
    QVERIFY(!index.control("CBProv")->isVisible());
    QVERIFY(!index.database());
    QCOMPARE(shown(index), QString("||||||"));
}

void TestIndexSources::placesNeverMix()
{
    // A database locality with all eight series, then a catalogue station, then own data: each
    // module shows only what the latest place brought.
    RealDrive drive;
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    index.present();
    QVERIFY(drive.choose(index));
    QVERIFY(type(index, "CBProv", "Buenos Aires"));
    QVERIFY(type(index, "cbloc", "Junín"));
    // The screens are fetched once and persist across present calls, so each later row check reads
    // their current contents.
    Screen &radiation = *app->screen("TFIngresoInformacionRadiacion");
    Screen &etp = *app->screen("TFIngresoInformacion");
    QVERIFY(click(index, "Label1"));
    // Label1 hands the place to the radiation screen, which shows Junín's HE series here.
    QCOMPARE(row(radiation, "EHE"), QString("4.8 6.0 6.7 7.2 8.7 8.9 9.4 8.9 7.4 6.6 5.4 4.6"));
    // present brings the index back before each click.
    index.present();
    QVERIFY(click(index, "Label2"));
    QCOMPARE(row(etp, "ETMMa"), QString("29.8 28.4 26.6 22.6 19.0 15.5 15.0 17.7 19.7 22.7 26.0 28.8"));
    // December's 13.4 is the same last VV value that databaseLoad reads for Junín.
    QCOMPARE(row(etp, "EVV").right(4), QString("13.4"));

    index.present();
    QVERIFY(type(index, "ComboBox3", "CD"));
    // Switching to "CD" drops the database and hides its two lists.
    QVERIFY(!index.database());
    QVERIFY(!index.control("CBProv")->isVisible() && !index.control("cbloc")->isVisible());
    QVERIFY(chooseAzul(index));
    QVERIFY(click(index, "Label1"));
    // Azul brings no HE series, so the radiation row is empty instead of keeping Junín's.
    QCOMPARE(row(radiation, "EHE"), QString(11, ' '));
    index.present();
    QVERIFY(click(index, "Label2"));
    QCOMPARE(row(etp, "ETMMe"), QString("22 21.1 17.7 14 9.9 7.5 7.1 8.8 10.7 14.1 17.2 20.2"));
    for (const char *prefix : {"ETMMa", "ETMMi", "EHE", "EHR", "EPA", "EVV"})
        QCOMPARE(row(etp, QString::fromLatin1(prefix)), QString(11, ' '));
    // 132 is Azul's altitude from the catalogue.
    QCOMPARE(etp.text("EAE"), QString("132"));

    // Own data: the typed place, its precipitation and temperature, nothing else.
    index.present();
    auto &own = app->screen<TFIngresoDatosGenericos>();
    own.present();
    own.setText("EEstacion", "Mi campo");
    // The altitude is emptied so that the empty EAE below shows nothing of Azul carried over.
    own.setText("EAltitud", "");
    fillRow(own, "EPP", "10 10 10 10 10 10 10 10 10 10 10 10");
    fillRow(own, "ET", "20 20 20 20 20 20 20 20 20 20 20 20");
    QVERIFY(click(own, "Button1"));
    QCOMPARE(index.text("EEstacion"), QString("Mi campo"));
    QVERIFY(click(index, "Label2"));
    QCOMPARE(row(etp, "ETMMe"), QString("20 20 20 20 20 20 20 20 20 20 20 20"));
    QCOMPARE(row(etp, "ETMMa"), QString(11, ' '));
    QCOMPARE(etp.text("EAE"), QString());
    index.present();
    QVERIFY(click(index, "Label3"));
    QCOMPARE(row(*app->screen("TFBHC"), "EPP"), QString("10 10 10 10 10 10 10 10 10 10 10 10"));
    // The annual total on TFBHC is twelve months of 10, which is 120.
    QCOMPARE(app->screen("TFBHC")->text("EPPT"), QString("120"));
}

void TestIndexSources::databaseFileUnchanged()
{
    RealDrive drive;
    // Reads the whole file each time; the two hashes bracket everything the app does.
    auto digest = [&] {
        QFile f(drive.path());
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray before = digest();
    {
        TestApp app;
        TFIndice &index = app->screen<TFIndice>();
        QVERIFY(drive.choose(index));
        // Every locality of three provinces is loaded in turn, each one a separate read of the
        // file.
        for (const char *p : {"Buenos Aires", "Córdoba", "Misiones"}) {
            QVERIFY(type(index, "CBProv", QString::fromUtf8(p)));
            auto *localities = qobject_cast<QComboBox *>(index.control("cbloc"));
            for (int k = 0; k < localities->count(); ++k)
                QVERIFY(type(index, "cbloc", localities->itemText(k)));
        }
        // Leaving the database source is part of what must not write to the file.
        QVERIFY(type(index, "ComboBox3", "CD"));
    }
    QCOMPARE(digest(), before);
}

QTEST_MAIN(TestIndexSources)
#include "tst_indexsources.moc"
