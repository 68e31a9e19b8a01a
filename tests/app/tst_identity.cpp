// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "TestApp.h"
#include "app/Unit1.h"
#include "platform/Screen.h"
#include "platform/core/Version.h"

#include <QProcess>
#include <QtTest>

using namespace verdeval;
using namespace verdeval::test;

// What the program says about itself: the "Acerca de" box, the version of both programs, the
// icon of its windows.
class TestIdentity : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnQtWarnings(); }
    void aboutBox_data();
    void aboutBox();
    void programsFromTheShell_data();
    void programsFromTheShell();
    void tableOnStandardOutputIsExact();
    void windowIcon();
};

// The box from the index's button and with F1 on any screen, over that screen, which stays as
// it was (no activation that would empty its results).
void TestIdentity::aboutBox_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("byKey"); // F1, else the index's button
    QTest::newRow("index, Acerca de…") << "TFIndice" << false;
    QTest::newRow("index, F1") << "TFIndice" << true;
    QTest::newRow("splash, F1") << "TFInicial" << true;
    QTest::newRow("water balance, F1") << "TFBHC" << true;
    QTest::newRow("climatogram, F1") << "TFClimatograma" << true;
}

void TestIdentity::aboutBox()
{
    QFETCH(QString, screen);
    QFETCH(bool, byKey);
    TestApp app;
    Screen *s = app->screen(screen);
    QVERIFY(s);
    s->present();
    app.dialogs->clear();
    if (byKey) {
        QWidget *target = s->focusWidget() ? s->focusWidget() : s;
        QTest::keyClick(target, Qt::Key_F1);
    } else {
        QVERIFY(click(*s, "BAcercaDe"));
    }
    QCOMPARE(app.dialogs->shown.size(), 1);
    const ShownDialog &d = app.dialogs->last();
    QCOMPARE(d.caption, QString("Acerca de Verdeval"));
    QCOMPARE(d.buttons, QStringList({"Acerca de Qt", "OK"}));
    QVERIFY2(d.text.startsWith(QString("Verdeval %1\n").arg(versionText)), qPrintable(d.text));
    for (const char *part : {"GNU General Public License, versión 3 o posterior",
                             "Servicio Meteorológico Nacional", "Organización Meteorológica Mundial", "INTA",
                             "NOAA", "Deutscher Wetterdienst"})
        QVERIFY2(d.text.contains(QString::fromUtf8(part)), part);
    QVERIFY(s->isVisible());
    // Shift+F1 is not the key.
    QTest::keyClick(s, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(app.dialogs->shown.size(), 1);
}

// The installed programs as a shell runs them: the one project version, and the exit status
// of the batch when its standard output is a full device.
void TestIdentity::programsFromTheShell_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("stdoutFile");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString version = QString::fromLatin1(versionText);
#ifdef Q_OS_WIN
    const QString lineEnd = "\r\n"; // printed in the text mode of Windows' C library
#else
    const QString lineEnd = "\n";
#endif
    QTest::newRow("verdeval --version") << "verdeval" << QStringList{"--version"} << "" << 0
                                        << "verdeval " + version + lineEnd << "";
    QTest::newRow("verdeval-batch --version") << "verdeval-batch" << QStringList{"--version"} << "" << 0
                                              << "verdeval-batch " + version + "\n" << "";
    QTest::newRow("table to a full device") << "verdeval-batch" << QStringList{"--source", "catalogue", "--module", "sumas"}
                                            << "/dev/full" << 1 << ""
                                            << "verdeval-batch: no se pudo escribir la tabla en la salida estándar";
    QTest::newRow("bad option") << "verdeval-batch" << QStringList{"--module", "sumas"} << "" << 2 << ""
                                << "verdeval-batch: falta la fuente";
}

void TestIdentity::programsFromTheShell()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QString, stdoutFile);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QString buildDir = qEnvironmentVariable("VERDEVAL_BUILD_DIR");
    QVERIFY(!buildDir.isEmpty());
    QProcess p;
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile);
    p.start(buildDir + "/" + program, args);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString stderrText = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), status);
    if (stdoutFile.isEmpty())
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), out);
    QVERIFY2(err.isEmpty() ? stderrText.isEmpty() : stderrText.startsWith(err), qPrintable(stderrText));
}

// The batch's table reaches standard output byte for byte: CR LF line ends, never turned into
// CR CR LF by a text-mode stream.
void TestIdentity::tableOnStandardOutputIsExact()
{
    const QString buildDir = qEnvironmentVariable("VERDEVAL_BUILD_DIR");
    QVERIFY(!buildDir.isEmpty());
    QProcess p;
    p.start(buildDir + "/verdeval-batch", {"--source", "catalogue", "--module", "climatograma"});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QByteArray table = p.readAllStandardOutput();
    QVERIFY(table.endsWith("\r\n"));
    QCOMPARE(table.count("\r\n"), table.count('\n'));
    QCOMPARE(table.count("\r\n"), table.count('\r'));
}

// Without an icon theme that has it, the windows show the icon bundled with the program.
void TestIdentity::windowIcon()
{
    const QIcon icon = VerdevalApp::programIcon();
    QVERIFY(!icon.isNull());
    for (const int size : {48, 64, 128, 256})
        QCOMPARE(icon.pixmap(size, size).size(), QSize(size, size));
}

QTEST_MAIN(TestIdentity)
#include "tst_identity.moc"
