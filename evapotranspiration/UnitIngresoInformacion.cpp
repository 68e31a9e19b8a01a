// SPDX-License-Identifier: GPL-3.0-or-later
#include "evapotranspiration/UnitIngresoInformacion.h"

#include "evapotranspiration/TablaETP.h"
#include "evapotranspiration/UnitGraficoETP.h"
#include "evapotranspiration/calc/Evapotranspiracion.h"
#include "location/PlaceBoxes.h"
#include "platform/Widgets.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdeval {

TFIngresoInformacion::TFIngresoInformacion(ScreenHost &host)
    : ModuleScreen(host, "TFIngresoInformacion", QStringLiteral("Ingreso de información para el cálculo de la ETP"))
{
}

void TFIngresoInformacion::build()
{
    // EEstacion, the latitude boxes and the buttons BCalcular, BCerrar and BVolverAlIndice are not
    // created in this method. They must already exist when they are looked up by name below.
    addTopRow(QStringLiteral("Nombre de la Estación:"));
    // The longer caption leaves the name box less room in the narrowest windows.
    box(QStringLiteral("EEstacion"))->setMinimumWidth(96);
    body()->addSpacing(6);

    // The input grid, one row per monthly series, January to December.
    auto *inputs = new kit::MonthTable(QStringLiteral("Panel1"), kit::monthsJanDec, QString(), 250, this);
    // The tab chain starts at the station box, then takes the grid's boxes row by row in
    // filasDeEntrada order: seven rows of twelve, named prefix1..prefix12 as entradaDeCajas reads
    // them.
    QList<QWidget *> order{box(QStringLiteral("EEstacion"))};
    for (const Evapotranspiracion::FilaDeEntrada &f : Evapotranspiracion::filasDeEntrada)
        for (QLineEdit *e : inputs->addBoxRow(QString::fromUtf8(f.rotulo), QString::fromLatin1(f.prefijo)))
            order << e;
    body()->addWidget(inputs);
    body()->addSpacing(6);

    // The three single values, and "&Mostrar Gráfico" to their right.
    auto *single = new QGridLayout();
    single->setHorizontalSpacing(8);
    single->setVerticalSpacing(3);
    int r = 0;
    // The three single boxes (EAE, EAA, EA) go in rows 0 to 2, under the names entradaDeCajas
    // reads.
    for (const Evapotranspiracion::CajaDeEntrada &c : Evapotranspiracion::cajasDeEntrada) {
        QLineEdit *e = kit::box(QString::fromLatin1(c.nombre), 64, this);
        QLabel *caption = kit::caption(QString::fromUtf8(c.rotulo), true, this);
        kit::tieCaption(caption, e);
        single->addWidget(caption, r, 0);
        single->addWidget(e, r, 1);
        order << e;
        ++r;
    }
    auto *mostrar = kit::button(QStringLiteral("BMostrarG"), QStringLiteral("&Mostrar Gráfico"), this);
    // The button spans all the single-value rows, three here, in column 2. Column 3's stretch
    // pushes the whole block to the left.
    single->addWidget(mostrar, 0, 2, r, 1, Qt::AlignVCenter);
    single->setColumnMinimumWidth(2, 160);
    single->setColumnStretch(3, 1);
    body()->addLayout(single);
    body()->addSpacing(10);

    // The results: one row per method, the annual total at the right.
    body()->addWidget(kit::heading(TablaETP::titulo, 15, this));
    auto *results = new kit::MonthTable(QStringLiteral("Panel2"), kit::monthsJanDec, QStringLiteral("Año"), 250, this);
    // These are the result cells that calcular fills through output() and OnActivate empties.
    TablaETP::agregarFilas(*results);
    body()->addWidget(results);
    body()->addStretch(1);

    // Tab order: the station, the grid row by row, the single values, the buttons, and last the
    // latitude boxes.
    for (const char *name : {"BCalcular", "BMostrarG", "BCerrar", "BVolverAlIndice", "EMinutos", "EGrados", "EHemisferio"})
        order << control(QString::fromLatin1(name));
    // Each control is chained after its predecessor, so Tab and Enter visit them in exactly the
    // order of `order`.
    for (int k = 1; k < order.size(); ++k)
        setTabOrder(order.at(k - 1), order.at(k));
    // The filter sees each key before the focused control, which lets FormKeyPress turn Enter into
    // a move to the next control.
    for (QWidget *w : order)
        w->installEventFilter(this);

    onClick(control(QStringLiteral("BCalcular")), &TFIngresoInformacion::BCalcularClick);
    onClick(mostrar, &TFIngresoInformacion::BMostrarGClick);
}

void TFIngresoInformacion::receive(const TDatosLocalidad &place)
{
    // Only the station, latitude, seven series and altitude are set. The anemometer height and
    // albedo have no place field and keep what was typed.
    setTexts(Evapotranspiracion::cajasDeLugar(place));
    m_lugar.recibir(place);
}

LugarInforme TFIngresoInformacion::lugarInforme() const
{
    // The altitude is taken from the EAE box as it stands, even if it was edited after the place
    // was received.
    LugarInforme lugar = placeBoxes::informe(*this, m_lugar);
    lugar.altitud = text(QStringLiteral("EAE"));
    return lugar;
}

// m_estado is untouched, so "&Mostrar Gráfico" still hands over the last calculation's results
// while the cells are blank.
void TFIngresoInformacion::OnActivate() { TablaETP::vaciar(*this, true); }

void TFIngresoInformacion::BCalcularClick()
{
    // A bad text throws CalcError before any cell is written and leaves m_estado.resultados as
    // they were. The returned count is unused because the held results record which methods were
    // reached.
    Evapotranspiracion::calcular(Evapotranspiracion::entradaDeCajas(boxTexts()), m_estado, output());
}

void TFIngresoInformacion::BMostrarGClick()
{
    TGraficoETP &graficos = peer<TGraficoETP>();
    // The results screen keeps its own copy of the results. It receives them before present()
    // because every activation of that screen redraws from what it holds.
    graficos.mostrar(m_estado.resultados, text(QStringLiteral("EEstacion")), lugarInforme());
    graficos.present();
    closeScreen();
}

bool TFIngresoInformacion::FormKeyPress(QKeyEvent *key)
{
    // Any other key returns false and goes on to the control.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // The next control follows the chain built in build().
    focusNextChild();
    return true;
}

bool TFIngresoInformacion::eventFilter(QObject *watched, QEvent *event)
{
    // A focused button takes Enter itself and is pressed.
    if (event->type() == QEvent::KeyPress && !qobject_cast<QAbstractButton *>(watched)
        && FormKeyPress(static_cast<QKeyEvent *>(event)))
        return true;
    // Every other event goes on to ModuleScreen's filter.
    return ModuleScreen::eventFilter(watched, event);
}

const Campos &TFIngresoInformacion::campos() const { return Evapotranspiracion::campos(); }

} // namespace verdeval
