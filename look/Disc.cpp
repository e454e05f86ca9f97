#include "Disc.h"

#include <QPainter>

#include "TokenPaint.h"

#include <algorithm>

Disc::Disc(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

Disc::Disc(const QColor& fill, Qt::PenStyle outline, QWidget* parent)
    : QWidget(parent), fill(fill), flat(true), outline(outline)
{
}

void Disc::setFillColor(const QColor& colour)
{
    if (colour == fill)
        return;
    fill = colour;
    update();
}

void Disc::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (flat) {
        painter.setPen(QPen(Qt::black, 1, outline));
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        return;
    }
    const double unit = std::min(width(), height()) / 33.0;
    painter.scale(unit, unit);
    // All of it fits the 33-pixel control, so the disc sits a little up and
    // to the left.
    paintToken(painter, QPointF(16.3, 16.3), 14, fill);
}
