// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/UnitIngresoDatosGenericos.h"

#include "location/calc/ValoresAnuales.h"
#include "platform/MonthBox.h"
#include "platform/Widgets.h"
#include "platform/core/Latitude.h"
#include "platform/core/Messages.h"
#include "platform/core/Months.h"
#include "platform/core/NumberText.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdeval {

namespace {
// Shown by Button1Click when any precipitation or temperature box is empty.
const QString kMissing = QStringLiteral("Debe ingresar todos los datos en los cuadros de precipitación y temperatura, "
                                        "utilizando el punto como separador decimal.");
}

// Only names and titles the screen. Its widgets are created later, in build().
TFIngresoDatosGenericos::TFIngresoDatosGenericos(ScreenHost &host)
    : Screen(host, "TFIngresoDatosGenericos", QStringLiteral("Ingreso de datos genéricos de una localidad"))
{
}

void TFIngresoDatosGenericos::build()
{
    body()->addWidget(kit::heading(QStringLiteral("Ingreso de Datos Propios"), 18, this));
    body()->addSpacing(10);

    // Name, coordinates and altitude, in tab order.
    QGridLayout *place = kit::placeGrid(this, false);
    QLineEdit *station = box(QStringLiteral("EEstacion"));
    QLineEdit *deg = box(QStringLiteral("EGrados"));
    QLineEdit *min = box(QStringLiteral("EMinutos"));
    QLineEdit *degL = box(QStringLiteral("EGradosL"));
    QLineEdit *minL = box(QStringLiteral("EMinutosL"));
    QLineEdit *alt = box(QStringLiteral("EAltitud"));
    QLineEdit *hem = box(QStringLiteral("EHemisferio"));
    body()->addLayout(place);
    body()->addSpacing(12);

    // Each row returns its twelve month boxes in order, January first. The last argument names the
    // row's annual box, and these names are what text(), setText() and eventFilter look up.
    auto *table = new kit::MonthTable(QStringLiteral("Panel1"), kit::monthsJanDec, QStringLiteral("Anual"), 150, this);
    const QList<QLineEdit *> pp = table->addBoxRow(QStringLiteral("Precipitación:"), QStringLiteral("EPP"), 12, QStringLiteral("EPPT"));
    const QList<QLineEdit *> t = table->addBoxRow(QStringLiteral("Temperatura:"), QStringLiteral("ET"), 12, QStringLiteral("ETT"));
    body()->addWidget(table);

    auto *note = kit::caption(
        QStringLiteral("IMPORTANTE: Recuerde ingresar los datos usando como separador decimal el punto (.). Luego de colocar "
                       "el valor correspondiente al mes de Diciembre, el programa calculará automáticamente el valor "
                       "Anual, por lo cual, recuerde colocarlo en último lugar."),
        true, this);
    note->setWordWrap(true);
    body()->addWidget(note);
    body()->addSpacing(10);
    auto *confirm = kit::button(QStringLiteral("Button1"), QStringLiteral("Ingresar Datos"), this);
    body()->addWidget(confirm, 0, Qt::AlignHCenter);
    body()->addStretch(1);

    // Tab order: the place as it reads (name, latitude with its hemisphere, longitude,
    // altitude), then each row January to December.
    QList<QWidget *> order{station, deg, min, hem, degL, minL, alt};
    for (QLineEdit *e : pp)
        order << e;
    for (QLineEdit *e : t)
        order << e;
    order << confirm;
    // Chains each widget to the next, giving one continuous tab path ending at the button.
    for (int k = 1; k < order.size(); ++k)
        setTabOrder(order.at(k - 1), order.at(k));

    // Only boxes that are MonthBox instances emit `spread`. Each one is tied to its own row's
    // prefix, so a paste recomputes only that row's annual figure.
    for (const auto &[row, prefix] : {std::pair{&pp, QStringLiteral("EPP")}, std::pair{&t, QStringLiteral("ET")}})
        for (QLineEdit *e : *row)
            if (auto *m = qobject_cast<kit::MonthBox *>(e))
                connect(m, &kit::MonthBox::spread, this, [this, prefix] { rowPasted(prefix); });

    // These filters take effect through eventFilter, which dispatches by object name. The boxes
    // must keep the names EPP12, ET12 and EHemisferio.
    pp.last()->installEventFilter(this);
    t.last()->installEventFilter(this);
    hem->installEventFilter(this);
    onClick(confirm, &TFIngresoDatosGenericos::Button1Click);
}

bool TFIngresoDatosGenericos::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus-out events trigger a handler; every other event passes straight through.
    if (event->type() == QEvent::FocusOut) {
        const QString name = watched->objectName();
        if (name == QLatin1String("EPP12"))
            guard([this] { EPP12Exit(); });
        else if (name == QLatin1String("ET12"))
            guard([this] { ET12Exit(); });
        else if (name == QLatin1String("EHemisferio"))
            guard([this] { EHemisferioExit(); });
    }
    // The event is always forwarded and never consumed, so the boxes keep their normal focus
    // behaviour.
    return Screen::eventFilter(watched, event);
}

