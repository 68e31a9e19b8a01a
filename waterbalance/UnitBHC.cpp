// SPDX-License-Identifier: GPL-3.0-or-later
#include "waterbalance/UnitBHC.h"

#include "location/PlaceBoxes.h"
#include "output/Chart.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"
#include "waterbalance/GraficosBalance.h"
#include "waterbalance/UnitFBHCGraf.h"
#include "waterbalance/UnitReporteBHC.h"
#include "waterbalance/calc/BalanceHidrico.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdeval {

namespace {

// The caption's own font when it has the Greek capital delta, else the first font of the
// system that has Greek letters in the same size and weight.
QFont deltaFont(const QFont &captionFont)
{
    const QChar delta(0x0394);
    // The delta is checked in the caption's own font first, so a caption that can already draw it
    // keeps its font unchanged.
    if (QFontMetrics(captionFont).inFont(delta))
        return captionFont;
    // Each Greek-capable family is tried on a copy of the caption font, so size and weight stay
    // the same; the first family whose metrics contain the delta wins.
    const QStringList greek = QFontDatabase::families(QFontDatabase::Greek);
    for (const QString &family : greek) {
        QFont f = captionFont;
        f.setFamily(family);
        if (QFontMetrics(f).inFont(delta))
            return f;
    }
    // No listed family has the glyph, so the caption's font is kept.
    return captionFont;
}

} // namespace

void overlayDelta(QLabel *caption)
{
    // The delta label is a child of the caption and sits in a layout on the caption with the
    // caption's own margins. The stretch after it pins it to the left edge, where the caption's
    // leading blanks begin. The copied palette gives it the caption's colour.
    auto *delta = new QLabel(QStringLiteral("Δ"), caption);
    delta->setFont(deltaFont(caption->font()));
    delta->setPalette(caption->palette());
    auto *layout = new QHBoxLayout(caption);
    layout->setContentsMargins(caption->contentsMargins());
    layout->addWidget(delta);
    layout->addStretch(1);
}

TFBHC::TFBHC(ScreenHost &host)
    : ModuleScreen(host, "TFBHC", QStringLiteral("Ingreso de información para el cálculo del Balance hidrológico climático"))
{
}

void TFBHC::build()
{
    addTopRow(QStringLiteral("Localidad:"));
    body()->addSpacing(4);

    // The soil's holding capacity: any value may be typed; the list offers 50 to 300 mm.
    auto *capacity = new QHBoxLayout();
    auto *ecc = new QComboBox(this);
    ecc->setObjectName(QStringLiteral("ECC"));
    ecc->setEditable(true);
    // Typed capacities are not added to the list. The list holds 25 entries from 50 to 290 in
    // steps of 10, then "300" and an empty entry.
    ecc->setInsertPolicy(QComboBox::NoInsert);
    for (int mm = 50; mm <= 290; mm += 10)
        ecc->addItem(QString::number(mm) + QLatin1Char(' '));
    ecc->addItems({QStringLiteral("300"), QString()});
    // No list entry is selected; the box opens showing the typed text 200.
    ecc->setCurrentIndex(-1);
    ecc->setEditText(QStringLiteral("200"));
    ecc->setMinimumWidth(90);
    QLabel *capacityCaption = kit::caption(QStringLiteral("Capacidad de Campo:"), true, this);
    kit::tieCaption(capacityCaption, ecc);
    capacity->addWidget(capacityCaption);
    capacity->addWidget(ecc);
    capacity->addStretch(1);
    body()->addLayout(capacity);
    body()->addSpacing(4);

    // Inputs and results share their column widths, so that the months line up.
    const int titleWidth = 250;
    // Both tables take Jan–Dec plus an "Anual" column. The same title width of 250 keeps their
    // month columns aligned.
    auto *inputs = new kit::MonthTable(QStringLiteral("Panel1"), kit::monthsJanDec, QStringLiteral("Anual"), titleWidth, this);
    inputs->addBoxRow(QStringLiteral("Precipitación:"), QStringLiteral("EPP"), 12, QStringLiteral("EPPT"));
    inputs->addBoxRow(QStringLiteral("Temperatura:"), QStringLiteral("ET"), 12, QStringLiteral("ETT"));
    body()->addWidget(inputs);
    body()->addSpacing(10);

    body()->addWidget(kit::heading(QStringLiteral("Resultados del Balance Hidrológico Climático"), 15, this));
    auto *results = new kit::MonthTable(QStringLiteral("Panel2"), kit::monthsJanDec, QStringLiteral("Anual"), titleWidth, this);
    // The delta is drawn over the blanks that open its caption.
    for (const BalanceHidrico::Fila &f : BalanceHidrico::filas) {
        // Three leading blanks leave room for the Δ that overlayDelta lays over the caption.
        const QString caption = f.delta ? QStringLiteral("   ") + f.titulo : f.titulo;
        // Each row's annual cell is its prefix plus 'T', in the same pattern as EPP and EPPT
        // above.
        results->addCellRow(caption, f.prefijo, 12, f.prefijo + QLatin1Char('T'));
        if (f.delta)
            overlayDelta(results->lastTitle());
    }
    body()->addWidget(results);
    body()->addSpacing(10);

    auto *buttons = new QHBoxLayout();
    auto *graficos = kit::button(QStringLiteral("BGraficos"), QStringLiteral("Ver Gráficos"), this);
    auto *imprimir = kit::button(QStringLiteral("BImprimir"), QStringLiteral("Imprimir Informe"), this);
    buttons->addStretch(1);
    buttons->addWidget(graficos);
    buttons->addSpacing(40);
    buttons->addWidget(imprimir);
    buttons->addStretch(1);
    body()->addLayout(buttons);
    body()->addStretch(1);

    // Tab order: the place, the capacity, the months row by row, then the buttons as they
    // read, top row first.
    QList<QWidget *> order;
    // The list chains 5 place and capacity controls, 24 month boxes and 5 buttons. The loop then
    // links each pair of neighbours, making 33 setTabOrder calls.
    for (const char *name : {"EEstacion", "EGrados", "EMinutos", "EHemisferio", "ECC"})
        order << control(QString::fromLatin1(name));
    for (const char *prefix : {"EPP", "ET"})
        for (int m = 1; m <= 12; ++m)
            order << control(QString::fromLatin1(prefix), m);
    for (const char *name : {"BVolverAlIndice", "BCalcular", "BCerrar", "BGraficos", "BImprimir"})
        order << control(QString::fromLatin1(name));
    for (int k = 1; k < order.size(); ++k)
        setTabOrder(order.at(k - 1), order.at(k));

    // BCalcular is not created in this method; it is found by name, like the controls of the top
    // row.
    onClick(control(QStringLiteral("BCalcular")), &TFBHC::BCalcularClick);
    onClick(graficos, &TFBHC::BGraficosClick);
    onClick(imprimir, &TFBHC::BImprimirClick);
}

