/*
 * Writes a list of image frames as an animated GIF through giflib, playing once. One static
 * Palette serves every frame as the global colour map. Each pixel with alpha below 128 becomes the
 * transparent index. Any other pixel is blended over the matte colour and matched to its nearest
 * palette entry. All frames are read at the first frame's size and drawn whole at the origin.
 */
#include "GifWriter.h"

#include <gif_lib.h>

#include <QFile>

#include <cmath>
#include <vector>

namespace climbfall::art {

namespace {

constexpr int transparentIndex = 255;

// A fixed palette: a 6x6x6 colour cube and a fine grey ramp (dice are mostly
// greys), with the last entry kept for transparency.
struct Palette {
    // 216 cube entries (0..215), 39 grey entries (216..254), then the transparent entry at 255.
    GifColorType colours[256];
    Palette()
    {
        int i = 0;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    colours[i++] = {GifByteType(r * 51), GifByteType(g * 51), GifByteType(b * 51)};
        // k runs 0..38 over a divisor of 38, so the ramp goes from exactly 0 to exactly 255.
        for (int k = 0; i < transparentIndex; ++k, ++i) {
            const auto v = GifByteType(std::lround(k * 255.0 / (transparentIndex - 216 - 1)));
            colours[i] = {v, v, v};
        }
        // Stops at transparentIndex, so no opaque pixel is ever mapped to the transparent entry;
        // its colour is only a placeholder.
        colours[transparentIndex] = {192, 192, 192};
    }

    // Linear search with squared differences weighted 3:4:2 for red, green and blue; on a tie the
    // lower index wins.
    int nearest(int r, int g, int b) const
    {
        int best = 0;
        int bestDistance = 1 << 30;
        for (int i = 0; i < transparentIndex; ++i) {
            const int dr = r - colours[i].Red, dg = g - colours[i].Green, db = b - colours[i].Blue;
            const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    }
};

}  // namespace

bool writeAnimatedGif(const QString& path, const QList<QImage>& frames, const QList<int>& delaysMs,
                      const QColor& matte)
{
    if (frames.isEmpty() || frames.size() != delaysMs.size())
        return false;
    const int width = frames.front().width();
    const int height = frames.front().height();
    static const Palette palette;

    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    bool ok = true;
    ColorMapObject* map = GifMakeMapObject(256, palette.colours);
    // Marks the file as GIF89, which the graphics control and application extensions below need.
    EGifSetGifVersion(gif, true);
    ok = ok && EGifPutScreenDesc(gif, width, height, 8, transparentIndex, map) == GIF_OK;
    // A loop count of 1: the game's player runs the frames once in all. It
    // loops for ever when a file gives no count, and a die still tumbling
    // while the token walks looks wrong.
    static const GifByteType netscape[] = "NETSCAPE2.0";
    // Sub-block id 1, then the loop count 1 as a little-endian 16-bit number; the name block is 11
    // bytes, leaving out the string's terminator.
    static const GifByteType repeatOnce[] = {1, 1, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
         && EGifPutExtensionBlock(gif, 11, netscape) == GIF_OK && EGifPutExtensionBlock(gif, 3, repeatOnce) == GIF_OK
         && EGifPutExtensionTrailer(gif) == GIF_OK;
    std::vector<GifByteType> indices(size_t(width) * height);
    for (int f = 0; ok && f < frames.size(); ++f) {
        const QImage frame = frames[f].convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const QRgb c = line[x];
                const int a = qAlpha(c);
                GifByteType& out = indices[size_t(y) * width + x];
                if (a < 128) {
                    out = transparentIndex;
                    continue;
                }
                // Rounded alpha blend, e.g. v=200 over m=0 at a=128 gives 25727/255 = 100.
                auto blend = [&](int v, int m) { return (v * a + m * (255 - a) + 127) / 255; };
                out = GifByteType(palette.nearest(blend(qRed(c), matte.red()), blend(qGreen(c), matte.green()),
                                                  blend(qBlue(c), matte.blue())));
            }
        }
        GraphicsControlBlock gcb{};
        // Clears each frame's area before the next one, so pixels left transparent do not show the
        // previous frame's die.
        gcb.DisposalMode = DISPOSE_BACKGROUND;
        gcb.UserInputFlag = false;
        // GIF delays are in hundredths of a second, rounded to nearest: 55 ms becomes 6, 54 ms
        // becomes 5.
        gcb.DelayTime = (delaysMs[f] + 5) / 10;
        gcb.TransparentColor = transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&gcb, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK
             && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < height; ++y)
            ok = EGifPutLine(gif, indices.data() + size_t(y) * width, width) == GIF_OK;
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    // giflib creates the file readable by its owner only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return ok;
}

}  // namespace climbfall::art
