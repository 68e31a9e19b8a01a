// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AcercaDe.h"

#include "platform/Dialogs.h"
#include "platform/core/Version.h"

namespace verdeval::acercaDe {

// The same title serves for every caller of mostrar.
QString titulo() { return QStringLiteral("Acerca de Verdeval"); }

// Builds the box's body: the program's version fills the single %1 placeholder, read from
// versionText as Latin-1, and every other line is fixed text naming the licence and each source of
// station data.
QString texto()
{
    return QStringLiteral(
               "Verdeval %1\n"
               "Cálculos de climatología agrícola para la enseñanza.\n"
               "\n"
               "Copyright © 2026 Verdeval developers\n"
               "\n"
               "Licencia: GNU General Public License, versión 3 o posterior. Verdeval es software "
               "libre: puede redistribuirlo y modificarlo según esos términos. Se distribuye SIN "
               "NINGUNA GARANTÍA. El texto de la licencia y la procedencia de los datos están en "
               "/usr/share/doc/verdeval/copyright.\n"
               "\n"
               "Datos de las estaciones:\n"
               "• Servicio Meteorológico Nacional (Argentina): estadísticas normales 1981-1990 y "
               "1991-2020, lista de estaciones y mensajes CLIMAT.\n"
               "• Organización Meteorológica Mundial: normales climatológicas 1961-1990 (heliofanía).\n"
               "• INTA, Sistema de Información y Gestión Agrometeorológica: metadatos y registros "
               "diarios de estaciones.\n"
               "• NOAA NCEI: historial de estaciones ISD y GHCN-Daily.\n"
               "• Deutscher Wetterdienst: mensajes CLIMAT (datos abiertos).\n"
               "• Servicio de Hidrografía Naval: posición del Faro Segunda Barranca.")
        .arg(QString::fromLatin1(versionText));
}

// Title and text are rebuilt on every call and passed to the dialog seam, which decides how the
// box appears; both the index screen's "Acerca de…" button and the F1 filter in VerdevalApp open
// it through here.
void mostrar(Dialogs &dialogs, Screen *from) { dialogs.about(from, titulo(), texto()); }

} // namespace verdeval::acercaDe
