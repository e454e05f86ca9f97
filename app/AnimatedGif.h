// Plays an animated GIF: the rolling dice. Loading starts the animation at
// once; each frame stays for its own delay (at least 50 ms); the frames run
// as often as the file's loop count says (for ever when it gives none or 0),
// and then the first frame stays. Hiding pauses the animation, showing
// resumes it where it stopped.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <vector>

class AnimatedGif : public QWidget {
    Q_OBJECT

public:
    static constexpr int minimumDelay = 50;

    explicit AnimatedGif(QWidget* parent = nullptr);

    // Whether a picture was set up. A file that is missing or cannot be
    // decoded leaves the control empty.
    bool LoadAnimatedGIF_File(const QString& path);

    int frameCount() const { return static_cast<int>(frames.size()); }
    int currentFrame() const { return frame; }
    bool isAnimating() const { return animating; }  // false once the last loop has ended
    int playsLeft() const { return plays; }         // -1: for ever

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    struct Frame {
        QPixmap picture;
        int delay;
    };

    void advance();
    void runFor(int ms);

    std::vector<Frame> frames;
    int frame = 0;
    int plays = 0;  // runs of the frames still to start after this one; -1 for ever
    bool animating = false;
    bool paused = false;
    int remaining = 0;  // of the current frame's delay, kept while paused
    QTimer timer;
};
