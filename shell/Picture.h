// Pictures from the Images folder, read only from regular files of a
// picture's size: anything else under a picture's name shows nothing.
#pragma once

#include <QPixmap>
#include <QString>

// The board at twice its size is the largest picture, well under 1 MiB; a
// file of more bytes than this is no picture of ours.
inline constexpr qint64 largestPicture = 16 * 1024 * 1024;

// A null picture when the file is missing, not a regular file, too large
// for a picture or not a picture Qt can read.
QPixmap LoadPicture(const QString& path);

// Of the pictures a file holds (an icon may hold several sizes), the one
// whose width is nearest `width`; null as LoadPicture says.
QImage LoadPictureNearest(const QString& path, int width);
