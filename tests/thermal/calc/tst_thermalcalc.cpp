// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "RecordedCells.h"
#include "platform/core/CalcOutput.h"
#include "platform/core/Errors.h"
#include "platform/core/NumberText.h"
#include "thermal/calc/HorasFrio.h"
#include "thermal/calc/SumaTemperatura.h"

#include <QHash>
#include <QtTest>

using namespace verdeval;

namespace {

// The minima of the worked example, January to December.
const QString kMinimas = QStringLiteral("14 14 12 9 2 1 3 2 2 9 12 16");

using Registro = test::RecordedCells;

// Runs a calculation; the error it raised ("message @ box"), or an empty text.
template <class Entrada, class Valores>
QString correr(void (*calcular)(const Entrada &, Valores &, CalcOutput &), const Entrada &e, Valores &v, Registro &r)
{
    try {
        calcular(e, v, r);
    } catch (const CalcError &error) {
        return error.message() + (error.field().isEmpty() ? QString() : " @ " + error.field());
    }
    return QString();
}

HorasFrio::Entrada frio(const QString &minimas = kMinimas)
{
    return HorasFrio::Entrada{"36", "45", "S", minimas.split(QLatin1Char(' '))};
}

SumaTemperatura::Entrada suma(const QString &temperaturas, const QString &tb)
{
    const QStringList t = temperaturas.contains(QLatin1Char(' ')) ? temperaturas.split(QLatin1Char(' '))
                                                                    : QStringList(12, temperaturas);
    return SumaTemperatura::Entrada{"36", "45", "S", t, tb};
}

// Sets one box of an entry by its name (EGrados, EMinutos, EHemisferio, ETB, or a month box
// of the given prefix).
template <class Entrada>
void poner(Entrada &e, QStringList Entrada::*meses, const QString &prefix, const QString &box, const QString &text)
{
    if (box == QLatin1String("EGrados"))
        e.grados = text;
    else if (box == QLatin1String("EMinutos"))
        e.minutos = text;
    else if (box == QLatin1String("EHemisferio"))
        e.hemisferio = text;
    else if (box.startsWith(prefix))
        (e.*meses)[box.mid(prefix.size()).toInt() - 1] = text;
}

} // namespace

class TestThermalCalc : public QObject
{
    Q_OBJECT

private slots:
    void init() { verdeval::test::failOnQtWarnings(); }
    // Chill hours.
    void chillWorkedExample();
    void chillJuly_data();
    void chillJuly();
    void chillThresholdsAreStrict_data();
    void chillThresholdsAreStrict();
    void chillFailures_data();
    void chillFailures();
    void chillFiguresAsShown();

    // Temperature sums.
    void sumsConstantTwenty();
    void sumsRowsAsShown();
    void sumsBases_data();
    void sumsBases();
    void sumsFailures_data();
    void sumsFailures();
};

void TestThermalCalc::chillWorkedExample()
{
    HorasFrio::Valores v;
    Registro r;
    QCOMPARE(correr(&HorasFrio::calcular, frio(), v, r), QString());
    QCOMPARE(r.written(), "ETmiT=8.0 EHFT=1473.4 EHFC=1473.4 EHFE=1191.6");
    QCOMPARE(r.messages, QStringList());
    QCOMPARE(v.Ta, 8.0);
    QCOMPARE(v.Tw, 2.0);
    QVERIFY(qAbs(v.HFT - 1473.3512) < 1e-9);
    QVERIFY(qAbs(v.Q - 1352.3354) < 1e-9);
    // Between the two thresholds: the total is shown as corrected, the effective hours come
    // from the second regression less R(3) = 11.8891 %.
    QCOMPARE(v.HFC, v.HFT);
    QCOMPARE(v.HF1000, v.Q);
    QVERIFY(qAbs(v.reduccion - 11.8891) < 1e-9);
}

