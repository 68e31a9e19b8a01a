// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "location/calc/LugarRecibido.h"
#include "output/calc/ReportHeading.h"

#include <QtTest>

using namespace verdeval;

// The line under a report's title, from the place a module received and what its screen holds
// now, and the date at the foot.
class TestReportHeading : public QObject
{
    Q_OBJECT

private slots:
    void init() { verdeval::test::failOnQtWarnings(); }
    void placeLine_data();
    void placeLine();
    void footDate();
};

// Fields are split on '|' and read by position, so every received row needs all eight fields,
// empty ones included.
void TestReportHeading::placeLine_data()
{
    // received: "name|deg|min|hem|degL|minL|alt|source", empty when nothing was received;
    // screen: "name|deg|min|hem" as the module's boxes hold them; capacity: the parameter.
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("line");
    // The screen still matches what was received, so the longitude, altitude and source from the
    // received place appear.
    QTest::newRow("catalogue station as received")
        << "Azul|36|45|S|59|50|132|Catálogo" << "Azul|36|45|S" << "200"
        << "Localidad: Azul · Lat. 36°45' S · Long. 59°50' · Alt. 132 m · Fuente: Catálogo · Capacidad de campo: 200 mm";
    // An empty altitude field leaves the whole altitude part out of the line.
    QTest::newRow("station without altitude")
        << "Dolores|36|21|S|57|44||Catálogo" << "Dolores|36|21|S" << "150"
        << "Localidad: Dolores · Lat. 36°21' S · Long. 57°44' · Fuente: Catálogo · Capacidad de campo: 150 mm";
    QTest::newRow("database locality")
        << "Junín|34|34|S|60|55|81|Base de datos C" << "Junín|34|34|S" << "200"
        << "Localidad: Junín · Lat. 34°34' S · Long. 60°55' · Alt. 81 m · Fuente: Base de datos C · Capacidad de campo: 200 mm";
    // The hemisphere letter is shown exactly as stored, lowercase included.
    QTest::newRow("own data, northern letter as typed")
        << "Mi chacra|12|5|n|60|2|40|Datos propios" << "Mi chacra|12|5|n" << "100"
        << "Localidad: Mi chacra · Lat. 12°5' n · Long. 60°2' · Alt. 40 m · Fuente: Datos propios · Capacidad de campo: 100 mm";
    // The place typed in the module: nothing says where it is beyond what the screen holds.
    QTest::newRow("typed in the module, nothing received")
        << "" << "Campo escuela|34|35|S" << "200"
        << "Localidad: Campo escuela · Lat. 34°35' S · Fuente: Datos propios · Capacidad de campo: 200 mm";
    // Once the screen latitude differs from the received one, the line shows the screen's values
    // only and drops the received longitude, altitude and source.
    QTest::newRow("latitude changed after receiving")
        << "Azul|36|45|S|59|50|132|Catálogo" << "Azul|37|45|S" << "200"
        << "Localidad: Azul · Lat. 37°45' S · Fuente: Datos propios · Capacidad de campo: 200 mm";
    QTest::newRow("name changed after receiving")
        << "Azul|36|45|S|59|50|132|Catálogo" << "Azul Chacra|36|45|S" << "200"
        << "Localidad: Azul Chacra · Lat. 36°45' S · Fuente: Datos propios · Capacidad de campo: 200 mm";
    // Empty boxes read "sin nombre" and "sin dato", and an empty value prints a dash without its
    // unit.
    QTest::newRow("empty boxes, no calculation")
        << "" << "|||" << ""
        << "Localidad: sin nombre · Lat. sin dato · Fuente: Datos propios · Capacidad de campo: —";
    // Empty minutes leave out the minutes mark and show degrees alone.
    QTest::newRow("degrees only") << "" << "Sur|40||S" << "200"
                                  << "Localidad: Sur · Lat. 40° S · Fuente: Datos propios · Capacidad de campo: 200 mm";
}

void TestReportHeading::placeLine()
{
    QFETCH(QString, received);
    QFETCH(QString, screen);
    QFETCH(QString, capacity);
    QFETCH(QString, line);
    // A LugarRecibido starts with no place; the "typed in the module" rows leave it that way.
    LugarRecibido recibido;
    if (!received.isEmpty()) {
        const QStringList f = received.split(QLatin1Char('|'));
        TDatosLocalidad place;
        place.EEstacion = f.at(0);
        place.EGrados = f.at(1);
        place.EMinutos = f.at(2);
        place.EHemisferio = f.at(3);
        place.EGradosL = f.at(4);
        place.EMinutosL = f.at(5);
        place.EAltitud = f.at(6);
        place.Fuente = f.at(7);
        recibido.recibir(place);
    }
    const QStringList s = screen.split(QLatin1Char('|'));
    // The four screen boxes are passed as the module's current place, and the rows expect received
    // data to be used only while name and latitude still match it.
    const LugarInforme lugar = recibido.informe(s.at(0), s.at(1), s.at(2), s.at(3));
    // Labels with their units and the values are two parallel lists; here each holds one entry for
    // field capacity.
    QCOMPARE(encabezadoInforme::linea(lugar, {{QStringLiteral("Capacidad de campo"), QStringLiteral("mm")}}, {capacity}),
             line);
}

void TestReportHeading::footDate()
{
    // Day and month are zero-padded to two digits, as the January row shows.
    QCOMPARE(encabezadoInforme::pie(QDate(2026, 12, 13)), "Impreso el 13/12/2026");
    QCOMPARE(encabezadoInforme::pie(QDate(2027, 1, 5)), "Impreso el 05/01/2027");
}

// Needs no application object; the headings are only text.
QTEST_APPLESS_MAIN(TestReportHeading)
#include "tst_reportheading.moc"
