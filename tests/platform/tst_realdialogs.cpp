// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "app/Unit1.h"
#include "app/VerdevalApp.h"
#include "location/UnitIngresoDatosGenericos.h"
#include "output/ReportLayout.h"
#include "platform/Dialogs.h"
#include "platform/Translation.h"
#include "radiation/UnitReporteRadiacion.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace verdeval;

// The real dialogs of the program: modal, with real buttons, returning when the user closes
// them. A timer plays the user.
class TestRealDialogs : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function, so the warning check covers each test.
    void init() { verdeval::test::failOnQtWarnings(); }
    void initTestCase();
    void messageBoxes_data();
    void messageBoxes();
    void aboutBoxLeadsToQtsOwn();
    void previewReturnsWhenClosed();
    void modalScreenReturnsWhenClosed();
    void saveFileDialog_data();
    void saveFileDialog();

private:
    // Runs `check` on the modal window once it is up, then closes it as a user would.
    static void whenModal(std::function<void(QWidget *)> check, std::function<void(QWidget *)> close)
    {
        // A timer of the application polls until the window is up, then goes away with it
        // (a self-rescheduling closure would keep itself alive).
        auto *poll = new QTimer(qApp);
        // Each tick checks every 10 ms for a modal window, until one is active.
        poll->setInterval(10);
        // The poll timer is the connection's context object, so the lambda, with its copies of
        // check and close, is destroyed together with the timer.
        QObject::connect(poll, &QTimer::timeout, poll, [poll, check, close] {
            // This stays null until the dialog's modal loop shows it. Each tick before that
            // returns and waits for the next one.
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            // Stopping first keeps this poll from acting a second time while check or close run
            // nested dialogs. deleteLater is used because the timer is still emitting its own
            // signal here.
            poll->stop();
            poll->deleteLater();
            check(w);
            close(w);
        });
        // whenModal returns at once. It must be armed before the call that opens the dialog,
        // because that call blocks, and the timer only fires inside its modal loop.
        poll->start();
    }
};

// The program speaks Spanish in Qt's own texts too: buttons, the preview, the print dialog.
void TestRealDialogs::initTestCase() { QVERIFY(installSpanishQtTexts(*qApp)); }

// kind picks the call: 0 standardError, 1 atencion, 2 hemisphereError. Buttons and icon are stored
// as ints for QFETCH. labels are the Spanish texts of the standard buttons with mnemonics removed,
// in Yes, No, Ok order.
void TestRealDialogs::messageBoxes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("labels");
    // standardError is handed the message without a final period, yet the box shows "…value.", so
    // the call adds it; this row's text column is only compared, never passed in.
    QTest::newRow("standard error") << 0 << "Verdeval" << "'x' is not a valid floating point value." << int(QMessageBox::Ok)
                                    << int(QMessageBox::Critical) << "Aceptar";
    QTest::newRow("atención") << 1 << "ATENCIÓN" << "Debe ingresar un umbral." << int(QMessageBox::Ok)
                              << int(QMessageBox::Information) << "Aceptar";
    QTest::newRow("hemisphere") << 2 << "Verdeval" << "En Hemisferio debe colocar N para el Norte o S para el Sur"
                                << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Critical) << "Sí No";
}

void TestRealDialogs::messageBoxes()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(QString, labels);
    // Every test builds its own VerdevalApp and presents the index screen to act as the dialog's
    // parent.
    VerdevalApp app;
    Screen &index = app.screen<TFIndice>();
    index.present();
    QString seenTitle, seenText;
    int seenButtons = 0, seenIcon = 0;
    QStringList seenLabels;
    // What the box shows is stored in locals and compared only after the modal call returns. The
    // close step clicks whichever button buttons() lists last, and no row depends on which one
    // that is.
    whenModal(
        [&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenButtons = int(box->standardButtons());
            seenIcon = int(box->icon());
            // The fixed Yes, No, Ok order makes the labels string the same whatever the button
            // layout.
            for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok})
                if (QAbstractButton *button = box->button(b))
                    seenLabels << button->text().remove('&');
        },
        [](QWidget *w) { static_cast<QMessageBox *>(w)->buttons().constLast()->click(); });
    if (kind == 0)
        app.dialogs().standardError(&index, "'x' is not a valid floating point value");
    else if (kind == 1)
        app.dialogs().atencion(&index, text);
    else
        app.dialogs().hemisphereError(&index, text);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, text);
    QCOMPARE(seenButtons, buttons);
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenLabels.join(' '), labels);
}

// "Acerca de Qt" shows Qt's own box over the program's, which is still there when it closes;
// OK closes the program's box.
void TestRealDialogs::aboutBoxLeadsToQtsOwn()
{
    VerdevalApp app;
    Screen &index = app.screen<TFIndice>();
    index.present();
    QStringList seen;
    // title records each modal window's title in the order the windows come up.
    auto title = [&seen](QWidget *w) { seen << w->windowTitle(); };
    auto clickButton = [](QWidget *w, const QString &label) {
        for (QAbstractButton *b : static_cast<QMessageBox *>(w)->buttons())
            if (b->text().remove('&') == label)
                b->click();
    };
    // Three polls are chained, each armed before the action that brings up the next window. The
    // first sees the program's box and clicks "Acerca de Qt". The second sees Qt's box, arms the
    // third and closes Qt's box. The third sees the program's box again and clicks "Aceptar".
    whenModal(title, [&](QWidget *w) {
        whenModal(title, [&](QWidget *qt) {
            whenModal(title, [&](QWidget *again) { clickButton(again, "Aceptar"); });
            static_cast<QMessageBox *>(qt)->buttons().constLast()->click();
        });
        clickButton(w, "Acerca de Qt");
    });
    // The nested lambdas capture seen, title and clickButton by reference; all three stay alive
    // because this call blocks until the last box is closed.
    app.dialogs().about(&index, "Acerca de Verdeval", "Verdeval");
    QCOMPARE(seen, QStringList({"Acerca de Verdeval", "Acerca de Qt", "Acerca de Verdeval"}));
}

