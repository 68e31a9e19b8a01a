// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SplashPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace verdeval {

SplashPicture::SplashPicture(QWidget *parent) : QWidget(parent)
{
    // The object name is used as it stands.
    setObjectName(QStringLiteral("Image1"));
    // Every shape below is placed by fractions of the widget's rectangle, so the drawing scales
    // with the widget; these limits keep it between 360×220 and 560×340, both close to the same
    // 1.6 to 1 shape.
    setMinimumSize(360, 220);
    setMaximumSize(560, 340);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SplashPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so the 2-pixel frame pen is not cut off at the widget's edge.
    const QRectF r = rect().adjusted(1, 1, -1, -1);

    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0x7F, 0xB8, 0xE8));
    sky.setColorAt(0.6, QColor(0xD8, 0xEC, 0xF8));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    p.setBrush(sky);
    p.drawRoundedRect(r, 10, 10);
    // Clipping just inside the frame keeps the rays, hills and furrows drawn later from spilling
    // outside it.
    p.setClipRect(r.adjusted(1, 1, -1, -1));

    // Sun with rays.
    const QPointF sun(r.left() + r.width() * 0.78, r.top() + r.height() * 0.26);
    // The sun's radius is 11% of the height; at the minimum size the rectangle is 218 high, so the
    // radius is about 24 and each ray runs from 1.3 to 1.8 radii, about 31 to 43 pixels from the
    // centre.
    const double sr = r.height() * 0.11;
    p.setPen(QPen(QColor(0xF0, 0xA0, 0x00), 3));
    for (int k = 0; k < 16; ++k) {
        // Sixteen rays spaced π/8 apart make one full turn.
        const double a = k * M_PI / 8;
        p.drawLine(QPointF(sun.x() + std::cos(a) * sr * 1.3, sun.y() + std::sin(a) * sr * 1.3),
                   QPointF(sun.x() + std::cos(a) * sr * 1.8, sun.y() + std::sin(a) * sr * 1.8));
    }
    // The disc has no outline, and the pen stays off for the hills that follow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xC8, 0x30));
    p.drawEllipse(sun, sr, sr);

    // Rolling fields with furrows.
    const QColor fields[] = {QColor(0x6A, 0xA8, 0x3A), QColor(0x4C, 0x8C, 0x2C), QColor(0xB8, 0x9A, 0x50)};
    // Three hills with baselines at 58%, 71% and 84% of the height; each is drawn over the one
    // before, so the nearer field hides the farther, and each path closes through the bottom
    // corners to fill down to the edge.
    for (int k = 0; k < 3; ++k) {
        QPainterPath hill;
        const double y = r.top() + r.height() * (0.58 + 0.13 * k);
        hill.moveTo(r.left(), y);
        hill.cubicTo(r.left() + r.width() * 0.3, y - r.height() * 0.08, r.left() + r.width() * 0.6,
                     y + r.height() * 0.06, r.right(), y - r.height() * 0.03);
        hill.lineTo(r.bottomRight());
        hill.lineTo(r.bottomLeft());
        hill.closeSubpath();
        p.setBrush(fields[k]);
        p.drawPath(hill);
    }
    p.setPen(QPen(QColor(0x3A, 0x6A, 0x20), 1.5));
    // Nine furrows start at 5% of the width and step by 11%, the last at 93%; each slants from the
    // bottom edge up and 8% of the width to the right, ending at 74% of the height, inside the
    // front field.
    for (int k = 0; k < 9; ++k) {
        const double x = r.left() + r.width() * (0.05 + k * 0.11);
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.width() * 0.08, r.top() + r.height() * 0.74));
    }

    // Thermometer.
    const QRectF tube(r.left() + r.width() * 0.12, r.top() + r.height() * 0.14, r.width() * 0.035, r.height() * 0.42);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(tube, tube.width() / 2, tube.width() / 2);
    // The red bulb is centred on the tube's bottom with a radius of 0.9 tube widths, so it
    // overhangs both sides; the column, 40% of the tube wide, fills its lower 65% and is drawn
    // without a pen so no line crosses the bulb.
    p.setBrush(QColor(0xD0, 0x20, 0x20));
    p.drawEllipse(QPointF(tube.center().x(), tube.bottom()), tube.width() * 0.9, tube.width() * 0.9);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(tube.left() + tube.width() * 0.3, tube.top() + tube.height() * 0.35, tube.width() * 0.4,
                      tube.height() * 0.65));

    // Rain gauge.
    const QRectF gauge(r.left() + r.width() * 0.24, r.top() + r.height() * 0.3, r.width() * 0.07, r.height() * 0.26);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    p.setBrush(QColor(0xE8, 0xE8, 0xF0));
    p.drawRect(gauge);
    p.setBrush(QColor(0x30, 0x70, 0xD0));
    // The blue water fills the lower 45% of the gauge.
    p.drawRect(QRectF(gauge.left(), gauge.top() + gauge.height() * 0.55, gauge.width(), gauge.height() * 0.45));
    QPainterPath funnel;
    // The funnel is a trapezoid whose top edge reaches a quarter of the gauge's width past each
    // side and sits 15% of its height above the gauge.
    funnel.moveTo(gauge.left() - gauge.width() * 0.25, gauge.top() - gauge.height() * 0.15);
    funnel.lineTo(gauge.right() + gauge.width() * 0.25, gauge.top() - gauge.height() * 0.15);
    funnel.lineTo(gauge.right(), gauge.top());
    funnel.lineTo(gauge.left(), gauge.top());
    funnel.closeSubpath();
    p.setBrush(QColor(0xC0, 0xC0, 0xD0));
    p.drawPath(funnel);
}

} // namespace verdeval
