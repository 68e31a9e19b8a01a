// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "RecordedCells.h"
#include "evapotranspiration/calc/Evapotranspiracion.h"
#include "evapotranspiration/calc/PenmanFAO.h"
#include "platform/core/CalcOutput.h"
#include "platform/core/Campos.h"
#include "platform/core/Errors.h"
#include "platform/core/NumberText.h"
#include "radiation/calc/GeometriaSolar.h"

#include <QtTest>

using namespace verdeval;
using Evapotranspiracion::Entrada;
using Evapotranspiracion::Estado;
using Evapotranspiracion::Meses;

namespace {

using Registro = test::RecordedCells;

// Splits a blank-separated row into its boxes; "9.0 8.3" gives two.
QStringList textos(const QString &fila) { return fila.split(QLatin1Char(' ')); }
// Twelve copies of one text: doce("1010") fills a whole pressure row, and doce(QString()) empties
// every box of a row.
QStringList doce(const QString &valor) { return QStringList(12, valor); }

// A negative decimales, the default, formats with floatToStr; any other value uses floatToStrF
// with that many decimals.
QString fila(const Meses &valores, int decimales = -1)
{
    QStringList out;
    for (double v : valores)
        out << (decimales < 0 ? floatToStr(v) : floatToStrF(v, decimales));
    return out.join(QLatin1Char(' '));
}

// The held results, method by method: "reached: months | total".
QString describir(const TResultadosETP &r)
{
    // Each method becomes "reached: " or "never: ", then its twelve months and its total; the
    // methods are joined with " / ", so one string compares all of the held results at once.
    QStringList out;
    for (const TResultadosETP::Metodo &m : r.metodos)
        out << (m.alcanzado ? QStringLiteral("reached: ") : QStringLiteral("never: ")) + fila(m.meses)
                   + QStringLiteral(" | ") + floatToStr(m.total);
    return out.join(QStringLiteral(" / "));
}

// Mean monthly temperatures, January to December, of the worked example.
const QString kT = QStringLiteral("24.5 23.3 20.9 17.3 14.0 11.2 10.6 11.9 13.9 17.0 20.1 22.9");

// The worked example at 34°35' S: maxima T + 6, minima T - 6, heliophany and humidity as
// below, 1010 hPa and 12 km/h in every month, 25 m, anemometer at 10 m, albedo 23 %.
Entrada ejemplo()
{
    // Every box is kept as text, as the screen would hold it, so calcular does its own conversion
    // and its conversion errors can be tested.
    Entrada e;
    e.grados = QStringLiteral("34");
    e.minutos = QStringLiteral("35");
    e.hemisferio = QStringLiteral("S");
    e.T = textos(kT);
    // Maxima and minima follow from the mean: January 24.5 gives Tx "30.5" and Tn "18.5".
    for (const QString &t : e.T) {
        e.Tx << floatToStr(strToFloat(t) + 6);
        e.Tn << floatToStr(strToFloat(t) - 6);
    }
    e.n = textos(QStringLiteral("9.0 8.3 7.4 6.1 5.0 4.3 4.5 5.4 6.1 6.8 8.3 8.8"));
    e.HR = textos(QStringLiteral("45 68 72 76 79 80 79 75 70 68 64 62"));
    e.P = doce(QStringLiteral("1010"));
    e.V = doce(QStringLiteral("12"));
    e.altitud = QStringLiteral("25");
    e.anemometro = QStringLiteral("10");
    e.albedo = QStringLiteral("23");
    return e;
}

// The total comes from the unrounded sum and not from the rounded months shown: the Thornthwaite
// months add up to 844, while the total is 843.
const QString kThornthwaite = QStringLiteral("142 110 93 58 38 23 22 29 41 67 94 127 | 843");
const QString kTurc = QStringLiteral("172 131 113 77 52 38 39 54 76 103 138 156 | 1149");
const QString kHargreaves = QStringLiteral("185 146 128 86 61 45 48 65 89 125 154 182 | 1313");
// With the wind converted from km/h to m/s by dividing by 3.6.
const QString kPenman = QStringLiteral("202 139 118 76 51 36 38 53 76 107 140 170 | 1206");

// The Penman-FAO data of the worked example, with the wind given.
PenmanFAO::Datos datosPenman(double viento)
{
    // Builds the Penman-FAO input directly, bypassing the text conversion, so penmanSteps can
    // check intermediate values; the wind is passed through as given.
    const Entrada e = ejemplo();
    // 34°35' S becomes -(34 + 35/60) = -34.5833 degrees, negative for the south, and is converted
    // to radians; each month then provides its N and RMJ.
    const auto sol = SolSpencer::meses(aRadianes(-(34 + 35 / 60.0)));
    PenmanFAO::Datos d;
    for (int m = 0; m < 12; ++m) {
        d.T[m] = strToFloat(e.T[m]);
        d.Tx[m] = d.T[m] + 6;
        d.Tn[m] = d.T[m] - 6;
        d.n[m] = strToFloat(e.n[m]);
        d.HR[m] = strToFloat(e.HR[m]);
        d.N[m] = sol[m].N;
        d.RMJ[m] = sol[m].RMJ;
        d.P[m] = 1010;
        d.V[m] = viento;
    }
    d.z = 25;
    d.h = 10;
    d.albedo = 23;
    return d;
}

// Changes to the worked example, by field: "EHE5=" empties box 5 of the heliophany row,
// "EHR=" the whole humidity row, "EAA=0.08" sets the anemometer height.
void cambiar(Entrada &e, const QString &cambios)
{
    // Splitting with SkipEmptyParts drops empty pieces, so a trailing ';' or an empty change list
    // does nothing; section(1) keeps everything after the first '=', so "EHE5=" yields an empty
    // value.
    for (const QString &cambio : cambios.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString campo = cambio.section(QLatin1Char('='), 0, 0);
        const QString valor = cambio.section(QLatin1Char('='), 1);
        QString prefijo = campo;
        int mes = 0;
        // Trailing digits are stripped to find the row: "ETMMe12" gives the prefix "ETMMe" and
        // month 12, while "EAA" keeps its name and month 0.
        while (prefijo.back().isDigit())
            prefijo.chop(1);
        if (prefijo != campo)
            mes = campo.mid(prefijo.size()).toInt();
        // The six data rows (temperature mean, maximum and minimum, heliophany, humidity, pressure
        // and wind) are matched on the prefix; the single boxes are matched on the whole field
        // name, so "EA", "EAA" and "EAE" do not collide.
        QStringList *row = prefijo == "ETMMe" ? &e.T : prefijo == "ETMMa" ? &e.Tx : prefijo == "ETMMi" ? &e.Tn
                         : prefijo == "EHE" ? &e.n : prefijo == "EHR" ? &e.HR : prefijo == "EPA" ? &e.P
                         : prefijo == "EVV" ? &e.V : nullptr;
        QString *single = campo == "EGrados" ? &e.grados : campo == "EMinutos" ? &e.minutos
                        : campo == "EHemisferio" ? &e.hemisferio : campo == "EAE" ? &e.altitud
                        : campo == "EAA" ? &e.anemometro : campo == "EA" ? &e.albedo : nullptr;
        // A month replaces one box at index mes - 1; a row without a month is replaced whole, with
        // twelve empty boxes when the value is empty; an unknown name aborts through qFatal, so a
        // misspelled data row cannot pass unnoticed.
        if (row && mes > 0)
            (*row)[mes - 1] = valor;
        else if (row)
            *row = valor.isEmpty() ? doce(QString()) : textos(valor);
        else if (single)
            *single = valor;
        else
            qFatal("unknown field %s", qPrintable(campo));
    }
}

} // namespace