void TFBHC::receive(const TDatosLocalidad &place)
{
    // The boxes are filled from the place, and the place is also kept for the report's heading.
    setTexts(BalanceHidrico::cajasDeLugar(place));
    m_lugar.recibir(place);
}

void TFBHC::BCalcularClick()
{
    m_completo = false;
    BalanceHidrico::calcular(BalanceHidrico::entradaDeCajas(boxTexts()), m_valores, output());
    m_completo = true;
}

void TFBHC::BGraficosClick()
{
    // The charts are filled before the chart screen is presented, so it opens already drawn.
    TFBHCGraf &graficos = peer<TFBHCGraf>();
    llenarGraficos(graficos.Chart1(), graficos.Chart2(), QStringLiteral("Variación del agua del suelo"));
    graficos.present();
    // Looking at the charts is not leaving the module: the way back finds the results.
    m_aGraficos = true;
    closeScreen();
    m_aGraficos = false;
}

void TFBHC::BImprimirClick()
{
    TForm5 &reporte = peer<TForm5>();
    // The report takes the station text from EEstacion and the place kept by receive; Preview is
    // given this screen.
    reporte.fill(m_valores, m_completo, text(QStringLiteral("EEstacion")), placeBoxes::informe(*this, m_lugar));
    reporte.Preview(this);
}

void TFBHC::llenarGraficos(Chart &balance, Chart &suelo, const QString &tituloSuelo) const
{
    GraficosBalance::llenarAmbos(balance, suelo, m_valores, m_completo, tituloSuelo, text(QStringLiteral("EEstacion")));
}

void TFBHC::OnClose()
{
    if (!m_aGraficos)
        vaciarResultados();
}

void TFBHC::vaciarResultados()
{
    // Clearing filasMostradas and m_completo leaves later charts and reports without lines, while
    // the rest of m_valores stays.
    m_completo = false;
    m_valores.filasMostradas.clear();
    setText(QStringLiteral("EEstacion"), QString());
    for (const BalanceHidrico::Fila &f : BalanceHidrico::filas)
        emptyRow(f.prefijo);
    // The annual cells are emptied separately, since emptyRow is only given each row's prefix.
    for (const QString &anual : BalanceHidrico::anuales)
        setText(anual, QString());
}

const Campos &TFBHC::campos() const { return BalanceHidrico::campos(); }

} // namespace verdeval
