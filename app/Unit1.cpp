// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Unit1.h"

#include "app/AcercaDe.h"
#include "app/UnitBarraProgreso.h"
#include "climatogram/UnitClimatograma.h"
#include "evapotranspiration/UnitEpotencial.h"
#include "evapotranspiration/UnitIngresoInformacion.h"
#include "location/ClimateDatabase.h"
#include "location/DriveMap.h"
#include "location/LocalityLoad.h"
#include "location/UnitIngresoDatosGenericos.h"
#include "location/calc/Catalogue.h"
#include "location/calc/ValoresAnuales.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"
#include "radiation/UnitHeFo.h"
#include "radiation/UnitIngresoInformacionRadiacion.h"
#include "thermal/UnitHF.h"
#include "thermal/UnitSumaTemp.h"
#include "waterbalance/UnitBHC.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdeval {

// The drive map starts as the one for the running system; setDriveMap overwrites its contents,
// which openDatabase reads each time a drive letter is chosen.
TFIndice::TFIndice(ScreenHost &host)
    : Screen(host, "TFIndice", QStringLiteral("Índice")),
      m_driveMap(std::make_unique<DriveMap>(DriveMap::forThisSystem()))
{
}

// The widgets exist only once this has run, which is why each change handler below calls
// ensureBuilt before touching them.
void TFIndice::build()
{
    // Heading: institution lines, credit line and "&Cerrar".
    auto *top = new QHBoxLayout();
    auto *lines = new QVBoxLayout();
    auto *inst1 = kit::heading(QStringLiteral("Verdeval"), 20, this);
    inst1->setObjectName(QStringLiteral("Label7"));
    auto *inst2 = kit::heading(QStringLiteral("Cálculos de climatología agrícola"), 14, this);
    inst2->setObjectName(QStringLiteral("Label8"));
    auto *credit = kit::caption(
        QStringLiteral("Herramienta de cálculo y enseñanza: radiación, evapotranspiración, balance de agua e índices térmicos"),
        false, this);
    credit->setObjectName(QStringLiteral("Label10"));
    credit->setAlignment(Qt::AlignCenter);
    lines->addWidget(inst1);
    lines->addWidget(inst2);
    lines->addWidget(credit);
    top->addSpacing(90);
    top->addLayout(lines, 1);
    auto *cerrar = kit::button(QStringLiteral("BCerrar"), QStringLiteral("&Cerrar"), this);
    auto *acerca = kit::button(QStringLiteral("BAcercaDe"), QStringLiteral("Acerca de…"), this);
    top->addWidget(acerca, 0, Qt::AlignTop);
    top->addWidget(cerrar, 0, Qt::AlignTop);
    body()->addLayout(top);
    body()->addSpacing(8);

    // Data source and selection lists. The catalogue lists and the database lists occupy the
    // same places; at most one pair is visible.
    m_source = new kit::ChangeCombo(QStringLiteral("ComboBox3"), QStringLiteral("Seleccione la base de datos a trabajar"), this);
    // The source list offers the catalogue, CD, and five drive letters; no item is selected and
    // the edit text is empty, so no list is shown until the user picks a source.
    m_source->addItems({"CD", "C", "D", "E", "F", "G"});
    m_source->setCurrentIndex(-1);
    m_source->setEditText(QString());
    m_provinces = new kit::ChangeCombo(QStringLiteral("ComboBox2"),
                                       QStringLiteral("Seleccione la provincia con la que quiere trabajar"), this);
    // The catalogue's provinces are filled once, here; its station list is filled only after a
    // province is chosen.
    m_provinces->replaceItems(catalogueProvinces());
    m_stations = new kit::ChangeCombo(QStringLiteral("combobox1"),
                                      QStringLiteral("Seleccione la localidad con la que quiere trabajar"), this);
    m_dbProvinces = new kit::ChangeCombo(QStringLiteral("CBProv"), QStringLiteral("Seleccione la provincia a trabajar"), this);
    m_dbLocalities = new kit::ChangeCombo(QStringLiteral("cbloc"), QStringLiteral("Seleccione la localidad a trabajar"), this);
    auto *note = kit::caption(QStringLiteral("Importante:  En caso de utilizar los Datos Propios deberá seleccionar DATOS "
                                             "PROPIOS en el cuadro de selección de provincia."),
                              true, this);
    note->setObjectName(QStringLiteral("Label9"));
    note->setWordWrap(true);
    m_note = note;

    auto *lists = new QGridLayout();
    lists->setHorizontalSpacing(10);
    QLabel *sourceCaption = kit::caption(QStringLiteral("Base de datos:"), true, this);
    kit::tieCaption(sourceCaption, m_source);
    lists->addWidget(sourceCaption, 0, 0);
    lists->addWidget(m_source, 0, 1);
    QLabel *provinceCaption = kit::caption(QStringLiteral("Provincia:"), true, this);
    QLabel *localityCaption = kit::caption(QStringLiteral("Localidad:"), true, this);
    // The catalogue's lists and the database's take turns under the same captions.
    kit::tieCaption(provinceCaption, m_dbProvinces);
    kit::tieCaption(localityCaption, m_dbLocalities);
    kit::tieCaption(provinceCaption, m_provinces);
    kit::tieCaption(localityCaption, m_stations);
    m_provinceCaption = provinceCaption;
    m_localityCaption = localityCaption;
    lists->addWidget(m_provinceCaption, 1, 0);
    lists->addWidget(m_provinces, 1, 1);
    // Each pair of lists shares one grid cell; hideLists and showLists decide which of the two is
    // seen.
    lists->addWidget(m_dbProvinces, 1, 1);
    lists->addWidget(m_localityCaption, 2, 0);
    lists->addWidget(m_stations, 2, 1);
    lists->addWidget(m_dbLocalities, 2, 1);
    lists->addWidget(note, 3, 0, 1, 2);
    // The empty third column takes all spare width, so the captions and lists keep their natural
    // widths.
    lists->setColumnStretch(2, 1);
    // The rows keep their place when the lists of a mode show or hide, so nothing above or
    // beside them moves.
    for (QWidget *w : {static_cast<QWidget *>(m_provinces), static_cast<QWidget *>(m_stations),
                       static_cast<QWidget *>(m_dbProvinces), static_cast<QWidget *>(m_dbLocalities),
                       static_cast<QWidget *>(note), m_provinceCaption, m_localityCaption}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    // Everything starts hidden; ComboBox3Change shows one pair once a source has been chosen.
    hideLists();

    // The location, read-only.
    QGridLayout *place = kit::placeGrid(this, true);

    auto *middle = new QHBoxLayout();
    middle->addLayout(lists, 3);
    middle->addSpacing(24);
    middle->addLayout(place, 2);
    body()->addLayout(middle);
    body()->addSpacing(12);

    // The module menu.
    auto *menuTitle = kit::heading(QStringLiteral("Módulos de cálculo"), 13, this);
    menuTitle->setAlignment(Qt::AlignLeft);
    body()->addWidget(menuTitle);
    // Each entry ties an object name and caption to the member function that a click on it runs.
    struct Entry {
        const char *name;
        const char *text;
        void (TFIndice::*handler)();
    };
    const Entry menu[] = {
        {"Label1", "1) RADIACIÓN ASTRONÓMICA - RADIACIÓN GLOBAL", &TFIndice::Label1Click},
        {"Label6", "2) HELIOFANÍA ASTRONÓMICA - FOTOPERÍODO", &TFIndice::Label6Click},
        {"Label2", "3) EVAPOTRANSPIRACIÓN POTENCIAL", &TFIndice::Label2Click},
        {"Label3", "4) BALANCE DE AGUA EN EL SUELO", &TFIndice::Label3Click},
        {"Label4", "5) HORAS DE FRÍO", &TFIndice::Label4Click},
        {"Label5", "6) SUMA DE TEMPERATURA", &TFIndice::Label5Click},
        {"Label16", "7) CLIMATOGRAMA", &TFIndice::Label16Click},
    };
    for (const Entry &e : menu) {
        // The names are plain ASCII and read as Latin-1; the captions contain accented letters and
        // so are read as UTF-8.
        auto *link = new kit::ClickLabel(QString::fromLatin1(e.name), QString::fromUtf8(e.text), this);
        QFont f = link->font();
        f.setBold(true);
        // Each link is bold and two points larger than the default font.
        f.setPointSize(f.pointSize() + 2);
        link->setFont(f);
        link->setContentsMargins(24, 4, 0, 4);
        body()->addWidget(link);
        onClick(link, e.handler);
    }
    body()->addStretch(1);
    auto *dataNote = kit::caption(QStringLiteral("Datos correspondientes al Servicio Meteorológico Nacional 1981-1990"),
                                  true, this);
    dataNote->setObjectName(QStringLiteral("Label11"));
    dataNote->setAlignment(Qt::AlignCenter);
    body()->addWidget(dataNote);

    onClick(cerrar, &TFIndice::BCerrarClick);
    onClick(acerca, &TFIndice::BAcercaDeClick);
    // The first thing to do here is to choose where the data come from.
    m_source->setFocus();
    // The handlers are public members and can be called directly; these connections only forward
    // each list's change to them through guard.
    connect(m_source, &kit::ChangeCombo::changed, this, [this] { guard([this] { ComboBox3Change(); }); });
    connect(m_provinces, &kit::ChangeCombo::changed, this, [this] { guard([this] { ComboBox2Change(); }); });
    connect(m_stations, &kit::ChangeCombo::changed, this, [this] { guard([this] { combobox1Change(); }); });
    connect(m_dbProvinces, &kit::ChangeCombo::changed, this, [this] { guard([this] { CBProvChange(); }); });
    connect(m_dbLocalities, &kit::ChangeCombo::changed, this, [this] { guard([this] { cblocChange(); }); });
}

TFIndice::~TFIndice() = default;

// Each value goes into the box whose name matches the field; only the name, coordinates and
// altitude are shown here, not the monthly series.
void TFIndice::showLocation()
{
    setText(QStringLiteral("EEstacion"), m_loc.EEstacion);
    setText(QStringLiteral("EGrados"), m_loc.EGrados);
    setText(QStringLiteral("EMinutos"), m_loc.EMinutos);
    setText(QStringLiteral("EHemisferio"), m_loc.EHemisferio);
    setText(QStringLiteral("EGradosL"), m_loc.EGradosL);
    setText(QStringLiteral("EMinutosL"), m_loc.EMinutosL);
    setText(QStringLiteral("EAltitud"), m_loc.EAltitud);
}

// The whole record is replaced, so any field the new place lacks ends up as the new place has it,
// never as the old place had it.
void TFIndice::setPlace(const TDatosLocalidad &place)
{
    m_loc = place;
    showLocation();
}

// ---- Data source -----------------------------------------------------------------------

void TFIndice::ComboBox3Change()
{
    // Any new source first drops the open database, hides every list, empties the catalogue's
    // station list and clears the shown location, so nothing from the previous source stays on
    // screen.
    ensureBuilt();
    disconnectDatabase();
    hideLists();
    m_stations->clearAll();
    m_loc.clearShown();
    showLocation();

    const QString source = m_source->currentText();
    // "CD" selects the built-in catalogue, whose provinces are already loaded, and is the only
    // case that shows the note; a single letter from C to G opens the database on that drive. The
    // size check keeps "CD" from reaching openDatabase, and any other text leaves every list
    // hidden.
    if (source == QLatin1String("CD")) {
        showLists(m_provinces, m_stations);
        m_note->show();
    } else if (source.size() == 1 && QStringLiteral("CDEFG").contains(source)) {
        openDatabase(source);
    }
}

void TFIndice::setDriveMap(const DriveMap &drives) { *m_driveMap = drives; }

// A database object that is not open counts as none, so CBProvChange and cblocChange return early
// instead of reading from it.
const ClimateDatabase *TFIndice::database() const { return m_db && m_db->isOpen() ? m_db.get() : nullptr; }

// Hides both pairs, the note and the two captions; showLists brings back one pair and the captions
// but never the note.
void TFIndice::hideLists()
{
    for (QWidget *w : {static_cast<QWidget *>(m_provinces), static_cast<QWidget *>(m_stations),
                       static_cast<QWidget *>(m_dbProvinces), static_cast<QWidget *>(m_dbLocalities), m_note,
                       m_provinceCaption, m_localityCaption})
        w->hide();
}

void TFIndice::showLists(QWidget *provinces, QWidget *localities)
{
    for (QWidget *w : {provinces, localities, m_provinceCaption, m_localityCaption})
        w->show();
}

// Resetting the pointer destroys the database object; database() then returns nullptr.
void TFIndice::disconnectDatabase() { m_db.reset(); }

// ---- Built-in catalogue ----------------------------------------------------------------

void TFIndice::ComboBox2Change()
{
    // A new province empties the station list and the shown location before anything else, so no
    // station of the old province stays in view.
    ensureBuilt();
    m_stations->clearAll();
    m_loc.clearShown();
    showLocation();

    const QString province = m_provinces->currentText();
    // "DATOS PROPIOS" is not a province of the catalogue: instead of listing stations it warns
    // about the decimal point and opens the own-data entry screen, whose confirmed place reaches
    // setPlace through the callback VerdevalApp installs.
    if (province == QLatin1String("DATOS PROPIOS")) {
        dialogs().atencion(this, QStringLiteral("Debe ingresar los datos en los cuadros de precipitación y "
                                                      "temperatura, utilizando el punto como separador decimal."));
        dialogs().showModal(this, peer<TFIngresoDatosGenericos>());
        return;
    }
    // Any other name fills the station list from the built-in catalogue.
    m_stations->replaceItems(stationsOfProvince(province));
}

void TFIndice::combobox1Change()
{
    ensureBuilt();
    // If the chosen text has no record, for instance right after the list was cleared, nothing
    // changes.
    const CatalogueRecord *record = findStation(m_stations->currentText());
    if (!record)
        return;
    // A new place replaces the whole record: the series the catalogue does not have are
    // empty, never the previous place's.
    setPlace(placeFromCatalogue(*record));
    // The place is set even when its normals are missing; the warning only tells the user to type
    // them into each module.
    if (!hasMonthlyNormals(*record))
        dialogs().atencion(
            this, QStringLiteral("El catálogo incorporado no tiene las normales mensuales de precipitación y temperatura "
                                 "de esta estación. Puede ingresar los valores en los cuadros de cada módulo."));
}

// ---- Climate database ------------------------------------------------------------------

void TFIndice::openDatabase(const QString &drive)
{
    // The new database is built on a local object and only then replaces m_db, so the old one
    // lives until its successor exists; openDrive resolves the letter through the current drive
    // map.
    auto db = std::make_unique<ClimateDatabase>();
    db->openDrive(*m_driveMap, drive);
    m_db = std::move(db);
    // The user's own file was there but could not be used: say so before another is shown.
    if (const QStringList passedOver = m_db->passedOver(); !passedOver.isEmpty())
        dialogs().atencion(this, passedOver.join(QLatin1Char('\n')) + QLatin1Char('\n')
                                     + QStringLiteral("Se usa en su lugar la base de datos climática %1.").arg(m_db->filePath()));
    showLists(m_dbProvinces, m_dbLocalities);
    // The province list is filled last, after the pair has been made visible.
    m_dbProvinces->replaceItems(m_db->provinces());
}

void TFIndice::CBProvChange()
{
    ensureBuilt();
    if (!database())
        return;
    // The locality list is asked for by the chosen province's text exactly as shown in the list.
    m_dbLocalities->replaceItems(m_db->localities(m_dbProvinces->currentText()));
}

void TFIndice::cblocChange()
{
    ensureBuilt();
    if (!database())
        return;
    // Choosing a locality loads it at once; there is no separate confirm step.
    loadPlace();
}

void TFIndice::loadPlace()
{
    // The wait window is shown without blocking while the load runs on this thread; each StepIt
    // repaints it between steps.
    TForm9 &wait = peer<TForm9>();
    QProgressBar *bar = wait.ProgressBar1();
    // StepIt adds 10 and stops at the maximum, so ten steps fill the bar and any further step
    // leaves it full.
    bar->setMaximum(100);
    bar->setValue(0); // every load shows its progress from the start
    bar->show();
    wait.present();

    QStringList notices;
    {
        // The waiting window closes however the load ends, and the index shows the location:
        // the new place, or the one before when the load failed.
        struct Finish {
            TFIndice *index;
            TForm9 &wait;
            ~Finish()
            {
                wait.closeScreen();
                index->showLocation();
            }
        } finish{this, wait};

        // loadLocality writes straight into m_loc and calls the lambda to move the bar, once per
        // step; what it returns is the list of notices about series the file holds wrongly.
        notices = loadLocality(*m_db, m_dbProvinces->currentText(), m_dbLocalities->currentText(), m_loc,
                               [&wait] { wait.StepIt(); });
        // The drive the user chose is the one the database was opened on.
        m_loc.Fuente = fuente::baseDeDatos(m_source->currentText());
        // The bar is hidden only when the load returns; if it throws, the next load shows it again
        // from zero anyway.
        bar->hide();
    }
    // Series of the place that the file holds wrongly, said once, over the loaded place.
    if (!notices.isEmpty())
        dialogs().atencion(this, QStringLiteral("En la base de datos climática %1:\n").arg(m_db->filePath())
                                     + notices.join(QLatin1Char('\n')));
}

// ---- Module launchers ------------------------------------------------------------------

template <class Module>
void TFIndice::launch(Module &module, Screen &shown)
{
    // The module receives the location before the chosen screen is shown, and only then does the
    // index close; for Label2Click the receiver and the screen shown are different.
    module.receive(m_loc);
    shown.present();
    closeScreen();
}

void TFIndice::Label1Click() { launch(peer<TFIngresoInformacionRadiacion>()); }
void TFIndice::Label6Click() { launch(peer<TFHeFo>()); }
// The evapotranspiration data go into the entry screen; the sub-menu is shown.
void TFIndice::Label2Click() { launch(peer<TFIngresoInformacion>(), peer<TFEPotencial>()); }

void TFIndice::Label3Click()
{
    // The annual precipitation is summed first; a bad month keeps the index open and EPPT as
    // it was.
    m_loc.EPPT = floatToStr(valoresAnuales::precipitacionAnual(m_loc));
    launch(peer<TFBHC>());
}

void TFIndice::Label4Click() { launch(peer<TFHF>()); }
void TFIndice::Label5Click() { launch(peer<TFST>()); }
void TFIndice::Label16Click() { launch(peer<TFClimatograma>()); }

void TFIndice::BCerrarClick() { closeScreen(); }

// The about box opens over the index.
void TFIndice::BAcercaDeClick() { acercaDe::mostrar(dialogs(), this); }

} // namespace verdeval
