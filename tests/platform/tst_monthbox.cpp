// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "platform/MonthBox.h"
#include "platform/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

using namespace verdeval;
using namespace verdeval::kit;

// Pasting a spreadsheet's row or column into a row of month boxes, and taking it back.
class TestMonthBox : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function, so the warning check is set up again for each
    // test.
    void init() { verdeval::test::failOnQtWarnings(); }
    void pastedValues_data();
    void pastedValues();
    void pasteFillsTheFollowingBoxes_data();
    void pasteFillsTheFollowingBoxes();
    void undoTakesTheWholePasteBack();
    void contextMenuPastesAndUndoesTheSameWay();
    void annualEmptiedWhenAMonthChanges();

private:
    // Each test builds its own Row, so no box text, undo history or annual figure carries over
    // from one test to the next.
    struct Row {
        MonthTable table{QStringLiteral("Panel1"), monthsJanDec};
        // table is declared before boxes, so it is already built when this initializer calls
        // addBoxRow on it. The returned list holds only the twelve month boxes, January first; the
        // annual box is reached by its object name in annual().
        QList<QLineEdit *> boxes = table.addBoxRow(QStringLiteral("Precipitación:"), QStringLiteral("EPP"), 12,
                                                   QStringLiteral("EPPT"));
        QLineEdit *annual() const { return table.findChild<QLineEdit *>(QStringLiteral("EPPT")); }
        // Shows a whole row as one comparable string, with "_" for an empty box; for example, only
        // February holding "7" gives "_ 7 _ _ _ _ _ _ _ _ _ _".
        QString texts() const
        {
            QStringList out;
            for (QLineEdit *e : boxes)
                out << (e->text().isEmpty() ? QStringLiteral("_") : e->text());
            return out.join(QLatin1Char(' '));
        }
        // month counts from 1, so box(1) is January at index 0; qobject_cast yields null if that
        // box is not a MonthBox.
        MonthBox *box(int month) const { return qobject_cast<MonthBox *>(boxes.at(month - 1)); }
    };
};

// Each row pairs clipboard text with the cells pastedValues must split it into. Tabs, CRLF or LF
// line breaks, semicolons and runs of blanks all separate values, and a trailing line break adds
// no value.
void TestMonthBox::pastedValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("one value") << "12.5" << QStringList{"12.5"};
    QTest::newRow("one copied cell") << "12.5\r\n" << QStringList{"12.5"};
    QTest::newRow("a spreadsheet row") << "1\t2\t3\r\n" << QStringList{"1", "2", "3"};
    QTest::newRow("a spreadsheet column") << "1\r\n2\n3\n" << QStringList{"1", "2", "3"};
    // Two tabs in a row keep an empty cell, while a run of blanks collapses into one separator.
    QTest::newRow("an empty cell stays a place") << "1\t\t3" << QStringList{"1", "", "3"};
    QTest::newRow("semicolons") << "1;2; 3" << QStringList{"1", "2", "3"};
    QTest::newRow("blanks, any run of them") << " 1 2   3 " << QStringList{"1", "2", "3"};
    // Commas do not separate values, so a comma decimal reaches the box whole.
    QTest::newRow("a comma decimal stays as typed") << "12,5\t13,1" << QStringList{"12,5", "13,1"};
}

void TestMonthBox::pastedValues()
{
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    QCOMPARE(MonthBox::pastedValues(text), values);
}

void TestMonthBox::pasteFillsTheFollowingBoxes_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("row");
    // Twelve CRLF-ended values pasted into January replace the "x" in all twelve boxes.
    QTest::newRow("a column of twelve into January")
        << 1 << "132.3\r\n118.8\r\n133.2\r\n109.1\r\n61.2\r\n26.8\r\n31.5\r\n32.4\r\n55.3\r\n122.8\r\n110.7\r\n110.0\r\n"
        << "132.3 118.8 133.2 109.1 61.2 26.8 31.5 32.4 55.3 122.8 110.7 110.0";
    // Three values from November find only two boxes: 5 and 6 land in November and December, and 7
    // is dropped.
    QTest::newRow("stops at the row's end") << 11 << "5\t6\t7" << "x x x x x x x x x x 5 6";
    // A single value is not spread over the row. It is inserted at March's cursor, which sits
    // after the "x", so March reads "x9".
    QTest::newRow("a single value pastes at the cursor") << 3 << "9" << "x x x9 x x x x x x x x x";
}