class TestEvapotranspiracion : public QObject
{
    Q_OBJECT

private slots:
    void init() { verdeval::test::failOnQtWarnings(); }
    void solarGeometry_data();
    void solarGeometry();
    void heatIndex();
    void workedExample_data();
    void workedExample();
    void penmanSteps();
    void windAgreesWithFao56();
    void gates_data();
    void gates();
    void eachMethodNeedsItsGate();
    void failures_data();
    void failures();
    void hemisphere_data();
    void hemisphere();
    void halvesToEven_data();
    void halvesToEven();
    void monthAtZeroDegrees();
    void coldMonths_data();
    void coldMonths();
};

void TestEvapotranspiracion::solarGeometry_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("values"); // day angle, E0, declination, sunset angle, Ra, N
    QTest::newRow("January") << 1 << "0.24100 1.03432 -0.37128 1.84255 1038.87 14.076";
    QTest::newRow("June") << 6 << "2.84034 0.96836 0.40642 1.26955 380.28 9.699";
}

void TestEvapotranspiracion::solarGeometry()
{
    QFETCH(int, month);
    QFETCH(QString, values);
    // month is 1-based; the expected values are for 34°35' S.
    const SolSpencer::Dia d = SolSpencer::meses(aRadianes(-(34 + 35 / 60.0)))[month - 1];
    QCOMPARE(QStringList({floatToStrF(d.gamma, 5), floatToStrF(d.E0, 5), floatToStrF(d.delta, 5),
                          floatToStrF(d.omega, 5), floatToStrF(d.Ra, 2), floatToStrF(d.N, 3)})
                 .join(' '),
             values);
}

