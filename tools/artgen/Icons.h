#pragma once

#include <QColor>
#include <QImage>

namespace climbfall::art {

// The mark of a square shared by two or more tokens, in a player's colour.
QImage sharedSquareIcon(const QColor& colour, int size);

// The program's icon at any size.
QImage programIcon(int size);

// The splash window's pictures.
QImage splashSnake(int which);  // 1..4
QImage splashJoin();
QColor splashBandYellow();

}  // namespace climbfall::art
