// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClimateDbFixture.h"
#include "QtWarnings.h"
#include "ScreenChecks.h"
#include "PdfText.h"
#include "TestApp.h"
#include "app/Unit1.h"
#include "location/DriveMap.h"
#include "output/Chart.h"
#include "output/ReportLayout.h"
#include "platform/Widgets.h"
#include "radiation/UnitIngresoInformacionRadiacion.h"
#include "radiation/UnitReporteHelofania.h"
#include "radiation/UnitReporteRadiacion.h"

#include <QLabel>
#include <QPrinter>
#include <QVBoxLayout>
#include <QTemporaryDir>
#include <QtTest>

using namespace verdeval;

namespace {

// A small report of the usual shape: heading block, title, a month table with one row and an
// annual cell, and a chart.
class SampleReport : public ReportLayout
{
public:
    // The third argument is the report's caption, which the printer tests read back as the
    // printer's document name and as the preview's caption. A chartHeight larger than the default
    // makes the page too tall; pagesFitA4AndLetter passes 1200 for that.
    SampleReport(VerdevalApp &app, int chartHeight = 400)
        : ReportLayout(app, "TFormMuestra", QStringLiteral("Informe de prueba")), m_chartHeight(chartHeight)
    {
    }

protected:
    // Widgets are added in page order from top to bottom. The tests reach them by the names given
    // here: "EPP" cells 1 to 12, the annual cell "EPPT" and the chart "QRChart1".
    void buildReport() override
    {
        const int chartHeight = m_chartHeight;
        addHeadingBlock();
        addTitle(QStringLiteral("Resultados de prueba"));
        // The columns run from January to December, and the annual column is captioned "Año".
        // pdfCarriesTheCaptions expects this header as the PDF line "Ene … Dic Año".
        kit::MonthTable *table = addMonthTable(QStringLiteral("Meses"), kit::monthsJanDec, QStringLiteral("Año"));
        // The row has twelve month cells named from "EPP" and one annual cell "EPPT". Tests set
        // them either by index, as setText("EPP", k, …), or by full name, as "EPP1".
        table->addCellRow(QStringLiteral("Precipitación"), QStringLiteral("EPP"), 12, QStringLiteral("EPPT"));
        // The height is counted in the same units as pageLayout()->minimumSize(), which fitsPage
        // measures against the page's content size.
        Chart *c = addChart(QStringLiteral("QRChart1"), chartHeight);
        c->setBottomAxisMonthSlots();
        // The series is named "Series1" so that pdfCarriesTheCaptions can look it up and add its
        // twelve points.
        c->addBars(QStringLiteral("Series1"), QStringLiteral("Precipitación"), Qt::green, 15)->setMarksVisible(false);
    }

private:
    // This value is kept only to be passed to addChart when the report builds.
    int m_chartHeight;
};

// This is the size text pdfPageSize gives for US Letter, which is the paper renderToPdf uses when
// no page size is passed.
const QString kLetter = QStringLiteral("612 x 792 pts (letter)");

// The widgets of the page that nothing else is drawn inside (cells, captions, charts, rules),
// two of which overlap, as "name/name". The green header bars are the ground their column
// captions stand on.
QStringList overlaps(QWidget *page)
{
    // Leaves are the visible widgets that have no child widgets. The "bar" kind is left out
    // because the column captions sit on top of those bars by design and would always count as an
    // overlap.
    QList<QWidget *> leaves;
    for (QWidget *w : page->findChildren<QWidget *>())
        if (w->isVisibleTo(page) && w->findChildren<QWidget *>().isEmpty() && test::controlKind(w) != "bar")
            leaves << w;
    QStringList out;
    // Each pair is tested once, since j starts after i, so n leaves cost n·(n−1)/2 comparisons.
    for (int i = 0; i < leaves.size(); ++i)
        for (int j = i + 1; j < leaves.size(); ++j) {
            // Mapping to page coordinates lets widgets that sit inside different containers be
            // compared in one frame.
            const QRect a(leaves[i]->mapTo(page, QPoint(0, 0)), leaves[i]->size());
            const QRect b(leaves[j]->mapTo(page, QPoint(0, 0)), leaves[j]->size());
            if (a.intersects(b) && !leaves[i]->isAncestorOf(leaves[j]) && !leaves[j]->isAncestorOf(leaves[i]))
                out << leaves[i]->objectName() + QLatin1Char('/') + leaves[j]->objectName();
        }
    return out;
}

} // namespace

