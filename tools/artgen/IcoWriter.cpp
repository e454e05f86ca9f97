/*
 * Builds a Windows icon file in memory and writes it in one go. Every image is checked and turned
 * into a payload first: PNG data at 256 pixels, and below that a bitmap followed by a transparency
 * mask. Then come a 6-byte header and one 16-byte directory entry per image, each pointing at its
 * payload by a running offset. The payloads follow in the same order.
 */
#include "IcoWriter.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

namespace climbfall::art {

namespace {

// Appends in little-endian order, as the icon and bitmap headers need, whatever the host's byte
// order.
void put16(QByteArray& out, quint16 v)
{
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&v), 2);
}

void put32(QByteArray& out, quint32 v)
{
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&v), 4);
}

// A 32-bit BGRA device-independent bitmap, bottom row first, of twice the
// height (the colour rows, then a 1-bit mask that older readers still use).
QByteArray bitmapPayload(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // Mask rows hold one bit per pixel, padded to whole 32-bit words; w = 48 gives ((48 + 31) /
    // 32) * 4 = 8 bytes.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(2 * h));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);  // uncompressed
    // Colour bytes plus mask bytes; a 16-pixel image gives 16 * 16 * 4 + 4 * 16 = 1088.
    put32(out, quint32(w * h * 4 + maskStride * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            out.append(char(qBlue(c)));
            out.append(char(qGreen(c)));
            out.append(char(qRed(c)));
            out.append(char(qAlpha(c)));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // A set bit marks a fully transparent pixel, most significant bit first, so x = 9 sets
        // 0x40 in byte 1.
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

QByteArray pngPayload(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return out;
}

}  // namespace

bool writeIco(const QString& path, const QList<QImage>& images)
{
    if (images.isEmpty())
        return false;
    QList<QByteArray> payloads;
    for (const QImage& image : images) {
        // A non-square image, or one outside 1 to 256 pixels, fails the whole call before any file
        // is opened.
        if (image.width() != image.height() || image.width() < 1 || image.width() > 256)
            return false;
        payloads << (image.width() == 256 ? pngPayload(image) : bitmapPayload(image));
    }
    QByteArray out;
    put16(out, 0);
    put16(out, 1);  // an icon, not a cursor
    put16(out, quint16(images.size()));
    // The first payload starts after the header and all entries, e.g. 6 + 16 * 3 = 54 for three
    // images.
    quint32 offset = quint32(6 + 16 * images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        out.append(char(size == 256 ? 0 : size));  // 0 stands for 256
        out.append(char(size == 256 ? 0 : size));
        out.append(char(0));  // no palette
        out.append(char(0));
        put16(out, 1);   // planes
        put16(out, 32);  // bits per pixel
        put32(out, quint32(payloads[i].size()));
        put32(out, offset);
        offset += quint32(payloads[i].size());
    }
    for (const QByteArray& payload : payloads)
        out.append(payload);
    QFile file(path);
    // Fails if the file cannot be opened or if fewer bytes are written than were built.
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

}  // namespace climbfall::art
