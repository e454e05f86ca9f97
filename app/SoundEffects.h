// Short wave files played in the background, one at a time: a new sound cuts
// off the one still playing, and a file that is missing or cannot be played
// gives the system's alert sound instead. Nothing here ever waits.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QSoundEffect;

class SoundEffects : public QObject {
    Q_OBJECT

public:
    // `soundsFolder` ends in the platform's separator.
    explicit SoundEffects(const QString& soundsFolder, QObject* parent = nullptr);

    // Every file the game plays, so they are decoded before the first turn.
    static const QStringList& gameSounds();
    void preload(const QStringList& fileNames);

    void PlaySoundEffect(const QString& fileName);

    // The alert sound; tests count it instead.
    std::function<void()> beep;

private:
    QSoundEffect* effectFor(const QString& fileName);

    QString folder;
    QHash<QString, QSoundEffect*> effects;  // one per file, kept for the run
    QSoundEffect* current = nullptr;
};
