// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageLayout>
#include <QSizeF>

namespace verdeval {

// The page of every printed report on a sheet of the given paper (the printer's, in the
// preview and on the printer): portrait, margins 10 mm at top and bottom and 2 mm at left and
// right.
QPageLayout reportPageLayout(const QPageSize &paper);

// The area every report is laid out to fit, in millimetres: the printable area that A4 and
// US Letter have in common with those margins, A4's width by Letter's height (206 by 259.4).
QSizeF reportCommonAreaMm();

} // namespace verdeval
