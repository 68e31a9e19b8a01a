// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "climatogram/calc/Climatograma.h"
#include "platform/core/Errors.h"
#include "platform/core/NumberText.h"

#include <QtTest>

using namespace verdeval;

namespace {

// Converts each of the twelve held values with floatToStr and joins them with single blanks, so a
// row of doubles compares as text with the T and PP columns; held values 21 to 32 give "21 22 ...
// 32".
QString fila(const Climatograma::Meses &valores)
{
    QStringList out;
    for (double x : valores)
        out << floatToStr(x);
    return out.join(QLatin1Char(' '));
}

// Splits on single blanks, so "1 2 3" gives three boxes; an empty string gives one empty box, not
// an empty list.
QStringList textos(const QString &valores) { return valores.split(QLatin1Char(' ')); }

} // namespace

class TestClimatogramCalc : public QObject
{
    Q_OBJECT

private slots:
    void init() { verdeval::test::failOnQtWarnings(); }
    void reading_data();
    void reading();
};

// Each row names one box to overwrite in the new entry and its text (both empty when nothing is
// changed), the expected "message @ field" (empty when nothing is raised), and the T and PP rows
// expected in the held values afterwards.
void TestClimatogramCalc::reading_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("T");
    QTest::addColumn<QString>("PP");
    // Held before: temperatures 1 to 12 and precipitations 10 to 120. The boxes now hold
    // temperatures 21 to 32 and precipitations 110 to 220, with one fault.
    const QString ppViejas = "10 20 30 40 50 60 70 80 90 100 110 120";
    const QString tNuevas = "21 22 23 24 25 26 27 28 29 30 31 32";
    const QString ppNuevas = "110 120 130 140 150 160 170 180 190 200 210 220";
    // With an empty box neither branch in reading() edits the entry, so all 24 new values are
    // taken.
    QTest::newRow("all good") << "" << "" << "" << tNuevas << ppNuevas;
    // Any numbers are drawn.
    QTest::newRow("negative precipitation") << "EPP1" << "-5" << "" << tNuevas
                                            << "-5 120 130 140 150 160 170 180 190 200 210 220";
    // The months converted before the fault are held; the others keep their values.
    QTest::newRow("March temperature empty")
        << "ET3" << "" << "'' is not a valid floating point value @ ET3" << "21 22 3 4 5 6 7 8 9 10 11 12" << ppViejas;
    // Temperatures come first: all of them are held when a precipitation fails.
    QTest::newRow("May precipitation with a comma")
        << "EPP5" << "55,5" << "'55,5' is not a valid floating point value @ EPP5" << tNuevas
        << "110 120 130 140 50 60 70 80 90 100 110 120";
}

// A first leer fills v with the old values, so after a failing second leer the test can tell which
// months were overwritten and which kept their old value.
void TestClimatogramCalc::reading()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QString, T);
    QFETCH(QString, PP);
    Climatograma::Valores v;
    Climatograma::leer({textos("1 2 3 4 5 6 7 8 9 10 11 12"), textos("10 20 30 40 50 60 70 80 90 100 110 120")}, v);
    Climatograma::Entrada e{textos("21 22 23 24 25 26 27 28 29 30 31 32"),
                            textos("110 120 130 140 150 160 170 180 190 200 210 220")};
    // The box suffix is a 1-based month: "EPP5" gives mid(3) = "5" and index 4, May; "ET3" gives
    // index 2, March.
    if (box.startsWith(QLatin1String("EPP")))
        e.PP[box.mid(3).toInt() - 1] = text;
    else if (box.startsWith(QLatin1String("ET")))
        e.T[box.mid(2).toInt() - 1] = text;
    // Stays empty when leer returns normally, which matches the empty error column of the rows
    // without a fault.
    QString raised;
    try {
        Climatograma::leer(e, v);
    } catch (const CalcError &err) {
        raised = err.message() + " @ " + err.field();
    }
    QCOMPARE(raised, error);
    QCOMPARE(fila(v.T), T);
    QCOMPARE(fila(v.PP), PP);
}

QTEST_APPLESS_MAIN(TestClimatogramCalc)
#include "tst_climatogramcalc.moc"
