// Sound effects: asynchronous, one at a time, and the alert sound for a file
// that is missing or cannot be played. Must never block, with or without an
// audio device.
#include <QElapsedTimer>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <memory>

#include <sys/stat.h>

#include "SoundEffects.h"
#include "WaveFile.h"

class TestSound : public QObject {
    Q_OBJECT

private:
    // A wave file of 8 kHz 16-bit mono silence: `dataBytes` of samples (1600
    // make a tenth of a second), `before` holding chunks put ahead of them.
    static QByteArray wave(int dataBytes = 1600, const QByteArray& before = {})
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        out << quint32(36 + before.size() + dataBytes);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
            << quint16(16);
        out.writeRawData(before.constData(), int(before.size()));
        out.writeRawData("data", 4);
        out << quint32(dataBytes);
        return bytes + QByteArray(dataBytes, '\0');
    }
    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    // Chunks for the layout table: a format chunk and a data chunk.
    static QByteArray chunk(const char* tag, const QByteArray& body)
    {
        QByteArray bytes(tag, 4);
        QDataStream out(&bytes, QIODevice::Append);
        out.setByteOrder(QDataStream::LittleEndian);
        out << quint32(body.size());
        bytes += body;
        if (body.size() % 2)
            bytes += '\0';
        return bytes;
    }
    static QByteArray formatChunk(int format, int channels, int rate, int bits, int blockAlign = -1,
                                  int subFormat = -1)
    {
        QByteArray body;
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        if (blockAlign < 0)
            blockAlign = channels * bits / 8;
        out << quint16(format) << quint16(channels) << quint32(rate) << quint32(qint64(rate) * blockAlign)
            << quint16(blockAlign) << quint16(bits);
        if (subFormat >= 0)
            out << quint16(22) << quint16(bits) << quint32(0) << quint16(subFormat) << QByteArray(14, 'g');
        return chunk("fmt ", body.left(subFormat >= 0 ? 40 : 16));
    }
    static QByteArray riff(const QByteArray& chunks)
    {
        QByteArray bytes("RIFF");
        QDataStream out(&bytes, QIODevice::Append);
        out.setByteOrder(QDataStream::LittleEndian);
        out << quint32(4 + chunks.size());
        return bytes + "WAVE" + chunks;
    }

private slots:
    void waveLayout_data();
    void waveLayout();
    void chunkPastTheEndIsRefused_data();
    void chunkPastTheEndIsRefused();
    void missingFileBeeps_data();
    void missingFileBeeps();
    void unplayableFileBeeps();
    void cutOffFileBeeps_data();
    void cutOffFileBeeps();
    void playingNeverBlocks();
    void everySoundReachesTheDevice();
    void headerTheOutputCannotTakeBeeps_data();
    void headerTheOutputCannotTakeBeeps();
    void onlyRegularFilesArePlayed_data();
    void onlyRegularFilesArePlayed();
};

