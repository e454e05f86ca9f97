// Pictures from the Images folder, read only from regular files of a
// picture's size: anything else under a picture's name shows nothing.
#pragma once

#include <QPixmap>
#include <QString>

// A null picture when the file is missing, not a regular file, too large
// for a picture or not a picture Qt can read.
QPixmap LoadPicture(const QString& path);

// Of the pictures a file holds (an icon may hold several sizes), the one
// whose width is nearest `width`; null as LoadPicture says.
QImage LoadPictureNearest(const QString& path, int width);
