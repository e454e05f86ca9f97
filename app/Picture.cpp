#include "Picture.h"

#include "RegularFile.h"

namespace {

// The board at twice its size is the largest picture, well under 1 MiB.
constexpr qint64 largestPicture = 16 * 1024 * 1024;

}  // namespace

QPixmap LoadPicture(const QString& path)
{
    QPixmap picture;
    if (const std::optional<QByteArray> bytes = ReadWholeRegularFile(path, largestPicture))
        picture.loadFromData(*bytes);
    return picture;
}