void TestSound::waveLayout_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("playable");
    QTest::addColumn<int>("bytesPerFrame");
    QTest::addColumn<int>("dataOffset");
    QTest::addColumn<int>("dataSize");

    const QByteArray samples(48, 's');
    const QByteArray note = formatChunk(1, 1, 44100, 16);
    QTest::newRow("16-bit mono, as the game's own") << riff(note + chunk("data", samples)) << true << 2 << 44 << 48;
    QTest::newRow("8-bit stereo") << riff(formatChunk(1, 2, 8000, 8) + chunk("data", samples)) << true << 2 << 44 << 48;
    QTest::newRow("24-bit stereo") << riff(formatChunk(1, 2, 48000, 24) + chunk("data", samples)) << true << 6 << 44 << 48;
    QTest::newRow("32-bit float") << riff(formatChunk(3, 1, 48000, 32) + chunk("data", samples)) << true << 4 << 44 << 48;
    QTest::newRow("extensible, holding plain samples")
        << riff(formatChunk(0xFFFE, 2, 44100, 16, -1, 1) + chunk("data", samples)) << true << 4 << 68 << 48;
    QTest::newRow("an odd-sized chunk first, padded")
        << riff(chunk("LIST", "abc") + note + chunk("data", samples)) << true << 2 << 56 << 48;
    QTest::newRow("a RIFF size that is wrong") << riff(note + chunk("data", samples)).replace(4, 4, QByteArray("\xff\xff\0\0", 4))
                                              << true << 2 << 44 << 48;
    QTest::newRow("chunks after the samples") << riff(note + chunk("data", samples) + chunk("LIST", "tail"))
                                              << true << 2 << 44 << 48;

    QTest::newRow("compressed samples") << riff(formatChunk(2, 1, 44100, 4, 256) + chunk("data", samples)) << false << 0 << 0 << 0;
    QTest::newRow("extensible, holding compressed samples")
        << riff(formatChunk(0xFFFE, 1, 44100, 16, -1, 2) + chunk("data", samples)) << false << 0 << 0 << 0;
    QTest::newRow("16-bit float") << riff(formatChunk(3, 1, 44100, 16) + chunk("data", samples)) << false << 0 << 0 << 0;
    QTest::newRow("12-bit samples") << riff(formatChunk(1, 1, 44100, 12, 2) + chunk("data", samples)) << false << 0 << 0 << 0;
    QTest::newRow("no channels") << riff(formatChunk(1, 0, 44100, 16, 2) + chunk("data", samples)) << false << 0 << 0 << 0;
    QTest::newRow("no sample rate") << riff(formatChunk(1, 1, 0, 16) + chunk("data", samples)) << false << 0 << 0 << 0;
    QTest::newRow("a block size that disagrees") << riff(formatChunk(1, 2, 44100, 16, 2) + chunk("data", samples)) << false << 0 << 0 << 0;
    QTest::newRow("samples before their format") << riff(chunk("data", samples) + note) << false << 0 << 0 << 0;
    QTest::newRow("no samples chunk") << riff(note) << false << 0 << 0 << 0;
    QTest::newRow("a format chunk too short") << riff(chunk("fmt ", note.mid(8, 14)) + chunk("data", samples)) << false << 0 << 0 << 0;
    QTest::newRow("a chunk claiming 4 GiB") << riff(note + QByteArray("data\xfe\xff\xff\xff", 8) + samples) << false << 0 << 0 << 0;
    QTest::newRow("big-endian RIFX") << riff(note + chunk("data", samples)).replace(0, 4, "RIFX") << false << 0 << 0 << 0;
    QTest::newRow("not a wave at all") << QByteArray("ID3\3\0\0\0\0\0\0 and then some") << false << 0 << 0 << 0;
}

void TestSound::waveLayout()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, playable);
    const auto layout = climbfall::readWaveLayout(
        std::span(reinterpret_cast<const unsigned char*>(file.constData()), std::size_t(file.size())));
    QCOMPARE(layout.has_value(), playable);
    if (!layout)
        return;
    QTEST(layout->bytesPerFrame(), "bytesPerFrame");
    QTEST(int(layout->dataOffset), "dataOffset");
    QTEST(int(layout->dataSize), "dataSize");
}

void TestSound::chunkPastTheEndIsRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray samples(48, 's');
    const QByteArray note = formatChunk(1, 1, 44100, 16);
    // Each is cut a few bytes short of what its header promises (the RIFF
    // size still counts the missing bytes).
    QTest::newRow("samples a frame short") << riff(note + chunk("data", samples)).chopped(2);
    QTest::newRow("samples a byte short") << riff(note + chunk("data", samples)).chopped(1);
    QTest::newRow("samples short, a chunk before them")
        << riff(chunk("LIST", "INFO") + note + chunk("data", samples)).chopped(2);
    QTest::newRow("a format chunk short") << riff(note).chopped(2);
    QTest::newRow("a chunk before the format short") << riff(chunk("LIST", QByteArray(12, 'i')) + note).left(12 + 8 + 8);
    QTest::newRow("the pad byte of the last chunk missing") << riff(note + chunk("LIST", "abc")).chopped(1);
    QTest::newRow("a chunk header cut in its size") << riff(note).append("data\x30", 5);
}

