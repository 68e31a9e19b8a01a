// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "TestApp.h"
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
#include "platform/Screen.h"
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

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QtTest>

using namespace verdeval;
using namespace verdeval::test;

// A screen that counts its activations.
class ProbeScreen : public Screen
{
public:
    // The name "ProbeScreen" is outside the screen list the application creates, and no test here
    // looks this screen up by class.
    explicit ProbeScreen(VerdevalApp &app) : Screen(app, "ProbeScreen") {}
    int activations = 0;
    // The report has nothing to print. It only gives preview a Printable to pass back to
    // onPreview.
    struct Report : Printable {
        QString documentTitle() const override { return QStringLiteral("Probe"); }
        void printOn(QPrinter *) override {}
    } report;

protected:
    void OnActivate() override { ++activations; }
};

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void init() { verdeval::test::failOnQtWarnings(); }
    void screensCreatedInOrder();
    void everyScreenClassResolves();
    void missingScreenStopsWithItsClass();
    void startShowsOnlyTheSplash();
    void locationEmptyAtStart();
    void activation();
    void dataSource_data();
    void dataSource();
    void sourceChoiceKeepsSeries();
    void driveWithoutDatabase();
    void waitingWindow();
};

void TestShell::screensCreatedInOrder()
{
    TestApp app;
    // All 23 screens are listed in the order the application creates them. Any screen added,
    // removed or moved changes the list.
    const QStringList expected{
        "TFInicial", "TFIndice", "TFEtpInformacion", "TFIngresoInformacion", "TGraficoETP", "TForm2",
        "TFEPotencial", "TFIngresoInformacionRadiacion", "TFBHC", "TFHeFo", "TFBHCGraf",
        "TFIngresoDatosGenericos", "TForm3", "TForm4", "TForm5", "TFHF", "TFST", "TForm6",
        "TFClimatograma", "TForm7", "TFEtpExp", "TForm8", "TForm9"};
    QStringList names;
    for (Screen *s : app->screens())
        names << s->objectName();
    QCOMPARE(names, expected);

    // Only these 15 screens have their titles checked. The numbered TForm screens other than
    // TForm9 are left out.
    const QList<QPair<QString, QString>> titles{
        {"TFIndice", "Índice"},
        {"TFEtpInformacion", "Información necesaria para los cálculos"},
        {"TFIngresoInformacion", "Ingreso de información para el cálculo de la ETP"},
        {"TGraficoETP", "Resultados con gráfico"},
        {"TFEPotencial", "Evapotranspiración potencial"},
        {"TFIngresoInformacionRadiacion", "Ingreso de información para el cálculo de la Radiación astronómica y global"},
        {"TFBHC", "Ingreso de información para el cálculo del Balance hidrológico climático"},
        {"TFHeFo", "Heliofanía astronómica y fotoperíodo"},
        {"TFBHCGraf", "Balance hidrológico climático. Gráficos"},
        {"TFIngresoDatosGenericos", "Ingreso de datos genéricos de una localidad"},
        {"TFHF", "Cálculo de Horas de frío"},
        {"TFST", "Suma de temperatura"},
        {"TFClimatograma", "Climatograma"},
        {"TFEtpExp", "Evapotranspiración potencial. Expresiones de cálculo"},
        {"TForm9", "Espere ..."}};
    for (const auto &t : titles)
        QCOMPARE(app->screen(t.first)->windowTitle(), t.second);

    // A second application beside the first builds a fresh set of its own.
    TestApp other;
    // The addresses differ only if the second application created its own index screen instead of
    // finding the first one's.
    QVERIFY(&other->screen<TFIndice>() != &app->screen<TFIndice>());
}

// The typed lookup of each class: the object name of the screen it finds, when that screen is
// of exactly that class.
template <class... T>
QStringList resolved(VerdevalApp &app)
{
    QStringList out;
    ((out << (app.screen<T>().metaObject() == &T::staticMetaObject ? app.screen<T>().objectName()
                                                                   : QStringLiteral("wrong class"))),
     ...);
    return out;
}

void TestShell::everyScreenClassResolves()
{
    TestApp app;
    // The classes are listed in creation order, so equality with the created names means each
    // class finds its own screen and no other.
    const QStringList names = resolved<TFInicial, TFIndice, TFEtpInformacion, TFIngresoInformacion, TGraficoETP, TForm2,
                                       TFEPotencial, TFIngresoInformacionRadiacion, TFBHC, TFHeFo, TFBHCGraf,
                                       TFIngresoDatosGenericos, TForm3, TForm4, TForm5, TFHF, TFST, TForm6,
                                       TFClimatograma, TForm7, TFEtpExp, TForm8, TForm9>(*app);
    QStringList created;
    for (Screen *s : app->screens())
        created << s->objectName();
    QCOMPARE(names, created);
}

