// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

namespace verdeval::kit {

// A box of a row of month boxes. Pasting a row or a column copied from a spreadsheet (numbers
// separated by tabs, line breaks, semicolons or blanks) fills this box and the following boxes
// of its row, one number each, up to the row's end; a single value pastes as into any box.
// Undo right after such a paste takes the whole paste back.
class MonthBox : public QLineEdit
{
    Q_OBJECT

public:
    MonthBox(const QString &name, QWidget *parent = nullptr);

    // The boxes of the row in the screen's order, this one among them.
    using Row = QList<QPointer<MonthBox>>;
    void setRow(std::shared_ptr<Row> row) { m_row = std::move(row); }

    // The values a pasted text holds, in order; a text with no separator is one value.
    static QStringList pastedValues(const QString &text);

    // Pastes the clipboard's text, spread over the row when it holds several values.
    void pasteSpread();
    // Takes back the last spread paste if nothing was typed since; otherwise the box's own undo.
    void undoSpread();
    bool canUndoSpread() const;

signals:
    // A paste filled boxes of the row; `last` is the last box it wrote.
    void spread(kit::MonthBox *last);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    struct Change {
        QPointer<MonthBox> box;
        QString before;
        QString after;
    };
    void forgetSpread();

    std::shared_ptr<Row> m_row;
    QList<Change> m_spread;
    bool m_writing = false;
};

} // namespace verdeval::kit