void TestSound::chunkPastTheEndIsRefused()
{
    QFETCH(QByteArray, file);
    // In a buffer of exactly the file's size, so that the sanitized build
    // reports any byte read past its end.
    const auto bytes = std::make_unique<unsigned char[]>(std::size_t(file.size()));
    std::memcpy(bytes.get(), file.constData(), std::size_t(file.size()));
    QVERIFY(!climbfall::readWaveLayout(std::span(bytes.get(), std::size_t(file.size()))));
}

void TestSound::missingFileBeeps_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("file missing") << true;
    QTest::newRow("Sounds folder missing") << false;
}

void TestSound::missingFileBeeps()
{
    QFETCH(bool, folderExists);
    QTemporaryDir dir;
    const QString folder = dir.path() + (folderExists ? "/" : "/Sounds/");
    SoundEffects sounds(folder);
    int beeps = 0;
    sounds.beep = [&] { ++beeps; };
    sounds.PlaySoundEffect(QStringLiteral("Note1.wav"));
    QCOMPARE(beeps, 1);
    sounds.PlaySoundEffect(QStringLiteral("Note2.wav"));  // every step beeps
    QCOMPARE(beeps, 2);
}

void TestSound::unplayableFileBeeps()
{
    QTemporaryDir dir;
    // Whole, but its samples are compressed (format 2): no device plays
    // them as they stand.
    QByteArray compressed = wave();
    compressed[20] = 2;
    writeFile(dir.filePath(QStringLiteral("uhu.wav")), compressed);
    SoundEffects sounds(dir.path() + "/");
    int beeps = 0;
    sounds.beep = [&] { ++beeps; };
    sounds.PlaySoundEffect(QStringLiteral("uhu.wav"));
    QCOMPARE(beeps, 1);
    sounds.PlaySoundEffect(QStringLiteral("uhu.wav"));
    QCOMPARE(beeps, 2);
}

void TestSound::cutOffFileBeeps_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("beeps");
    QTest::newRow("empty file") << QByteArray() << 1;
    QTest::newRow("the header only") << wave().left(40) << 1;
    QTest::newRow("cut in the samples") << wave().left(144) << 1;
    QTest::newRow("half a sample at the end") << wave(1601) << 1;
    QTest::newRow("whole, with a LIST chunk first") << wave(1600, QByteArray("LIST\4\0\0\0INFO", 12)) << 0;
    QTest::newRow("whole, no samples") << wave(0) << 0;
    // Bytes after the samples fill the file up to the size limit and past
    // it: a file cut at the limit would still play.
    const auto sized = [](qint64 size) { return wave() + QByteArray(size - wave().size(), '\0'); };
    QTest::newRow("a byte under the size limit") << sized(SoundEffects::largestFile - 1) << 0;
    QTest::newRow("at the size limit") << sized(SoundEffects::largestFile) << 0;
    QTest::newRow("a byte over the size limit") << sized(SoundEffects::largestFile + 1) << 1;
}

void TestSound::cutOffFileBeeps()
{
    QFETCH(QByteArray, content);
    QFETCH(int, beeps);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("Note1.wav")), content);
    auto sounds = std::make_unique<SoundEffects>(dir.path() + "/");
    int beeped = 0;
    sounds->beep = [&] { ++beeped; };
    sounds->PlaySoundEffect(QStringLiteral("Note1.wav"));
    QCOMPARE(beeped, beeps);
    // A player left waiting for the rest of a file would block here for ever.
    QElapsedTimer clock;
    clock.start();
    sounds.reset();
    QVERIFY(clock.elapsed() < 1000);
}

