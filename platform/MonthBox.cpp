// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MonthBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>

namespace verdeval::kit {

MonthBox::MonthBox(const QString &name, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(name);
    // Typing in any box of the row after a spread paste leaves that paste behind: undo then
    // goes back to the box's own history.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!m_writing && m_row)
            for (const QPointer<MonthBox> &b : *m_row)
                if (b)
                    b->forgetSpread();
    });
}

QStringList MonthBox::pastedValues(const QString &text)
{
    QString t = text;
    // A copied cell or column ends in a line break, which separates nothing.
    while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r')))
        t.chop(1);
    static const QRegularExpression cells(QStringLiteral("\\r?\\n|\\r|\\t|;"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList values;
    if (t.contains(cells)) {
        // Cells of a spreadsheet: each separator ends a cell, so an empty cell stays an empty box.
        for (const QString &cell : t.split(cells))
            values << cell.trimmed();
    } else {
        // Numbers written in a line: any run of blanks separates two of them.
        values = t.trimmed().split(blanks, Qt::SkipEmptyParts);
        if (values.isEmpty())
            values << QString();
    }
    return values;
}

void MonthBox::pasteSpread()
{
    const QString text = QApplication::clipboard()->text();
    const QStringList values = pastedValues(text);
    const int at = m_row ? int(m_row->indexOf(this)) : -1;
    if (values.size() <= 1 || at < 0 || isReadOnly()) {
        paste();
        return;
    }
    QList<Change> changes;
    for (int k = 0; k < values.size() && at + k < m_row->size(); ++k) {
        MonthBox *b = m_row->at(at + k);
        if (!b || !b->isEnabled() || b->isReadOnly())
            break;
        changes.append({b, b->text(), values.at(k)});
    }
    for (const QPointer<MonthBox> &b : *m_row)
        if (b)
            b->forgetSpread();
    for (const Change &c : changes) {
        c.box->m_writing = true;
        c.box->setText(c.after);
        c.box->m_writing = false;
    }
    m_spread = changes;
    emit spread(changes.constLast().box);
}

bool MonthBox::canUndoSpread() const
{
    if (m_spread.isEmpty())
        return false;
    for (const Change &c : m_spread)
        if (!c.box || c.box->text() != c.after)
            return false;
    return true;
}

void MonthBox::undoSpread()
{
    if (!canUndoSpread()) {
        forgetSpread();
        undo();
        return;
    }
    const QList<Change> changes = std::exchange(m_spread, {});
    for (const Change &c : changes) {
        c.box->m_writing = true;
        c.box->setText(c.before);
        c.box->m_writing = false;
    }
    emit spread(changes.constLast().box);
}

void MonthBox::forgetSpread() { m_spread.clear(); }

void MonthBox::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste) {
        pasteSpread();
        event->accept();
        return;
    }
    if (event == QKeySequence::Undo && canUndoSpread()) {
        undoSpread();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MonthBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The box's own menu, with paste and undo going through the row. Its entries are known by
    // their texts, which the box's own translation gives.
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString pasteText = QLineEdit::tr("&Paste");
    const QString undoText = QLineEdit::tr("&Undo");
    for (QAction *a : menu->actions()) {
        if (a->text().startsWith(pasteText)) {
            a->setObjectName(QStringLiteral("edit-paste"));
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, &MonthBox::pasteSpread);
        } else if (a->text().startsWith(undoText) && canUndoSpread()) {
            a->setObjectName(QStringLiteral("edit-undo"));
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, &MonthBox::undoSpread);
        }
    }
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace verdeval::kit