void TestShell::missingScreenStopsWithItsClass()
{
    // A class that was never created stops the program, naming it; a child process takes the
    // stop, and the message comes back through a pipe. The host here has no screen at all.
#ifndef Q_OS_UNIX
    QSKIP("the stop is watched from a forked child process, which Windows does not have");
#else
    // screenOfType returns nullptr for every class, so looking up any screen on this host reaches
    // the stop. dialogs() is not called in this test.
    struct EmptyHost : ScreenHost {
        Dialogs &dialogs() override { qFatal("no dialogs"); }
        void showIndex() override {}
        void endProgram() override {}
        Screen *screenOfType(const QMetaObject &) const override { return nullptr; }
    } host;
    int pipeEnds[2];
    QCOMPARE(pipe(pipeEnds), 0);
    // The stop has to end a process, so it happens in the child; the parent only reads the pipe
    // and the exit status.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // A static is used because qInstallMessageHandler takes a plain function pointer, which a
        // lambda can convert to only if it captures nothing.
        static int out;
        out = pipeEnds[1];
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            const QByteArray line = (type == QtFatalMsg ? "fatal: " : "other: ") + text.toUtf8();
            (void)!write(out, line.constData(), size_t(line.size()));
            // _exit ends the child at once with 3 for a fatal message or 4 for any other. Exit
            // status 0 at the end means screen<TFHeFo>() returned without stopping.
            _exit(type == QtFatalMsg ? 3 : 4);
        });
        (void)host.screen<TFHeFo>();
        _exit(0);
    }
    ::close(pipeEnds[1]);
    QByteArray said;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // Exit status 3 is expected. A child killed by a signal gives -1 here, and a child that did
    // not stop gives 0.
    QCOMPARE(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 3);
    QCOMPARE(QString::fromUtf8(said), QString("fatal: No screen of class verdeval::TFHeFo was created"));
#endif
}

void TestShell::startShowsOnlyTheSplash()
{
    TestApp app;
    // Creating the application shows nothing; the splash appears only with start().
    QCOMPARE(visibleScreens(*app), QStringList());
    app->start();
    QCOMPARE(visibleScreens(*app), QStringList{"TFInicial"});
    QVERIFY(app->screen<TFInicial>().windowFlags() & Qt::FramelessWindowHint);
    // The other screens exist but lay themselves out only when first needed.
    QVERIFY(!app->screen("TFIngresoInformacion")->isBuilt());
    // A box can be looked up on a screen that is not yet built, as ETMMe12 is here.
    QVERIFY(app->screen("TFIngresoInformacion")->control("ETMMe12"));
    QVERIFY(click(app->screen<TFInicial>(), "Entrar"));
    QCOMPARE(visibleScreens(*app), (QStringList{"TFInicial", "TFIndice"}));
    QVERIFY(click(app->screen<TFInicial>(), "Salir"));
    QVERIFY(app->isTerminated());
    QCOMPARE(visibleScreens(*app), QStringList());
}

void TestShell::locationEmptyAtStart()
{
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    // All seven location boxes begin empty and are read-only.
    for (const char *name : {"EEstacion", "EGrados", "EMinutos", "EHemisferio", "EGradosL", "EMinutosL", "EAltitud"}) {
        QCOMPARE(index.text(QString::fromLatin1(name)), QString());
        QVERIFY(index.box(QString::fromLatin1(name))->isReadOnly());
    }
    const TDatosLocalidad &loc = index.DatosLocalidad();
    QVERIFY(loc.EPPT.isEmpty() && loc.ETT.isEmpty());
    QCOMPARE(loc.PP.list().join(QString()), QString());
    QCOMPARE(loc.VV.list().join(QString()), QString());
    // Until a source is chosen, only the source box ComboBox3 is visible on the index. isVisibleTo
    // is used because the index itself has not been presented.
    for (const char *list : {"ComboBox2", "combobox1", "CBProv", "cbloc", "Label9"})
        QVERIFY(!index.control(QString::fromLatin1(list))->isVisibleTo(&index));
    QVERIFY(index.control("ComboBox3")->isVisibleTo(&index));
    auto *source = qobject_cast<QComboBox *>(index.control("ComboBox3"));
    QStringList items;
    for (int k = 0; k < source->count(); ++k)
        items << source->itemText(k);
    QCOMPARE(items, (QStringList{"CD", "C", "D", "E", "F", "G"}));
    // The source list offers six entries but starts with none chosen.
    QCOMPARE(source->currentText(), QString());
}

