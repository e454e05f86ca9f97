#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace climbfall::art {

// Writes a Windows icon file holding each image (square, 1 to 256 pixels).
// Sizes below 256 are stored as 32-bit bitmaps, 256 as PNG, which is what
// every icon reader understands.
bool writeIco(const QString& path, const QList<QImage>& images);

}  // namespace climbfall::art
