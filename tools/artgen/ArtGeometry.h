// Where things lie on the board picture, in pixels of the 862 x 787 board.
// Everything that moves a token comes from Board.h; this adds only what the
// picture itself fixes: the grid, the square colours and the paths turned
// into pixel polylines for drawing.
#pragma once

#include "Board.h"

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QVector>

#include <array>

namespace climbfall::art {

constexpr int boardWidth = board::pictureWidth / 15;
constexpr int boardHeight = board::pictureHeight / 15;
constexpr int borderWidth = 5;
constexpr int gridLineWidth = 3;

// First pixel of each 3-pixel line between columns (left to right) and rows
// (top to bottom).
constexpr std::array<int, 9> gridLineX{88, 173, 259, 344, 430, 515, 601, 686, 772};
constexpr std::array<int, 9> gridLineY{81, 159, 237, 315, 393, 471, 549, 627, 705};

// The inside of a column (1 = left) or a row (1 = bottom), without the lines.
int columnInsideLeft(int col);
int columnInsideRight(int col);  // inclusive
int rowInsideTop(int row);
int rowInsideBottom(int row);    // inclusive
QRect squareRect(int square);    // the square's inside

// The five pale square colours and the letter of each square.
enum class Tint { Y, L, W, P, G };
QColor tintColour(Tint tint);
Tint squareTint(int square);
char tintLetter(Tint tint);

// A token's centre in pixels for a Left/Top in twips.
inline QPointF centreOf(float left, float top)
{
    return {board::centrePixelX(left), board::centrePixelY(top)};
}

// The line a climbing token's centre runs along: from where the climb starts
// to where its last moving tick leaves it (the final tick then only settles
// the token on the top square's resting place).
QLineF climbLine(const board::Ladder& ladder);

// The centre of a sliding token after every tick of the script, starting
// from the head square's resting place and ending at the last scripted tick
// (the final tick's jump onto the tail square is not part of the body).
QVector<QPointF> slidePath(const board::Snake& snake);

// The polyline resampled at an even spacing and smoothed so its corners
// become curves; the ends stay where they are.
QVector<QPointF> smoothPath(const QVector<QPointF>& path, double spacing, double radius);

// How a snake's drawn body follows its slide: the path smoothed enough to
// turn its corners into curves yet within about 4 pixels of it.
// The body starts at the head point: the resting place of the head square,
// or where the first tick puts the token if it jumps further than this.
constexpr double snakeSmoothingRadius = 20;
constexpr double headJump = 8;
QVector<QPointF> snakeCentreline(const board::Snake& snake);

// The two rails of a drawn ladder, each from its foot end to its top end.
// They reach a little beyond the climb line's ends where the end squares
// leave room, and stop short where a rail would leave its end square.
constexpr double railGap = 30;    // centre to centre
constexpr double railWidth = 5;
std::array<QLineF, 2> ladderRails(const board::Ladder& ladder);

// Greatest distance of any point of `smooth` from the polyline `path`.
double maxDeviation(const QVector<QPointF>& smooth, const QVector<QPointF>& path);

// The square (1..100) holding a pixel, or 0 on a line or the border.
int squareAt(QPointF pixel);

}  // namespace climbfall::art
