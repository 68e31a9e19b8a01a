// SPDX-License-Identifier: GPL-3.0-or-later
#include "evapotranspiration/UnitInformacionNecesaria.h"

#include "evapotranspiration/UnitEpotencial.h"
#include "evapotranspiration/UnitIngresoInformacion.h"
#include "evapotranspiration/calc/Evapotranspiracion.h"
#include "platform/Widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdeval {

TFEtpInformacion::TFEtpInformacion(ScreenHost &host)
    : Screen(host, "TFEtpInformacion", QStringLiteral("Información necesaria para los cálculos"))
{
}

void TFEtpInformacion::build()
{
    // Together with maximised() returning false, the window has no frame and stays at 792 by 543
    // pixels from the screen's top-left corner.
    setWindowFlag(Qt::FramelessWindowHint);
    setGeometry(0, 0, 792, 543);

    auto *heading = kit::heading(QStringLiteral("Información necesaria para los cálculos"), 18, this);
    // The heading's text is set to black here, whatever colour kit::heading gives it.
    QPalette p = heading->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    heading->setPalette(p);
    body()->addWidget(heading);
    body()->addSpacing(8);

    // Bordered strips, one header and a row per datum, each spanning the datum's column and a
    // column per method. A star says that the method needs the datum: the same gate the
    // calculation opens before it reaches the method.
    using namespace Evapotranspiracion;
    // One column for the datum captions and one per method: with the four methods of Metodo, five
    // columns.
    const int columnas = 1 + cantidadMetodos;
    auto *table = new QGridLayout();
    table->setHorizontalSpacing(0);
    table->setVerticalSpacing(2);
    // The caption column gets five parts of the width and each method two, so with four methods it
    // takes 5/13 of the row.
    table->setColumnStretch(0, 5);
    for (int c = 1; c < columnas; ++c)
        table->setColumnStretch(c, 2);
    // The framed strip spans the whole row and the labels go into the same cells over it, so one
    // border surrounds each row. texts must hold one entry per column, or texts.at fails.
    auto addStrip = [this, table, columnas](int row, const QStringList &texts, bool header) {
        auto *strip = new QFrame(this);
        strip->setFrameStyle(QFrame::Box | QFrame::Plain);
        strip->setMinimumHeight(30);
        kit::paintSilver(strip);
        table->addWidget(strip, row, 0, 1, columnas);
        for (int c = 0; c < columnas; ++c) {
            const QString &t = texts.at(c);
            QLabel *l = kit::caption(t, header || c > 0, this);
            // Only the star cells of the datum rows are enlarged by four points; header and
            // caption cells keep the caption size.
            if (!header && c > 0) {
                QFont f = l->font();
                f.setPointSize(f.pointSize() + 4);
                l->setFont(f);
            }
            l->setAlignment(c == 0 ? Qt::AlignVCenter | Qt::AlignLeft : Qt::AlignCenter);
            // Only the caption column gets a 10-pixel left margin, which keeps its text off the
            // strip's border.
            l->setContentsMargins(c == 0 ? 10 : 0, 0, 0, 0);
            table->addWidget(l, row, c);
        }
    };
    QStringList header{QStringLiteral("Datos")};
    for (const Descripcion &m : metodos)
        header << QString::fromUtf8(m.nombre);
    addStrip(0, header, true);
    // Datum d goes in row 1 + d, under the header in row 0: Latitud in row 1 and Albedo, the
    // eleventh datum, in row 11.
    for (int d = 0; d < cantidadDatos; ++d) {
        QStringList texts{QString::fromUtf8(rotulosDatos[d])};
        for (const Descripcion &m : metodos)
            texts << (incluye(m.necesita, Dato(d)) ? QStringLiteral("*") : QString());
        addStrip(1 + d, texts, false);
    }
    body()->addLayout(table);
    body()->addSpacing(12);

    auto *buttons = new QHBoxLayout();
    auto *back = kit::button(QStringLiteral("BVolverIndice"), QStringLiteral("Volver al Índice Evapotranspiración"), this);
    auto *entry = kit::button(QStringLiteral("BIngresoDatos"), QStringLiteral("Ir a Ingreso de Datos"), this);
    buttons->addStretch(1);
    buttons->addWidget(back);
    buttons->addSpacing(40);
    buttons->addWidget(entry);
    buttons->addStretch(1);
    body()->addLayout(buttons);
    body()->addStretch(1);

    onClick(back, &TFEtpInformacion::BVolverIndiceClick);
    onClick(entry, &TFEtpInformacion::BIngresoDatosClick);
}

void TFEtpInformacion::BVolverIndiceClick()
{
    // The next screen is presented before this one closes, in the same order as
    // BIngresoDatosClick.
    peer<TFEPotencial>().present();
    closeScreen();
}

void TFEtpInformacion::BIngresoDatosClick()
{
    peer<TFIngresoInformacion>().present();
    closeScreen();
}

} // namespace verdeval