class TestReportLayout : public QObject
{
    Q_OBJECT

private slots:
    void init() { verdeval::test::failOnQtWarnings(); }
    void initTestCase();
    void pdfCarriesTheCaptions_data();
    void pdfCarriesTheCaptions();
    void printerPathPrintsTheSamePage_data();
    void printerPathPrintsTheSamePage();
    void printerThatCannotPrintSaysSo();
    void pagesFitA4AndLetter();
    void everyReportOnA4AndLetter_data();
    void everyReportOnA4AndLetter();
    void secondPreviewWhileOpenDoesNothing();

private:
    // One temporary folder serves all tests for their PDF files and is removed when the test
    // object is destroyed.
    QTemporaryDir m_dir;
};

void TestReportLayout::initTestCase()
{
    // It runs once before any test, because every test here reads its results back through the PDF
    // helpers.
    VERDEVAL_REQUIRE_PDF_TOOLS();
}

void TestReportLayout::pdfCarriesTheCaptions_data()
{
    // Each values string holds thirteen space-separated fields: twelve months, then the year.
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("row");
    QTest::newRow("twelve months and the year")
        << "140.9 95.3 132.3 65.3 62.8 32.9 38 43.7 66.1 113.3 105.3 103 998.9"
        << "Precipitación 140.9 95.3 132.3 65.3 62.8 32.9 38 43.7 66.1 113.3 105.3 103 998.9";
    // A caption whose screen counterpart is empty prints empty.
    QTest::newRow("an empty month") << "1 2 3 4 5  7 8 9 10 11 12 72" << "Precipitación 1 2 3 4 5 7 8 9 10 11 12 72";
}

void TestReportLayout::pdfCarriesTheCaptions()
{
    QFETCH(QString, values);
    QFETCH(QString, row);
    test::TestApp app;
    SampleReport report(*app);
    // Splitting on a single space keeps empty fields: "5  7" gives "5", "", "7", so v still has 13
    // entries and v.at(5) is empty.
    const QStringList v = values.split(QLatin1Char(' '));
    for (int k = 1; k <= 12; ++k)
        report.setText(QStringLiteral("EPP"), k, v.at(k - 1));
    report.setText(QStringLiteral("EPPT"), v.at(12));
    Chart *chart = report.chart(QStringLiteral("QRChart1"));
    QVERIFY(chart);
    chart->titleAdd(QStringLiteral("Azul"));
    for (int k = 0; k < 12; ++k)
        chart->series(QStringLiteral("Series1"))->Add(k, kit::monthsJulJun.at(k));

    const QString path = m_dir.filePath(QStringLiteral("muestra.pdf"));
    // No page size is given, so the PDF comes out on Letter, as kLetter states.
    QVERIFY(report.renderToPdf(path));
    QCOMPARE(test::pdfPageSize(path), kLetter);
    QCOMPARE(test::pdfLine(path, QStringLiteral("Precipitación ")), row);
    const QStringList lines = test::pdfLines(path);
    QVERIFY(lines.contains(QStringLiteral("Resultados de prueba")));
    QVERIFY(lines.contains(QStringLiteral("Ene Feb Mar Abr May Jun Jul Ago Sep Oct Nov Dic Año")));
    QVERIFY2(lines.contains(QStringLiteral("Azul")), qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(lines.contains(QStringLiteral("Jul Ago Sep Oct Nov Dic Ene Feb Mar Abr May Jun")));
    // Emblems, cells and chart are vectors: no picture anywhere on the page.
    QCOMPARE(test::pdfImageCount(path), 0);
}

void TestReportLayout::printerPathPrintsTheSamePage_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("size");
    QTest::newRow("A4") << int(QPageSize::A4) << "595 x 842 pts (A4)";
    QTest::newRow("Letter") << int(QPageSize::Letter) << "612 x 792 pts (letter)";
}

// The page goes to the printer on the printer's paper, as text and lines.
void TestReportLayout::printerPathPrintsTheSamePage()
{
    QFETCH(int, paper);
    QFETCH(QString, size);
    test::TestApp app;
    SampleReport report(*app);
    report.setText(QStringLiteral("EPP1"), QStringLiteral("140.9"));
    const QString path = m_dir.filePath(QStringLiteral("impresora.pdf"));
    // Writing PDF to a file lets the "printed" page be read back like any other PDF.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The paper id travels through the data column as an int and is cast back to PageSizeId here.
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
    report.printOn(&printer);
    QCOMPARE(test::pdfPageSize(path), size);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(test::pdfLine(path, QStringLiteral("Precipitación")), "Precipitación 140.9");
    // printOn gives the printer the report's caption as its document name.
    QCOMPARE(printer.docName(), "Informe de prueba");
    // Widgets painted straight onto a printer become one picture of the page; the report's
    // page reaches the printer as text and lines.
    QCOMPARE(test::pdfImageCount(path), 0);
}

