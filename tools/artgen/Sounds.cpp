#include "Sounds.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SoundCues.h"

namespace climbfall::art {

namespace {

constexpr int rate = 44100;
constexpr double tau = 2 * M_PI;
// Qt's sound effect player drops roughly the last tenth of a second of a
// file, so every file ends in silence that may be lost.
constexpr double trailingSilence = 0.2;

using Wave = std::vector<double>;

int samplesFor(double seconds)
{
    return int(std::lround(seconds * rate));
}

// Raised-cosine fades, so no sound starts or stops with a click.
void fade(Wave& wave, double attack, double release)
{
    const int a = std::min<int>(samplesFor(attack), int(wave.size()));
    const int r = std::min<int>(samplesFor(release), int(wave.size()));
    for (int i = 0; i < a; ++i)
        wave[i] *= 0.5 - 0.5 * std::cos(M_PI * i / a);
    for (int i = 0; i < r; ++i)
        wave[wave.size() - 1 - i] *= 0.5 - 0.5 * std::cos(M_PI * i / r);
}

void mixInto(Wave& into, const Wave& wave, double at, double gain = 1)
{
    const int start = samplesFor(at);
    if (into.size() < start + wave.size())
        into.resize(start + wave.size(), 0.0);
    for (size_t i = 0; i < wave.size(); ++i)
        into[start + i] += wave[i] * gain;
}

bool writeWav(const QString& path, Wave wave, double peak)
{
    double loudest = 1e-9;
    for (double v : wave)
        loudest = std::max(loudest, std::abs(v));
    const double gain = peak > 0 ? peak / loudest : 0;
    wave.resize(wave.size() + samplesFor(trailingSilence), 0.0);

    QByteArray data;
    data.reserve(int(wave.size() * 2));
    for (double v : wave) {
        const auto sample = qToLittleEndian(qint16(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767)));
        data.append(reinterpret_cast<const char*>(&sample), 2);
    }
    QByteArray out;
    auto put32 = [&](quint32 v) { v = qToLittleEndian(v); out.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](quint16 v) { v = qToLittleEndian(v); out.append(reinterpret_cast<const char*>(&v), 2); };
    out.append("RIFF");
    put32(quint32(36 + data.size()));
    out.append("WAVE");
    out.append("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    out.append("data");
    put32(quint32(data.size()));
    out.append(data);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

// A struck, woody note: a quick strike, a bright partial that dies away
// first, and a warm decaying tone.
Wave note(double frequency)
{
    Wave wave(samplesFor(0.32));
    for (size_t i = 0; i < wave.size(); ++i) {
        const double t = double(i) / rate;
        wave[i] = std::exp(-t / 0.11) * std::sin(tau * frequency * t)
                  + 0.28 * std::exp(-t / 0.035) * std::sin(tau * 4 * frequency * t)
                  + 0.12 * std::exp(-t / 0.06) * std::sin(tau * 2 * frequency * t);
    }
    fade(wave, 0.004, 0.03);
    return wave;
}

// A slide whistle gliding from one pitch to another, with a little vibrato.
Wave glide(double seconds, double from, double to)
{
    Wave wave(samplesFor(seconds));
    double phase = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const double t = double(i) / rate;
        const double f = from * std::pow(to / from, t / seconds) * (1 + 0.012 * std::sin(tau * 6 * t));
        phase += tau * f / rate;
        wave[i] = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
    }
    fade(wave, 0.03, 0.08);
    return wave;
}

// A brass-like tone: many harmonics whose upper ones swell in with the
// attack.
Wave brass(double frequency, double seconds, double vibrato)
{
    Wave wave(samplesFor(seconds));
    for (size_t i = 0; i < wave.size(); ++i) {
        const double t = double(i) / rate;
        const double bright = 1 - std::exp(-t / 0.04);
        const double f = frequency * (1 + vibrato * std::min(1.0, t / 0.3) * std::sin(tau * 5.5 * t));
        double v = 0;
        for (int k = 1; k <= 10; ++k)
            v += std::sin(tau * f * k * t) / std::pow(k, 1.1) * (k == 1 ? 1 : bright);
        wave[i] = v;
    }
    fade(wave, 0.015, std::min(0.12, seconds / 3));
    return wave;
}

// A voice-like vowel: a buzzing source through three formant resonances.
Wave vowel(double seconds, double pitchFrom, double pitchTo, const double (&formants)[3])
{
    Wave source(samplesFor(seconds));
    double phase = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        const double t = double(i) / rate;
        const double f = pitchFrom + (pitchTo - pitchFrom) * t / seconds;
        phase += tau * f / rate;
        double v = 0;
        for (int k = 1; k * f < 5000; ++k)
            v += std::sin(k * phase) / k;
        source[i] = v;
    }
    Wave out(source.size(), 0.0);
    const double bandwidth[3] = {90, 110, 160};
    const double gain[3] = {1.0, 0.55, 0.22};
    for (int j = 0; j < 3; ++j) {
        const double r = std::exp(-M_PI * bandwidth[j] / rate);
        const double b1 = 2 * r * std::cos(tau * formants[j] / rate);
        const double b2 = -r * r;
        double y1 = 0, y2 = 0;
        for (size_t i = 0; i < source.size(); ++i) {
            const double y = (1 - r) * source[i] + b1 * y1 + b2 * y2;
            y2 = y1;
            y1 = y;
            out[i] += gain[j] * y;
        }
    }
    fade(out, 0.025, 0.07);
    return out;
}

}  // namespace

bool writeSounds(const QString& folder)
{
    const QDir dir(folder);
    bool ok = true;
    auto write = [&](Cue cue, const Wave& wave, double peak = 0.7, int number = 0) {
        ok = writeWav(dir.filePath(QString::fromStdString(fileOf(cue, number))), wave, peak) && ok;
    };

    // A rising major scale from C5: each step of a move sounds a note higher.
    static const int semitones[highestNote] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21};
    for (int i = 0; i < highestNote; ++i)
        write(Cue::Step, note(523.25 * std::pow(2.0, semitones[i] / 12.0)), 0.6, i + 1);

    // Each glide lasts about as long as the motion it goes with.
    write(Cue::Climb, glide(1.2, 330, 880));
    write(Cue::LongClimb, glide(2.3, 262, 1047));
    write(Cue::ShortClimb, glide(0.4, 523, 880));
    write(Cue::Slide, glide(1.6, 880, 247));
    write(Cue::LongSlide, glide(2.8, 988, 196));

    // Only there to end whatever plays: a few milliseconds of silence.
    write(Cue::Blank, Wave(samplesFor(0.01), 0.0), 0);

    // "Uh-oh": a higher "uh", then a lower, falling "oh".
    Wave uhu;
    const double uh[3] = {640, 1190, 2390};
    const double oh[3] = {500, 880, 2400};
    mixInto(uhu, vowel(0.17, 330, 320, uh), 0);
    mixInto(uhu, vowel(0.36, 262, 220, oh), 0.23);
    write(Cue::Refusal, uhu);

    // A short fanfare: three quick notes up to a held chord.
    Wave fanfare;
    mixInto(fanfare, brass(392.0, 0.14, 0), 0.0);
    mixInto(fanfare, brass(523.25, 0.14, 0), 0.15);
    mixInto(fanfare, brass(659.25, 0.14, 0), 0.30);
    for (double f : {523.25, 659.25, 783.99, 1046.5})
        mixInto(fanfare, brass(f, 0.75, 0.006), 0.45, f > 1000 ? 0.6 : 1);
    write(Cue::Win, fanfare);
    return ok;
}

}  // namespace climbfall::art
