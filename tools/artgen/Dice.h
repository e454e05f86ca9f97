#pragma once

#include <QImage>
#include <QList>

namespace climbfall::art {

constexpr int dieSize = 75;  // the dice controls are 1125 twips square

// The resting die: a white die showing six, transparent around it, drawn
// `scale` device pixels to a pixel.
QImage restingDie(int scale = 1);

// The frames of one tumble that comes to rest on `face`, for a player that
// shows the first frame again once the frames have run: so the first frame
// shows the face at rest, for the shortest time a frame may last, and no
// other frame shows it squarely. `delays` receives each frame's time in ms.
QList<QImage> tumblingDie(int face, QList<int>& delays, int scale = 1);

}  // namespace climbfall::art
