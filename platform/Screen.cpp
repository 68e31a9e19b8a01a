// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Screen.h"

#include "platform/Dialogs.h"
#include "platform/Widgets.h"
#include "platform/core/Errors.h"
#include "platform/core/NumberText.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace verdeval {

// With no parent, each screen is a top-level window. Delete-on-close is off, so closing only hides
// it and the same object can be presented again.
Screen::Screen(ScreenHost &host, const char *className, const QString &title)
    : QWidget(nullptr), m_host(host)
{
    setObjectName(QString::fromLatin1(className));
    setWindowTitle(title.isEmpty() ? QStringLiteral("Verdeval") : title);
    setAttribute(Qt::WA_DeleteOnClose, false);
}


void Screen::ensureBuilt()
{
    // Building is deferred and done once. The accessors below call ensureBuilt too, so a control
    // can be asked for before the screen is first shown.
    if (m_built)
        return;
    // Set before build(), so a control lookup made during build returns here at once instead of
    // building again.
    m_built = true;
    kit::paintSilver(this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area itself is no stop of the Tab key; the controls inside it are.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget(scroll);
    kit::paintSilver(content);
    m_body = new QVBoxLayout(content);
    m_body->setContentsMargins(12, 8, 12, 8);
    m_body->setSpacing(6);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    // arrangeTabOrder runs after build so it sees every control. Clearing the index then drops
    // names cached while the tree was still being filled, and the next lookup re-indexes the
    // finished screen.
    build();
    arrangeTabOrder();
    m_controls.clear();
}

void Screen::tabBoxesThenButtons(QWidget *firstButton)
{
    QList<QWidget *> boxes;
    QList<QWidget *> others;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        // Widgets that Tab skips, and those belonging to another window, are left out of both
        // lists.
        if (!(w->focusPolicy() & Qt::TabFocus) || w->window() != this)
            continue;
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w))
            boxes << w;
        else
            others << w;
    }
    // The given button is moved to the front of the others, so Tab goes from the last box straight
    // to it.
    if (firstButton && others.removeOne(firstButton))
        others.prepend(firstButton);
    // The line edit inside an editable list follows its list by itself.
    const QList<QWidget *> chain = boxes + others;
    for (int k = 1; k < chain.size(); ++k)
        setTabOrder(chain.at(k - 1), chain.at(k));
}

QWidget *Screen::firstInputBox() const
{
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        // Disabled and hidden widgets are skipped, and so are read-only line edits such as result
        // cells. Any list qualifies, and the answer is null when nothing does.
        if (!(w->focusPolicy() & Qt::TabFocus) || w->window() != this || !w->isEnabled() || !w->isVisibleTo(this))
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->isReadOnly())
            return w;
        if (qobject_cast<QComboBox *>(w))
            return w;
    }
    return nullptr;
}

void Screen::present()
{
    ensureBuilt();
    // A window that is already visible gets no new showEvent, so it is reactivated explicitly at
    // the end. A newly shown one is activated by showEvent instead.
    const bool wasVisible = isVisible();
    if (maximised()) {
        // Without a window manager nobody honours the request to maximise: the window then
        // takes the whole screen by itself.
        if (QScreen *where = screen(); where && !isVisible())
            setGeometry(where->availableGeometry());
        showMaximized();
    }
    else
        show();
    // The offscreen platform of the tests has no window stacking.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
    if (wasVisible)
        reactivate();
}

void Screen::closeScreen()
{
    ensureBuilt();
    close();
}

const Campos &Screen::campos() const
{
    static const Campos ninguno;
    return ninguno;
}

void Screen::reactivate()
{
    // Hidden or unbuilt screens never run OnActivate. The flag stops an OnActivate that leads back
    // here, e.g. through a dialog that reactivates on closing, from recursing.
    if (!isVisible() || m_inActivate || !m_built)
        return;
    m_inActivate = true;
    guard([this] { OnActivate(); });
    m_inActivate = false;
}

void Screen::showEvent(QShowEvent *event)
{
    ensureBuilt();
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, e.g. restoring from minimised, and neither
    // move the focus nor reactivate.
    if (!event->spontaneous()) {
        // Opening: the focus goes where the user starts, before the screen's own activation,
        // which may send it to a box a message names.
        if (QWidget *w = initialFocus())
            w->setFocus(Qt::OtherFocusReason);
        reactivate();
    }
}

void Screen::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only hides the program makes emit `hidden`, so minimising a modal screen does not end
    // showModal's wait.
    if (!event->spontaneous())
        emit hidden();
}