void TestThermalCalc::chillJuly_data()
{
    QTest::addColumn<QString>("julio");
    QTest::addColumn<double>("reduccion");
    QTest::addColumn<QString>("cells");
    // The example with other July minima; the basis of the effective hours is the second
    // regression in every row (the totals lie between 1000 and 2000).
    QTest::newRow("0.4: no reduction") << "0.4" << 0.0 << "ETmiT=7.8 EHFT=1541.7 EHFC=1541.7 EHFE=1399.6";
    // Mended: the quartic gives -0.012 % at 0.5 °C, which would lift the effective hours to
    // 1398.0, above their basis of 1397.8.
    QTest::newRow("0.5: edge, no gain") << "0.5" << 0.0 << "ETmiT=7.8 EHFT=1539.0 EHFC=1539.0 EHFE=1397.8";
    QTest::newRow("0.6") << "0.6" << 0.2291704 << "ETmiT=7.8 EHFT=1536.4 EHFC=1536.4 EHFE=1392.8";
    QTest::newRow("8.4") << "8.4" << 96.022936 << "ETmiT=8.5 EHFT=1336.0 EHFC=1336.0 EHFE=50.0";
    // Mended: 100.015 % at 8.5 °C would leave -0.2 hours.
    QTest::newRow("8.5: edge, not negative") << "8.5" << 100.0 << "ETmiT=8.5 EHFT=1333.6 EHFC=1333.6 EHFE=0.0";
    QTest::newRow("9: no hours") << "9" << 100.0 << "ETmiT=8.5 EHFT=1321.2 EHFC=1321.2 EHFE=0.0";
}

void TestThermalCalc::chillJuly()
{
    QFETCH(QString, julio);
    QFETCH(double, reduccion);
    QFETCH(QString, cells);
    HorasFrio::Entrada e = frio();
    e.Tmi[6] = julio;
    HorasFrio::Valores v;
    Registro r;
    QCOMPARE(correr(&HorasFrio::calcular, e, v, r), QString());
    QCOMPARE(r.written(), cells);
    QVERIFY2(qAbs(v.reduccion - reduccion) < 1e-9, qPrintable(QString::number(v.reduccion, 'g', 17)));
    QVERIFY(v.HFE >= 0 && v.HFE <= v.HF1000);
}

void TestThermalCalc::chillThresholdsAreStrict_data()
{
    QTest::addColumn<double>("HFT");
    QTest::addColumn<double>("corregidas");
    QTest::addColumn<double>("base");
    // The second regression is 5 here.
    QTest::newRow("999.99") << 999.99 << 999.99 << 999.99;
    QTest::newRow("1000") << 1000.0 << 1000.0 << 1000.0;
    QTest::newRow("1000.01") << 1000.01 << 1000.01 << 5.0;
    QTest::newRow("2000") << 2000.0 << 2000.0 << 5.0;
    QTest::newRow("2000.01") << 2000.01 << 5.0 << 5.0;
}

void TestThermalCalc::chillThresholdsAreStrict()
{
    QFETCH(double, HFT);
    QFETCH(double, corregidas);
    QFETCH(double, base);
    QCOMPARE(HorasFrio::corregidas(HFT, 5), corregidas);
    QCOMPARE(HorasFrio::baseEfectivas(HFT, 5), base);
}

void TestThermalCalc::chillFailures_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("cells");
    const QString all = "ETmiT=8.0 EHFT=1473.4 EHFC=1473.4 EHFE=1191.6";
    const QString hemisferio = "En Hemisferio debe colocar N para el Norte o S para el Sur";

    // The latitude is checked although the method does not use it.
    QTest::newRow("north") << "EHemisferio" << "N" << "" << "" << all;
    QTest::newRow("north, small") << "EHemisferio" << "n" << "" << "" << all;
    QTest::newRow("south, small") << "EHemisferio" << "s" << "" << "" << all;
    QTest::newRow("blank before S") << "EHemisferio" << " S" << "" << hemisferio << all;
    QTest::newRow("empty hemisphere, bad degrees unread")
        << "EHemisferio" << "" << "" << hemisferio << all;
    QTest::newRow("degrees empty") << "EGrados" << "" << "'' is not a valid floating point value @ EGrados" << ""
                                   << "";
    QTest::newRow("minutes with a comma") << "EMinutos" << "4,5"
                                          << "'4,5' is not a valid floating point value @ EMinutos" << "" << "";
    QTest::newRow("July empty") << "ETmi7" << "" << "'' is not a valid floating point value @ ETmi7" << "" << "";
    // An absurd minimum: no cell shows an infinity; the mean already written stays.
    QTest::newRow("overflow of the regression") << "ETmi1" << "1e200" << "Floating point overflow" << ""
                                                << "ETmiT=" + floatToStrF(1e200 / 12, 1);
}

