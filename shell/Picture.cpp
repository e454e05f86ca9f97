/*
 * Reads picture files through ReadWholeRegularFile, capped at largestPicture bytes, and decodes
 * them from memory. LoadPicture gives a pixmap, and LoadPictureNearest reads each image a file
 * holds and keeps the one whose width is nearest the one asked for.
 */
#include "Picture.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>

#include "RegularFile.h"

QPixmap LoadPicture(const QString& path)
{
    QPixmap picture;
    if (const std::optional<QByteArray> bytes = ReadWholeRegularFile(path, largestPicture))
        picture.loadFromData(*bytes);
    return picture;
}

QImage LoadPictureNearest(const QString& path, int width)
{
    const std::optional<QByteArray> bytes = ReadWholeRegularFile(path, largestPicture);
    if (!bytes)
        return {};
    QBuffer device;
    device.setData(*bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    QImage best;
    // At least one read is made even when the reader reports no image count.
    for (int i = 0; i < std::max(reader.imageCount(), 1); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        // The strict comparison keeps the first of two equally near images: asked for 32, a 16 and
        // a 48 both differ by 16, so 16 stays.
        if (!image.isNull() && (best.isNull() || std::abs(image.width() - width) < std::abs(best.width() - width)))
            best = image;
    }
    return best;
}
