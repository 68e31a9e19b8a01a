// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/calc/ReportHeading.h"
#include "platform/Dialogs.h"
#include "platform/Screen.h"

#include <QDate>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QPainter;
class QPrinter;
class QVBoxLayout;

namespace verdeval {

class Chart;
namespace kit {
class MonthTable;
}

// A one-page printed report, portrait, margins 10 mm at top and bottom and 2 mm at left and
// right, on the printer's paper. The page is a widget laid out at 96 points per inch, as wide
// as the printable area that A4 and US Letter have in common and as tall as the sheet's own,
// so that it fits both and its foot sits at the foot of either; the same paint routine draws
// it on the preview, the printer and a PDF file, text and charts as vectors.
//
// Under its title every report names its place, where the place came from and the module's
// own parameters as the calculation used them; the date of printing stands at the foot.
//
// Value labels keep the captions the module sets and charts keep their points until the next
// print of the module overwrites them.
class ReportLayout : public Screen, public Printable
{
    Q_OBJECT

public:
    ReportLayout(ScreenHost &host, const char *className, const QString &documentTitle);

    QString documentTitle() const override { return m_documentTitle; }
    // Prints on the printer's paper, portrait, with the report's margins.
    void printOn(QPrinter *printer) override;
    // Lays the page out for the paper of `layout` and paints it into the painter's device,
    // whose origin is the top left corner of the printable area, at `resolution` dots per inch.
    void paintPage(QPainter &painter, const QPageLayout &layout, int resolution);
    // Writes the page on a sheet of the given paper to a PDF file without any dialog; returns
    // false when the file cannot be written.
    bool renderToPdf(const QString &path, const QPageSize &paper = QPageSize(QPageSize::Letter));

    // Opens the print preview; returns when it closes. Closing re-activates `from`.
    void Preview(Screen *from);

    QWidget *page() { ensureBuilt(); return m_page; }
    QVBoxLayout *pageLayout() { ensureBuilt(); return m_pageLayout; }
    Chart *chart(const QString &name) const;

    // The page's size on a sheet of the given paper, in the page widget's units (96 per inch).
    static QSizeF contentSize(const QPageSize &paper);
    // Lays the page out as it prints on that paper; true when everything on it fits inside
    // the margins.
    bool fitsPage(const QPageSize &paper);
    // The same on A4 and on US Letter.
    bool fitsPage();

    // The line under the title: the place as the module's screen holds it and the module's
    // own parameters, their values in the order the report declared them (empty for one the
    // calculation has not used).
    void setPlace(const LugarInforme &lugar, const QStringList &parametros = {});
    // Where the date printed at the foot comes from (today's date unless a test fixes it).
    void setClock(std::function<QDate()> today) { m_today = std::move(today); }

    // Sets the value labels prefix1..N to the texts, in order.
    void setRow(const QString &prefix, const QStringList &texts);

protected:
    // Lays the page out; the layout's own rows, cells and charts go on page().
    void build() final;
    virtual void buildReport() = 0;

    // The heading block: two emblems at the top corners, two institution lines and the credit
    // line between them.
    void addHeadingBlock();
    // A report title in large type (QRTitulo), and under it the line that names the place
    // (QRLugar).
    void addTitle(const QString &text, const QString &name = QStringLiteral("QRTitulo"));
    // One of the module's own parameters, named on the place line after the source, in the
    // order declared: "Capacidad de campo", "mm".
    void declareParameter(const QString &titulo, const QString &unidad);
    // A chart of the given height in page units; 0 lets it take the rest of the page.
    Chart *addChart(const QString &name, int height = 330);
    // A table of columns under a green header bar (e.g. "Meses" with the month captions),
    // placed on the page; its rows are added with addCellRow (value labels named prefix1..N
    // under chosen columns, with a maroon caption). Cells are sized to fit the page.
    kit::MonthTable *addMonthTable(const QString &panelName, const QStringList &headings,
                                   const QString &annualHeading = QString(), int titleWidth = 130);
    // A static line of text (a subtitle, a note, a unit).
    QLabel *addText(const QString &text, const QString &name = QString(), int pointSize = 9, bool bold = false,
                    Qt::Alignment alignment = Qt::AlignLeft);

private:
    // Sizes the page for the paper, writes the place line and the date, fits the tables'
    // cells to the page width and lays everything out.
    void preparePage(const QPageSize &paper);
    // The foot of the page: a rule and the date of printing (QRPie), below everything else.
    void addFoot();

    QString m_documentTitle;
    QWidget *m_page = nullptr;
    QVBoxLayout *m_pageLayout = nullptr;
    QLabel *m_placeLine = nullptr;
    QLabel *m_foot = nullptr;
    bool m_stretchAdded = false;
    LugarInforme m_lugar;
    QStringList m_valores;
    QList<ParametroInforme> m_parametros;
    std::function<QDate()> m_today = &QDate::currentDate;
};

} // namespace verdeval