void TestEvapotranspiracion::heatIndex()
{
    Meses T{};
    for (int m = 0; m < 12; ++m)
        T[m] = strToFloat(textos(kT).at(m));
    const Evapotranspiracion::IndiceCalorico ic = Evapotranspiracion::indiceCalorico(T);
    QCOMPARE(floatToStrF(ic.I, 3) + " " + floatToStrF(ic.a, 5), QString("80.928 1.79543"));
}

void TestEvapotranspiracion::workedExample_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("row");
    QTest::newRow("Thornthwaite") << "ETTh" << "ETTTh" << kThornthwaite;
    QTest::newRow("Turc") << "ETTv" << "ETTTv" << kTurc;
    QTest::newRow("Hargreaves") << "ETH" << "ETTH" << kHargreaves;
    QTest::newRow("Penman-FAO") << "ETPM" << "ETTPM" << kPenman;
}

void TestEvapotranspiracion::workedExample()
{
    QFETCH(QString, prefix);
    QFETCH(QString, total);
    QFETCH(QString, row);
    Estado estado;
    Registro out;
    // The return value counts the methods reached; all 4 are reached with the full example, and no
    // message is raised.
    QCOMPARE(Evapotranspiracion::calcular(ejemplo(), estado, out), 4);
    QCOMPARE(out.messages, QStringList());
    QCOMPARE(out.row(prefix, total), row);
    // The totals first, then the months, method by method.
    QCOMPARE(out.rows(), QString("ETTTh ETTTv ETTH ETTPM ETTh ETTv ETH ETPM"));
    // 52 cells = 4 methods × (12 months + 1 total).
    QCOMPARE(out.order.size(), 52);
    // The latitude is held signed, negative for S, in degrees.
    QCOMPARE(estado.latitud, -(34 + 35 / 60.0));
}

void TestEvapotranspiracion::penmanSteps()
{
    // January's intermediate steps for 12 km/h.
    const PenmanFAO::Pasos p = PenmanFAO::calcular(datosPenman(12));
    const QStringList enero{floatToStrF(p.u[0], 2),       floatToStrF(p.u2[0], 5),     floatToStrF(p.Rs[0], 5),
                            floatToStrF(p.Rso[0], 5),     floatToStrF(p.fc[0], 5),     floatToStrF(p.eox[0], 5),
                            floatToStrF(p.eon[0], 5),     floatToStrF(p.ea[0], 5),     floatToStrF(p.VPD[0], 5),
                            floatToStrF(p.Rns[0], 5),     floatToStrF(p.Rnl[0], 5),    floatToStrF(p.G[0], 3),
                            floatToStrF(p.lambda[0], 5),  floatToStrF(p.Delta[0], 5),  floatToStrF(p.gamma[0], 5),
                            floatToStrF(p.gammaM[0], 5),  floatToStrF(p.Rn[0], 5),     floatToStrF(p.W[0], 5),
                            floatToStrF(p.ET0[0], 5),     floatToStrF(p.ETPM[0], 2)};
    // The first figure is the wind in m/s, 12 / 3.6 = 3.33; the last is January's monthly figure.
    QCOMPARE(enero.join(' '), QString("3.33 2.49243 24.77911 32.64342 0.67476 4.36628 2.12978 1.46161 1.78642 "
                                      "19.07992 4.44468 0.028 2.44316 0.18384 0.06733 0.12438 14.63524 7.53506 "
                                      "6.50643 201.70"));
    // The soil heat flux of February and December takes its neighbours across the year's end.
    QCOMPARE(floatToStrF(p.G[1], 3) + " " + floatToStrF(p.G[11], 3), QString("-0.252 0.308"));
    // The monthly figure is the daily ET0 times the month's days: 28.2 for February, 30 for April.
    QCOMPARE(p.ETPM[1], p.ET0[1] * 28.2);
    QCOMPARE(p.ETPM[3], p.ET0[3] * 30);
}

