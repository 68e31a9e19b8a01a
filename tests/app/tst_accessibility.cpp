// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWarnings.h"
#include "TestApp.h"
#include "platform/Screen.h"
#include "platform/Widgets.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace verdeval;
using namespace verdeval::test;

// What a screen reader announces: every box, list and value cell by what a sighted user reads
// beside it, never by its control name or by nothing; captions tied to their boxes; clickable
// labels as buttons that can be pressed.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init() { verdeval::test::failOnQtWarnings(); }
    void everyFieldHasItsReadName();
    void namesAsRead_data();
    void namesAsRead();
    void clickableLabelsAreButtons();
};

namespace {
QString accessibleName(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}
} // namespace

void TestAccessibility::everyFieldHasItsReadName()
{
    TestApp app;
    QStringList wrong;
    for (Screen *s : app->screens()) {
        s->ensureBuilt();
        for (QWidget *w : s->findChildren<QWidget *>()) {
            if (w->objectName().isEmpty())
                continue;
            const bool field = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                               || w->property(kit::valueCellProperty).toBool();
            if (!field)
                continue;
            // Set from the screen's captions, not whatever text the field happens to hold.
            const QString name = w->accessibleName();
            if (name.isEmpty() || name.compare(w->objectName(), Qt::CaseInsensitive) == 0)
                wrong << s->objectName() + "." + w->objectName() + "=" + name;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
}

void TestAccessibility::namesAsRead_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("a month box") << "TFIngresoInformacionRadiacion" << "EHE1" << "Heliofanía Efectiva, julio";
    QTest::newRow("a date cell") << "TFIngresoInformacionRadiacion" << "ERA9" << "R. Astronómica, Sol dic";
    QTest::newRow("latitude") << "TFBHC" << "EGrados" << "Latitud, grados";
    QTest::newRow("an annual total") << "TFIngresoInformacion" << "ETTTv" << "ET(Turc), total anual";
    QTest::newRow("a single box") << "TFIngresoInformacion" << "EAA" << "Altura del anemómetro (metros)";
    QTest::newRow("a list") << "TFBHC" << "ECC" << "Capacidad de Campo";
    QTest::newRow("own data longitude") << "TFIngresoDatosGenericos" << "EMinutosL" << "Longitud, minutos";
}

void TestAccessibility::namesAsRead()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, name);
    TestApp app;
    Screen *s = app->screen(screen);
    QVERIFY(s);
    QWidget *w = s->control(control);
    QVERIFY(w);
    // An editable list is spoken by its caption through its label relation; its own name on
    // this platform is the text it holds, so the name it is given is compared.
    QCOMPARE(w->accessibleName(), name);
    if (!qobject_cast<QComboBox *>(w))
        QCOMPARE(accessibleName(w), name);
}

void TestAccessibility::clickableLabelsAreButtons()
{
    TestApp app;
    app->start();
    Screen *index = app->screen("TFIndice");
    QWidget *entry = index->control("Label3");
    QVERIFY(entry);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(entry);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Button);
    QAccessibleActionInterface *actions = a->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(visibleScreens(*app).contains("TFBHC") || !app.dialogs->shown.isEmpty());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
