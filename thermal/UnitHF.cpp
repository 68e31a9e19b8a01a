// SPDX-License-Identifier: GPL-3.0-or-later
#include "thermal/UnitHF.h"

#include "location/PlaceBoxes.h"
#include "platform/Widgets.h"
#include "thermal/UnitReporteHFrio.h"
#include "thermal/calc/HorasFrio.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdeval {

// Only the screen's name and title are given here; the widgets are created in build().
TFHF::TFHF(ScreenHost &host) : ModuleScreen(host, "TFHF", QStringLiteral("Cálculo de Horas de frío"))
{
}

void TFHF::build()
{
    addTopRow(QStringLiteral("Localidad:"));
    body()->addSpacing(6);

    // Input table with one row of twelve monthly boxes and an annual box.
    auto *inputs = new kit::MonthTable(QStringLiteral("Panel1"), kit::monthsJanDec, QStringLiteral("Anual"), 230, this);
    inputs->addBoxRow(QStringLiteral("Temperatura Mínima Media:"), QStringLiteral("ETmi"), 12, QStringLiteral("ETmiT"), true);
    body()->addWidget(inputs);
    body()->addSpacing(14);

    body()->addWidget(kit::heading(QStringLiteral("Horas de Frío"), 15, this));
    auto *method = kit::caption(QStringLiteral("Metodología Damario - Pascale - Bustos (1998)."), true, this);
    method->setAlignment(Qt::AlignCenter);
    body()->addWidget(method);
    body()->addSpacing(8);

    // The three figures, one per line, each caption beside its value.
    auto *figures = new QGridLayout();
    figures->setHorizontalSpacing(6);
    figures->setVerticalSpacing(6);
    int r = 0;
    // One line per entry of HorasFrio::cifras, with captions in column 1; stretching columns 0 and
    // 3 keeps the block centred.
    for (const HorasFrio::Cifra &c : HorasFrio::cifras)
        kit::addCaptionedCell(figures, r++, 1, c.titulo, c.celda, this, 110);
    figures->setColumnStretch(0, 1);
    figures->setColumnStretch(3, 1);
    body()->addLayout(figures);
    body()->addSpacing(14);

    auto *imprimir = kit::button(QStringLiteral("BImprimir"), QStringLiteral("Imprimir Informe"), this);
    body()->addWidget(imprimir, 0, Qt::AlignHCenter);
    body()->addStretch(1);

    // BCalcular is looked up by name, so it must exist by the time this line runs; it is not
    // created in this function.
    onClick(control(QStringLiteral("BCalcular")), &TFHF::BCalcularClick);
    onClick(imprimir, &TFHF::BImprimirClick);
}

void TFHF::receive(const TDatosLocalidad &place)
{
    // Fills the place boxes first, then keeps the place for the report heading.
    setTexts(HorasFrio::cajasDeLugar(place));
    m_lugar.recibir(place);
}

void TFHF::BCalcularClick()
{
    // Reads the current boxes, stores the results in m_valores and writes them to the output
    // cells.
    HorasFrio::calcular(HorasFrio::entradaDeCajas(boxTexts()), m_valores, output());
}

void TFHF::BImprimirClick()
{
    // The report is filled before the preview so that it shows the current screen.
    llenarInforme();
    peer<TForm8>().Preview(this);
}

void TFHF::llenarInforme()
{
    // Inputs come from the boxes as they are now, while m_valores holds the results of the last
    // calculation, so edits made since then appear with the older results.
    peer<TForm8>().fill(HorasFrio::entradaDeCajas(boxTexts()), m_valores, placeBoxes::informe(*this, m_lugar));
}

const Campos &TFHF::campos() const { return HorasFrio::campos(); }

} // namespace verdeval
