#include "ArtGeometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace climbfall::art {

int columnInsideLeft(int col)
{
    return col == 1 ? borderWidth : gridLineX[col - 2] + gridLineWidth;
}

int columnInsideRight(int col)
{
    return col == 10 ? boardWidth - borderWidth - 1 : gridLineX[col - 1] - 1;
}

// Rows count from the bottom, the lines from the top.
int rowInsideTop(int row)
{
    return row == 10 ? borderWidth : gridLineY[9 - row] + gridLineWidth;
}

int rowInsideBottom(int row)
{
    return row == 1 ? boardHeight - borderWidth - 1 : gridLineY[10 - row] - 1;
}

QRect squareRect(int square)
{
    const int col = board::columnOf(square);
    const int row = board::rowOf(square);
    return QRect(QPoint(columnInsideLeft(col), rowInsideTop(row)),
                 QPoint(columnInsideRight(col), rowInsideBottom(row)));
}

QColor tintColour(Tint tint)
{
    switch (tint) {
    case Tint::Y: return {254, 254, 192};
    case Tint::L: return {214, 215, 254};
    case Tint::W: return {254, 254, 255};
    case Tint::P: return {250, 216, 216};
    case Tint::G: return {192, 254, 192};
    }
    return {};
}

Tint squareTint(int square)
{
    // The board's one irregular pair: 85 and 86 trade colours.
    if (square == 85)
        return Tint::G;
    if (square == 86)
        return Tint::P;
    const int j = board::columnOf(square);
    const int r = board::rowOf(square);
    return static_cast<Tint>((j - 1 + 3 * (r - 1)) % 5);
}

char tintLetter(Tint tint)
{
    return "YLWPG"[static_cast<int>(tint)];
}

QLineF climbLine(const board::Ladder& ladder)
{
    float left = ladder.startLeft.value_or(board::restingLeft(ladder.foot));
    float top = ladder.startTop.value_or(board::restingTop(ladder.foot));
    const QPointF foot = centreOf(left, top);
    // The engine's own loop, so the drawn line ends where the token does.
    while (ladder.movesWhile(left, top)) {
        left += ladder.dLeft;
        top += ladder.dTop;
    }
    return {foot, centreOf(left, top)};
}

QVector<QPointF> slidePath(const board::Snake& snake)
{
    float left = board::restingLeft(snake.head);
    float top = board::restingTop(snake.head);
    QVector<QPointF> path{centreOf(left, top)};
    for (int tick = 1; tick < snake.endTick; ++tick) {
        board::applyScriptRow(*board::scriptRowAt(snake, tick), left, top);
        path.append(centreOf(left, top));
    }
    return path;
}

std::array<QLineF, 2> ladderRails(const board::Ladder& ladder)
{
    const QLineF centre = climbLine(ladder);
    const QPointF dir = (centre.p2() - centre.p1()) / centre.length();
    const QPointF across(-dir.y(), dir.x());
    // How far an end may reach past its point (negative: stop short) with
    // both rails, square caps included, a pixel clear of the square's lines.
    auto reach = [&](QPointF point, QPointF outward, int square) {
        // The square's pixels as painted (a pixel is its top-left corner's
        // unit square), a pixel in from the lines.
        const QRectF inside = QRectF(squareRect(square)).adjusted(1, 1, -1, -1);
        constexpr double most = 13;
        for (double overhang = most; overhang > -40; overhang -= 0.5) {
            const QPointF end = point + outward * (overhang + railWidth / 2);
            bool fits = true;
            for (double side : {-1.0, 1.0})
                for (double edge : {-1.0, 1.0}) {
                    const QPointF corner = end + across * (side * railGap / 2 + edge * railWidth / 2);
                    fits = fits && inside.contains(corner);
                }
            if (fits)
                return overhang;
        }
        return -40.0;
    };
    const QPointF foot = centre.p1() - dir * reach(centre.p1(), -dir, ladder.foot);
    const QPointF top = centre.p2() + dir * reach(centre.p2(), dir, ladder.top);
    const QPointF half = across * (railGap / 2);
    return {QLineF(foot - half, top - half), QLineF(foot + half, top + half)};
}

namespace {

QVector<QPointF> resample(const QVector<QPointF>& path, double spacing)
{
    QVector<QPointF> out;
    if (path.isEmpty())
        return out;
    out.append(path.front());
    double carry = 0;  // distance walked since the last sample
    for (int i = 1; i < path.size(); ++i) {
        const QPointF a = path[i - 1];
        const QPointF b = path[i];
        const double len = QLineF(a, b).length();
        if (len < 1e-9)
            continue;
        double at = spacing - carry;
        while (at <= len) {
            out.append(a + (b - a) * (at / len));
            at += spacing;
        }
        carry = len - (at - spacing);
    }
    if (QLineF(out.back(), path.back()).length() > spacing * 0.25)
        out.append(path.back());
    else
        out.back() = path.back();
    return out;
}

}  // namespace

QVector<QPointF> smoothPath(const QVector<QPointF>& path, double spacing, double radius)
{
    const QVector<QPointF> even = resample(path, spacing);
    const int n = even.size();
    if (n < 3)
        return even;
    const int reach = std::max(1, int(std::lround(radius / spacing)));
    const double sigma = reach / 2.0;
    // Beyond each end the path is mirrored through the end point, so a
    // symmetric average keeps the head and the tail exactly in place while
    // still rounding the corners near them.
    auto at = [&](int i) {
        if (i < 0)
            return 2 * even.front() - even[std::min(n - 1, -i)];
        if (i >= n)
            return 2 * even.back() - even[std::max(0, 2 * (n - 1) - i)];
        return even[i];
    };
    QVector<QPointF> out(n);
    for (int i = 0; i < n; ++i) {
        QPointF sum(0, 0);
        double weights = 0;
        for (int k = -reach; k <= reach; ++k) {
            const double g = std::exp(-(k * k) / (2 * sigma * sigma));
            sum += at(i + k) * g;
            weights += g;
        }
        out[i] = sum / weights;
    }
    return out;
}

QVector<QPointF> snakeCentreline(const board::Snake& snake)
{
    QVector<QPointF> path = slidePath(snake);
    // A slide whose first tick jumps (99's puts the token below its resting
    // place) starts where that tick puts the token: the head is drawn there.
    if (path.size() > 2 && QLineF(path[0], path[1]).length() > headJump)
        path.removeFirst();
    return smoothPath(path, 1.0, snakeSmoothingRadius);
}

double maxDeviation(const QVector<QPointF>& smooth, const QVector<QPointF>& path)
{
    double worst = 0;
    for (const QPointF& p : smooth) {
        double best = 1e9;
        for (int i = 1; i < path.size(); ++i) {
            const QPointF a = path[i - 1];
            const QPointF d = path[i] - a;
            const double len2 = QPointF::dotProduct(d, d);
            const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
            best = std::min(best, QLineF(p, a + d * t).length());
        }
        worst = std::max(worst, best);
    }
    return worst;
}

int squareAt(QPointF pixel)
{
    for (int s = 1; s <= board::squareCount; ++s)
        if (squareRect(s).contains(QPoint(int(std::floor(pixel.x())), int(std::floor(pixel.y())))))
            return s;
    return 0;
}

}  // namespace climbfall::art
