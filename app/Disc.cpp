#include "Disc.h"

#include <QPainter>

#include <algorithm>

Disc::Disc(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void Disc::setFillColor(const QColor& colour)
{
    if (colour == fill)
        return;
    fill = colour;
    update();
}

// A token must stand out on any square and on a snake of its own colour: a
// dark rim inside a light one sets it off dark and light ground alike, and a
// soft shadow below and to the right lifts it off the board. All of it fits
// the 33-pixel control, so the disc sits a little up and to the left. The
// shared-square icons are painted to the same measures.
void Disc::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = std::min(width(), height()) / 33.0;
    painter.scale(unit, unit);
    const QPointF centre(16.3, 16.3);
    const double radius = 14;

    QRadialGradient shadow(centre + QPointF(1.2, 1.8), radius + 2.6);
    shadow.setColorAt(0, QColor(0, 0, 0, 120));
    shadow.setColorAt((radius - 1) / (radius + 2.6), QColor(0, 0, 0, 100));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(centre + QPointF(1.2, 1.8), radius + 2.6, radius + 2.6);

    painter.setBrush(QColor(255, 255, 255, 240));
    painter.drawEllipse(centre, radius + 2.1, radius + 2.1);

    // Lit from the top left, as the board's snakes and ladders are.
    QRadialGradient shine(centre + QPointF(-radius * 0.4, -radius * 0.45), radius * 1.6);
    shine.setColorAt(0, fill.lighter(135));
    shine.setColorAt(0.5, fill);
    shine.setColorAt(1, fill.darker(135));
    painter.setPen(QPen(QColor(16, 16, 16), 1.6));
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);
}