void TestEvapotranspiracion::windAgreesWithFao56()
{
    // 11.52 km/h measured at 10 m are 3.2 m/s, and 2.4 m/s at 2 m.
    const PenmanFAO::Pasos p = PenmanFAO::calcular(datosPenman(11.52));
    // 11.52 / 3.6 = 3.20 m/s at 10 m, brought down to 2.39 m/s at 2 m.
    QCOMPARE(floatToStrF(p.u[0], 2) + " " + floatToStrF(p.u2[0], 2), QString("3.20 2.39"));
}

// Per method, what its row shows after a calculation: "full" (every cell a figure), "empty"
// (every cell emptied) or "untouched".
QString filas(const Registro &out)
{
    // For each method in celdas, checks its total cell plus prefix1 to prefix12, 13 cells in all;
    // cells that were never written are skipped, and emptied ones are told from filled ones by
    // their empty text.
    QStringList estados;
    for (const Evapotranspiracion::Celdas &c : Evapotranspiracion::celdas) {
        QStringList nombres{QString::fromLatin1(c.total)};
        for (int m = 1; m <= 12; ++m)
            nombres << QString::fromLatin1(c.prefijo) + QString::number(m);
        int llenas = 0, vacias = 0;
        for (const QString &n : nombres) {
            if (!out.cells.contains(n))
                continue;
            (out.cells.value(n).isEmpty() ? vacias : llenas)++;
        }
        // "mixed" is never expected; it shows up when a row is only partly written or only partly
        // emptied.
        estados << (llenas == 13 ? "full" : vacias == 13 ? "empty" : llenas + vacias == 0 ? "untouched" : "mixed");
    }
    return estados.join(' ');
}

void TestEvapotranspiracion::gates_data()
{
    QTest::addColumn<QString>("changes");
    QTest::addColumn<int>("reached");
    QTest::addColumn<QString>("rows");
    // After the full worked example, a second calculation with some data missing.
    const QString th = "full empty empty empty";
    const QString three = "full full full empty";
    QTest::newRow("catalogue station: T only")
        << "ETMMa=;ETMMi=;EHE=;EHR=;EPA=;EVV=;EAE=" << 1 << th;
    QTest::newRow("one maximum empty") << "ETMMa7=" << 1 << th;
    QTest::newRow("minima empty") << "ETMMi=" << 1 << th;
    QTest::newRow("one heliophany box empty") << "EHE5=" << 1 << th;
    QTest::newRow("humidity empty, heliophany complete") << "EHR=" << 1 << th;
    QTest::newRow("database station: no anemometer, no albedo") << "EAA=;EA=" << 3 << three;
    QTest::newRow("one albedo box empty") << "EA=" << 3 << three;
    QTest::newRow("altitude empty") << "EAE=" << 3 << three;
    // Only December's pressure box is emptied, which is enough to lose the fourth method.
    QTest::newRow("one pressure empty") << "EPA12=" << 3 << three;
    QTest::newRow("wind empty") << "EVV=" << 3 << three;
    // An empty change list leaves the example whole, so all four rows are full.
    QTest::newRow("everything") << "" << 4 << "full full full full";
}

void TestEvapotranspiracion::gates()
{
    QFETCH(QString, changes);
    QFETCH(int, reached);
    QFETCH(QString, rows);
    // A first full calculation fills estado, so the test can show that methods not reached in the
    // second run are cleared, not left holding old figures.
    Estado estado;
    Registro primero;
    Evapotranspiracion::calcular(ejemplo(), estado, primero);
    const TResultadosETP antes = estado.resultados;

    // The place changes to the equator, so that every row reached changes.
    Entrada e = ejemplo();
    // The latitude moves to the equator so that every method reached gives new months, which the
    // inequality check relies on.
    e.grados = QStringLiteral("0");
    e.minutos = QStringLiteral("0");
    cambiar(e, changes);
    Registro out;
    QCOMPARE(Evapotranspiracion::calcular(e, estado, out), reached);
    QCOMPARE(filas(out), rows);
    QCOMPARE(out.messages, QStringList());
    // Methods are reached as a prefix: method k is reached exactly when k < reached.
    for (int k = 0; k < Evapotranspiracion::cantidadMetodos; ++k) {
        const TResultadosETP::Metodo &m = estado.resultados.metodos[k];
        // The methods reached take the new values; the others hold nothing of the first
        // calculation (nor of its place).
        QCOMPARE(m.alcanzado, k < reached);
        if (k < reached)
            QVERIFY(fila(m.meses) != fila(antes.metodos[k].meses));
        else
            QCOMPARE(fila(m.meses) + " | " + floatToStr(m.total), QString("0 0 0 0 0 0 0 0 0 0 0 0 | 0"));
    }
}