void TestMonthBox::pasteFillsTheFollowingBoxes()
{
    QFETCH(int, month);
    QFETCH(QString, clipboard);
    QFETCH(QString, row);
    // Every box is preset to "x" so the expected string tells a box the paste did not touch from
    // one it emptied.
    Row r;
    for (QLineEdit *e : r.boxes)
        e->setText(QStringLiteral("x"));
    QApplication::clipboard()->setText(clipboard);
    MonthBox *box = r.box(month);
    // Puts the cursor at the end without selecting, so a one-value paste lands after the "x" and
    // does not replace it.
    box->end(false);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(r.texts(), row);
}

void TestMonthBox::undoTakesTheWholePasteBack()
{
    Row r;
    // February gets a value before the paste so the undo is shown to restore earlier text, not
    // just to empty the boxes.
    r.box(2)->setText(QStringLiteral("7"));
    QApplication::clipboard()->setText(QStringLiteral("1\t2\t3"));
    QTest::keyClick(r.box(1), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(r.texts(), QString("1 2 3 _ _ _ _ _ _ _ _ _"));
    // A single Ctrl+Z in January, where the paste started, restores all three boxes, including
    // February's 7.
    QTest::keyClick(r.box(1), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(r.texts(), QString("_ 7 _ _ _ _ _ _ _ _ _ _"));

    // Typed after the paste: undo is the box's own again, and the paste stays.
    QTest::keyClick(r.box(1), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(r.box(3), QStringLiteral("4"));
    QTest::keyClick(r.box(1), Qt::Key_Z, Qt::ControlModifier);
    // January's Ctrl+Z leaves its own pasted 1, the pasted 2 and March's typed 4 in place.
    QCOMPARE(r.texts(), QString("1 2 34 _ _ _ _ _ _ _ _ _"));
}

void TestMonthBox::contextMenuPastesAndUndoesTheSameWay()
{
    Row r;
    // The table is shown so the box has a screen position for mapToGlobal.
    r.table.show();
    QApplication::clipboard()->setText(QStringLiteral("1\n2"));
    // Each call sends a mouse context-menu event to May's box and triggers the menu action with
    // the given object name. It then deletes the menu so that the next call's findChild finds only
    // the new one. A failing QVERIFY here leaves only the lambda.
    auto useMenu = [&](const QString &action) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), r.box(5)->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(r.box(5), &event);
        auto *menu = r.box(5)->findChild<QMenu *>();
        QVERIFY(menu);
        auto *a = menu->findChild<QAction *>(action);
        QVERIFY2(a && a->isEnabled(), qPrintable(action));
        a->trigger();
        menu->close();
        delete menu;
    };
    useMenu(QStringLiteral("edit-paste"));
    // "1\n2" pasted from May fills May and June.
    QCOMPARE(r.texts(), QString("_ _ _ _ 1 2 _ _ _ _ _ _"));
    useMenu(QStringLiteral("edit-undo"));
    QCOMPARE(r.texts(), QString("_ _ _ _ _ _ _ _ _ _ _ _"));
}

// A display-only annual figure never stands beside months it was not made from.
void TestMonthBox::annualEmptiedWhenAMonthChanges()
{
    Row r;
    QVERIFY(r.annual());
    r.annual()->setText(QStringLiteral("90.7"));
    r.box(12)->setText(QStringLiteral("11.6")); // set by the program: the figure stays
    QCOMPARE(r.annual()->text(), QString("90.7"));
    // keyClicks types as a user would, unlike the setText just above, and that empties the annual
    // figure.
    QTest::keyClicks(r.box(3), QStringLiteral("5"));
    QCOMPARE(r.annual()->text(), QString());
    r.annual()->setText(QStringLiteral("90.7"));
    QApplication::clipboard()->setText(QStringLiteral("1\t2"));
    // Pasting into January also counts as a user change and empties the figure again.
    QTest::keyClick(r.box(1), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(r.annual()->text(), QString());
}

QTEST_MAIN(TestMonthBox)
#include "tst_monthbox.moc"
