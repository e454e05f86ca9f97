#pragma once

#include <QImage>
#include <QList>

namespace climbfall::art {

constexpr int dieSize = 75;  // the dice controls are 1125 twips square

// The resting die: a white die showing six, transparent around it.
QImage restingDie();

// The frames of a die tumbling onto `face`; the first and the last frame
// both show the face at rest. `delays` receives each frame's time in ms.
QList<QImage> tumblingDie(int face, QList<int>& delays);

}  // namespace climbfall::art
