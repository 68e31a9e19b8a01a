// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace verdeval {

class Dialogs;
class Screen;

// "Acerca de Verdeval": the version, the licence and where the station data come from.
namespace acercaDe {

QString titulo();
QString texto();
// Shows the box over `from` through the dialog seam.
void mostrar(Dialogs &dialogs, Screen *from);

} // namespace acercaDe

} // namespace verdeval
