#include "AnimatedGif.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>

AnimatedGif::AnimatedGif(QWidget* parent) : QWidget(parent)
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &AnimatedGif::advance);
}

bool AnimatedGif::LoadAnimatedGIF_File(const QString& path)
{
    timer.stop();
    frames.clear();
    frame = 0;
    animating = false;
    remaining = 0;

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    while (reader.canRead()) {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        frames.push_back({QPixmap::fromImage(image), std::max(reader.nextImageDelay(), minimumDelay)});
    }
    // Qt reports a file without a loop count as 0 and a count of 0 (for
    // ever) as -1; any other count n repeats the frames n times after the
    // first run, as browsers do.
    const int loops = reader.loopCount();
    plays = loops <= 0 ? -1 : loops;
    update();
    if (frames.empty())
        return false;
    animating = frames.size() > 1;
    if (animating)
        runFor(frames.front().delay);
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
    if (frame + 1 < frameCount()) {
        ++frame;
    } else if (plays != 0) {
        if (plays > 0)
            --plays;
        frame = 0;
    } else {
        frame = 0;  // the last run is over: the first frame stays
        animating = false;
        update();
        return;
    }
    update();
    runFor(frames[frame].delay);
}

void AnimatedGif::showEvent(QShowEvent*)
{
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
    if (frames.empty())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, frames[frame].picture);
}
