// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VerdevalApp.h"
#include "platform/Translation.h"
#include "platform/core/Version.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    // --version and --help answer without opening a window (nor needing a display).
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("verdeval %s\n", verdeval::versionText);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("Uso: verdeval [--version | --help]\n"
                        "\n"
                        "Cálculos de climatología agrícola para una localidad, con gráficos e informes.\n"
                        "Sin opciones abre la ventana del programa; F1 muestra \"Acerca de Verdeval\".\n"
                        "\n"
                        "  --version   muestra la versión\n"
                        "  --help      muestra esta ayuda\n");
            return 0;
        }
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verdeval"));
    QApplication::setApplicationVersion(QString::fromLatin1(verdeval::versionText));
    // The desktop entry the windows belong to, and its icon from the theme, the icon bundled
    // with the program where the theme has none.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(verdeval::desktopFileName));
    QApplication::setWindowIcon(verdeval::VerdevalApp::programIcon());
    // Number texts use "." whatever the regional settings; the conversions never consult the
    // locale, and Qt's own number display is fixed to the C locale as well.
    QLocale::setDefault(QLocale::c());
    verdeval::installSpanishQtTexts(application);
    verdeval::VerdevalApp app;
    QObject::connect(&app, &verdeval::VerdevalApp::terminated, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    app.start();
    return application.exec();
}
