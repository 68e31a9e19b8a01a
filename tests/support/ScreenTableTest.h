// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace verdeval::test {

// The two tables every screen test has: its named controls and its fixed texts. A test class
// derives from this one and writes controls_data() and texts_data() as private slots, with
// the columns from addControlColumns() and addTextColumns(); each row is checked here, on a
// fresh application.
class ScreenTableTest : public QObject
{
    Q_OBJECT

protected:
    // screen, name (a prefix when count > 0), count, kind, and with `shown` a bool column
    // "shown" (whether the control is visible).
    void addControlColumns(bool shown);
    // screen, name (empty: any label or button of the screen), text.
    void addTextColumns();

private slots:
    void controls();
    void texts();

private:
    bool m_shown = false;
};

} // namespace verdeval::test
