// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Widgets.h"

#include "platform/MonthBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace verdeval::kit {

// Builds the program's standard widgets: free functions make boxes, value cells, titles, captions,
// headings and buttons, giving them object names, fonts and palettes, and give each field a spoken
// name for screen readers. ClickLabel makes a label behave as a button for the mouse, the keyboard
// and accessibility tools, installing its accessibility factory once, on the first construction.
// ChangeCombo turns typing and picking into a single changed signal, using a flag that a text
// change sets and that opening the popup or the following activation clears. MonthTable adds
// header bars and rows to one grid, advancing m_row after each, so rows appear in the order they
// are added. addLocationBoxes and placeGrid lay out the place boxes with the same helpers.
void paint(QWidget *w, const QColor &background, const QColor &foreground)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, foreground);
    w->setPalette(p);
    // Without autoFillBackground a label or plain widget does not draw its Window colour, and the
    // parent's background would show through.
    w->setAutoFillBackground(true);
}

// The foreground is the declared default, black.
void paintSilver(QWidget *w) { paint(w, silver); }

// The widget's own font, made bold and grown by delta points: a 9-point font with delta 2 becomes
// 11-point bold, and delta 0 keeps the size.
static QFont boldFont(QWidget *w, int delta = 0)
{
    QFont f = w->font();
    f.setBold(true);
    if (delta)
        f.setPointSize(f.pointSize() + delta);
    return f;
}

QString spokenCaption(const QString &caption)
{
    // Example: " &Latitud:: " is trimmed to "&Latitud::", loses the mnemonic ampersand to
    // "Latitud::", and then every trailing colon, leaving "Latitud".
    QString out = caption.trimmed();
    out.remove(QLatin1Char('&'));
    while (out.endsWith(QLatin1Char(':')))
        out.chop(1);
    // Trimmed again because a space before the colons, as in "Grados :", is left at the end once
    // they are gone.
    return out.trimmed();
}

void tieCaption(QLabel *caption, QWidget *field, const QString &spoken)
{
    caption->setBuddy(field);
    // An empty spoken name falls back to the caption's own text, stripped by spokenCaption.
    field->setAccessibleName(spoken.isEmpty() ? spokenCaption(caption->text()) : spoken);
}

QLineEdit *box(const QString &name, int width, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    // A positive width is the minimum and four times it the maximum (the default 64 gives 64 to
    // 256); zero or less leaves the minimum alone and the width unbounded.
    if (width > 0)
        e->setMinimumWidth(width);
    e->setMaximumWidth(width > 0 ? width * 4 : QWIDGETSIZE_MAX);
    return e;
}

QLabel *cell(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    // The dynamic property tells value cells apart from the captions and titles, which are QLabels
    // too.
    l->setProperty(valueCellProperty, true);
    // Plain text, so a value containing "<" or "&" is shown literally and never read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(boldFont(l));
    l->setMinimumWidth(44);
    l->setMinimumHeight(22);
    paint(l, lime);
    return l;
}

QLabel *rowTitle(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(boldFont(l));
    l->setMinimumHeight(22);
    // Small side margins keep the text off the edges of the maroon background.
    l->setContentsMargins(4, 0, 4, 0);
    paint(l, maroon, lightGreen);
    return l;
}

QLabel *caption(const QString &text, bool bold, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    if (bold)
        l->setFont(boldFont(l));
    return l;
}

QLabel *heading(const QString &text, int pointSize, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(pointSize);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    // Only the text colour changes and the background is not filled, so the heading sits on its
    // parent's colour.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, olive);
    l->setPalette(p);
    return l;
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Enter on a focused button presses it, as Space does. The screens are plain windows with
    // no default button, so this never presses a button that has no focus.
    b->setAutoDefault(true);
    return b;
}

