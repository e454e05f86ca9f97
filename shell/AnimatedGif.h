// Plays an animated GIF: the rolling dice. Loading starts the animation at
// once; each frame stays for its own delay (at least 50 ms); the frames run
// as often as the file's loop count says, that count of runs in all (for
// ever when it gives none or 0), and then the first frame stays. Hiding
// pauses the animation, showing resumes it where it stopped.
//
// On a screen of more than one device pixel per pixel, "Name.gif" is played
// from "Name@2x.gif" where that file loads, drawn at the same size as the
// plain file, so the die is as sharp as the board around it.
//
// The dice are loaded at every throw, so loading decodes the first frame
// only; each later frame is decoded when it falls due, from the file's bytes
// read once at loading, and each run decodes them afresh. Only the first
// frame and the current one are kept as pictures. A file that breaks off
// part-way, or whose frames stop decoding, plays the frames it has once and
// then the first frame stays.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

class QImageReader;

class AnimatedGif : public QWidget {
    Q_OBJECT

public:
    static constexpr int minimumDelay = 50;
    // A die's roll is a few dozen small frames; a larger file is no dice.
    static constexpr qint64 largestFile = 8 * 1024 * 1024;

    explicit AnimatedGif(QWidget* parent = nullptr);
    ~AnimatedGif() override;

    // Whether a picture was set up. A file that is missing or cannot be
    // decoded leaves the control empty.
    bool LoadAnimatedGIF_File(const QString& path);

    // The file that is playing and its device pixels per pixel (2 for an
    // "@2x" file).
    QString playingFile() const { return playing; }
    qreal pictureRatio() const { return ratio; }

    // Frames in a run: counted from the file's blocks at loading, without
    // decoding them; a file that breaks off counts its whole frames only.
    int frameCount() const { return frames; }
    int currentFrame() const { return frame; }
    bool isAnimating() const { return animating; }  // false once the last loop has ended
    int playsLeft() const { return plays; }         // -1: for ever

    // Frames come `speed` times as fast (the game's pace); the frame on the
    // screen keeps its delay, the next one takes the new pace.
    void setSpeed(int speed) { pace = std::max(speed, 1); }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    bool open(const QString& path, qreal pixelRatio);
    bool rewind();
    void advance();
    void finish();
    void runFor(int ms);
    int paced(int delay) const { return std::max(delay, minimumDelay) / pace; }

    QString playing;
    qreal ratio = 1;
    QByteArray file;      // the whole file, still encoded
    QBuffer device{&file};
    std::unique_ptr<QImageReader> reader;  // decodes the current run
    QPixmap first;        // stays after the last run
    QPixmap current;      // any frame after the first
    int firstDelay = minimumDelay;
    int frames = 0;
    int frame = 0;
    int plays = 0;  // runs of the frames still to start after this one; -1 for ever
    bool animating = false;
    bool paused = false;
    int remaining = 0;  // of the current frame's delay, kept while paused
    int pace = 1;
    QTimer timer{this};
};
