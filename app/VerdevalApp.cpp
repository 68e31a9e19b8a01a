// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VerdevalApp.h"

#include "app/AcercaDe.h"
#include "app/Unit1.h"
#include "app/UnitBarraProgreso.h"
#include "app/UnitInicial.h"
#include "climatogram/UnitClimatograma.h"
#include "climatogram/UnitReporteClimatograma.h"
#include "evapotranspiration/UnitETPExpre.h"
#include "evapotranspiration/UnitEpotencial.h"
#include "evapotranspiration/UnitGraficoETP.h"
#include "evapotranspiration/UnitInformacionNecesaria.h"
#include "evapotranspiration/UnitIngresoInformacion.h"
#include "evapotranspiration/UnitReporte.h"
#include "location/UnitIngresoDatosGenericos.h"
#include "radiation/UnitHeFo.h"
#include "radiation/UnitIngresoInformacionRadiacion.h"
#include "radiation/UnitReporteHelofania.h"
#include "radiation/UnitReporteRadiacion.h"
#include "thermal/UnitHF.h"
#include "thermal/UnitReporteHFrio.h"
#include "thermal/UnitReporteSumaT.h"
#include "thermal/UnitSumaTemp.h"
#include "waterbalance/UnitBHC.h"
#include "waterbalance/UnitFBHCGraf.h"
#include "waterbalance/UnitReporteBHC.h"

#include <QApplication>
#include <QKeyEvent>

// The bundled icon lives in a resource of a static library: it is registered by hand.
static void registerIconResource() { Q_INIT_RESOURCE(verdeval); }

namespace verdeval {

// Each screen is built with the app as its host and owned by m_owned; m_order keeps plain pointers
// in creation order for the lookups, the F1 filter and the teardown.
template <class T>
void VerdevalApp::create()
{
    auto owned = std::make_unique<T>(*this);
    m_order.push_back(owned.get());
    m_owned.push_back(std::move(owned));
}

// With no backend given, dialogs go through real widgets; a different backend can be passed in to
// handle them another way.
VerdevalApp::VerdevalApp(std::unique_ptr<DialogBackend> backend)
    : m_dialogs(backend ? std::move(backend) : std::make_unique<WidgetDialogBackend>())
{
    // This order is the one m_order is searched in and, reversed, the order in which the
    // destructor destroys the screens.
    create<TFInicial>();
    create<TFIndice>();
    create<TFEtpInformacion>();
    create<TFIngresoInformacion>();
    create<TGraficoETP>();
    create<TForm2>();
    create<TFEPotencial>();
    create<TFIngresoInformacionRadiacion>();
    create<TFBHC>();
    create<TFHeFo>();
    create<TFBHCGraf>();
    create<TFIngresoDatosGenericos>();
    create<TForm3>();
    create<TForm4>();
    create<TForm5>();
    create<TFHF>();
    create<TFST>();
    create<TForm6>();
    create<TFClimatograma>();
    create<TForm7>();
    create<TFEtpExp>();
    create<TForm8>();
    create<TForm9>();

    // Confirmed own data go straight into the index's location, from which the index's "DATOS
    // PROPIOS" choice opened this entry screen.
    screen<TFIngresoDatosGenericos>().setOnConfirmed(
        [this](const TDatosLocalidad &place) { screen<TFIndice>().setPlace(place); });
    // The filter is installed only when a QApplication exists, so the app can be built without
    // one; the destructor removes it under the same check.
    if (qApp)
        qApp->installEventFilter(this);
}

// The theme's "verdeval" icon is used when the theme has one; otherwise the four bundled sizes,
// from 48 to 256 pixels, are used.
QIcon VerdevalApp::programIcon()
{
    registerIconResource();
    QIcon bundled;
    for (const int size : {48, 64, 128, 256})
        bundled.addFile(QStringLiteral(":/icons/%1x%1/verdeval.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(QStringLiteral("verdeval"), bundled);
}

bool VerdevalApp::eventFilter(QObject *watched, QEvent *event)
{
    // Once terminate or the destructor has set the flag, F1 is no longer handled.
    if (event->type() != QEvent::KeyPress || m_terminated)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Only F1 with no modifier counts: Shift+F1 or any other combination passes through.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !watched->isWidgetType())
        return false;
    // Only on the program's own screens: a message box or the preview keeps its keys.
    QWidget *window = static_cast<QWidget *>(watched)->window();
    // The widget receiving the key may be deep inside a screen, so its top-level window decides;
    // returning true consumes the key so the screen does not also get F1.
    for (Screen *s : m_order) {
        if (s == window) {
            acercaDe::mostrar(m_dialogs, s);
            return true;
        }
    }
    return false;
}

VerdevalApp::~VerdevalApp()
{
    // Destroy in reverse order of creation; no handler may run while screens go away.
    m_terminated = true;
    if (qApp)
        qApp->removeEventFilter(this);
    for (Screen *s : m_order)
        s->blockSignals(true);
    // Popping from the back destroys the last-created screen first, so TFInicial, created first,
    // is destroyed last.
    while (!m_owned.empty())
        m_owned.pop_back();
}

void VerdevalApp::start() { screen<TFInicial>().present(); }

void VerdevalApp::terminate()
{
    // Shares its flag with the destructor, so terminated is emitted at most once and never during
    // destruction.
    if (m_terminated)
        return;
    m_terminated = true;
    for (Screen *s : m_order)
        s->hide();
    emit terminated();
}

void VerdevalApp::showIndex() { screen<TFIndice>().present(); }

// Ending the program goes through the splash screen's close, the same path Salir takes.
void VerdevalApp::endProgram() { screen<TFInicial>().closeScreen(); }

Screen *VerdevalApp::screenOfType(const QMetaObject &type) const
{
    // Matches the exact class only: a screen whose class derives from the requested one does not
    // share its meta-object and is not found.
    for (Screen *s : m_order)
        if (s->metaObject() == &type)
            return s;
    return nullptr;
}

Screen *VerdevalApp::screen(const QString &className) const
{
    // Returns the first screen in creation order whose object name equals the given text, or
    // nullptr if none does.
    for (Screen *s : m_order)
        if (s->objectName() == className)
            return s;
    return nullptr;
}

} // namespace verdeval
