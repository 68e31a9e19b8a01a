// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenTableTest.h"

#include "ScreenChecks.h"

#include <QtTest>

namespace verdeval::test {

// m_shown is kept so that controls() fetches "shown" only from tables that added that column.
void ScreenTableTest::addControlColumns(bool shown)
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("kind");
    if (shown)
        QTest::addColumn<bool>("shown");
    m_shown = shown;
}

void ScreenTableTest::addTextColumns()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
}

void ScreenTableTest::controls()
{
    QFETCH(QString, screen);
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(QString, kind);
    // -1 tells checkControls to leave visibility unchecked.
    int visible = -1; // either
    if (m_shown) {
        QFETCH(bool, shown);
        visible = shown ? 1 : 0;
    }
    // checkControls has already logged which control failed; this QVERIFY only ends the row.
    QVERIFY(checkControls(screen, name, count, kind, visible));
}

void ScreenTableTest::texts()
{
    QFETCH(QString, screen);
    QFETCH(QString, name);
    QFETCH(QString, text);
    // As with controls, checkText logs the detail and this QVERIFY ends the row on failure.
    QVERIFY(checkText(screen, name, text));
}

} // namespace verdeval::test