void TestSound::playingNeverBlocks()
{
    // Every file the game plays.
    QStringList gameSounds;
    for (int n = 1; n <= 13; ++n)
        gameSounds << QStringLiteral("Note%1.wav").arg(n);
    gameSounds << "slideup.wav" << "slideuplong.wav" << "slideupshort.wav" << "slidedown.wav" << "slidedownlong.wav"
               << "blank.wav" << "uhu.wav" << "success.wav";
    QTemporaryDir dir;
    for (const QString& name : gameSounds)
        writeFile(dir.filePath(name), wave());
    SoundEffects sounds(dir.path() + "/");
    int beeps = 0;
    sounds.beep = [&] { ++beeps; };

    QElapsedTimer clock;
    clock.start();
    // Steps, a slide and its end in quick succession, each cutting off the
    // one before.
    for (int round = 0; round < 3; ++round)
        for (const QString& name : gameSounds)
            sounds.PlaySoundEffect(name);
    // A play that waited on the device or on a file would hang for good; a
    // sanitized build on a busy machine is slow, but never that slow.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    sounds.PlaySoundEffect(QStringLiteral("blank.wav"));
    QCOMPARE(beeps, 0);
}

// Needs a sound server, which CI does not have. A sink stopped and started
// again for the next sound used to stall now and then: that note never
// reached the device.
void TestSound::everySoundReachesTheDevice()
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        QSKIP("no audio device here");
    QTemporaryDir dir;
    for (int n = 1; n <= 4; ++n)
        writeFile(dir.filePath(QStringLiteral("Note%1.wav").arg(n)), wave(8000));  // half a second
    SoundEffects sounds(dir.path() + "/");
    int beeps = 0;
    sounds.beep = [&] { ++beeps; };
    // Each cut off by the next, as quick steps do, then each heard out and
    // its stream closed before the next.
    for (int pause : {150, 150, 150, 1100}) {
        for (int n = 1; n <= 4; ++n) {
            sounds.PlaySoundEffect(QStringLiteral("Note%1.wav").arg(n));
            QTRY_VERIFY_WITH_TIMEOUT(sounds.playedUs() > 0, 1000);
            QTest::qWait(pause);
        }
    }
    QCOMPARE(beeps, 0);
}

void TestSound::headerTheOutputCannotTakeBeeps_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("beeps");
    // Rates far below what a sound card plays made the output divide by zero.
    QTest::newRow("1 Hz") << 1 << 1 << true;
    QTest::newRow("40 Hz") << 1 << 40 << true;
    QTest::newRow("just under 8 kHz") << 1 << 7999 << true;
    QTest::newRow("just over 192 kHz") << 2 << 192001 << true;
    QTest::newRow("4 GHz") << 2 << -2 << true;  // 0xFFFFFFFE as it lies in the file
    QTest::newRow("9 channels") << 9 << 44100 << true;
    QTest::newRow("65535 channels") << 65535 << 44100 << true;
    QTest::newRow("8 kHz mono") << 1 << 8000 << false;
    QTest::newRow("192 kHz, 8 channels") << 8 << 192000 << false;
}

void TestSound::headerTheOutputCannotTakeBeeps()
{
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(bool, beeps);
    const QByteArray file = riff(formatChunk(1, channels, rate, 16) + chunk("data", QByteArray(channels * 2 * 8, '\0')));
    const auto layout = climbfall::readWaveLayout(
        std::span(reinterpret_cast<const unsigned char*>(file.constData()), std::size_t(file.size())));
    QCOMPARE(!layout.has_value(), beeps);

    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("Note1.wav")), file);
    SoundEffects sounds(dir.path() + "/");
    int beeped = 0;
    sounds.beep = [&] { ++beeped; };
    sounds.PlaySoundEffect(QStringLiteral("Note1.wav"));
    QCOMPARE(beeped, beeps ? 1 : 0);
}

void TestSound::onlyRegularFilesArePlayed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("link to a pipe") << "link";
    QTest::newRow("link to an endless device") << "/dev/zero";
}

void TestSound::onlyRegularFilesArePlayed()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Note1.wav"));
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    if (kind == "pipe")
        QVERIFY(QFile::rename(pipe, path));
    else
        QVERIFY(QFile::link(kind == "link" ? pipe : kind, path));
    SoundEffects sounds(dir.path() + "/");
    int beeps = 0;
    sounds.beep = [&] { ++beeps; };
    QElapsedTimer clock;
    clock.start();
    sounds.PlaySoundEffect(QStringLiteral("Note1.wav"));  // neither waits for a writer nor reads without end
    QCOMPARE(beeps, 1);
    QVERIFY(clock.elapsed() < 1000);
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
