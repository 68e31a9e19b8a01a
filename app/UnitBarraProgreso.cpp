// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UnitBarraProgreso.h"

#include "platform/Widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace verdeval {

TForm9::TForm9(ScreenHost &host) : Screen(host, "TForm9", QStringLiteral("Espere ..."))
{
}

void TForm9::build()
{
    // With the customise hint and only the title hint, the window shows a title bar without close
    // or system buttons; it closes when the load ends.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(800, 551);

    auto *label = new QLabel(QStringLiteral("Espere ..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    QFont f = label->font();
    f.setPointSize(36);
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kit::maroon);
    label->setPalette(p);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    // The 0 to 100 range matches the steps of 10 that StepIt makes.
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setMinimumHeight(24);

    body()->addStretch(1);
    body()->addWidget(label);
    body()->addStretch(1);
    body()->addWidget(m_bar);
}

void TForm9::StepIt()
{
    ensureBuilt();
    // Clamped to the maximum: with the 0 to 100 range the eleventh step and later leave the bar at
    // 100. User input is held back while events are processed, so no click reaches a screen in the
    // middle of a load.
    m_bar->setValue(std::min(m_bar->maximum(), m_bar->value() + 10));
    // The load runs on this thread: give the window a chance to show the new position.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace verdeval
