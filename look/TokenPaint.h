// How a token is drawn, in one place: the program's tokens and turn discs
// and the generated shared-square icons all wear it.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>

// A token must stand out on any square and on a snake of its own colour: a
// dark rim inside a light one sets it off dark and light ground alike, and a
// soft shadow below and to the right lifts it off the board. It is lit from
// the top left, as the board's snakes and ladders are. Measures are in the
// painter's units, for a disc of `radius` about `centre`.
inline void paintToken(QPainter& painter, QPointF centre, double radius, const QColor& fill)
{
    const QPointF shadowCentre = centre + QPointF(1.2, 1.8);
    const double shadowRadius = radius + 2.6;
    QRadialGradient shadow(shadowCentre, shadowRadius);
    shadow.setColorAt(0, QColor(0, 0, 0, 120));
    shadow.setColorAt((radius - 1) / shadowRadius, QColor(0, 0, 0, 100));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(shadowCentre, shadowRadius, shadowRadius);

    painter.setBrush(QColor(255, 255, 255, 240));
    painter.drawEllipse(centre, radius + 2.1, radius + 2.1);

    QRadialGradient shine(centre + QPointF(-radius * 0.4, -radius * 0.45), radius * 1.6);
    shine.setColorAt(0, fill.lighter(135));
    shine.setColorAt(0.5, fill);
    shine.setColorAt(1, fill.darker(135));
    painter.setPen(QPen(QColor(16, 16, 16), 1.6));
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);
}
