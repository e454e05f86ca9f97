#include "BoardPicture.h"

#include "ArtGeometry.h"
#include "SnakePainter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace climbfall::art {

namespace {

// Where a square's number goes when a ladder or snake covers the top-left
// corner.
enum class NumberPlace { TopLeft, TopRight, BottomRight, BottomLeft, TopMiddle, BottomMiddle };

NumberPlace numberPlace(int square)
{
    switch (square) {
    case 6: case 13: case 23: case 30: case 38: case 39: case 43: case 47:
    case 48: case 54: case 67: case 74: case 75: case 83: case 86: case 90:
        return NumberPlace::TopRight;
    case 5: case 18: case 24: case 25: case 28: case 58: case 76: case 80:
        return NumberPlace::BottomRight;
    case 34: case 52: case 65: case 77:
        return NumberPlace::BottomLeft;
    case 36:
        return NumberPlace::TopMiddle;
    case 55:
        return NumberPlace::BottomMiddle;
    default:
        return NumberPlace::TopLeft;
    }
}

constexpr double numberInset = 6;   // from the grid lines to the digits' ink
constexpr double digitHeight = 12;  // ink height of the digits
constexpr double capHeight = 14;    // labels: top of a capital to the baseline

// A font whose digits (or capitals) have the given ink height.
QFont fontWithInkHeight(const QString& sample, double height, QFont::Stretch stretch = QFont::Unstretched)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(stretch);
    font.setHintingPreference(QFont::PreferNoHinting);
    double size = height;
    for (int i = 0; i < 4; ++i) {
        font.setPixelSize(int(std::lround(size)));
        const double ink = QFontMetricsF(font).tightBoundingRect(sample).height();
        size *= height / ink;
    }
    font.setPixelSize(int(std::lround(size)));
    return font;
}

QPainterPath numberPath(int square, const QFont& font)
{
    const QString text = QString::number(square);
    const QRectF cell = QRectF(squareRect(square)).adjusted(0, 0, 1, 1);
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);  // relative to the baseline origin
    double x = 0;
    double y = 0;  // the ink's top-left corner
    switch (numberPlace(square)) {
    case NumberPlace::TopLeft: x = cell.left() + numberInset; y = cell.top() + numberInset; break;
    case NumberPlace::TopRight: x = cell.right() - numberInset - ink.width(); y = cell.top() + numberInset; break;
    case NumberPlace::BottomRight:
        x = cell.right() - numberInset - ink.width(); y = cell.bottom() - numberInset - ink.height(); break;
    case NumberPlace::BottomLeft: x = cell.left() + numberInset; y = cell.bottom() - numberInset - ink.height(); break;
    case NumberPlace::TopMiddle: x = cell.center().x() - ink.width() / 2; y = cell.top() + numberInset; break;
    case NumberPlace::BottomMiddle:
        x = cell.center().x() - ink.width() / 2; y = cell.bottom() - numberInset - ink.height(); break;
    }
    QPainterPath path;
    path.addText(QPointF(x - ink.left(), y - ink.top()), font, text);
    return path;
}

// The board's words as translators see them: each label whole, its line
// break where the English breaks it, so that a translation chooses its own.
const char* const boardWords[] = {
    QT_TRANSLATE_NOOP("Board", "Back 1"),      QT_TRANSLATE_NOOP("Board", "Back 2"),
    QT_TRANSLATE_NOOP("Board", "Back 3"),      QT_TRANSLATE_NOOP("Board", "Forward\n1"),
    QT_TRANSLATE_NOOP("Board", "Forward\n3"), QT_TRANSLATE_NOOP("Board", "Miss a\nturn"),
    QT_TRANSLATE_NOOP("Board", "Play\nagain"),
};

QStringList labelLines(int square)
{
    const board::Label label = board::labelOf(square);
    if (label.first.empty())
        return {};
    QString english = QString::fromUtf8(label.first.data(), qsizetype(label.first.size()));
    if (!label.second.empty())
        english += u'\n' + QString::fromUtf8(label.second.data(), qsizetype(label.second.size()));
    return QCoreApplication::translate("Board", english.toUtf8().constData()).split(u'\n');
}

// The label's font, narrowed and then made smaller until every line fits
// the square with a margin: a long translation shrinks, never runs over.
QFont fittingLabelFont(const QStringList& lines, const QFont& font, double width, double height)
{
    const auto fits = [&](const QFont& f) {
        const QFontMetricsF metrics(f);
        const double capHeightOf = QFontMetricsF(f).tightBoundingRect(QStringLiteral("BFMP")).height();
        if (capHeightOf * lines.size() + (capHeightOf * 6 / capHeight) * (lines.size() - 1) > height)
            return false;
        for (const QString& line : lines)
            if (metrics.horizontalAdvance(line) > width)
                return false;
        return true;
    };
    if (fits(font))
        return font;
    QFont narrower = font;
    narrower.setStretch(QFont::Condensed);
    for (double ink = capHeight; ink >= 7; ink -= 0.5) {
        narrower = fontWithInkHeight(QStringLiteral("BFMP"), ink, QFont::Condensed);
        if (fits(narrower))
            return narrower;
    }
    return narrower;
}

