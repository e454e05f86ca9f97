#include "Icons.h"

#include "ArtGeometry.h"
#include "SnakePainter.h"
#include "TokenPaint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace climbfall::art {

namespace {

// Samples a cubic Bezier chain into a dense polyline for the snake painter.
QVector<QPointF> densePath(const QPainterPath& path)
{
    QVector<QPointF> out;
    const double length = path.length();
    const int n = std::max(8, int(length));
    for (int i = 0; i <= n; ++i)
        out << path.pointAtPercent(double(i) / n);
    return out;
}

}  // namespace

QImage sharedSquareIcon(const QColor& colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Measured in the token's 33 pixels: the icon lies on the two tokens of
    // the square, so what it leaves clear shows the second token itself, in
    // its own colour, down and to the right of the player's, which sits
    // over it up and to the left, a little smaller so both fit a token's
    // place. The rims and the shadow are those the program gives a token.
    p.scale(size / 32.0, size / 32.0);
    paintToken(p, QPointF(13.4, 13.4), 11.2, colour);
    return image;
}

QImage programIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);

    // A corner of the board: three by three squares in the board's colours.
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 36, 36);
    p.fillPath(tile, Qt::black);
    p.save();
    p.setClipPath(tile);
    const Tint tints[9] = {Tint::W, Tint::P, Tint::G, Tint::G, Tint::Y, Tint::L, Tint::L, Tint::W, Tint::P};
    for (int i = 0; i < 9; ++i) {
        const QRectF cell(14 + (i % 3) * 78.7, 14 + (i / 3) * 78.7, 72.7, 72.7);
        p.fillRect(cell, tintColour(tints[i]));
    }
    p.restore();

    // A snake winding down the right-hand side ...
    QPainterPath body;
    body.moveTo(178, 58);
    body.cubicTo(100, 40, 100, 120, 160, 136);
    body.cubicTo(230, 154, 220, 226, 150, 222);
    SnakeStyle style{QColor(58, 168, 52), QColor(238, 226, 110), QColor(20, 70, 20), Pattern::Belly, 17, 2.5};
    paintSnake(p, densePath(body), style);

    // ... and a ladder on the left, over it as on the board.
    const QPointF foot(62, 232), top(112, 24);
    const QPointF dir = (top - foot) / QLineF(foot, top).length();
    const QPointF across(-dir.y(), dir.x());
    p.setPen(QPen(Qt::black, 9, Qt::SolidLine, Qt::FlatCap));
    for (int i = 1; i < 7; ++i) {
        const QPointF at = foot + (top - foot) * (i / 7.0);
        p.drawLine(at - across * 24, at + across * 24);
    }
    p.setPen(QPen(Qt::black, 13, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot - across * 24, top - across * 24);
    p.drawLine(foot + across * 24, top + across * 24);
    return image;
}

QImage splashSnake(int which)
{
    // Sizes within what the splash leaves for them (64 x 95 up to 81 x 134).
    static const QSize sizes[5] = {{}, {72, 110}, {78, 130}, {76, 120}, {80, 132}};
    const QSize size = sizes[std::clamp(which, 1, 4)];
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    // An upright S with the head at the top, mirrored on the right-hand side
    // so both pairs look inwards.
    const bool mirrored = which >= 3;
    QPainterPath body;
    body.moveTo(w * 0.46, h * 0.13);
    body.cubicTo(w * 0.95, h * 0.2, w * 0.9, h * 0.42, w * 0.5, h * 0.5);
    body.cubicTo(w * 0.1, h * 0.58, w * 0.1, h * 0.8, w * 0.52, h * 0.84);
    body.cubicTo(w * 0.8, h * 0.86, w * 0.86, h * 0.94, w * 0.7, h * 0.96);
    if (mirrored)
        body = QTransform(-1, 0, 0, 1, w, 0).map(body);
    struct Look {
        QColor body, marking, edge;
        Pattern pattern;
    };
    static const Look looks[5] = {
        {},
        {QColor(58, 158, 52), QColor(238, 226, 110), {}, Pattern::Belly},
        {QColor(214, 38, 30), QColor(250, 214, 40), {}, Pattern::Zigzag},
        {QColor(40, 92, 214), QColor(255, 226, 40), {}, Pattern::Spots},
        {QColor(250, 214, 40), QColor(214, 38, 30), QColor(120, 80, 0), Pattern::Chevrons},
    };
    const Look& look = looks[std::clamp(which, 1, 4)];
    SnakeStyle style{look.body, look.marking, look.edge, look.pattern, w * 0.1, 1.2};
    paintSnake(p, densePath(body), style);
    return image;
}

QColor splashBandYellow()
{
    return {255, 255, 192};
}

QImage splashJoin()
{
    QImage image(121, 49, QImage::Format_RGB32);
    image.fill(splashBandYellow());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setItalic(true);
    font.setBold(true);
    font.setPixelSize(38);
    const QString word = QStringLiteral("and");
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(word);
    const QPointF origin(image.width() / 2.0 - ink.center().x(), image.height() / 2.0 - ink.center().y());
    QPainterPath text;
    text.addText(origin, font, word);
    p.fillPath(text.translated(1.5, 1.5), QColor(120, 80, 150, 70));
    p.fillPath(text, QColor(80, 16, 110));
    return image;
}

}  // namespace climbfall::art
