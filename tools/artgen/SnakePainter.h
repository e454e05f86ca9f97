// Paints a snake along a centreline: a shaded, tapering body with a pattern,
// a head with eyes and a forked tongue at the first point and, if asked, a
// curl at the tail. Used for the board and for the splash and icon art.
#pragma once

#include <QColor>
#include <QPointF>
#include <QVector>

class QPainter;

namespace climbfall::art {

enum class Pattern {
    Spots,         // round spots in the second colour
    Zigzag,        // a zigzag line down the back
    Belly,         // a lighter stripe along one side
    Stripe,        // one band along the middle of the back
    RingsSpotted,  // rings alternating base and second colour, dark spots
    Chevrons,      // V-shaped markings pointing to the head
};

struct SnakeStyle {
    QColor body;
    QColor marking;
    QColor edge;          // outline; a darker body colour when invalid
    Pattern pattern = Pattern::Spots;
    double halfWidth = 8.5;  // pixels, widest part of the body
    double edgeWidth = 1.2;
    bool curl = false;
};

// `centreline` runs from the head to the tail, sampled densely (about a pixel
// apart). `curlToward` picks the side a tail curl turns to (a point it
// should wind around, e.g. the tail square's centre).
void paintSnake(QPainter& painter, const QVector<QPointF>& centreline, const SnakeStyle& style,
                QPointF curlToward = {});

// The centreline of a curl added to the tail, as used by paintSnake; exposed
// so callers can check it stays inside its square.
QVector<QPointF> withTailCurl(const QVector<QPointF>& centreline, QPointF curlToward, double size);

}  // namespace climbfall::art
