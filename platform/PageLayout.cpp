// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PageLayout.h"

#include <QPageSize>
#include <QRectF>
#include <algorithm>

namespace verdeval {

namespace {
// Margins in QMarginsF order (left, top, right, bottom), in millimetres.
const QMarginsF kMarginsMm(2, 10, 2, 10);
}

QPageLayout reportPageLayout(const QPageSize &paper)
{
    return QPageLayout(paper, QPageLayout::Portrait, kMarginsMm, QPageLayout::Millimeter);
}

QSizeF reportCommonAreaMm()
{
    const QSizeF a4 = reportPageLayout(QPageSize(QPageSize::A4)).paintRect(QPageLayout::Millimeter).size();
    const QSizeF letter = reportPageLayout(QPageSize(QPageSize::Letter)).paintRect(QPageLayout::Millimeter).size();
    // Each side takes the smaller value. A4's width 210 minus 4 gives 206, and Letter's height
    // 279.4 minus 20 gives 259.4, so a report fitting this area fits either sheet.
    return QSizeF(std::min(a4.width(), letter.width()), std::min(a4.height(), letter.height()));
}

} // namespace verdeval
