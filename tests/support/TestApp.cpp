// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestApp.h"

#include "platform/Screen.h"
#include "platform/Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFocusEvent>
#include <QLineEdit>
#include <QtTest>

namespace verdeval::test {

// Records a failed check of a helper and makes the helper return false.
#define HELPER_CHECK(condition, message)                                                              \
    do {                                                                                               \
        if (!QTest::qVerify(static_cast<bool>(condition), #condition, qPrintable(message), __FILE__, __LINE__)) \
            return false;                                                                              \
    } while (false)

// Buttons are pressed through click(), while a ClickLabel gets its clicked signal emitted
// directly. Any other widget fails the check and returns false.
bool click(Screen &screen, const QString &name)
{
    QWidget *w = screen.control(name);
    HELPER_CHECK(w, screen.objectName() + QLatin1Char('.') + name);
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->click();
    else if (auto *l = qobject_cast<kit::ClickLabel *>(w))
        emit l->clicked();
    else
        HELPER_CHECK(false, QStringLiteral("not clickable: ") + name);
    return true;
}

bool type(Screen &screen, const QString &name, const QString &text)
{
    QWidget *w = screen.control(name);
    HELPER_CHECK(w, screen.objectName() + QLatin1Char('.') + name);
    // A combo box takes the text in its edit field; a line edit gets setText, which emits
    // textChanged but not textEdited.
    if (auto *c = qobject_cast<QComboBox *>(w))
        c->setEditText(text);
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else
        HELPER_CHECK(false, QStringLiteral("not a box: ") + name);
    return true;
}

bool pick(Screen &screen, const QString &name, const QString &item)
{
    // qobject_cast of a null pointer gives null, so a missing control and one that is not a combo
    // both fail here.
    auto *combo = qobject_cast<QComboBox *>(screen.control(name));
    HELPER_CHECK(combo, screen.objectName() + QLatin1Char('.') + name);
    const int row = combo->findText(item, Qt::MatchExactly);
    HELPER_CHECK(row >= 0, name + QStringLiteral(" offers no ") + item);
    // The list is opened and the item clicked with the mouse, as a user would. The loop then waits
    // up to 2 s, in 10 ms steps, for the popup to close, and a list still open fails the check.
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    const QModelIndex index = view->model()->index(row, combo->modelColumn(), view->rootIndex());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QDeadlineTimer deadline(2000);
    while (view->isVisible() && !deadline.hasExpired())
        QTest::qWait(10);
    HELPER_CHECK(!view->isVisible(), name + QStringLiteral(": the list stays open"));
    // A click that leaves another item current also fails, naming the text that was shown.
    HELPER_CHECK(combo->currentText() == item, name + QStringLiteral(" shows ") + combo->currentText());
    return true;
}

// A missing control or one that is not a combo gives an empty list.
QStringList items(Screen &screen, const QString &name)
{
    QStringList out;
    if (auto *combo = qobject_cast<QComboBox *>(screen.control(name)))
        for (int k = 0; k < combo->count(); ++k)
            out << combo->itemText(k);
    return out;
}

bool leave(Screen &screen, const QString &name)
{
    QWidget *w = screen.control(name);
    HELPER_CHECK(w, screen.objectName() + QLatin1Char('.') + name);
    // A FocusOut event is sent straight to the control without moving the real focus, so the code
    // that reacts to leaving the box runs; TabFocusReason makes it look like a Tab away.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
    return true;
}

// Empty cells keep their place, so cells "1", "" and "3" read "1  3".
QString row(const Screen &screen, const QString &prefix, int count)
{
    QStringList parts;
    for (int k = 1; k <= count; ++k)
        parts << screen.text(prefix, k);
    return parts.join(QLatin1Char(' '));
}

void fillRow(Screen &screen, const QString &prefix, const QString &values)
{
    // The split is on single blanks, so "1 2 3" fills prefix1 to prefix3. Two blanks in a row give
    // an empty value, and cells past the last value are left as they were.
    const QStringList v = values.split(QLatin1Char(' '));
    for (int k = 1; k <= v.size(); ++k)
        screen.setText(prefix, k, v.at(k - 1));
}

void setPlace(TDatosLocalidad &loc, const QString &fields)
{
    // The fields are separated by "|" in the order EEstacion, EGrados, EMinutos, EHemisferio,
    // EGradosL, EMinutosL, EAltitud. Missing fields are set empty through value(), and any past
    // the seventh are ignored.
    const QStringList f = fields.split(QLatin1Char('|'));
    QString *targets[] = {&loc.EEstacion, &loc.EGrados, &loc.EMinutos, &loc.EHemisferio,
                          &loc.EGradosL, &loc.EMinutosL, &loc.EAltitud};
    for (int k = 0; k < 7; ++k)
        *targets[k] = f.value(k);
}

// Lists the object names of the visible screens, in the order app.screens() gives them.
QStringList visibleScreens(const VerdevalApp &app)
{
    QStringList out;
    for (Screen *s : app.screens())
        if (s->isVisible())
            out << s->objectName();
    return out;
}

} // namespace verdeval::test
