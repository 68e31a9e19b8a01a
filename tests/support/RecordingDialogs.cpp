// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingDialogs.h"

#include "platform/Screen.h"

namespace verdeval::test {

QStringList RecordingDialogs::Log::texts() const
{
    QStringList out;
    // Gives one entry per shown dialog, in the order shown; previews and modal screens add an
    // empty text.
    for (const ShownDialog &d : shown)
        out << d.text;
    return out;
}

QString RecordingDialogs::messageBox(QWidget *, Icon icon, const QString &caption, const QString &text,
                                     const QStringList &buttons, const QString &informative)
{
    // Only the Error icon is kept, as errorIcon; any other icon leaves no trace in the log.
    ShownDialog d{ShownDialog::Kind::MessageBox, caption, text, buttons, icon == Icon::Error, informative};
    m_log->shown << d;
    // Queued answers are used oldest first. With none left, the first button is returned, or an
    // empty string when no buttons were given.
    if (!m_log->answers.isEmpty())
        return m_log->answers.takeFirst();
    return buttons.value(0);
}

void RecordingDialogs::preview(QWidget *, Printable &report)
{
    // The preview is logged before onPreview runs, so the callback already finds it in the log.
    m_log->shown << ShownDialog{ShownDialog::Kind::Preview, report.documentTitle(), QString(), {}, false, {}};
    if (m_log->onPreview)
        m_log->onPreview(report);
}

void RecordingDialogs::showModal(QWidget *, Screen &screen)
{
    m_log->shown << ShownDialog{ShownDialog::Kind::Modal, screen.objectName(), QString(), {}, false, {}};
    // present() runs before onModal, so the callback works on the screen as it was presented.
    screen.present();
    if (m_log->onModal)
        m_log->onModal(screen);
}

QString RecordingDialogs::saveFileName(QWidget *, const QString &caption, const QString &suggested,
                                      const QString &filters)
{
    // The filters are split on ";;" and kept in buttons; an empty filter string gives one empty
    // entry.
    m_log->shown << ShownDialog{ShownDialog::Kind::SaveFile, caption, suggested, filters.split(QStringLiteral(";;")), false, {}};
    return m_log->fileNames.isEmpty() ? QString() : m_log->fileNames.takeFirst();
}

} // namespace verdeval::test