void TestRealDialogs::previewReturnsWhenClosed()
{
    VerdevalApp app;
    Screen &index = app.screen<TFIndice>();
    index.present();
    // The TForm4 screen is handed to preview as the report to show.
    ReportLayout &report = app.screen<TForm4>();
    QString title;
    whenModal([&](QWidget *w) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(w);
        QVERIFY(preview);
        title = w->windowTitle();
        // The printer's default paper, portrait, with the report's margins.
        const QPageLayout page = preview->printer()->pageLayout();
        // The expected size comes from a fresh high-resolution QPrinter, so the check follows
        // whatever default paper the machine has.
        QCOMPARE(page.pageSize().id(), QPrinter(QPrinter::HighResolution).pageLayout().pageSize().id());
        QCOMPARE(page.orientation(), QPageLayout::Portrait);
        // QMarginsF runs left, top, right, bottom: 2 mm at the sides, 10 mm at top and bottom.
        QCOMPARE(page.margins(QPageLayout::Millimeter), QMarginsF(2, 10, 2, 10));
        QStringList actions;
        for (QAction *a : w->findChildren<QAction *>())
            actions << a->text();
        // The failure message lists every action text found, joined by "|", to show what the
        // toolbar held instead.
        QVERIFY2(actions.contains("Imprimir"), qPrintable(actions.join('|')));
        // A second preview while this one is open does nothing.
        app.dialogs().preview(&index, report);
    },
              [](QWidget *w) { w->close(); });
    // Blocks until the poll closes the preview; the nested preview call inside the check ran while
    // this one was open.
    app.dialogs().preview(&index, report);
    QCOMPARE(title, QString("Marcha anual de la Radiación"));
    QVERIFY(!app.dialogs().previewOpen());
}

void TestRealDialogs::modalScreenReturnsWhenClosed()
{
    VerdevalApp app;
    TFIndice &index = app.screen<TFIndice>();
    index.present();
    // The screen itself becomes the modal window; wasModal is true only if the active modal widget
    // is this very screen and it reports isModal at that moment.
    Screen &own = app.screen<TFIngresoDatosGenericos>();
    bool wasModal = false;
    whenModal([&](QWidget *w) { wasModal = w == &own && own.isModal(); }, [](QWidget *w) { w->close(); });
    app.dialogs().showModal(&index, own);
    QVERIFY(wasModal);
    // After showModal returns, the screen is neither visible nor modal.
    QVERIFY(!own.isVisible());
    QVERIFY(!own.isModal());
    // Closed by its window button: nothing was written.
    QVERIFY(index.DatosLocalidad().EEstacion.isEmpty());
}

void TestRealDialogs::saveFileDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("chosen");
    // With the PDF filter chosen and no suffix typed, the returned name gets ".pdf".
    QTest::newRow("PDF chosen, no suffix typed") << "marcha" << "Documento PDF (*.pdf)" << "marcha.pdf";
    // A typed suffix is kept even though the PDF filter is chosen.
    QTest::newRow("suffix typed") << "marcha.png" << "Documento PDF (*.pdf)" << "marcha.png";
    // An empty typed name makes the close step reject the dialog, and saveFileName then returns an
    // empty string.
    QTest::newRow("cancelled") << "" << "" << "";
}

void TestRealDialogs::saveFileDialog()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, chosen);
    // A fresh temporary directory, removed at the end of the test, keeps the suggested and
    // returned paths apart from any real files.
    QTemporaryDir dir;
    VerdevalApp app;
    Screen &index = app.screen<TFIndice>();
    index.present();
    QString title, suggested;
    bool saving = false;
    whenModal(
        [&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            saving = dialog->acceptMode() == QFileDialog::AcceptSave;
            // value(0) gives an empty string if the dialog has no file selected.
            suggested = dialog->selectedFiles().value(0);
        },
        [&](QWidget *w) {
            auto *dialog = static_cast<QFileDialog *>(w);
            if (typed.isEmpty()) {
                dialog->reject();
                return;
            }
            // The user picks the filter, then types the name over the suggested one.
            dialog->selectNameFilter(filter);
            // QVERIFY fails if the dialog has no child line edit with this object name.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(typed);
            // The dialog is accepted through its accept slot, as the Save button would, and only
            // after the filter and name are set.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    const QString path = app.dialogs().saveFileName(&index, QStringLiteral("Guardar imagen"), dir.filePath("Azul.png"),
                                                    QStringLiteral("Imagen PNG (*.png);;Documento PDF (*.pdf)"));
    QCOMPARE(title, QString("Guardar imagen"));
    QVERIFY(saving);
    QCOMPARE(suggested, dir.filePath("Azul.png"));
    // A chosen name is expected inside the temporary directory, next to the suggested "Azul.png".
    QCOMPARE(path, chosen.isEmpty() ? QString() : dir.filePath(chosen));
}

QTEST_MAIN(TestRealDialogs)
#include "tst_realdialogs.moc"