// A printer that cannot start (here a PDF file in a folder that does not exist) is reported,
// not taken for a printed page.
void TestReportLayout::printerThatCannotPrintSaysSo()
{
    test::TestApp app;
    SampleReport report(*app);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("no-such-folder/informe.pdf")));
    // The painter cannot open a file in a missing folder, so Qt warns. Because init turns warnings
    // into failures, that warning has to be declared in advance.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin")));
    report.printOn(&printer);
    // The only dialog shown is the error message, so no preview or success step happens.
    QCOMPARE(app.dialogs->shown.size(), 1);
    QCOMPARE(app.dialogs->last().caption, QString("Verdeval"));
    QVERIFY2(app.dialogs->last().text.startsWith("No se pudo imprimir el informe \"Informe de prueba\""),
             qPrintable(app.dialogs->last().text));
}

void TestReportLayout::pagesFitA4AndLetter()
{
    test::TestApp app;
    SampleReport sample(*app);
    QVERIFY(sample.fitsPage());
    // A 1200-unit chart alone pushes the page past its content height.
    SampleReport tooTall(*app, 1200);
    QVERIFY(!tooTall.fitsPage());
    // Every report of the program, also when a long name typed by the user wraps its place
    // line.
    const LugarInforme largo{"Estación Experimental Agropecuaria Santiago del Estero Aero, campo anexo norte", "27", "46", "S", "64", "18",
                             "199", "Datos propios"};
    int reports = 0;
    // Only screens that are ReportLayouts are checked, and the count at the end makes sure none
    // went missing.
    for (Screen *s : app->screens())
        if (auto *report = qobject_cast<ReportLayout *>(s)) {
            report->setPlace(largo, {"10", "23"});
            QVERIFY2(report->fitsPage(), qPrintable(report->objectName()));
            const QLabel *line = report->label("QRLugar");
            // A label taller than 1.5 text lines has wrapped to at least two lines, so the fit
            // check above covered the wrapped case.
            QVERIFY(line->height() > 1.5 * line->fontMetrics().height());
            ++reports;
        }
    // Seven is also the number of rows in everyReportOnA4AndLetter_data.
    QCOMPARE(reports, 7);
}

void TestReportLayout::everyReportOnA4AndLetter_data()
{
    // From the index, with a database locality that has all eight series: the module's
    // label, its screen, then its steps in order: "box=text", a button to click, or "@screen"
    // to go on on another screen. `parameters` closes the place line.
    QTest::addColumn<QString>("label");
    // In the evapotranspiración row, EAA=10 and EA=23 are typed, the calculation and chart are
    // run, then the test moves to TGraficoETP and clicks Button1. Its parameters line repeats the
    // typed 10 m and 23 %.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("parameters");
    QTest::newRow("radiación") << "Label1" << "TFIngresoInformacionRadiacion" << QStringList{"BCalcular", "BImprimir"}
                               << "";
    QTest::newRow("heliofanía") << "Label6" << "TFHeFo" << QStringList{"EHE=12", "BCalcular", "BImprimirInforme"}
                                << " · Umbral: 12 h";
    QTest::newRow("evapotranspiración")
        << "Label2" << "TFIngresoInformacion"
        << QStringList{"EAA=10", "EA=23", "BCalcular", "BMostrarG", "@TGraficoETP", "Button1"}
        << " · Altura del anemómetro: 10 m · Albedo: 23 %";
    QTest::newRow("balance") << "Label3" << "TFBHC" << QStringList{"BCalcular", "BImprimir"}
                             << " · Capacidad de campo: 200 mm";
    QTest::newRow("horas de frío") << "Label4" << "TFHF" << QStringList{"BCalcular", "BImprimir"} << "";
    QTest::newRow("suma de temperatura") << "Label5" << "TFST" << QStringList{"BCalcular", "BImprimir"}
                                         << " · Temperatura base: 7 °C";
    QTest::newRow("climatograma") << "Label16" << "TFClimatograma" << QStringList{"BImprimir"} << "";
}

