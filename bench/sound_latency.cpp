// How long after PlaySoundEffect a note is really heard: plays each note
// while recording what the default output sounds like (PulseAudio's monitor
// of the default sink, through parec in a process of its own, so that the
// sounds are the only audio work in here) and finds where the note's first
// loud sample lands. Needs a running PulseAudio server and parec
// (pulseaudio-utils); with no sound card a null sink does:
//   pulseaudio -n --daemonize --exit-idle-time=-1 -L "module-null-sink sink_name=null"
//       -L module-native-protocol-unix
// Prints, per note, how long the call took and the onset's delay. The
// recording's own latency makes the delays upper bounds. A first, unmeasured
// note wakes the device, which may take a while.
// A note that is missing or unreadable ends the run at once with exit code 3
// (the game would beep instead; timing that says nothing of the notes).
//   climbfall_sound_latency <Sounds folder> [notes, default 20] [ms between notes, default 1500]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "SoundEffects.h"

namespace {

constexpr int rate = 44100;
constexpr int loud = 2000;  // the notes peak near 20000; the null sink records silence as 0

struct Recording {
    QElapsedTimer clock;
    qint64 samplesSeen = 0;
    qint64 onsetNs = -1;  // of the first loud sample since `armedNs`
    qint64 armedNs = -1;

    void take(const QByteArray& bytes)
    {
        const qint64 arrivedNs = clock.nsecsElapsed();
        const qsizetype count = bytes.size() / 2;
        for (qsizetype i = 0; i < count; ++i) {
            const qint16 sample = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
            if (armedNs >= 0 && onsetNs < 0 && std::abs(sample) > loud) {
                // The chunk arrived when its last sample had been recorded.
                const qint64 ns = arrivedNs - (count - 1 - i) * 1000000000LL / rate;
                if (ns >= armedNs)
                    onsetNs = ns;
            }
        }
        samplesSeen += count;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <Sounds folder> [notes]\n", argv[0]);
        return 2;
    }
    const int notes = argc > 2 ? std::max(1, atoi(argv[2])) : 20;
    const int interval = argc > 3 ? std::max(100, atoi(argv[3])) : 1500;
    Recording recording;
    recording.clock.start();
    QProcess recorder;
    QObject::connect(&recorder, &QProcess::readyReadStandardOutput, [&] {
        QByteArray bytes = recorder.readAllStandardOutput();
        bytes.truncate(bytes.size() / 2 * 2);  // parec writes whole samples; a pipe may split one
        recording.take(bytes);
    });
    recorder.start(QStringLiteral("parec"), {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                             QStringLiteral("--rate=%1").arg(rate), QStringLiteral("--channels=1"),
                                             QStringLiteral("--latency-msec=5"), QStringLiteral("--device=@DEFAULT_MONITOR@")});
    if (!recorder.waitForStarted(5000)) {
        std::fprintf(stderr, "cannot start parec to record the output\n");
        return 1;
    }

    SoundEffects sounds(QString::fromLocal8Bit(argv[1]) + QLatin1Char('/'));
    std::vector<double> callMs, onsetMs;
    int note = -1;  // the one that wakes the device
    QString playing;
    // The game would beep instead: what follows would time the alert, not
    // the note, so there is nothing to measure.
    sounds.beep = [&] {
        std::fprintf(stderr, "%s is missing or not a wave file the game can play (in %s): no figures\n",
                     qPrintable(playing), argv[1]);
        std::fflush(stdout);
        std::_Exit(3);  // the audio thread and the recorder go with the process
    };
    QTimer next;
    auto playNext = [&] {
        if (note > 0) {
            if (recording.onsetNs >= 0)
                onsetMs.push_back((recording.onsetNs - recording.armedNs) / 1e6);
            std::printf("Note%d.wav: call %.3f ms, heard after %s ms\n", (note - 1) % 13 + 1, callMs.back(),
                        recording.onsetNs >= 0 ? qPrintable(QString::number((recording.onsetNs - recording.armedNs) / 1e6, 'f', 1)) : "(never)");
        }
        if (note == 0)
            callMs.clear();
        if (note == notes) {
            next.stop();
            recorder.terminate();
            recorder.waitForFinished(2000);
            app.quit();
            return;
        }
        recording.onsetNs = -1;
        recording.armedNs = recording.clock.nsecsElapsed();
        playing = QStringLiteral("Note%1.wav").arg((note + 13) % 13 + 1);
        QElapsedTimer call;
        call.start();
        sounds.PlaySoundEffect(playing);
        callMs.push_back(call.nsecsElapsed() / 1e6);
        ++note;
    };
    QObject::connect(&next, &QTimer::timeout, playNext);
    // Let the recording settle, then a note every `interval`: by default each
    // has ended and its stream has been closed before the next; shorter
    // intervals cut notes off, as quick steps do.
    QTimer::singleShot(500, [&] {
        playNext();
        QTimer::singleShot(1500, [&] { playNext(); next.start(interval); });
    });
    app.exec();

    auto report = [](const char* what, std::vector<double> values) {
        if (values.empty()) {
            std::printf("%s: none recorded\n", what);
            return;
        }
        std::sort(values.begin(), values.end());
        std::printf("%s: min %.1f, median %.1f, max %.1f ms over %zu\n", what, values.front(),
                    values[values.size() / 2], values.back(), values.size());
    };
    report("PlaySoundEffect call", callMs);
    report("call to first loud sample recorded", onsetMs);
    return onsetMs.size() == static_cast<size_t>(notes) ? 0 : 1;
}
