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
    // A tenth of a second of 8 kHz 16-bit mono silence.
    static void writeWave(const QString& path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray samples(1600, '\0');
        QDataStream out(&file);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        out << quint32(36 + samples.size());
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
            << quint16(16);
        out.writeRawData("data", 4);
        out << quint32(samples.size());
        out.writeRawData(samples.constData(), samples.size());
    }

private slots:
    void missingFileBeeps_data();
    void missingFileBeeps();
    void unplayableFileBeeps();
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
    QFile junk(dir.filePath(QStringLiteral("uhu.wav")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a wave file at all");
    junk.close();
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

void TestSound::playingNeverBlocks()
{
    QTemporaryDir dir;
    for (const QString& name : SoundEffects::gameSounds())
        writeWave(dir.filePath(name));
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