void TestShell::activation()
{
    TestApp app;
    ProbeScreen probe(*app);
    probe.present();
    QCOMPARE(probe.activations, 1);

    // Windows of the program that the screen opened give the activation back when they close.
    app->dialogs().hemisphereError(&probe, "x");
    QCOMPARE(probe.activations, 2);
    app->dialogs().preview(&probe, probe.report);
    QCOMPARE(probe.activations, 3);
    // The plain message boxes leave the screen active: no new activation.
    app->dialogs().standardError(&probe, "x");
    app->dialogs().atencion(&probe, "x");
    QCOMPARE(probe.activations, 3);
    // Shown again while visible: activated again; hidden and shown: activated again.
    probe.present();
    QCOMPARE(probe.activations, 4);
    probe.closeScreen();
    probe.present();
    QCOMPARE(probe.activations, 5);
    // A second preview while one is open does nothing.
    int previews = 0;
    // The hook calls preview again while the first preview is still open; previews stays at 1 and
    // the count rises only once, from 5 to 6.
    app.dialogs->onPreview = [&](Printable &) {
        ++previews;
        app->dialogs().preview(&probe, probe.report);
    };
    app->dialogs().preview(&probe, probe.report);
    QCOMPARE(previews, 1);
    QCOMPARE(probe.activations, 6);
    // A hidden screen is not activated by a dialog closing.
    probe.closeScreen();
    // The screen is hidden, so the count stays at 6 when the dialog closes.
    app->dialogs().hemisphereError(&probe, "x");
    QCOMPARE(probe.activations, 6);
}

void TestShell::dataSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("visibleLists");
    // Only the exact text "CD" shows the catalogue lists. "cd", other text and an empty choice
    // show none, and CBProv and cbloc appear in no row.
    QTest::newRow("CD") << "CD" << "ComboBox2 combobox1 Label9";
    QTest::newRow("typed text") << "X" << "";
    QTest::newRow("lower case cd") << "cd" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("drive without database") << "E" << "";
}

void TestShell::dataSource()
{
    QFETCH(QString, source);
    QFETCH(QString, visibleLists);
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    index.present();
    // "CD" is chosen first in every row, so the rows other than "CD" check that the lists are
    // hidden again when the source changes away from it.
    QVERIFY(type(index, "ComboBox3", "CD"));
    QVERIFY(type(index, "ComboBox3", source));
    QStringList shown;
    for (const char *list : {"ComboBox2", "combobox1", "CBProv", "cbloc", "Label9"})
        if (index.control(QString::fromLatin1(list))->isVisible())
            shown << QString::fromLatin1(list);
    QCOMPARE(shown.join(' '), visibleLists);
}

void TestShell::sourceChoiceKeepsSeries()
{
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    TDatosLocalidad &loc = index.DatosLocalidad();
    setPlace(loc, "Azul|36|45|S|59|50|132");
    loc.EPPT = "999";
    loc.ETT = "15.0";
    loc.PP.assign(QString("1 2 3 4 5 6 7 8 9 10 11 12").split(' '));
    loc.TMa.assign(QString("a b c d e f g h i j k l").split(' '));
    // showLocation puts the filled location into the boxes, so the later "CD" has something shown
    // to empty.
    index.showLocation();
    QVERIFY(type(index, "combobox1", "Az"));
    QVERIFY(type(index, "ComboBox3", "CD"));
    for (const char *name : {"EEstacion", "EGrados", "EMinutos", "EHemisferio", "EGradosL", "EMinutosL", "EAltitud"})
        QCOMPARE(index.text(QString::fromLatin1(name)), QString());
    // The station, altitude, EPPT and ETT are cleared, while the monthly series below keep the
    // values assigned above.
    QVERIFY(loc.EEstacion.isEmpty() && loc.EAltitud.isEmpty() && loc.EPPT.isEmpty() && loc.ETT.isEmpty());
    QCOMPARE(loc.PP.list().join(' '), QString("1 2 3 4 5 6 7 8 9 10 11 12"));
    QCOMPARE(loc.TMa.list().join(' '), QString("a b c d e f g h i j k l"));
    QCOMPARE(index.text("combobox1"), QString());
}

void TestShell::driveWithoutDatabase()
{
    TestApp app;
    TFIndice &index = app->screen<TFIndice>();
    index.present();
    // "G" names a drive without the database: exactly one error message, naming Quenora.mdb, and
    // the province list stays hidden.
    QVERIFY(type(index, "ComboBox3", "G"));
    QCOMPARE(app.dialogs->shown.size(), 1);
    const ShownDialog &d = app.dialogs->last();
    QCOMPARE(d.caption, QString("Verdeval"));
    QVERIFY(d.errorIcon);
    QCOMPARE(d.buttons, QStringList{"OK"});
    QVERIFY2(d.text.contains("Quenora.mdb") && d.text.endsWith('.'), qPrintable(d.text));
    QVERIFY(!index.control("CBProv")->isVisible());
}

void TestShell::waitingWindow()
{
    TestApp app;
    TForm9 &wait = app->screen<TForm9>();
    QCOMPARE(wait.windowTitle(), QString("Espere ..."));
    QCOMPARE(wait.text("Label1"), QString("Espere ..."));
    wait.present();
    // The waiting window is not modal and has no close button.
    QVERIFY(!wait.isModal());
    QVERIFY(!(wait.windowFlags() & Qt::WindowCloseButtonHint));
    wait.StepIt();
    wait.StepIt();
    // After two StepIt calls on the newly presented window, the bar stands at 20.
    QCOMPARE(wait.ProgressBar1()->value(), 20);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