// The boxes of each datum of the "which data" table, as cambiar() names them.
const std::array<const char *, Evapotranspiracion::cantidadDatos> kCambioDeDato{
    "", "", "ETMMa=", "ETMMi=", "EHE=", "EHR=", "EPA=", "EVV=", "EAE=", "EAA=", "EA="};

void TestEvapotranspiracion::eachMethodNeedsItsGate()
{
    // Method by method, from its table row: with only the data it needs, it is reached and
    // gives the worked example's figures (it reads nothing else); without any one of them it is
    // not reached (it waits for all of them).
    using namespace Evapotranspiracion;
    // The reference run with every datum gives the figures that each method must repeat when it
    // receives only the data it needs.
    Estado completo;
    Registro todo;
    calcular(ejemplo(), completo, todo);
    for (int k = 0; k < cantidadMetodos; ++k) {
        const Descripcion &m = metodos[k];
        // Empties every datum that the method does not need; the two empty kCambioDeDato entries
        // add a lone ';', which cambiar skips.
        QString sobran;
        for (int d = 0; d < cantidadDatos; ++d)
            if (!incluye(m.necesita, Dato(d)))
                sobran += QLatin1String(kCambioDeDato[d]) + ';';
        Entrada e = ejemplo();
        cambiar(e, sobran);
        Estado estado;
        Registro out;
        calcular(e, estado, out);
        QVERIFY2(estado.resultados.metodos[k].alcanzado, m.nombre);
        // Identical rows show that the method reads none of the emptied data.
        QCOMPARE(out.row(m.prefijo, m.total), todo.row(m.prefijo, m.total));
        for (int d = 0; d < cantidadDatos; ++d) {
            // Only data needed by this method and not in datosDeTodos() are removed one by one;
            // for each, a fresh example with just that datum emptied must leave the method not
            // reached.
            if (!incluye(m.necesita & ~datosDeTodos(), Dato(d)))
                continue;
            Entrada sin = ejemplo();
            cambiar(sin, QLatin1String(kCambioDeDato[d]));
            Estado otro;
            Registro nada;
            calcular(sin, otro, nada);
            QVERIFY2(!otro.resultados.metodos[k].alcanzado, qPrintable(QString::fromUtf8(m.nombre) + " without "
                                                                       + QString::fromUtf8(rotulosDatos[d])));
        }
    }
}

