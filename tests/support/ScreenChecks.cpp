// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenChecks.h"

#include "TestApp.h"
#include "platform/Screen.h"

#include "output/Chart.h"
#include "platform/Widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QtTest>

namespace verdeval::test {

// A null control reads "missing". ClickLabel is tested ahead of the button and QLabel cases, so a
// clickable label is reported as "link" and never as "button", "label" or "cell".
QString controlKind(const QWidget *control)
{
    if (!control)
        return QStringLiteral("missing");
    if (qobject_cast<const QLineEdit *>(control))
        return QStringLiteral("box");
    if (qobject_cast<const kit::ClickLabel *>(control))
        return QStringLiteral("link");
    if (qobject_cast<const QAbstractButton *>(control))
        return QStringLiteral("button");
    if (qobject_cast<const QComboBox *>(control))
        return QStringLiteral("combo");
    if (qobject_cast<const Chart *>(control))
        return QStringLiteral("chart");
    // The colour comes from the Window role of the palette. It only counts when autoFillBackground
    // is set, so a lime label that is not filled stays a "label".
    const QColor background = control->palette().color(QPalette::Window);
    if (qobject_cast<const QLabel *>(control))
        return control->autoFillBackground() && background == kit::lime ? QStringLiteral("cell") : QStringLiteral("label");
    // A widget that is not a label but is filled green or maroon is a "bar"; anything else falls
    // back to its class name, e.g. "QWidget".
    if (control->autoFillBackground() && (background == kit::green || background == kit::maroon))
        return QStringLiteral("bar");
    return QString::fromLatin1(control->metaObject()->className());
}

bool showsText(const QWidget *screen, const QString &text)
{
    // ensureBuilt() is called before the search so that it runs over a built screen. The
    // const_cast is needed because the parameter is const.
    if (auto *s = qobject_cast<const Screen *>(screen))
        const_cast<Screen *>(s)->ensureBuilt();
    const auto labels = screen->findChildren<QLabel *>();
    for (const QLabel *l : labels) {
        if (l->text() == text)
            return true;
        // Rich-text labels are also compared as plain text, so "<b>Lluvia</b>" matches "Lluvia".
        // Buttons are compared only by their text as set.
        if (l->textFormat() == Qt::RichText) {
            QTextDocument doc;
            doc.setHtml(l->text());
            if (doc.toPlainText() == text)
                return true;
        }
    }
    const auto buttons = screen->findChildren<QAbstractButton *>();
    for (const QAbstractButton *b : buttons)
        if (b->text() == text)
            return true;
    return false;
}

// qVerify records the failure with its message, file and line, and the helper returns false
// instead of ending the test function, leaving the caller's QVERIFY to stop the test.
#define SCREEN_CHECK(condition, message)                                                                 \
    do {                                                                                                  \
        if (!QTest::qVerify(static_cast<bool>(condition), #condition, qPrintable(message), __FILE__, __LINE__)) \
            return false;                                                                                 \
    } while (false)

bool checkControls(const QString &screen, const QString &name, int count, const QString &kind, int shown)
{
    // Each check builds its own application, so nothing typed or clicked in an earlier check
    // carries over.
    TestApp app;
    Screen *s = app->screen(screen);
    SCREEN_CHECK(s, screen);
    QStringList names;
    // For example, name "P" with count 3 gives P1, P2 and P3, while count 0 checks "P" alone.
    for (int k = 1; k <= count; ++k)
        names << name + QString::number(k);
    if (count == 0)
        names << name;
    for (const QString &n : names) {
        QWidget *w = s->control(n);
        SCREEN_CHECK(w, screen + QLatin1Char('.') + n);
        // The control found must carry exactly the requested object name.
        SCREEN_CHECK(w->objectName() == n, w->objectName());
        SCREEN_CHECK(controlKind(w) == kind, n + QStringLiteral(" is a ") + controlKind(w));
        // With shown at -1, visibility is not checked; 1 needs the control not hidden, 0 needs it
        // hidden.
        if (shown >= 0)
            SCREEN_CHECK(!w->isHidden() == (shown == 1), n + (w->isHidden() ? QStringLiteral(" is hidden") : QStringLiteral(" shows")));
    }
    return true;
}

bool checkText(const QString &screen, const QString &name, const QString &text)
{
    TestApp app;
    Screen *s = app->screen(screen);
    SCREEN_CHECK(s, screen);
    if (name.isEmpty())
        SCREEN_CHECK(showsText(s, text), text);
    else
        SCREEN_CHECK(s->text(name) == text, name + QStringLiteral(" shows '") + s->text(name) + QStringLiteral("', not '") + text + QLatin1Char('\''));
    return true;
}

} // namespace verdeval::test