// Each report as a module prints it, on A4 and on Letter: everything inside the margins,
// nothing drawn over anything else, the title, the place line and the date whole on the page.
void TestReportLayout::everyReportOnA4AndLetter()
{
    QFETCH(QString, label);
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);
    QFETCH(QString, parameters);
    QTemporaryDir drive;
    {
        // The fixture lives only in this block, so it is gone before the app is created. The
        // database sits under the folder that the DriveMap below makes the app see, as the "C"
        // typed into ComboBox3 and "Base de datos C" in the place line suggest.
        test::ClimateDbFixture db(test::ClimateDbFixture::pathOnDrive(drive.path() + "/mnt/c"));
        db.addRealStations();
    }
    test::TestApp app;
    TFIndice &index = app->FIndice();
    index.setDriveMap(DriveMap::mountFolders(drive.path(), drive.path() + "/home"));
    index.present();
    QVERIFY(test::type(index, "ComboBox3", "C"));
    QVERIFY(test::type(index, "CBProv", "Buenos Aires"));
    QVERIFY(test::type(index, "cbloc", "Bahía Blanca"));
    QVERIFY(test::click(index, label));

    const QString place =
        "Localidad: Bahía Blanca · Lat. 38°44' S · Long. 62°10' · Alt. 83 m · Fuente: Base de datos C" + parameters;
    int printed = 0;
    // The checks run inside the preview callback because the modules' print buttons lead to a
    // preview. The clock is fixed so that the last line is always "Impreso el 13/12/2026".
    app.dialogs->onPreview = [&](Printable &p) {
        auto &report = static_cast<ReportLayout &>(p);
        report.setClock([] { return QDate(2026, 12, 13); });
        const struct {
            QPageSize::PageSizeId paper;
            const char *size;
        } papers[] = {{QPageSize::A4, "595 x 842 pts (A4)"}, {QPageSize::Letter, "612 x 792 pts (letter)"}};
        for (const auto &paper : papers) {
            // On failure, the message shows the minimum page height the layout needs beside the
            // content height of that paper.
            QVERIFY2(report.fitsPage(QPageSize(paper.paper)),
                     qPrintable(QStringLiteral("%1 needs %2 of %3 units").arg(QPageSize::name(paper.paper))
                                    .arg(report.pageLayout()->minimumSize().height())
                                    .arg(ReportLayout::contentSize(QPageSize(paper.paper)).height())));
            QVERIFY2(overlaps(report.page()).isEmpty(), qPrintable(overlaps(report.page()).join(' ')));
            // The paper key goes into the file name, so A4 and Letter output of the same report do
            // not overwrite each other.
            const QString path = m_dir.filePath(report.objectName() + QPageSize::key(paper.paper) + ".pdf");
            QVERIFY(report.renderToPdf(path, QPageSize(paper.paper)));
            QCOMPARE(test::pdfPageSize(path), QString::fromLatin1(paper.size));
            const QStringList lines = test::pdfLines(path);
            QVERIFY2(lines.contains(place), qPrintable(lines.join('\n')));
            QCOMPARE(lines.constLast(), "Impreso el 13/12/2026");
        }
        ++printed;
    };
    Screen *current = app->screen(screen);
    QVERIFY(current);
    // '@' switches the screen that later steps act on. "box=text" splits at the first '=', so the
    // text itself may contain '='. Anything else is a button name to click.
    for (const QString &step : steps) {
        if (step.startsWith('@'))
            current = app->screen(step.mid(1));
        else if (step.contains('='))
            current->setText(step.section('=', 0, 0), step.section('=', 1));
        else
            QVERIFY(test::click(*current, step));
    }
    // Exactly one count shows that the preview was reached once and that its checks ran to the
    // end, since a failed QVERIFY inside the lambda returns before the increment.
    QCOMPARE(printed, 1);
    QVERIFY(app.dialogs->last().kind == test::ShownDialog::Kind::Preview);
}

void TestReportLayout::secondPreviewWhileOpenDoesNothing()
{
    test::TestApp app;
    SampleReport report(*app);
    Screen &from = app->FIngresoInformacionRadiacion();
    int nested = 0;
    // The callback opens a second preview of the same report while the first one is still showing.
    app.dialogs->onPreview = [&](Printable &) {
        ++nested;
        report.Preview(&from);
    };
    report.Preview(&from);
    // nested stays at 1 and only one dialog is recorded, so the inner Preview call opened nothing.
    QCOMPARE(nested, 1);
    QCOMPARE(app.dialogs->shown.size(), 1);
    QCOMPARE(app.dialogs->last().caption, "Informe de prueba");
    // Closed again: the next Preview opens.
    app.dialogs->onPreview = nullptr;
    report.Preview(&from);
    QCOMPARE(app.dialogs->shown.size(), 2);
}

QTEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