void TestEvapotranspiracion::failures_data()
{
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field"); // the box named by a conversion error
    QTest::addColumn<QString>("detail"); // the line under the message

    // '%1' is the offending text exactly as typed, so an empty box reads "''" and a blank reads "'
    // '".
    const QString bad = "'%1' is not a valid floating point value";
    QTest::newRow("mean T empty") << "ETMMe3=" << bad.arg("") << "ETMMe3"
        << "Temperatura media mensual (°C), Mar: escriba un número.";
    QTest::newRow("mean T with a comma") << "ETMMe3=20,9" << bad.arg("20,9") << "ETMMe3"
        << "Temperatura media mensual (°C), Mar: \"20,9\" no es un número. Use el punto como separador decimal.";
    // A box holding one blank is not empty: it is converted and fails, not skipped.
    QTest::newRow("a blank counts as filled") << "EHE5= " << bad.arg(" ") << "EHE5"
        << "Heliofanía efectiva (hs/día), May: escriba un número.";
    // The order of conversion: each case spoils two boxes, the first is reported.
    QTest::newRow("T before minutes") << "ETMMe12=x;EMinutos=y" << bad.arg("x") << "ETMMe12"
        << "Temperatura media mensual (°C), Dic: \"x\" no es un número. Escriba un número, con el punto como separador decimal (por ejemplo 12.5).";
    QTest::newRow("minutes before degrees") << "EMinutos=y;EGrados=z" << bad.arg("y") << "EMinutos"
        << "Latitud, minutos: \"y\" no es un número. Escriba un número, con el punto como separador decimal (por ejemplo 12.5).";
    QTest::newRow("degrees before maxima") << "EGrados=z;ETMMa1=x" << bad.arg("z") << "EGrados"
        << "Latitud, grados: \"z\" no es un número. Escriba un número, con el punto como separador decimal (por ejemplo 12.5).";
    // A null detail means the line under the message is not compared.
    QTest::newRow("maxima before minima") << "ETMMa1=x;ETMMi1=y" << bad.arg("x") << "ETMMa1" << QString();
    // Complete maxima and minima are read even when no method using them is reached.
    QTest::newRow("bad maximum, humidity empty") << "ETMMa3=x;EHR=" << bad.arg("x") << "ETMMa3" << QString();
    QTest::newRow("minima before heliophany") << "ETMMi2=y;EHE1=z" << bad.arg("y") << "ETMMi2" << QString();
    QTest::newRow("heliophany before humidity") << "EHE1=z;EHR1=x" << bad.arg("z") << "EHE1" << QString();
    QTest::newRow("humidity before pressure") << "EHR1=x;EPA1=y" << bad.arg("x") << "EHR1" << QString();
    QTest::newRow("pressure before wind") << "EPA1=y;EVV1=z" << bad.arg("y") << "EPA1" << QString();
    QTest::newRow("wind before altitude") << "EVV1=z;EAE=x" << bad.arg("z") << "EVV1" << QString();
    QTest::newRow("altitude before anemometer") << "EAE=x;EAA=y" << bad.arg("x") << "EAE" << QString();
    QTest::newRow("anemometer before albedo") << "EAA=y;EA=z" << bad.arg("y") << "EAA" << QString();
    QTest::newRow("albedo") << "EA=z" << bad.arg("z") << "EA" << QString();
    // Impossible operations.
    const QString invalid = "Invalid floating point operation";
    // A latitude error names no box, so the field column is empty.
    QTest::newRow("70° S") << "EGrados=70;EMinutos=0" << invalid << ""
        << "La latitud 70° 0' S está más allá del círculo polar: el sol no sale o no se pone en algunas fechas.";
    QTest::newRow("a maximum below its minimum") << "ETMMa6=5;ETMMi6=5.1" << invalid << "ETMMa6"
        << "Temp. máx. media (°C), Jun: la máxima media (5) es menor que la mínima media (5.1).";
    // Exactly 0.08 m raises a division by zero and any lower height an invalid operation, but both
    // give the same detail.
    QTest::newRow("anemometer at 0.08 m") << "EAA=0.08" << "Floating point division by zero" << "EAA"
        << "Altura del anemómetro (metros): debe ser mayor que 0.08 m.";
    QTest::newRow("anemometer below 0.08 m") << "EAA=0.05" << invalid << "EAA"
        << "Altura del anemómetro (metros): debe ser mayor que 0.08 m.";
}

void TestEvapotranspiracion::failures()
{
    QFETCH(QString, changes);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(QString, detail);
    Estado estado;
    Registro primero;
    // The first full run gives something for a failing second run to leave untouched.
    Evapotranspiracion::calcular(ejemplo(), estado, primero);
    const QString antes = describir(estado.resultados);

    Entrada e = ejemplo();
    // The changed latitude makes any result written by the failing run differ from the first
    // run's.
    e.grados = QStringLiteral("0"); // results of a new place would differ
    cambiar(e, changes);
    Registro out;
    QString raised;
    QString named;
    QString explained;
    try {
        Evapotranspiracion::calcular(e, estado, out);
    } catch (const CalcError &error) {
        raised = error.message();
        named = error.field();
        // detalleDeError turns the error and the field table from campos() into the Spanish line
        // under the message.
        explained = detalleDeError(error, Evapotranspiracion::campos());
    }
    QCOMPARE(raised, message);
    QCOMPARE(named, field);
    if (!detail.isNull())
        QCOMPARE(explained, detail);
    // A failing calculation writes no cell at all, not even the methods computed before the fault.
    QCOMPARE(out.order, QStringList());
    // No new value is held: neither unrounded months nor a mix of new and old methods.
    QCOMPARE(describir(estado.resultados), antes);
}