void readOnlyLook(QLineEdit *e)
{
    // A light grey field with black text in every state, so that a display-only box reads
    // clearly and does not look like one to type into.
    QPalette p = e->palette();
    // All three colour groups are set so that a disabled box, such as the annual box of addBoxRow,
    // keeps black text on grey instead of Qt's greyed-out disabled text.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, QColor(0xE4, 0xE4, 0xE4));
        p.setColor(g, QPalette::Text, Qt::black);
    }
    e->setPalette(p);
    e->setFrame(true);
}

namespace {

// A clickable label as a screen reader meets it: a button, named by its text, that can be
// pressed.
class ClickLabelAccessible : public QAccessibleWidget
{
public:
    // Exposed with the Button role, so assistive tools present the label as something to press.
    explicit ClickLabelAccessible(ClickLabel *label) : QAccessibleWidget(label, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QString text(QAccessible::Text t) const override
    {
        // With no accessible name set, the label's visible text becomes its name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        // Press comes first, so it is the default action, followed by the base class's actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        // The press action emits the same clicked signal as a mouse click, so the same handlers
        // run.
        if (action == pressAction())
            emit static_cast<ClickLabel *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *clickLabelAccessible(const QString &className, QObject *object)
{
    // Qt offers every object to this factory; any other class, a null object or a non-widget gets
    // nullptr, leaving it to Qt's own interfaces.
    if (className == QLatin1String(ClickLabel::staticMetaObject.className()) && object && object->isWidgetType())
        return new ClickLabelAccessible(static_cast<ClickLabel *>(object));
    return nullptr;
}

} // namespace

ClickLabel::ClickLabel(const QString &name, const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // A function-local static is initialised once, so the factory is installed on the first
    // ClickLabel however many are created later.
    static const bool registered = [] {
        QAccessible::installFactory(clickLabelAccessible);
        return true;
    }();
    Q_UNUSED(registered);
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab like a button, and opened with Enter or Space.
    setFocusPolicy(Qt::StrongFocus);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // The base handler runs first; clicked is emitted only for a left button released inside the
    // label, so pressing and dragging off cancels the click, as on a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Auto-repeats are ignored, so holding a key down clicks once; the event is accepted in
        // every case, so Enter is not passed on to the parent.
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept();
        return;
    default:
        // Any other key gets the label's usual handling.
        QLabel::keyPressEvent(event);
    }
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The frame is drawn only while the label has the focus; the focus handlers below repaint when
    // that changes.
    if (!hasFocus())
        return;
    // The focus mark: a dotted frame around the text, in the label's own colour, drawn in the
    // label's margins so that it never crosses the letters.
    QPainter p(this);
    p.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    const QRect text = contentsRect();
    const QFontMetrics fm(font());
    // The frame's width is the text's width, capped at the contents width. Example: contents 120
    // wide with an 80-wide centred text put the frame 20 pixels in; the adjustment below makes it
    // 86 wide, 3 pixels wider on each side.
    const int w = std::min(text.width(), fm.horizontalAdvance(this->text()));
    QRect frame(text.left(), text.top(), w, text.height());
    if (alignment() & Qt::AlignHCenter)
        frame.moveLeft(text.left() + (text.width() - w) / 2);
    // Intersecting with the rect shrunk by one pixel keeps the right and bottom lines of the pen
    // inside the widget.
    frame = frame.adjusted(-3, -2, 3, 1).intersected(rect().adjusted(0, 0, -1, -1));
    p.drawRect(frame);
}

void ClickLabel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    // Repaints so that the focus frame appears.
    update();
}

void ClickLabel::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    // Repaints so that the focus frame disappears.
    update();
}

ChangeCombo::ChangeCombo(const QString &name, const QString &prompt, QWidget *parent) : QComboBox(parent)
{
    setObjectName(name);
    setEditable(true);
    // NoInsert keeps typed text from being added to the items when Enter is pressed.
    setInsertPolicy(QComboBox::NoInsert);
    // Wide enough for the whole prompt.
    setMinimumWidth(std::max(260, fontMetrics().horizontalAdvance(prompt) + 48));
    lineEdit()->setPlaceholderText(prompt);
    setToolTip(prompt);
    // editTextChanged fires for typing and for picking a different item; the flag lets the
    // activation that follows such a pick skip a second changed.
    connect(this, &QComboBox::editTextChanged, this, [this] {
        m_textChanged = true;
        emit changed();
    });
    // Picking the item already shown does not change the text, but it is still a choice.
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_textChanged)
            emit changed();
        m_textChanged = false;
    });
}