QPainterPath labelPath(int square, const QFont& designFont)
{
    QPainterPath path;
    const QStringList lines = labelLines(square);
    if (lines.isEmpty())
        return path;
    const QRectF cell = QRectF(squareRect(square)).adjusted(0, 0, 1, 1);
    // The lines sit centred in the part of the square below the number.
    const double top = cell.top() + numberInset + digitHeight + 4;
    const double room = cell.bottom() - 4 - top;
    const QFont font = fittingLabelFont(lines, designFont, cell.width() - 6, room);
    const QFontMetricsF metrics(font);
    const double caps = font == designFont ? capHeight : metrics.tightBoundingRect(QStringLiteral("BFMP")).height();
    const double lineStep = caps + caps * 6 / capHeight;
    const double blockHeight = caps + lineStep * (lines.size() - 1);
    const double firstBaseline = top + (room - blockHeight) / 2 + caps;
    for (int i = 0; i < lines.size(); ++i) {
        const double width = metrics.horizontalAdvance(lines[i]);
        path.addText(QPointF(cell.center().x() - width / 2, firstBaseline + i * lineStep), font, lines[i]);
    }
    return path;
}

// Whether anything of the art layer lies under or right beside a text.
bool artCovers(const QImage& art, const QRectF& box, int scale)
{
    const QRect area = QRectF(box.topLeft() * scale, box.bottomRight() * scale)
                           .adjusted(-scale, -scale, scale, scale)
                           .toAlignedRect()
                           .intersected(art.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(line[x]) > 24)
                return true;
    }
    return false;
}

// Widening strokes laid on one another, each faint, on a layer of their
// own so the glow is as strong everywhere however the strokes overlap.
void paintGlow(QPainter& p, const QPainterPath& text, int scale)
{
    QImage glow(p.device()->width(), p.device()->height(), QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    {
        QPainter g(&glow);
        g.setRenderHint(QPainter::Antialiasing);
        g.scale(scale, scale);
        g.setBrush(Qt::NoBrush);
        for (double width : {5.0, 3.8, 2.6, 1.6}) {
            g.setPen(QPen(QColor(255, 255, 255, 80), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            g.drawPath(text);
        }
    }
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, glow);
    p.restore();
}

void drawLadder(QPainter& p, const board::Ladder& ladder)
{
    const auto [left, right] = ladderRails(ladder);
    const double length = left.length();
    const QPointF dir = (left.p2() - left.p1()) / length;
    const int rungs = std::max(2, int(std::lround(length / 19)));

    auto draw = [&](const QColor& colour, QPointF shift) {
        p.setPen(QPen(colour, 3.2, Qt::SolidLine, Qt::FlatCap));
        for (int i = 0; i < rungs; ++i) {
            const QPointF along = dir * ((i + 0.5) * length / rungs) + shift;
            p.drawLine(left.p1() + along, right.p1() + along);
        }
        p.setPen(QPen(colour, railWidth, Qt::SolidLine, Qt::SquareCap));
        for (const QLineF& rail : {left, right})
            p.drawLine(rail.translated(shift));
    };
    draw(QColor(0, 0, 0, 70), QPointF(2.5, 3));
    draw(Qt::black, QPointF());
}

struct BoardSnake {
    int head;
    SnakeStyle style;
};

std::vector<BoardSnake> boardSnakes()
{
    const QColor yellow(250, 214, 40);
    const QColor red(214, 38, 30);
    const QColor green(58, 158, 52);
    const QColor belly(238, 226, 110);
    return {
        {87, {QColor(248, 248, 240), QColor(30, 70, 200), QColor(60, 70, 110), Pattern::Zigzag}},
        {62, {red, yellow, {}, Pattern::Zigzag}},
        {64, {red, QColor(40, 170, 60), {}, Pattern::Stripe}},
        {93, {yellow, red, QColor(120, 80, 0), Pattern::Zigzag}},
        {95, {red, yellow, {}, Pattern::Chevrons, 8.5, 1.2, true}},
        {99, {green, belly, {}, Pattern::Belly, 8.5, 1.2, true}},
        {54, {red, yellow, {}, Pattern::RingsSpotted, 8.5, 1.2, true}},
        {44, {green, belly, {}, Pattern::Belly, 8.5, 1.2, true}},
        {27, {yellow, QColor(220, 30, 20), QColor(30, 140, 40), Pattern::Spots, 8.5, 2.0, true}},
        {17, {QColor(40, 92, 214), QColor(255, 226, 40), {}, Pattern::Spots}},
    };
}

}  // namespace

QImage paintBoard(int scale)
{
    QImage image(boardWidth * scale, boardHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.scale(scale, scale);

    // Squares on black: what is left between them is the grid and the border.
    for (int s = 1; s <= board::squareCount; ++s)
        p.fillRect(squareRect(s), tintColour(squareTint(s)));

    p.setRenderHint(QPainter::Antialiasing);

    // Ladders over snakes, on a layer of their own so the texts can tell
    // whether art lies under them.
    QImage art(image.size(), QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    {
        QPainter ap(&art);
        ap.setRenderHint(QPainter::Antialiasing);
        ap.scale(scale, scale);
        for (const BoardSnake& entry : boardSnakes()) {
            const board::Snake& snake = *board::snakeAt(entry.head);
            paintSnake(ap, snakeCentreline(snake), entry.style, QRectF(squareRect(snake.tail)).center());
        }
        for (const board::Ladder& ladder : board::ladders)
            drawLadder(ap, ladder);
    }
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, art);
    p.restore();

    // Numbers sit where the art leaves room; where it still comes close, a
    // soft light glow round the strokes, fading out from the digits, lifts
    // them off the art without a hard edge of its own.
    const QFont numberFont = fontWithInkHeight(QStringLiteral("0123456789"), digitHeight);
    const QFont labelFont = fontWithInkHeight(QStringLiteral("BFMP"), capHeight, QFont::SemiCondensed);
    for (int s = 1; s <= board::squareCount; ++s) {
        for (const QPainterPath& text : {numberPath(s, numberFont), labelPath(s, labelFont)}) {
            if (text.isEmpty())
                continue;
            if (artCovers(art, text.boundingRect(), scale))
                paintGlow(p, text, scale);
            p.fillPath(text, Qt::black);
        }
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

}  // namespace climbfall::art