// sameAs is the place whose results a bad hemisphere letter produces, although 10° is typed.
void TestEvapotranspiracion::hemisphere_data()
{
    QTest::addColumn<bool>("afterSouth");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("sameAs"); // the latitude whose results come out
    QTest::newRow("Sur on the first calculation") << false << "Sur" << "0 0 N";
    QTest::newRow("empty on the first calculation") << false << "" << "0 0 N";
    QTest::newRow("Sur after 34°35' S") << true << "Sur" << "34 35 S";
    QTest::newRow("x after 34°35' S") << true << "x" << "34 35 S";
}

void TestEvapotranspiracion::hemisphere()
{
    QFETCH(bool, afterSouth);
    QFETCH(QString, letter);
    QFETCH(QString, sameAs);
    // Computes the reference results in a fresh Estado at the place given as "degrees minutes
    // letter".
    const auto resultadosEn = [](const QString &lugar) {
        Entrada e = ejemplo();
        cambiar(e, "EGrados=" + lugar.section(' ', 0, 0) + ";EMinutos=" + lugar.section(' ', 1, 1)
                       + ";EHemisferio=" + lugar.section(' ', 2, 2));
        Estado estado;
        Registro out;
        Evapotranspiracion::calcular(e, estado, out);
        return describir(estado.resultados);
    };

    Estado estado;
    Registro primero;
    // With afterSouth, estado already holds the worked example at 34°35' S before the bad letter.
    if (afterSouth)
        Evapotranspiracion::calcular(ejemplo(), estado, primero);
    Entrada e = ejemplo();
    // Only "N" and "S" are accepted; with another letter the message is shown and the whole
    // previous latitude is kept, the equator on a fresh Estado or 34°35' S after the example,
    // while the typed 10° is ignored.
    cambiar(e, "EGrados=10;EMinutos=0;EHemisferio=" + letter);
    Registro out;
    QCOMPARE(Evapotranspiracion::calcular(e, estado, out), 4);
    QCOMPARE(out.messages, QStringList{"En Hemisferio debe colocar N Para el Norte o S para el Sur"});
    QCOMPARE(describir(estado.resultados), resultadosEn(sameAs));
    // All four methods are still written in full despite the message.
    QCOMPARE(out.order.size(), 52);
}

void TestEvapotranspiracion::halvesToEven_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("shown"); // months | total
    // Halves go to the even neighbour: 10.5 shows as 10, while the total, 21 + 10 = 31, comes from
    // the unrounded sum.
    QTest::newRow("two months of 10.5") << "10.5 10.5 1 1 1 1 1 1 1 1 1 1" << "10 10 1 1 1 1 1 1 1 1 1 1 | 31";
    // 2.5 → 2, 3.5 → 4, -2.5 → -2, -3.5 → -4, 0.5 → 0, 1.5 → 2; the unrounded sum 2.4 gives a
    // total of 2.
    QTest::newRow("halves both ways") << "2.5 3.5 -2.5 -3.5 0.5 1.5 0 0 0 0 0 0.4" << "2 4 -2 -4 0 2 0 0 0 0 0 0 | 2";
    // -0.4 and -0.2 round to zero and must print as "0", never as "-0"; their sum -0.3 also gives
    // 0.
    QTest::newRow("never -0") << "-0.4 -0.2 0 0 0 0 0 0 0 0 0 0.3" << "0 0 0 0 0 0 0 0 0 0 0 0 | 0";
    // Four months of 0.4 each show 0, yet their sum of 1.6 rounds to a total of 2.
    QTest::newRow("total from the unrounded sum") << "0.4 0.4 0.4 0.4 0 0 0 0 0 0 0 0" << "0 0 0 0 0 0 0 0 0 0 0 0 | 2";
}

void TestEvapotranspiracion::halvesToEven()
{
    QFETCH(QString, values);
    QFETCH(QString, shown);
    Meses v{};
    for (int m = 0; m < 12; ++m)
        v[m] = strToFloat(textos(values).at(m));
    // redondeado marks the method as reached in addition to rounding it.
    const TResultadosETP::Metodo r = Evapotranspiracion::redondeado(v);
    QCOMPARE(fila(r.meses) + " | " + floatToStr(r.total), shown);
    QVERIFY(r.alcanzado);
}