void TestThermalCalc::chillFailures()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QString, messages);
    QFETCH(QString, cells);
    HorasFrio::Entrada e = frio();
    if (box == QLatin1String("EHemisferio") && text.isEmpty())
        e.grados = QStringLiteral("x");
    poner(e, &HorasFrio::Entrada::Tmi, QStringLiteral("ETmi"), box, text);
    HorasFrio::Valores v;
    v.latitud = -12.5;
    Registro r;
    QCOMPARE(correr(&HorasFrio::calcular, e, v, r), error);
    QCOMPARE(r.messages.join(QLatin1Char('|')), messages);
    QCOMPARE(r.written(), cells);
    // A rejected letter keeps the latitude held from before.
    if (!messages.isEmpty())
        QCOMPARE(v.latitud, -12.5);
}

// The figures' texts, as the screen and its report show them, follow the cells the
// calculations wrote: none before the first, and a calculation that stops leaves them as they were.
void TestThermalCalc::chillFiguresAsShown()
{
    HorasFrio::Valores v;
    const auto figuras = [&v] {
        QStringList t;
        for (int k = 0; k < HorasFrio::cifras.size(); ++k)
            t << HorasFrio::textoCifra(v, k);
        return t.join(QLatin1Char('|'));
    };
    QCOMPARE(figuras(), "||");
    Registro r;
    QCOMPARE(correr(&HorasFrio::calcular, frio(), v, r), QString());
    QCOMPARE(figuras(), "1473.4|1473.4|1191.6");

    HorasFrio::Entrada absurda = frio();
    absurda.Tmi[0] = QStringLiteral("1e200");
    Registro despues;
    QCOMPARE(correr(&HorasFrio::calcular, absurda, v, despues), QStringLiteral("Floating point overflow"));
    QCOMPARE(despues.written(), "ETmiT=" + floatToStrF(1e200 / 12, 1));
    QCOMPARE(figuras(), "1473.4|1473.4|1191.6");
    QVERIFY(qAbs(v.HFT - 1473.3512) < 1e-9);
}

void TestThermalCalc::sumsConstantTwenty()
{
    SumaTemperatura::Valores v;
    Registro r;
    QCOMPARE(correr(&SumaTemperatura::calcular, suma("20", "7"), v, r), QString());
    QCOMPARE(r.row("EEP"), "403 364 403 390 403 390 403 403 390 403 390 403 | 4745");
    QCOMPARE(r.row("EDP"), "620 560 620 600 620 600 620 620 600 620 600 620 | 7300");
    QCOMPARE(r.row("EAL"), "310 280 310 300 310 300 310 310 300 310 300 310 | 3650");
    QCOMPARE(r.row("EDAL"), "155 140 155 150 155 150 155 155 150 155 150 155 | 1825");
    QCOMPARE(r.cells.value("EHFT"), "2782");
    QCOMPARE(r.cells.value("EHFC"), "2366");
    // Each row and its annual sum before the next row; the seasonal sums last.
    QStringList orden;
    for (const char *prefix : {"EEP", "EDP", "EAL", "EDAL"}) {
        for (int m = 1; m <= 12; ++m)
            orden << QString::fromLatin1(prefix) + QString::number(m);
        orden << QString::fromLatin1(prefix) + QLatin1Char('T');
    }
    orden << "EHFT" << "EHFC";
    QCOMPARE(r.order, orden);
    QCOMPARE(v.invernoPrimaveral, 2782.0);
    QCOMPARE(v.primaveroEstival, 2366.0);
    QCOMPARE(v.GD10[1], 280.0);
}

// The rows' texts, as the screen and its report show them, follow the cells the calculations
// wrote: empty before the first; a calculation stopped by a bad base leaves them, and the
// base counts as used only once a calculation has ended normally.
void TestThermalCalc::sumsRowsAsShown()
{
    SumaTemperatura::Valores v;
    const auto filas = [&v] {
        QStringList t;
        for (int k = 0; k < SumaTemperatura::filas.size(); ++k)
            t << SumaTemperatura::textosFila(v, k).join(QLatin1Char(' '));
        return t;
    };
    const QString vacia(11, QLatin1Char(' '));
    QCOMPARE(filas(), QStringList(4, vacia));
    QVERIFY(!v.calculado);

    Registro r;
    QCOMPARE(correr(&SumaTemperatura::calcular, suma("20", "7"), v, r), QString());
    const QStringList escritas = filas();
    QCOMPARE(escritas.at(0), "403 364 403 390 403 390 403 403 390 403 390 403");
    QCOMPARE(escritas.at(3), "155 140 155 150 155 150 155 155 150 155 150 155");
    QVERIFY(v.calculado);

    Registro despues;
    QCOMPARE(correr(&SumaTemperatura::calcular, suma("25", "x"), v, despues),
             QStringLiteral("'x' is not a valid floating point value @ ETB"));
    QCOMPARE(filas(), escritas);

    v.filasMostradas = 0;
    QCOMPARE(filas(), QStringList(4, vacia));
}