void Screen::closeEvent(QCloseEvent *event)
{
    // A screen never laid out has nothing to clear.
    if (m_built)
        guard([this] { OnClose(); });
    // The close is accepted even when OnClose failed and guard showed its message.
    event->accept();
}

void Screen::guard(const std::function<void()> &action)
{
    try {
        action();
    } catch (const CalcError &e) {
        // The error's detail is built from this screen's campos, and the focus then goes to the
        // box the error names, if it is visible and enabled. Exceptions not derived from
        // std::exception pass through.
        m_host.dialogs().standardError(this, e.message(), detalleDeError(e, campos()));
        focusField(e.field());
    } catch (const std::exception &e) {
        // Last resort: an unforeseen failure still ends the action with a message, never a
        // crash.
        m_host.dialogs().standardError(this, QString::fromLocal8Bit(e.what()));
    }
}

void Screen::connectClicked(QObject *sender, std::function<void()> slot)
{
    // Any sender that is neither a button nor a ClickLabel is left unconnected.
    if (auto *button = qobject_cast<QAbstractButton *>(sender))
        connect(button, &QAbstractButton::clicked, this, [slot] { slot(); });
    else if (auto *link = qobject_cast<kit::ClickLabel *>(sender))
        connect(link, &kit::ClickLabel::clicked, this, [slot] { slot(); });
}

void Screen::indexControls() const
{
    m_controls.clear();
    const auto children = findChildren<QWidget *>();
    for (QWidget *w : children)
        if (!w->objectName().isEmpty())
            m_controls.insert(w->objectName().toLower(), w);
}

QWidget *Screen::control(const QString &name) const
{
    const_cast<Screen *>(this)->ensureBuilt();
    const QString key = name.toLower();
    auto it = m_controls.constFind(key);
    // A name not yet indexed, or a widget deleted since, causes one full re-index before the
    // lookup gives up with null.
    if (it == m_controls.constEnd() || it.value().isNull()) {
        indexControls();
        it = m_controls.constFind(key);
        if (it == m_controls.constEnd())
            return nullptr;
    }
    return it.value();
}

QString Screen::text(const QString &name) const
{
    // The control types are tried in this order; a missing name logs a warning and gives an empty
    // text.
    QWidget *w = control(name);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    qWarning("Screen::text: no control %s.%s", qPrintable(objectName()), qPrintable(name));
    return QString();
}

QStringList Screen::texts(const QString &prefix, int count) const
{
    QStringList out;
    // The boxes are numbered from 1 to `count` and named through text(prefix, k), so a `count` of
    // 0 gives an empty list.
    for (int k = 1; k <= count; ++k)
        out << text(prefix, k);
    return out;
}

void Screen::emptyRow(const QString &prefix, int count)
{
    for (int k = 1; k <= count; ++k)
        setText(prefix, k, QString());
}

void Screen::setText(const QString &name, const QString &value)
{
    // Unlike text(), buttons are not written; a list receives the value as its edit text.
    QWidget *w = control(name);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(value);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(value);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setEditText(value);
    else
        qWarning("Screen::setText: no control %s.%s", qPrintable(objectName()), qPrintable(name));
}

void Screen::focusField(const QString &field)
{
    if (field.isEmpty())
        return;
    QLineEdit *e = box(field);
    // Hidden or disabled boxes keep the focus where it is, and so does an empty field name.
    if (!e || !e->isVisible() || !e->isEnabled())
        return;
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
}

BoxTexts Screen::boxTexts() const
{
    const_cast<Screen *>(this)->ensureBuilt();
    BoxTexts out;
    // Every named line edit and list is included, read-only result cells too; unnamed widgets are
    // skipped.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->objectName().isEmpty())
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w))
            out.set(w->objectName(), e->text());
        else if (auto *c = qobject_cast<QComboBox *>(w))
            out.set(w->objectName(), c->currentText());
    }
    return out;
}

void Screen::setTexts(const BoxTexts &texts)
{
    // A name with no control on this screen only logs setText's warning.
    for (const QString &name : texts.names())
        setText(name, texts.text(name));
}

// The box name goes to strToFloat with the text.
double Screen::number(const QString &name) const { return strToFloat(text(name), name); }

// Null when the name is unknown or the control is of another type.
QLineEdit *Screen::box(const QString &name) const { return qobject_cast<QLineEdit *>(control(name)); }
QLabel *Screen::label(const QString &name) const { return qobject_cast<QLabel *>(control(name)); }

} // namespace verdeval
