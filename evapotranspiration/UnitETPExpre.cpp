// SPDX-License-Identifier: GPL-3.0-or-later
#include "evapotranspiration/UnitETPExpre.h"

#include "evapotranspiration/UnitEpotencial.h"
#include "evapotranspiration/UnitIngresoInformacion.h"
#include "evapotranspiration/calc/Evapotranspiracion.h"
#include "platform/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdeval {

namespace {

// A maroon header bar with white bold text.
QLabel *bar(const QString &text, QWidget *parent)
{
    // The caption is bold, at least 26 pixels tall, padded 6 pixels on each side, and painted with
    // a maroon background and white text.
    QLabel *l = kit::caption(text, true, parent);
    l->setMinimumHeight(26);
    l->setContentsMargins(6, 0, 6, 0);
    kit::paint(l, kit::maroon, Qt::white);
    return l;
}

// Formulas and symbols are rich text: Greek letters, raised and lowered letters.
QLabel *richText(const QString &html, bool bold, int pointDelta, QWidget *parent)
{
    // The text is shown as rich text so that tags such as <sub> in formulas and symbols render
    // instead of showing literally.
    auto *l = new QLabel(html, parent);
    l->setTextFormat(Qt::RichText);
    QFont f = l->font();
    f.setBold(bold);
    // The size is relative to the label's current font, so pointDelta 2 makes it two points larger
    // than the default.
    f.setPointSize(f.pointSize() + pointDelta);
    l->setFont(f);
    // Word wrap lets a long formula break inside its grid column instead of widening the window.
    l->setWordWrap(true);
    return l;
}

// Each entry pairs a symbol, which may hold rich-text markup, with its plain-text meaning. The
// order here is the reading order down the two columns.
const struct {
    const char *symbol;
    const char *meaning;
} kGlossary[] = {
    {"tm", "Temperatura media mensual (°C)"},
    {"tmax", "Temperatura máxima media (°C)"},
    {"tmin", "Temperatura mínima media (°C)"},
    {"I", "Índice calórico anual"},
    {"a", "Coeficiente que depende de \"I\""},
    {"fi", "Factor de corrección mensual"},
    {"Rgi", "Radiación global estimada (cal × cm-2 × día-1)"},
    {"ci", "Factor de corrección para zonas áridas"},
    {"Ra", "Radiación astronómica (mm/día)"},
    {"Δ", "Pendiente de la curva de tensión de vapor kPa/°C"},
    {"γ*", "Constante psicrométrica modificada en kPa/°C"},
    {"λ<sub>v</sub>", "Calor de vaporización MJ/kg"},
    {"Rn", "Radiación neta en MJ/m2× día-1"},
    {"G", "Flujo de calor en el suelo MJ/m2× día-1"},
    {"U<sub>2</sub>", "Velocidad del viento a 2 mts en m/s"},
    {"es-ea", "Déficit de presión de vapor en kPa"},
};

} // namespace

TFEtpExp::TFEtpExp(ScreenHost &host)
    : Screen(host, "TFEtpExp", QStringLiteral("Evapotranspiración potencial. Expresiones de cálculo"))
{
}

void TFEtpExp::build()
{
    auto *top = new QHBoxLayout();
    // The object names "BVolverIndice" and "BCerrar" are kept for these buttons. Only the captions
    // describe where they go.
    auto *back = kit::button(QStringLiteral("BVolverIndice"), QStringLiteral("Volver al Índice Evapotranspiración"), this);
    auto *entry = kit::button(QStringLiteral("BCerrar"), QStringLiteral("Ir a Ingreso de Datos"), this);
    top->addWidget(back, 0, Qt::AlignTop);
    top->addStretch(1);
    top->addWidget(entry, 0, Qt::AlignTop);
    body()->addLayout(top);

    auto *heading = kit::heading(QStringLiteral("Evapotranspiración potencial  Expresiones de cálculo"), 18, this);
    heading->setToolTip(QStringLiteral("Estima la Evapotranspiración potencial (ET) por distintos métodos"));
    body()->addWidget(heading);
    body()->addSpacing(8);

    // Method names at the left, their formulas at the right.
    auto *formulas = new QGridLayout();
    formulas->setHorizontalSpacing(4);
    formulas->setVerticalSpacing(8);
    // Row 0 holds the two header bars, so the methods start at row 1.
    formulas->addWidget(bar(QStringLiteral("Metodologías"), this), 0, 0);
    formulas->addWidget(bar(QStringLiteral("Fórmulas"), this), 0, 1);
    // The stretch factors give the formulas five times the method names' share of spare width.
    formulas->setColumnStretch(0, 1);
    formulas->setColumnStretch(1, 5);
    int row = 1;
    // There is one row per method, in the order of Evapotranspiracion::metodos. A new method there
    // adds a row here without further change.
    for (const Evapotranspiracion::Descripcion &f : Evapotranspiracion::metodos) {
        QLabel *method = richText(QString::fromUtf8(f.nombre), true, 2, this);
        method->setContentsMargins(6, 0, 0, 0);
        formulas->addWidget(method, row, 0);
        formulas->addWidget(richText(QString::fromUtf8(f.formula), false, 2, this), row, 1);
        ++row;
    }
    body()->addLayout(formulas);
    body()->addSpacing(12);

    // The glossary in two column pairs: symbol in bold, then its meaning.
    body()->addWidget(bar(QStringLiteral(" Donde:"), this));
    auto *glossary = new QGridLayout();
    glossary->setHorizontalSpacing(12);
    glossary->setVerticalSpacing(4);
    // The count is rounded up so that an odd count puts the extra entry in the first column. With
    // sixteen entries, perColumn is 8: k = 0 to 7 fill columns 0 and 1, and k = 8 to 15 fill
    // columns 2 and 3.
    const int perColumn = int(std::size(kGlossary) + 1) / 2;
    int k = 0;
    for (const auto &g : kGlossary) {
        const int r = k % perColumn;
        // For example, k = 9 gives r = 1 and c = 2, so the symbol goes in column 2 and its meaning
        // in column 3.
        const int c = (k / perColumn) * 2;
        QLabel *symbol = richText(QString::fromUtf8(g.symbol), true, 1, this);
        // Symbols must not wrap, because they are short and a break would split markup such as
        // λ<sub>v</sub>.
        symbol->setWordWrap(false);
        symbol->setContentsMargins(6, 0, 0, 0);
        glossary->addWidget(symbol, r, c);
        glossary->addWidget(kit::caption(QString::fromUtf8(g.meaning), false, this), r, c + 1);
        ++k;
    }
    // Only the meaning columns stretch, so the symbol columns stay at their natural width.
    glossary->setColumnStretch(1, 1);
    glossary->setColumnStretch(3, 1);
    body()->addLayout(glossary);
    // The stretch keeps the content at the top when the window is taller than needed.
    body()->addStretch(1);

    onClick(back, &TFEtpExp::BVolverIndiceClick);
    onClick(entry, &TFEtpExp::BCerrarClick);
}

void TFEtpExp::BVolverIndiceClick()
{
    // The target screen is presented before this one closes.
    peer<TFEPotencial>().present();
    closeScreen();
}

void TFEtpExp::BCerrarClick()
{
    peer<TFIngresoInformacion>().present();
    closeScreen();
}

} // namespace verdeval
