// Short wave files played in the background, one at a time: a new sound cuts
// off the one still playing, and a file that is missing or cannot be played
// gives the system's alert sound instead. Nothing here ever waits.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>

class SoundPlayer;

class SoundEffects : public QObject {
    Q_OBJECT

public:
    // Larger files are not sound effects (the longest, a slide, is a few
    // seconds); reading them would only stall the game. They beep.
    static constexpr qint64 largestFile = 16 * 1024 * 1024;

    // `soundsFolder` ends in the platform's separator.
    explicit SoundEffects(const QString& soundsFolder, QObject* parent = nullptr);
    ~SoundEffects() override;  // waits for the audio thread to end

    void PlaySoundEffect(const QString& fileName);

    // The alert sound; tests count it instead.
    std::function<void()> beep;

    // How much of the sound now playing the audio device has taken, in
    // microseconds (0 on a machine without one).
    qint64 playedUs() const;

private:
    QString folder;
    QThread audioThread;
    SoundPlayer* player;  // on audioThread
};