void ChangeCombo::showPopup()
{
    // Cleared on opening so that earlier typing does not suppress changed when the user then picks
    // the item already shown.
    m_textChanged = false;
    QComboBox::showPopup();
}

void ChangeCombo::replaceItems(const QStringList &items)
{
    // The blocker stops editTextChanged and activated during the rebuild, so changed is not
    // emitted and the flag is not touched.
    const QSignalBlocker blocker(this);
    // Saved because clear() empties the edit text; after the rebuild no item is selected, even if
    // the text matches one, and the text is put back.
    const QString text = currentText();
    clear();
    addItems(items);
    setCurrentIndex(-1);
    setEditText(text);
}

void ChangeCombo::clearAll()
{
    const QSignalBlocker blocker(this);
    clear();
    // The blocker also covers this, so emptying the text is not a change either.
    setEditText(QString());
}

MonthTable::MonthTable(const QString &panelName, const QStringList &headings, const QString &annualHeading,
                       int titleWidth, QWidget *parent)
    : QWidget(parent), m_grid(new QGridLayout(this)), m_columns(headings.size()), m_annual(!annualHeading.isEmpty())
{
    m_headings = headings;
    m_annualHeading = annualHeading;
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(3);
    m_grid->setVerticalSpacing(3);
    m_grid->setColumnMinimumWidth(0, titleWidth);
    // Title column 0 keeps titleWidth and no stretch; data columns 1..N, plus the annual one,
    // share spare width equally: 12 headings with an annual heading stretch columns 1 to 13.
    for (int c = 1; c <= m_columns + (m_annual ? 1 : 0); ++c)
        m_grid->setColumnStretch(c, 1);
    addHeaderBar(panelName, headings, annualHeading);
}

void MonthTable::addHeaderBar(const QString &panelName, const QStringList &headings, const QString &annualHeading)
{
    // The bar spans every data column, and the heading labels are placed in the same cells; being
    // created later, they sit on top of it and show the green through their unfilled backgrounds.
    auto *bar = new QWidget(this);
    bar->setObjectName(panelName);
    paint(bar, green, Qt::white);
    bar->setMinimumHeight(24);
    // The span comes from the constructor's column count and annual flag, also for a later bar.
    m_grid->addWidget(bar, m_row, 1, 1, m_columns + (m_annual ? 1 : 0));
    QStringList all = headings;
    if (m_annual)
        all << annualHeading;
    for (int c = 0; c < all.size(); ++c) {
        auto *l = new QLabel(all.at(c), this);
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        m_grid->addWidget(l, m_row, c + 1);
    }
    // The next row goes below the bar.
    ++m_row;
}

QString MonthTable::spokenName(const QString &title, int c) const
{
    QString column;
    // The annual column. Example: "Temperatura media:" under an annual heading "Año" is spoken
    // "Temperatura media, total anual"; any other annual heading is spoken in lower case.
    if (c < 0) {
        // "Año" heads a column of totals; "Anual" one of annual figures, totals or means.
        column = m_annualHeading == QStringLiteral("Año") ? QStringLiteral("total anual") : m_annualHeading.toLower();
    } else {
        // A spoken heading set for this column wins; value() gives an empty heading past the end
        // of the list.
        const QString heading = c < m_spoken.size() ? m_spoken.at(c) : m_headings.value(c);
        // A heading found in monthsJanDec is spoken as the name at the same index of
        // monthNamesJanDec; any other heading is spoken as it is.
        const int month = int(monthsJanDec.indexOf(heading));
        column = month >= 0 ? monthNamesJanDec.at(month) : heading;
    }
    return spokenCaption(title) + QStringLiteral(", ") + column;
}

