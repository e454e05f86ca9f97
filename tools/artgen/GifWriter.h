#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace climbfall::art {

// Writes an animation that plays once (a loop count of 1). Pixels less than half opaque become
// transparent; the rest are blended over `matte`, the colour the picture is
// shown on, since a GIF has no partial transparency.
bool writeAnimatedGif(const QString& path, const QList<QImage>& frames, const QList<int>& delaysMs,
                      const QColor& matte);

}  // namespace climbfall::art