void TestThermalCalc::sumsBases_data()
{
    QTest::addColumn<QString>("temperaturas");
    QTest::addColumn<QString>("tb");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("cero");
    QTest::addColumn<QString>("estaciones");
    const QString azul = "21.6 20.3 17.8 14.0 10.5 7.5 6.9 8.6 10.7 14.0 17.2 20.3";
    const QString azulCero = "670 568 552 420 326 225 214 267 321 434 516 629 | 5141";
    QTest::newRow("tb 0 gives the row over 0") << azul << "0" << azulCero << azulCero << "2606 | 3369";
    // A month at the base and a month below it add nothing, never a negative amount.
    QTest::newRow("months at and below the base")
        << "7 6.9 8 7 7 7 7 7 7 7 7 7" << "7" << "0 0 31 0 0 0 0 0 0 0 0 0 | 31"
        << "217 193 248 210 217 210 217 217 210 217 210 217 | 2583" << "0 | 31";
    // A negative base is accepted: the first row then exceeds the second wherever a month
    // is warmer than the base.
    QTest::newRow("negative base")
        << "-10 -5 -2 0 3 5 5 5 5 5 5 5" << "-5" << "0 0 93 150 248 300 310 310 300 310 300 310 | 2631"
        << "0 0 0 0 93 150 155 155 150 155 150 155 | 1163" << "2140 | 1013";
    // Fixed notation, whole degree-days, halves away from zero: 0.5 x 31 = 15.5.
    QTest::newRow("halves") << "7.5" << "7" << "16 14 16 15 16 15 16 16 15 16 15 16 | 183"
                            << "233 210 233 225 233 225 233 233 225 233 225 233 | 2738" << "107 | 91";
}

void TestThermalCalc::sumsBases()
{
    QFETCH(QString, temperaturas);
    QFETCH(QString, tb);
    QFETCH(QString, base);
    QFETCH(QString, cero);
    QFETCH(QString, estaciones);
    SumaTemperatura::Valores v;
    Registro r;
    QCOMPARE(correr(&SumaTemperatura::calcular, suma(temperaturas, tb), v, r), QString());
    QCOMPARE(r.row("EEP"), base);
    QCOMPARE(r.row("EDP"), cero);
    QCOMPARE(r.cells.value("EHFT") + " | " + r.cells.value("EHFC"), estaciones);
}

void TestThermalCalc::sumsFailures_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("rows"); // the rows written, by prefix
    const QString hemisferio = "En Hemisferio debe colocar N para el Norte o S para el Sur";
    const QString all = "EEP EDP EAL EDAL EHFT EHFC";
    QTest::newRow("hemisphere Sur") << "EHemisferio" << "Sur" << "" << hemisferio << all;
    QTest::newRow("minutes empty") << "EMinutos" << "" << "'' is not a valid floating point value @ EMinutos" << ""
                                   << "";
    QTest::newRow("March not a number") << "ET3" << "x" << "'x' is not a valid floating point value @ ET3" << ""
                                        << "";
    // The temperatures are read before the base.
    QTest::newRow("base empty") << "ETB" << "" << "'' is not a valid floating point value @ ETB" << "" << "";
    // An absurd base overflows the first row; nothing is written.
    QTest::newRow("base overflows") << "ETB" << "-1.7e308" << "Floating point overflow" << "" << "";
}

void TestThermalCalc::sumsFailures()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QString, messages);
    QFETCH(QString, rows);
    SumaTemperatura::Entrada e = suma("20", "7");
    if (box == QLatin1String("ETB"))
        e.tb = text;
    else
        poner(e, &SumaTemperatura::Entrada::T, QStringLiteral("ET"), box, text);
    SumaTemperatura::Valores v;
    Registro r;
    QCOMPARE(correr(&SumaTemperatura::calcular, e, v, r), error);
    QCOMPARE(r.messages.join(QLatin1Char('|')), messages);
    QStringList written;
    for (const QString &name : r.order) {
        const QString prefix = name.startsWith(QLatin1String("EHF")) ? name : name.left(name.indexOf(QRegularExpression("[0-9T]+$")));
        if (written.isEmpty() || written.last() != prefix)
            written << prefix;
    }
    QCOMPARE(written.join(QLatin1Char(' ')), rows);
}

QTEST_APPLESS_MAIN(TestThermalCalc)
#include "tst_thermalcalc.moc"
