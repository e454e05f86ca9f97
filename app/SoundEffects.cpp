#include "SoundEffects.h"

#include <QApplication>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

namespace {

// Qt's wave decoder waits for ever for bytes that a cut-off file never
// delivers: the sound would stay silent without an alert, and the waiting
// decoder thread would block the program's exit. So a file goes to the
// player only when its format chunk and its whole data chunk are there, the
// data a whole number of samples. Whether the decoder can play what the
// chunks hold is still its own to say.
bool isWholeWaveFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !(riff.startsWith("RIFF") || riff.startsWith("RIFX")) || riff.mid(8, 4) != "WAVE")
        return false;
    const bool bigEndian = riff.startsWith("RIFX");
    auto number = [bigEndian](const char* at, int bytes) -> qint64 {
        if (bytes == 2)
            return bigEndian ? qFromBigEndian<quint16>(at) : qFromLittleEndian<quint16>(at);
        return bigEndian ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at);
    };
    int bytesPerSample = 0;
    for (int chunks = 0; chunks < 64; ++chunks) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return false;
        const qint64 body = file.pos();
        const qint64 size = number(header.constData() + 4, 4);
        if (body + size > file.size())
            return false;
        if (header.startsWith("data"))
            return bytesPerSample > 0 && size % bytesPerSample == 0;
        if (header.startsWith("fmt ")) {
            const QByteArray format = file.read(16);
            if (size < 16 || format.size() < 16)
                return false;
            bytesPerSample = static_cast<int>((number(format.constData() + 14, 2) + 7) / 8);
        }
        if (!file.seek(body + size + (size & 1)))  // chunks are padded to even sizes
            return false;
    }
    return false;
}

}  // namespace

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
    if (isWholeWaveFile(path)) {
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
    effects.insert(fileName, effect);  // a missing or broken file stays so for the run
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