QLabel *MonthTable::titleLabel(const QString &text, Title style)
{
    // Result rows get the maroon row title and input rows the bold caption; the label is kept for
    // lastTitle().
    QLabel *l = style == Title::Result ? rowTitle(text, this) : caption(text, true, this);
    m_lastTitle = l;
    return l;
}

QList<QLineEdit *> MonthTable::addBoxRow(const QString &title, const QString &prefix, int count,
                                         const QString &annualName, bool annualIsCell)
{
    m_grid->addWidget(titleLabel(title, Title::Input), m_row, 0);
    QList<QLineEdit *> boxes;
    // One Row list is shared by every box of this row and filled as the boxes are made, so it
    // holds all of them once the loop ends.
    auto row = std::make_shared<MonthBox::Row>();
    for (int k = 1; k <= count; ++k) {
        auto *e = new MonthBox(prefix + QString::number(k), this);
        e->setAccessibleName(spokenName(title, k - 1));
        e->setMinimumWidth(44);
        e->setRow(row);
        // Box k goes to grid column k, since column 0 holds the title; its spoken name uses the
        // 0-based column k - 1.
        m_grid->addWidget(e, m_row, k);
        boxes << e;
        row->append(e);
    }
    if (!annualName.isEmpty()) {
        if (annualIsCell) {
            QLabel *c = cell(annualName, this);
            c->setAccessibleName(spokenName(title, -1));
            // The annual control always takes the column after the last heading.
            m_grid->addWidget(c, m_row, m_columns + 1);
        } else {
            QLineEdit *e = box(annualName, 44, this);
            e->setAccessibleName(spokenName(title, -1));
            // Lifts the 4x cap that box() set, so the annual box fills its stretching column.
            e->setMaximumWidth(QWIDGETSIZE_MAX);
            // Disabled so it cannot be typed into; readOnlyLook keeps its text readable.
            e->setEnabled(false);
            readOnlyLook(e);
            m_grid->addWidget(e, m_row, m_columns + 1);
            // The annual figure belongs to the months it was made from: once the user changes
            // one, it is emptied rather than shown beside values it does not sum.
            for (MonthBox *b : std::as_const(*row)) {
                connect(b, &QLineEdit::textEdited, e, &QLineEdit::clear);
                connect(b, &MonthBox::spread, e, &QLineEdit::clear);
            }
        }
    }
    ++m_row;
    return boxes;
}

QList<QLabel *> MonthTable::addCellRow(const QString &title, const QString &prefix, int count,
                                       const QString &annualName, const QList<int> &columns, Title style)
{
    m_grid->addWidget(titleLabel(title, style), m_row, 0);
    QList<QLabel *> cells;
    for (int k = 1; k <= count; ++k) {
        QLabel *c = cell(prefix + QString::number(k), this);
        // With columns given, cell k goes under heading columns[k-1]: columns {0, 2} with count 2
        // puts the cells at grid columns 1 and 3. The list then needs at least count entries.
        const int column = columns.isEmpty() ? k : columns.at(k - 1) + 1;
        c->setAccessibleName(spokenName(title, column - 1));
        m_grid->addWidget(c, m_row, column);
        cells << c;
    }
    if (!annualName.isEmpty()) {
        QLabel *c = cell(annualName, this);
        c->setAccessibleName(spokenName(title, -1));
        m_grid->addWidget(c, m_row, m_columns + 1);
    }
    ++m_row;
    return cells;
}

QLabel *addCaptionedCell(QGridLayout *grid, int row, int column, const QString &caption, const QString &name,
                         QWidget *parent, int cellWidth, int captionWidth)
{
    QLabel *title = rowTitle(caption, parent);
    if (captionWidth > 0)
        title->setMinimumWidth(captionWidth);
    grid->addWidget(title, row, column);
    QLabel *value = cell(name, parent);
    // No caption is tied as buddy here, so the cell's spoken name comes directly from the caption.
    value->setAccessibleName(spokenCaption(caption));
    if (cellWidth > 0)
        value->setMinimumWidth(cellWidth);
    grid->addWidget(value, row, column + 1);
    return value;
}

