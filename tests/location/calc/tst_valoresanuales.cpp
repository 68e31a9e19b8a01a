// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "location/calc/ValoresAnuales.h"
#include "platform/core/Errors.h"
#include "platform/core/NumberText.h"

#include <QtTest>

using namespace verdeval;

// The annual precipitation and mean temperature that the own-data screen shows and the index
// hands to the water balance.
class TestValoresAnuales : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so the warning check is set up again for every
    // test function.
    void init() { verdeval::test::failOnQtWarnings(); }
    void figures_data();
    void figures();
    void failures_data();
    void failures();
};

namespace {
// Splits on single spaces only, so a doubled space would hand assign an empty month text.
MonthlyTexts textos(const QString &fila)
{
    MonthlyTexts t;
    t.assign(fila.split(QLatin1Char(' ')));
    return t;
}
std::array<double, 12> numeros(const QString &fila)
{
    // The braces zero the array. Each of the twelve slots is then overwritten from the matching
    // word of the row.
    std::array<double, 12> v{};
    const QStringList t = fila.split(QLatin1Char(' '));
    for (int m = 0; m < 12; ++m)
        v[m] = strToFloat(t.value(m));
    return v;
}
} // namespace

void TestValoresAnuales::figures_data()
{
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("mean"); // one decimal, as the screen shows it
    // Worked example: 10 + 20 + … + 120 = 780, and 780 / 12 = 65, shown with one decimal as
    // "65.0".
    QTest::newRow("whole numbers") << "10 20 30 40 50 60 70 80 90 100 110 120" << "780" << "65.0";
    // The sum is 7.8 and the mean is 7.8 / 12 = 0.65, which is expected to show as "0.7".
    QTest::newRow("tenths") << "0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1 1.2" << "7.8" << "0.7";
    // The sum is -3.5 - 2 + 0 + 1 + … + 9 = 39.5, and the mean is 39.5 / 12 ≈ 3.29, shown as
    // "3.3".
    QTest::newRow("below zero") << "-3.5 -2 0 1 2 3 4 5 6 7 8 9" << "39.5" << "3.3";
}

void TestValoresAnuales::figures()
{
    QFETCH(QString, months);
    QFETCH(QString, sum);
    QFETCH(QString, mean);
    // The same twelve months go through both suma overloads, numbers and texts, and each must give
    // the same sum text; the mean is checked on the numbers only.
    QCOMPARE(floatToStr(valoresAnuales::suma(numeros(months))), sum);
    QCOMPARE(floatToStr(valoresAnuales::suma(textos(months))), sum);
    QCOMPARE(floatToStrF(valoresAnuales::media(numeros(months)), 1), mean);
}

void TestValoresAnuales::failures_data()
{
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("message");
    // Each month is a number, the year is not: no "INF" may reach a cell.
    QTest::newRow("overflowing year") << "1e308 1e308 0 0 0 0 0 0 0 0 0 0" << "Floating point overflow";
    // A month that does not parse must make suma throw a CalcError that quotes the text as it was
    // typed.
    QTest::newRow("month not a number") << "10 20 x 40 50 60 70 80 90 100 110 120"
                                        << "'x' is not a valid floating point value";
}

void TestValoresAnuales::failures()
{
    QFETCH(QString, months);
    QFETCH(QString, message);
    try {
        // suma is expected to throw on every row; if it returns, QFAIL reports the value it
        // produced.
        const double s = valoresAnuales::suma(textos(months));
        QFAIL(qPrintable("no error, " + floatToStr(s)));
    } catch (const CalcError &e) {
        QCOMPARE(e.message(), message);
    }
}

QTEST_APPLESS_MAIN(TestValoresAnuales)
#include "tst_valoresanuales.moc"
