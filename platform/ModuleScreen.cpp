// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ModuleScreen.h"

#include "platform/Widgets.h"
#include "platform/core/Latitude.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdeval {

// Nothing is laid out here; the widgets are made later, when Screen first builds the screen.
ModuleScreen::ModuleScreen(ScreenHost &host, const char *className, const QString &title)
    : Screen(host, className, title)
{
}

QHBoxLayout *ModuleScreen::addTopRow(const QString &stationCaption, bool calcular, const QString &headingText)
{
    // The object names ("Label1", "BVolverAlIndice", "BCalcular", "BCerrar") are what control()
    // looks these widgets up by.
    auto *heading = kit::heading(headingText, 15, this);
    heading->setObjectName(QStringLiteral("Label1"));
    body()->addWidget(heading);

    auto *row = new QHBoxLayout();
    row->setSpacing(4);
    auto *back = kit::button(QStringLiteral("BVolverAlIndice"), QStringLiteral("&Volver al Índice"), this);
    row->addWidget(back);
    row->addSpacing(8);
    kit::addLocationBoxes(row, stationCaption, this);
    row->addSpacing(8);
    // `extra` is returned empty for the caller to fill, and its place in the row fixes where those
    // widgets appear.
    auto *extra = new QHBoxLayout();
    extra->setObjectName(QStringLiteral("extra"));
    row->addLayout(extra);
    if (calcular)
        row->addWidget(kit::button(QStringLiteral("BCalcular"), QStringLiteral("&Calcular"), this));
    auto *exit = kit::button(QStringLiteral("BCerrar"), QStringLiteral("Salir del Programa"), this);
    row->addWidget(exit);
    row->addStretch(1);
    body()->addLayout(row);

    onClick(back, &ModuleScreen::BVolverAlIndiceClick);
    onClick(exit, &ModuleScreen::BCerrarClick);
    return extra;
}

QAbstractButton *ModuleScreen::computeButton() const
{
    // The name lookup ignores case. A screen built without calcular gets null, and arrangeTabOrder
    // then connects no Enter key.
    return qobject_cast<QAbstractButton *>(control(QStringLiteral("BCalcular")));
}

void ModuleScreen::arrangeTabOrder()
{
    QAbstractButton *compute = computeButton();
    tabBoxesThenButtons(compute);
    // The tab order is set in every case; Enter is wired only when a compute button exists and the
    // screen wants it.
    if (!compute || !enterComputes())
        return;
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        // The text part of an editable list is not a box of its own.
        if (qobject_cast<QComboBox *>(e->parentWidget()))
            continue;
        connect(e, &QLineEdit::returnPressed, compute, [compute] {
            // Enter only clicks while the button is enabled, so a disabled button ignores Enter as
            // it ignores the mouse.
            if (compute->isEnabled())
                compute->click();
        });
    }
}

void ModuleScreen::BVolverAlIndiceClick()
{
    // The close runs first, so this screen's OnClose has finished before the index is shown.
    closeScreen();
    host().showIndex();
}

void ModuleScreen::BCerrarClick() { host().endProgram(); }

double ModuleScreen::signedLatitude(double &held, const QString &hemisphereMessage)
{
    // The core gets every box text and this screen's output, so a hemisphere error reaches the
    // dialog through ScreenOutput::hemisphere below.
    return verdeval::signedLatitude(boxTexts(), held, output(), hemisphereMessage);
}

// A cell name that matches no control only logs a warning through setText.
void ModuleScreen::ScreenOutput::cell(const QString &name, const QString &text) { m_screen.setText(name, text); }
void ModuleScreen::ScreenOutput::atencion(const QString &text) { m_screen.dialogs().atencion(&m_screen, text); }
void ModuleScreen::ScreenOutput::hemisphere(const QString &text) { m_screen.dialogs().hemisphereError(&m_screen, text); }

} // namespace verdeval
