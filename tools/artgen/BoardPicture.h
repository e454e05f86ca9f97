#pragma once

#include <QImage>

namespace climbfall::art {

// The board at `scale` times its 862 x 787 pixels, 24-bit colour.
QImage paintBoard(int scale);

}  // namespace climbfall::art