// The first empty month clears the row's annual box and stops. With all twelve filled, the
// focus-out handler of that row recomputes the figure.
void TFIngresoDatosGenericos::rowPasted(const QString &prefix)
{
    const bool epp = prefix == QLatin1String("EPP");
    for (int m = 1; m <= 12; ++m) {
        if (text(prefix, m).isEmpty()) {
            setText(epp ? QStringLiteral("EPPT") : QStringLiteral("ETT"), QString());
            return;
        }
    }
    guard([this, epp] { epp ? EPP12Exit() : ET12Exit(); });
}

// Captures the twelve values into m_pp and shows their sum in the general number format.
void TFIngresoDatosGenericos::EPP12Exit()
{
    for (int m = 1; m <= 12; ++m)
        m_pp[m - 1] = number(QStringLiteral("EPP"), m);
    m_ppTotal = valoresAnuales::suma(m_pp);
    setText(QStringLiteral("EPPT"), floatToStr(m_ppTotal));
}

void TFIngresoDatosGenericos::ET12Exit()
{
    for (int m = 1; m <= 12; ++m) {
        if (text(QStringLiteral("ET"), m).isEmpty()) {
            // A mean of stale or initial values would be a wrong figure: show none.
            setText(QStringLiteral("ETT"), QString());
            return;
        }
    }
    for (int m = 1; m <= 12; ++m)
        m_t[m - 1] = number(QStringLiteral("ET"), m);
    // The mean is kept at full precision in m_tMean and shown with one decimal.
    m_tMean = valoresAnuales::media(m_t);
    setText(QStringLiteral("ETT"), floatToStrF(m_tMean, 1));
}

void TFIngresoDatosGenericos::EHemisferioExit()
{
    // While the message is open, further focus-outs of the box are ignored, so only one message
    // appears. A hidden screen shows none.
    if (m_checkingHemisphere || !isVisible())
        return;
    if (isValidHemisphere(text(QStringLiteral("EHemisferio"))))
        return;
    m_checkingHemisphere = true;
    dialogs().hemisphereError(this, msg::hemisphere);
    // Returns the focus to the box, so the user stays there until the hemisphere is valid.
    box(QStringLiteral("EHemisferio"))->setFocus(Qt::OtherFocusReason);
    m_checkingHemisphere = false;
}

// Checks all 24 month boxes first. The first empty box shows kMissing, and nothing is converted or
// handed over.
void TFIngresoDatosGenericos::Button1Click()
{
    for (const QString &prefix : {QStringLiteral("EPP"), QStringLiteral("ET")})
        for (int m = 1; m <= 12; ++m)
            if (text(prefix, m).isEmpty()) {
                dialogs().atencion(this, kMissing);
                return;
            }

    // The numbers handed over are those of the boxes as they stand now, so that the location
    // always matches what the screen shows; a bad text stops here with nothing written.
    std::array<double, 12> pp{};
    std::array<double, 12> t{};
    for (int m = 1; m <= 12; ++m)
        pp[m - 1] = number(QStringLiteral("EPP"), m);
    for (int m = 1; m <= 12; ++m)
        t[m - 1] = number(QStringLiteral("ET"), m);
    const double ppTotal = valoresAnuales::suma(pp);
    const double tMean = valoresAnuales::media(t);
    // The members change only after all 24 conversions and both annual figures have succeeded.
    m_pp = pp;
    m_t = t;
    m_ppTotal = ppTotal;
    m_tMean = tMean;
    setText(QStringLiteral("EPPT"), floatToStr(m_ppTotal));
    setText(QStringLiteral("ETT"), floatToStrF(m_tMean, 1));

    // The typed place becomes the whole location: only precipitation and temperature come
    // with it, the other series are empty.
    TDatosLocalidad place;
    place.EEstacion = text(QStringLiteral("EEstacion"));
    place.EGrados = text(QStringLiteral("EGrados"));
    place.EMinutos = text(QStringLiteral("EMinutos"));
    place.EGradosL = text(QStringLiteral("EGradosL"));
    place.EMinutosL = text(QStringLiteral("EMinutosL"));
    place.EAltitud = text(QStringLiteral("EAltitud"));
    place.EHemisferio = text(QStringLiteral("EHemisferio"));
    // A non-empty Fuente is what lets LugarRecibido::informe report the longitude, altitude and
    // source of this place.
    place.Fuente = fuente::datosPropios;
    for (int m = 1; m <= 12; ++m)
        place.PP[m] = floatToStr(m_pp[m - 1]);
    place.EPPT = floatToStr(m_ppTotal);
    for (int m = 1; m <= 12; ++m)
        place.T[m] = floatToStr(m_t[m - 1]);
    place.ETT = floatToStrF(m_tMean, 1);
    // The receiver is optional. Without one the place is dropped, but the screen still returns to
    // the index.
    if (m_onConfirmed)
        m_onConfirmed(place);

    // The index is shown before this screen closes.
    host().showIndex();
    closeScreen();
}

// Built once, on first use, and shared by every instance: the precipitation and temperature rows,
// each with month labels January to December.
const Campos &TFIngresoDatosGenericos::campos() const
{
    static const Campos campos{{QStringLiteral("EPP"), QStringLiteral("Precipitación"), monthsJanDec},
                               {QStringLiteral("ET"), QStringLiteral("Temperatura"), monthsJanDec}};
    return campos;
}

} // namespace verdeval
