// Sound effects: asynchronous, one at a time, and the alert sound for a file
// that is missing or cannot be played. Must never block, with or without an
// audio device.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "SoundEffects.h"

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

private slots:
    void missingFileBeeps_data();
    void missingFileBeeps();
    void unplayableFileBeeps();
    void cutOffFileBeeps_data();
    void cutOffFileBeeps();
    void playingNeverBlocks();
};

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
    sounds.preload(SoundEffects::gameSounds());
    sounds.PlaySoundEffect(QStringLiteral("Note1.wav"));
    QCOMPARE(beeps, 1);
    sounds.PlaySoundEffect(QStringLiteral("Note2.wav"));  // every step beeps
    QCOMPARE(beeps, 2);
}

void TestSound::unplayableFileBeeps()
{
    QTemporaryDir dir;
    // Whole, but its samples are compressed (format 2), which the decoder
    // does not play.
    QByteArray compressed = wave();
    compressed[20] = 2;
    writeFile(dir.filePath(QStringLiteral("uhu.wav")), compressed);
    SoundEffects sounds(dir.path() + "/");
    int beeps = 0;
    sounds.beep = [&] { ++beeps; };
    // Asked for while it is still being decoded: the beep comes when the
    // decoder gives up.
    sounds.PlaySoundEffect(QStringLiteral("uhu.wav"));
    QTRY_COMPARE(beeps, 1);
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
    QTest::qWait(300);  // a file given to the decoder has had its say by now
    QCOMPARE(beeped, beeps);
    // A decoder left waiting for the rest of a file would block here for ever.
    QElapsedTimer clock;
    clock.start();
    sounds.reset();
    QVERIFY(clock.elapsed() < 1000);
}

void TestSound::playingNeverBlocks()
{
    QTemporaryDir dir;
    for (const QString& name : SoundEffects::gameSounds())
        writeFile(dir.filePath(name), wave());
    SoundEffects sounds(dir.path() + "/");
    int beeps = 0;
    sounds.beep = [&] { ++beeps; };

    QElapsedTimer clock;
    clock.start();
    sounds.preload(SoundEffects::gameSounds());
    // Steps, a slide and its end in quick succession, each cutting off the
    // one before.
    for (int round = 0; round < 3; ++round)
        for (const QString& name : SoundEffects::gameSounds())
            sounds.PlaySoundEffect(name);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(300);  // let decoding finish: still nothing to complain about
    sounds.PlaySoundEffect(QStringLiteral("blank.wav"));
    QCOMPARE(beeps, 0);
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
