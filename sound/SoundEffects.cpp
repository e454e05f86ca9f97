#include "SoundEffects.h"

#include <QApplication>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "RegularFile.h"
#include "WaveFile.h"

namespace {

using climbfall::WaveLayout;

// How long the device may still be sounding the end of what it was given.
constexpr int deviceLatencyAllowanceMs = 500;
constexpr int retiredSinkLifeMs = 2000;

QAudioFormat::SampleFormat sinkSample(WaveLayout::Sample sample)
{
    switch (sample) {
    case WaveLayout::Sample::UInt8: return QAudioFormat::UInt8;
    case WaveLayout::Sample::Int16: return QAudioFormat::Int16;
    case WaveLayout::Sample::Int24:  // widened below: devices take no 24-bit samples
    case WaveLayout::Sample::Int32: return QAudioFormat::Int32;
    case WaveLayout::Sample::Float32: return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

struct Sound {
    QAudioFormat format;
    QByteArray samples;
    qint64 durationMs = 0;
};

// The whole file is read at every play, as the sound may have been changed
// on disk meanwhile; a short wave file comes from the disk cache in
// microseconds.
std::optional<Sound> readSound(const QString& path)
{
    const std::optional<QByteArray> read = ReadWholeRegularFile(path, SoundEffects::largestFile);
    if (!read)
        return std::nullopt;
    const QByteArray& bytes = *read;
    const auto layout = climbfall::readWaveLayout(
        std::span(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    if (!layout)
        return std::nullopt;
    Sound sound;
    sound.format.setSampleFormat(sinkSample(layout->sample));
    sound.format.setChannelCount(layout->channels);
    sound.format.setSampleRate(layout->sampleRate);
    sound.durationMs = layout->durationMs();
    const QByteArray data = bytes.mid(static_cast<qsizetype>(layout->dataOffset), static_cast<qsizetype>(layout->dataSize));
    if (layout->sample != WaveLayout::Sample::Int24) {
        sound.samples = data;
        return sound;
    }
    sound.samples.resize(data.size() / 3 * 4);
    char* to = sound.samples.data();
    for (qsizetype from = 0; from < data.size(); from += 3, to += 4) {
        to[0] = 0;  // the three bytes become the top of a 32-bit sample
        to[1] = data[from];
        to[2] = data[from + 1];
        to[3] = data[from + 2];
    }
    return sound;
}

}  // namespace

// The device's side: one sink at a time, given back when the sound is over.
// It lives on the audio thread: opening a stream waits for the sound server,
// now and then for many milliseconds, and the game's timers must not.
class SoundPlayer : public QObject {
public:
    SoundPlayer() : whenOver(new QTimer(this))
    {
        whenOver->setSingleShot(true);
        connect(whenOver, &QTimer::timeout, this, &SoundPlayer::cutOff);
    }

    void play(const Sound& sound)
    {
        cutOff();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || sound.samples.isEmpty())
            return;  // no device to play on is no fault of the file: silence, no alert
        // A fresh sink each time: one stopped and started again would now and
        // then take no more samples from its source, and the sound never came.
        sink = new QAudioSink(device, sound.format, this);
        auto* samples = new QBuffer(sink);
        samples->setData(sound.samples);
        samples->open(QIODevice::ReadOnly);
        sink->start(samples);
        // A wave file may claim a rate of one sample a second; a timer cannot wait that long.
        const qint64 longest = std::numeric_limits<int>::max() - deviceLatencyAllowanceMs;
        whenOver->start(static_cast<int>(std::min(sound.durationMs, longest)) + deviceLatencyAllowanceMs);
    }

    void cutOff()
    {
        whenOver->stop();
        if (!sink)
            return;
        // Stopping closes the device's stream at once, with whatever it still
        // had queued, and leaves nothing ticking while the game is idle.
        sink->stop();
        // The sound server still calls back into a stream it is closing for
        // a while, and a sink's destructor runs the event loop itself, which
        // must not happen inside a call from the game: so a stopped sink is
        // deleted later, from the event loop, once the server is done with it.
        QTimer::singleShot(retiredSinkLifeMs, std::exchange(sink, nullptr), &QObject::deleteLater);
    }

    qint64 playedUs() const { return sink ? sink->processedUSecs() : 0; }

private:
    QTimer* whenOver;  // gives the device back once the sound has been heard
    QAudioSink* sink = nullptr;  // with its samples
};

SoundEffects::SoundEffects(const QString& soundsFolder, QObject* parent)
    : QObject(parent), beep([] { QApplication::beep(); }), folder(soundsFolder), player(new SoundPlayer)
{
    audioThread.setObjectName(QStringLiteral("audio"));
    player->moveToThread(&audioThread);
    audioThread.start();
    // Finds the audio device now rather than at the first note.
    QMetaObject::invokeMethod(player, [] { QMediaDevices::defaultAudioOutput(); });
}

SoundEffects::~SoundEffects()
{
    QMetaObject::invokeMethod(
        player,
        [player = player] {
            player->cutOff();
            player->deleteLater();
        },
        Qt::BlockingQueuedConnection);
    audioThread.quit();
    audioThread.wait();  // the thread deletes what is left as it ends
}

qint64 SoundEffects::playedUs() const
{
    qint64 played = 0;
    QMetaObject::invokeMethod(player, [&] { played = player->playedUs(); }, Qt::BlockingQueuedConnection);
    return played;
}

void SoundEffects::PlaySoundEffect(const QString& fileName)
{
    // Read here, so a missing or damaged file beeps at once, with no audio
    // device too; the device is the audio thread's.
    std::optional<Sound> sound = readSound(folder + fileName);
    if (!sound) {
        QMetaObject::invokeMethod(player, [player = player] { player->cutOff(); });
        beep();
        return;
    }
    QMetaObject::invokeMethod(player, [player = player, sound = std::move(*sound)] { player->play(sound); });
}