void addLocationBoxes(QHBoxLayout *row, const QString &stationCaption, QWidget *parent)
{
    // Compact enough for a 1024 pixel wide window with the captions on one line: the station
    // box takes what is left, the latitude boxes hold a few characters.
    auto fixed = [&](const char *text, const char *name, int width) {
        QLabel *c = caption(QString::fromUtf8(text), false, parent);
        row->addWidget(c);
        // The maximum equals the width, so these boxes never grow; "Minutos:" is spoken "Latitud,
        // minutos".
        QLineEdit *e = box(QString::fromLatin1(name), width, parent);
        e->setMaximumWidth(width);
        tieCaption(c, e, QStringLiteral("Latitud, ") + spokenCaption(c->text()).toLower());
        row->addWidget(e);
    };
    QLabel *station = caption(stationCaption, true, parent);
    row->addWidget(station);
    QLineEdit *stationBox = box(QStringLiteral("EEstacion"), 110, parent);
    tieCaption(station, stationBox);
    // Stretch 3 gives the station box the spare width of the row, between 110 and the 440 set by
    // box().
    row->addWidget(stationBox, 3);
    row->addSpacing(8);
    row->addWidget(caption(QStringLiteral("Latitud:"), true, parent));
    fixed("Grados:", "EGrados", 52);
    fixed("Minutos:", "EMinutos", 52);
    fixed("Hemisferio:", "EHemisferio", 36);
}

QGridLayout *placeGrid(QWidget *parent, bool readOnly)
{
    // The layout has no parent; the caller installs it, while its boxes and captions are children
    // of parent.
    auto *grid = new QGridLayout();
    grid->setHorizontalSpacing(8);
    QString group; // the bold caption of the line, for the boxes' spoken names
    auto label = [&](const char *text, bool bold, int row, int column) {
        QLabel *c = caption(QString::fromUtf8(text), bold, parent);
        grid->addWidget(c, row, column);
        // label() runs as an argument before add's body, so a bold caption has already set the
        // group when its own box is named.
        if (bold)
            group = spokenCaption(c->text());
        return c;
    };
    auto add = [&](QLabel *c, const QString &name, int width, int row, int column, int span = 1) {
        QLineEdit *e = box(name, width, parent);
        if (readOnly) {
            // Display-only boxes stay selectable for copying.
            e->setReadOnly(true);
            readOnlyLook(e);
            // Clicked into to copy a value, but not a stop of the Tab key.
            e->setFocusPolicy(Qt::ClickFocus);
        }
        const QString own = spokenCaption(c->text());
        // Example: "Localidad:" alone is spoken "Localidad"; "Grados:" is "Latitud, grados" in the
        // latitude row and "Longitud, grados" in the longitude row.
        tieCaption(c, e, own == group ? own : group + QStringLiteral(", ") + own.toLower());
        grid->addWidget(e, row, column, 1, span);
    };
    // The station box spans columns 1 to 6, the full width of the latitude row below.
    add(label("Localidad:", true, 0, 0), QStringLiteral("EEstacion"), 240, 0, 1, 6);
    label("Latitud:", true, 1, 0);
    add(label("Grados:", false, 1, 1), QStringLiteral("EGrados"), 50, 1, 2);
    add(label("Minutos:", false, 1, 3), QStringLiteral("EMinutos"), 50, 1, 4);
    add(label("Hemisferio:", false, 1, 5), QStringLiteral("EHemisferio"), 40, 1, 6);
    label("Longitud:", true, 2, 0);
    add(label("Grados:", false, 2, 1), QStringLiteral("EGradosL"), 50, 2, 2);
    add(label("Minutos:", false, 2, 3), QStringLiteral("EMinutosL"), 50, 2, 4);
    add(label("Altitud:", true, 3, 0), QStringLiteral("EAltitud"), 70, 3, 1, 2);
    // Column 7 takes the spare width, so the boxes stay packed at the left.
    grid->setColumnStretch(7, 1);
    return grid;
}

} // namespace verdeval::kit