void TestEvapotranspiracion::monthAtZeroDegrees()
{
    // A month at exactly 0 °C adds nothing to the heat index and has no Thornthwaite or Turc
    // evapotranspiration; it is no failure.
    Entrada e = ejemplo();
    // July gets a mean of 0 with its maximum and minimum 6° either side, as in the rest of the
    // example.
    cambiar(e, "ETMMe7=0;ETMMa7=6;ETMMi7=-6");
    Estado estado;
    Registro out;
    QCOMPARE(Evapotranspiracion::calcular(e, estado, out), 4);
    // The July cells of Thornthwaite and Turc read "0", while Hargreaves still gives July a
    // positive figure.
    QCOMPARE(out.cells.value("ETTh7") + " " + out.cells.value("ETTv7"), QString("0 0"));
    QVERIFY(out.cells.value("ETH7").toDouble() > 0);
}

void TestEvapotranspiracion::coldMonths_data()
{
    QTest::addColumn<QString>("changes");
    QTest::addColumn<int>("reached");
    QTest::addColumn<QString>("thornthwaite");
    // Río Grande, Tierra del Fuego (53°48' S), normals 1981-1990; no heliophany there, so
    // Thornthwaite is as far as its data go.
    QTest::newRow("Río Grande")
        << "EGrados=53;EMinutos=48;ETMMe=10.9 10.3 8.1 5.5 2.6 -0.1 -0.2 1.4 3.5 6.2 8.4 10.0;"
           "ETMMa=16.1 15.7 13.5 10.5 6.5 3.1 3.0 5.2 8.3 11.4 13.4 15.1;"
           "ETMMi=5.7 5.4 3.5 1.6 -0.8 -3.2 -3.1 -1.7 -0.2 1.6 3.3 4.8;EHE=;"
           "EHR=72.7 74.6 77.8 82.4 86.0 87.7 86.5 84.5 79.5 73.8 70.0 70.6;EPA=;"
           "EVV=29.1 27.2 25.3 23.4 19.8 17.4 18.0 20.6 21.9 26.6 28.1 29.6"
        << 1 << "95 73 58 34 16 0 0 11 27 51 72 92 | 528";
    // The worked example with a winter below 0 °C: every method is still reached.
    QTest::newRow("worked example, June and July below 0 °C")
        << "ETMMe6=-0.1;ETMMe7=-0.2;ETMMa6=5.9;ETMMa7=5.8;ETMMi6=-6.1;ETMMi7=-6.2" << 4 << "143 112 95 61 41 0 0 32 44 70 97 130 | 825";
    // With every mean temperature below 0, all four methods are still reached, but Thornthwaite is
    // 0 in every month and in total.
    QTest::newRow("every month below 0 °C")
        << "ETMMe=-5 -4 -3 -2 -1 -0.5 -1 -2 -3 -4 -5 -6;ETMMa=1 2 3 4 5 5.5 5 4 3 2 1 0;"
           "ETMMi=-11 -10 -9 -8 -7 -6.5 -7 -8 -9 -10 -11 -12"
        << 4 << "0 0 0 0 0 0 0 0 0 0 0 0 | 0";
}

void TestEvapotranspiracion::coldMonths()
{
    QFETCH(QString, changes);
    QFETCH(int, reached);
    QFETCH(QString, thornthwaite);
    Entrada e = ejemplo();
    cambiar(e, changes);
    Estado estado;
    Registro out;
    // The count of methods reached comes from the data: 1 for Río Grande, which has neither
    // heliophany nor pressure, and 4 for the other rows.
    QCOMPARE(Evapotranspiracion::calcular(e, estado, out), reached);
    QCOMPARE(out.row("ETTh", "ETTTh"), thornthwaite);
    // A month whose mean is at or below 0 must hold exactly 0 for Thornthwaite, and for Turc
    // whenever Turc is reached, which under the prefix rule means reached > Turc.
    for (int m = 0; m < 12; ++m)
        if (strToFloat(e.T[m]) <= 0)
        {
            QCOMPARE(estado.resultados.metodos[Evapotranspiracion::Thornthwaite].meses[m], 0.0);
            if (reached > Evapotranspiracion::Turc)
                QCOMPARE(estado.resultados.metodos[Evapotranspiracion::Turc].meses[m], 0.0);
        }
    // The same prefix rule holds for the cold data: the first `reached` methods are reached and
    // the rest are not.
    for (int k = 0; k < Evapotranspiracion::cantidadMetodos; ++k)
        QCOMPARE(estado.resultados.metodos[k].alcanzado, k < reached);
}

QTEST_APPLESS_MAIN(TestEvapotranspiracion)
#include "tst_evapotranspiracion.moc"
