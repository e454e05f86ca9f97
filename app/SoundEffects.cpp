#include "SoundEffects.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

SoundEffects::SoundEffects(const QString& soundsFolder, QObject* parent)
    : QObject(parent), beep([] { QApplication::beep(); }), folder(soundsFolder)
{
}

const QStringList& SoundEffects::gameSounds()
{
    static const QStringList names = [] {
        QStringList list;
        for (int n = 1; n <= 13; ++n)
            list << QStringLiteral("Note%1.wav").arg(n);
        list << QStringLiteral("slideup.wav") << QStringLiteral("slideuplong.wav")
             << QStringLiteral("slideupshort.wav") << QStringLiteral("slidedown.wav")
             << QStringLiteral("slidedownlong.wav") << QStringLiteral("blank.wav") << QStringLiteral("uhu.wav")
             << QStringLiteral("success.wav");
        return list;
    }();
    return names;
}

void SoundEffects::preload(const QStringList& fileNames)
{
    for (const QString& name : fileNames)
        effectFor(name);
}

QSoundEffect* SoundEffects::effectFor(const QString& fileName)
{
    if (auto found = effects.constFind(fileName); found != effects.constEnd())
        return *found;
    const QString path = folder + fileName;
    QSoundEffect* effect = nullptr;
    if (QFileInfo(path).isFile()) {
        effect = new QSoundEffect(this);
        // Decoding runs in the background; a play() asked for meanwhile
        // starts when the sound is ready.
        effect->setSource(QUrl::fromLocalFile(path));
        // A file that turns out not to be playable while it was wanted
        // still makes itself heard.
        connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
            if (effect->status() == QSoundEffect::Error && effect == current) {
                current = nullptr;
                beep();
            }
        });
    }
    effects.insert(fileName, effect);  // a missing file stays missing for the run
    return effect;
}

void SoundEffects::PlaySoundEffect(const QString& fileName)
{
    QSoundEffect* effect = effectFor(fileName);
    // Cut off whatever still plays. Never ask isPlaying(): without an audio
    // device it stays true for ever.
    if (current && current != effect)
        current->stop();
    current = nullptr;
    if (!effect || effect->status() == QSoundEffect::Error) {
        beep();
        return;
    }
    current = effect;
    effect->stop();  // the same sound again starts from its beginning
    effect->play();
}
