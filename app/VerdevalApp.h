// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Dialogs.h"
#include "platform/ScreenHost.h"

#include <QIcon>
#include <QObject>
#include <memory>
#include <vector>

namespace verdeval {

class Screen;

// The application object: it creates the screens at start-up, in their fixed order, owns them
// and the dialog seam, and lets every screen reach every other by its class. Creating a screen
// is its only registration. Several can exist side by side (each test builds a fresh one);
// nothing of it is global.
class VerdevalApp : public QObject, public ScreenHost
{
    Q_OBJECT

public:
    // Uses the given dialog backend (real dialogs when none is given).
    explicit VerdevalApp(std::unique_ptr<DialogBackend> backend = nullptr);
    ~VerdevalApp() override;

    Dialogs &dialogs() override { return m_dialogs; }
    void showIndex() override;
    void endProgram() override;
    Screen *screenOfType(const QMetaObject &type) const override;

    // Shows the splash screen, maximised.
    void start();
    // Ends the program: hides every screen and signals terminated().
    void terminate();
    bool isTerminated() const { return m_terminated; }

    const std::vector<Screen *> &screens() const { return m_order; }
    // The screen whose class name is given as text; nullptr when there is none.
    Screen *screen(const QString &className) const;
    // The one screen of class T; a class never created stops the program with its name.
    using ScreenHost::screen;

    // The program's icon: "verdeval" from the desktop's icon theme, else the one bundled with
    // the program.
    static QIcon programIcon();

signals:
    void terminated();

protected:
    // F1 on any screen shows "Acerca de Verdeval".
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <class T>
    void create();

    Dialogs m_dialogs;
    std::vector<std::unique_ptr<Screen>> m_owned;
    std::vector<Screen *> m_order;
    bool m_terminated = false;
};

} // namespace verdeval
