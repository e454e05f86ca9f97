// Short wave files played in the background, one at a time: a new sound cuts
// off the one still playing, and a file that is missing or cannot be played
// gives the system's alert sound instead. Nothing here ever waits.
#pragma once

#include <QBuffer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QAudioSink;

class SoundEffects : public QObject {
    Q_OBJECT

public:
    // `soundsFolder` ends in the platform's separator.
    explicit SoundEffects(const QString& soundsFolder, QObject* parent = nullptr);
    ~SoundEffects() override;

    // Every file the game plays.
    static const QStringList& gameSounds();

    void PlaySoundEffect(const QString& fileName);

    // The alert sound; tests count it instead.
    std::function<void()> beep;

    // Whether a sound is going to the audio device now (false on a machine
    // without one).
    bool isPlaying() const;

private:
    void cutOff();

    QString folder;
    QBuffer samples;  // of the sound playing, read by the sink as it plays
    QTimer whenOver;  // gives the device back once the sound has been heard
    // Declared after the buffer it reads from, so it goes first.
    std::unique_ptr<QAudioSink> sink;
};
