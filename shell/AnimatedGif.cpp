#include "AnimatedGif.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include "RegularFile.h"

namespace {

// What a GIF's blocks say, walked without decoding a pixel: cheap next to
// decoding, and the only way to know the number of frames, and whether the
// file is whole, before the frames are decoded one by one.
struct Layout {
    int frames = 0;      // images whose data is complete
    int loops = -1;      // the looping block's count; -1 when there is none
    bool whole = false;  // the blocks run unbroken up to the trailer
};

Layout layoutOf(const QByteArray& bytes)
{
    Layout layout;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 13 || std::memcmp(p, "GIF8", 4) != 0)
        return layout;
    const auto colourTable = [](unsigned char flags) { return flags & 0x80 ? 3 * (2 << (flags & 7)) : 0; };
    qsizetype at = 13 + colourTable(p[10]);  // past the header, screen and global colours
    // Data sub-blocks up to their empty terminator; false when the file ends first.
    const auto subBlocks = [&] {
        while (at < size) {
            const int length = p[at++];
            if (length == 0)
                return true;
            at += length;
        }
        return false;
    };
    while (at < size) {
        switch (p[at++]) {
        case 0x3B:  // trailer; anything after it is ignored
            layout.whole = true;
            return layout;
        case 0x21:  // extension: its label, then sub-blocks
            if (at >= size)
                return layout;
            if (p[at++] == 0xFF && at + 15 < size && p[at] == 11 && std::memcmp(p + at + 1, "NETSCAPE", 8) == 0
                && p[at + 12] >= 3)
                layout.loops = p[at + 14] | p[at + 15] << 8;
            if (!subBlocks())
                return layout;
            break;
        case 0x2C:  // image: descriptor, its own colours, code size, data
            if (at + 9 > size)
                return layout;
            at += 9 + colourTable(p[at + 8]);
            if (at >= size || p[at++] > 12)
                return layout;
            if (!subBlocks())
                return layout;
            ++layout.frames;
            break;
        default:
            return layout;
        }
    }
    return layout;
}

}  // namespace

AnimatedGif::AnimatedGif(QWidget* parent) : QWidget(parent)
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &AnimatedGif::advance);
}

AnimatedGif::~AnimatedGif() = default;

bool AnimatedGif::LoadAnimatedGIF_File(const QString& path)
{
    timer.stop();
    reader.reset();
    device.close();
    first = current = QPixmap();
    playing.clear();
    ratio = 1;
    frames = 0;
    frame = 0;
    plays = 0;
    animating = false;
    remaining = 0;
    update();

    // The sharper file where the screen can show it, else the one named.
    const bool sharp = devicePixelRatioF() > 1 && path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive);
    if (!(sharp && open(path.chopped(4) + QStringLiteral("@2x.gif"), 2)) && !open(path, 1)) {
        finish();
        return false;
    }
    const Layout layout = layoutOf(file);
    // What the decoder made of the first frame counts even where the walk
    // finds no whole frame: a still picture, or a first frame cut short.
    frames = std::max(layout.frames, 1);
    // A count of 0, or no looping block, means for ever; any other count n
    // runs the frames n times in all, so that a file can play just once. A
    // file that breaks off gets no second run.
    plays = !layout.whole ? 0 : layout.loops <= 0 ? -1 : layout.loops - 1;
    if (frames == 1) {
        finish();
        return true;
    }
    animating = true;
    runFor(paced(firstDelay));
    return true;
}

bool AnimatedGif::open(const QString& path, qreal pixelRatio)
{
    file = ReadWholeRegularFile(path, largestFile).value_or(QByteArray());
    first = QPixmap();
    ratio = pixelRatio;
    if (!rewind())
        return false;
    playing = path;
    return true;
}

// A fresh decoder on the file's bytes, and the first frame from it. The
// picture is kept at loading only: later runs just pass over it.
bool AnimatedGif::rewind()
{
    reader.reset();
    device.close();
    if (!device.open(QIODevice::ReadOnly))
        return false;
    reader = std::make_unique<QImageReader>(&device);
    reader->setDecideFormatFromContent(true);
    const QImage image = reader->read();
    if (image.isNull())
        return false;
    if (first.isNull()) {
        first = QPixmap::fromImage(image);
        first.setDevicePixelRatio(ratio);
        firstDelay = std::max(reader->nextImageDelay(), minimumDelay);
    }
    return true;
}

void AnimatedGif::runFor(int ms)
{
    remaining = ms;
    if (!paused)
        timer.start(ms);
}

void AnimatedGif::advance()
{
    if (frame + 1 < frames) {
        const QImage image = reader->read();
        if (!image.isNull()) {
            ++frame;
            current = QPixmap::fromImage(image);
            current.setDevicePixelRatio(ratio);
            update();
            runFor(paced(reader->nextImageDelay()));
            return;
        }
        // The blocks were whole but this frame does not decode: no further runs.
    } else if (plays != 0 && rewind()) {
        if (plays > 0)
            --plays;
        frame = 0;
        current = QPixmap();
        update();
        runFor(paced(firstDelay));
        return;
    }
    finish();
}

// The last run is over, or the file cannot give more: the first frame stays,
// and neither the decoder nor the file's bytes are needed any more.
void AnimatedGif::finish()
{
    timer.stop();
    reader.reset();
    device.close();
    file = QByteArray();
    current = QPixmap();
    frame = 0;
    plays = 0;
    animating = false;
    update();
}

void AnimatedGif::showEvent(QShowEvent*)
{
    // Shown without having been hidden, a running frame keeps its timer.
    if (!paused)
        return;
    paused = false;
    if (animating)
        timer.start(remaining);
}

void AnimatedGif::hideEvent(QHideEvent*)
{
    if (paused)
        return;
    paused = true;
    if (timer.isActive())
        remaining = std::max(timer.remainingTime(), 0);
    timer.stop();
}

void AnimatedGif::paintEvent(QPaintEvent*)
{
    const QPixmap& picture = frame == 0 ? first : current;
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}
