// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Dialogs.h"

#include "platform/PageLayout.h"
#include "platform/Screen.h"
#include "platform/core/Messages.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

namespace verdeval {

// The backend is owned here and every method below calls through it without a check, so it must be
// set before any dialog is asked for.
Dialogs::Dialogs(std::unique_ptr<DialogBackend> backend) : m_backend(std::move(backend)) {}
Dialogs::~Dialogs() = default;

// Replacing the backend destroys the previous one at once.
void Dialogs::setBackend(std::unique_ptr<DialogBackend> backend) { m_backend = std::move(backend); }

void Dialogs::reactivate(Screen *from)
{
    // A null `from` does nothing; otherwise the screen's own reactivate decides whether its
    // OnActivate runs.
    if (from)
        from->reactivate();
}

void Dialogs::standardError(Screen *from, const QString &message, const QString &detail)
{
    // The pressed button is discarded, and `from` is not reactivated afterwards; `detail` becomes
    // the informative line under the text.
    m_backend->messageBox(from, DialogBackend::Icon::Error, msg::appTitle, msg::standardErrorText(message),
                          {QStringLiteral("OK")}, detail);
}

void Dialogs::atencion(Screen *from, const QString &text)
{
    m_backend->messageBox(from, DialogBackend::Icon::Information, msg::atencion, text, {QStringLiteral("OK")}, QString());
}

void Dialogs::hemisphereError(Screen *from, const QString &text)
{
    // The Yes or No answer is dropped; unlike the two plain boxes above, `from` is reactivated
    // once the box returns.
    m_backend->messageBox(from, DialogBackend::Icon::Error, msg::appTitle, text,
                          {QStringLiteral("Yes"), QStringLiteral("No")}, QString());
    reactivate(from);
}

void Dialogs::preview(Screen *from, Printable &report)
{
    // A second call made while the first preview's window is still running returns here at once,
    // without reactivating `from`.
    if (m_previewOpen)
        return;
    m_previewOpen = true;
    // The flag is cleared on both paths, so an exception from the backend or from the report's
    // printOn does not make every later preview a no-op. The exception is rethrown, and `from` is
    // then not reactivated.
    try {
        m_backend->preview(from, report);
    } catch (...) {
        m_previewOpen = false;
        throw;
    }
    m_previewOpen = false;
    reactivate(from);
}

void Dialogs::showModal(Screen *from, Screen &screen)
{
    // The backend blocks until the screen is hidden, so `from` is reactivated only after the modal
    // screen has gone.
    m_backend->showModal(from, screen);
    reactivate(from);
}

QString Dialogs::saveFileName(Screen *from, const QString &caption, const QString &suggested, const QString &filters)
{
    return m_backend->saveFileName(from, caption, suggested, filters);
}

void Dialogs::about(Screen *from, const QString &caption, const QString &text)
{
    m_backend->about(from, caption, text);
}

void WidgetDialogBackend::about(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    QPushButton *aboutQt = box.addButton(QStringLiteral("Acerca de Qt"), QMessageBox::ActionRole);
    box.addButton(QMessageBox::Ok);
    // "Acerca de Qt" shows Qt's box over this one, which stays open.
    for (;;) {
        box.exec();
        // Closing the box without a button gives a null clicked button, which also differs from
        // `aboutQt` and ends the loop. Only "Acerca de Qt" runs the same box again after Qt's box
        // closes.
        if (box.clickedButton() != aboutQt)
            return;
        QMessageBox::aboutQt(&box, QStringLiteral("Acerca de Qt"));
    }
}

QString WidgetDialogBackend::messageBox(QWidget *parent, Icon icon, const QString &caption, const QString &text,
                                        const QStringList &buttons, const QString &informative)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setInformativeText(informative);
    box.setIcon(icon == Icon::Error ? QMessageBox::Critical
                                    : icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information);
    // "OK", "Yes" and "No" become standard buttons, which carry the platform's own labels. Any
    // other text becomes an accept-role button showing that text, e.g. "Acerca de Qt".
    for (const QString &b : buttons) {
        if (b == QLatin1String("OK"))
            box.addButton(QMessageBox::Ok);
        else if (b == QLatin1String("Yes"))
            box.addButton(QMessageBox::Yes);
        else if (b == QLatin1String("No"))
            box.addButton(QMessageBox::No);
        else
            box.addButton(b, QMessageBox::AcceptRole);
    }
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // When the box closes with no button recorded, the answer is an empty text.
    if (!clicked)
        return QString();
    // Standard buttons map back to the same English words the caller passed, so callers compare
    // against "OK", "Yes" or "No" whatever label was shown. Other buttons return their own text.
    switch (box.standardButton(clicked)) {
    case QMessageBox::Ok: return QStringLiteral("OK");
    case QMessageBox::Yes: return QStringLiteral("Yes");
    case QMessageBox::No: return QStringLiteral("No");
    default: return clicked->text();
    }
}

void WidgetDialogBackend::preview(QWidget *parent, Printable &report)
{
    // The preview opens on the printer's default paper, portrait, with the report's margins.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.documentTitle());
    // Only the paper size is kept from the printer's default layout. Orientation and margins come
    // from reportPageLayout.
    printer.setPageLayout(reportPageLayout(printer.pageLayout().pageSize()));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(report.documentTitle());
    // `report` is captured by reference, which holds because the dialog lives only within this
    // call. Each page the preview or printer asks for is drawn by the same printOn.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&report](QPrinter *p) { report.printOn(p); });
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

// The parent is unused: the screen is its own top-level window, made application-modal only while
// this call waits.
void WidgetDialogBackend::showModal(QWidget *, Screen &screen)
{
    screen.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&screen, &Screen::hidden, &loop, &QEventLoop::quit);
    screen.present();
    // If present() left the screen not visible, the hidden signal never comes, so the loop is not
    // entered rather than waiting forever.
    if (screen.isVisible())
        loop.exec();
    // Modality goes back to none, so a later ordinary present() of the same screen does not block
    // the other windows.
    screen.setWindowModality(Qt::NonModal);
}

QString WidgetDialogBackend::saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                          const QString &filters)
{
    QFileDialog dialog(parent, caption, suggested, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Cancelling, or accepting with nothing selected, gives the empty text the callers test for.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString path = dialog.selectedFiles().constFirst();
    // A suffix is added only when the typed name has none. "informe" under "Documento PDF (*.pdf)"
    // becomes "informe.pdf", while "informe.png" is kept as typed. A filter without a "*.x"
    // pattern adds nothing, and "(*.jpg *.jpeg)" adds the first, ".jpg".
    if (QFileInfo(path).suffix().isEmpty()) {
        // "Documento PDF (*.pdf)" gives ".pdf".
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(dialog.selectedNameFilter());
        if (m.hasMatch())
            path += QLatin1Char('.') + m.captured(1);
    }
    return path;
}

} // namespace verdeval
