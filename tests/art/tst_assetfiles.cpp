// Every file the game loads from Images/ and Sounds/ exists, decodes, and
// has the shape the game relies on.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <numeric>
#include <queue>

namespace {

// Root of the installed runtime tree, fixed at build time by the CLIMBFALL_RUNTIME_DIR macro;
// images are looked up under its Images/ folder, sounds under Sounds/ and the data folder under
// Data.
const QString runtimeDir = QStringLiteral(CLIMBFALL_RUNTIME_DIR);

// Joins a name relative to Images/; the name may hold subfolders, as the hicolor icon rows do.
QString image(const QString& name)
{
    return runtimeDir + QStringLiteral("/Images/") + name;
}

// Dark or strongly coloured blobs on a die's light face: its pips.
int countPips(const QImage& die)
{
    // Converting first means pixel() always yields plain ARGB, whether the source was a paletted
    // GIF, a scaled image or a PNG, so qAlpha and QColor read every input the same way.
    const QImage img = die.convertToFormat(QImage::Format_ARGB32);
    // A pip pixel is nearly opaque and either dark (HSV value under 110) or strongly coloured and
    // not dark; a white face pixel, with high value and almost no saturation, fails both tests.
    auto isPip = [&](int x, int y) {
        const QRgb c = img.pixel(x, y);
        if (qAlpha(c) < 200)
            return false;
        const QColor colour(c);
        return colour.value() < 110 || (colour.saturation() > 120 && colour.value() > 80);
    };
    // One flag per pixel, indexed row by row as y * width + x; a pixel is flagged when it is
    // queued, so it joins at most one blob and is never queued twice.
    std::vector<char> seen(size_t(img.width() * img.height()), 0);
    int blobs = 0;
    // Each unflagged pip pixel seeds a breadth-first flood fill that counts the pixels of its
    // blob.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (seen[size_t(y * img.width() + x)] || !isPip(x, y))
                continue;
            int size = 0;
            std::queue<QPoint> todo;
            todo.push({x, y});
            seen[size_t(y * img.width() + x)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.front();
                todo.pop();
                ++size;
                // Only the four direct neighbours are followed, so pixels touching at a corner
                // alone fall into separate blobs.
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= img.width() || q.y() >= img.height())
                        continue;
                    char& s = seen[size_t(q.y() * img.width() + q.x())];
                    if (!s && isPip(q.x(), q.y())) {
                        s = 1;
                        todo.push(q);
                    }
                }
            }
            // A 3 x 3 cluster (9 pixels) is dropped, while a 4 x 3 one (12 pixels) counts as a
            // pip.
            blobs += size >= 12;  // a pip, not an edge's stray pixel
        }
    return blobs;
}

// The format fields and the 16-bit samples of one file; with more than one channel the samples
// would be interleaved, which is why the tests insist on mono.
struct Wave {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<qint16> samples;
};

// Reads a RIFF WAVE file, walking its chunks.
bool readWave(const QString& path, Wave& wave, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open");
        return false;
    }
    const QByteArray d = file.readAll();
    // The 12-byte header is "RIFF", a 4-byte size, then "WAVE".
    if (d.size() < 12 || d.left(4) != "RIFF" || d.mid(8, 4) != "WAVE") {
        error = QStringLiteral("not RIFF WAVE");
        return false;
    }
    // The RIFF size counts every byte after its own first 8, so a 1000-byte file must say 992;
    // both a cut-short file and trailing bytes fail here.
    if (qFromLittleEndian<quint32>(d.constData() + 4) != quint32(d.size() - 8)) {
        error = QStringLiteral("RIFF size does not match the file");
        return false;
    }
    bool format = false;
    // Each chunk is a 4-byte id and a 4-byte little-endian length, followed by its body; the loop
    // stops once fewer than 8 bytes remain for a header.
    for (qsizetype at = 12; at + 8 <= d.size();) {
        const QByteArray id = d.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(d.constData() + at + 4);
        const char* body = d.constData() + at + 8;
        // Bounds the whole body before any of it is read.
        if (at + 8 + qsizetype(size) > d.size()) {
            error = QStringLiteral("chunk runs past the end");
            return false;
        }
        // The fmt body holds the format tag at offset 0 (1 means PCM), the channel count at 2, the
        // sample rate at 4 and the bits per sample at 14.
        if (id == "fmt ") {
            if (qFromLittleEndian<quint16>(body) != 1) {
                error = QStringLiteral("not PCM");
                return false;
            }
            wave.channels = qFromLittleEndian<quint16>(body + 2);
            wave.rate = int(qFromLittleEndian<quint32>(body + 4));
            wave.bits = qFromLittleEndian<quint16>(body + 14);
            format = true;
        } else if (id == "data") {
            // Samples can only be decoded once a fmt chunk has said they are 16-bit, so a data
            // chunk before fmt is refused.
            if (!format || wave.bits != 16) {
                error = QStringLiteral("data before a 16-bit format");
                return false;
            }
            // Two bytes per sample; an odd last byte is left out.
            wave.samples.resize(size / 2);
            for (quint32 i = 0; i < size / 2; ++i)
                wave.samples[i] = qFromLittleEndian<qint16>(body + 2 * i);
            // The first data chunk ends the walk, and any chunks after it are never read.
            return true;
        }
        // RIFF pads an odd-sized body to an even length: a 5-byte chunk moves the walk on by 8 + 5
        // + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    error = QStringLiteral("no data chunk");
    return false;
}

// Crossings of zero per second between two times: a rough pitch.
double crossingsPerSecond(const Wave& wave, double from, double to)
{
    // Seconds become sample indices: at 44100 Hz, 0.06 s to 0.16 s is samples 2646 to 7056.
    const size_t a = size_t(from * wave.rate);
    const size_t b = size_t(to * wave.rate);
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i)
        crossings += (wave.samples[i - 1] < 0) != (wave.samples[i] < 0);
    // A tone crosses zero twice per cycle: 88 crossings over 0.1 s give 88 / 0.1 / 2 = 440 Hz.
    return crossings / (to - from) / 2;
}

}  // namespace

class TestAssetFiles : public QObject {
    Q_OBJECT

private slots:
    void everyImageDecodes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("board") << "Board.png" << QSize(862, 787);
        QTest::newRow("board 2x") << "Board@2x.png" << QSize(1724, 1574);
        QTest::newRow("resting die") << "DiceStop.png" << QSize(75, 75);
        QTest::newRow("icon png") << "Climbfall.png" << QSize(256, 256);
        QTest::newRow("join") << "SplashJoin.png" << QSize(121, 49);
        for (int i = 1; i <= 6; ++i) {
            QTest::addRow("dice %d", i) << QStringLiteral("Dice%1.gif").arg(i) << QSize(75, 75);
            QTest::addRow("shared %d", i) << QStringLiteral("TwoTokens%1.ico").arg(i) << QSize(32, 32);
        }
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("hicolor %d", size)
                << QStringLiteral("icons/hicolor/%1x%1/apps/climbfall.png").arg(size) << QSize(size, size);
    }

    // The image goes through a QImageReader rather than straight into a QImage, so a failure can
    // report the reader's reason.
    void everyImageDecodes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QImageReader reader(image(name));
        const QImage picture = reader.read();
        QVERIFY2(!picture.isNull(), qPrintable(name + QStringLiteral(": ") + reader.errorString()));
        QCOMPARE(picture.size(), size);
    }

    // Each of the four splash snakes must have a size within the given ranges and an alpha
    // channel, with its bottom-left pixel fully transparent.
    void splashSnakesFitTheirPlaces()
    {
        for (int i = 1; i <= 4; ++i) {
            const QImage snake(image(QStringLiteral("SplashSnake%1.png").arg(i)));
            QVERIFY(!snake.isNull());
            QVERIFY(snake.width() >= 64 && snake.width() <= 81);
            QVERIFY(snake.height() >= 95 && snake.height() <= 134);
            QVERIFY(snake.hasAlphaChannel());
            QCOMPARE(qAlpha(snake.pixel(0, snake.height() - 1)), 0);
        }
    }

    // The program icon must hold exactly four square images, in the order 16, 32, 48 and 256
    // pixels.
    void programIconHoldsEverySize()
    {
        QImageReader reader(image(QStringLiteral("Climbfall.ico")));
        QCOMPARE(reader.imageCount(), 4);
        QList<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage icon = reader.read();
            QVERIFY(!icon.isNull());
            QCOMPARE(icon.width(), icon.height());
            sizes << icon.width();
        }
        QCOMPARE(sizes, QList<int>({16, 32, 48, 256}));
    }

    // Each shared-square icon is in its player's colour, with a clear
    // surround so the square shows around it.
    void sharedSquareIcons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red") << 1 << QColor(255, 0, 0);
        QTest::newRow("blue") << 2 << QColor(0, 0, 255);
        QTest::newRow("magenta") << 3 << QColor(255, 0, 255);
        QTest::newRow("yellow") << 4 << QColor(255, 255, 0);
        QTest::newRow("cyan") << 5 << QColor(0, 255, 255);
        QTest::newRow("green") << 6 << QColor(0, 192, 0);
    }

    // The top-left pixel must be clear; the count then takes opaque, saturated pixels whose hue
    // lies within 12 degrees of the player's colour, so only the hue is compared and green at 192
    // matches a pure green.
    void sharedSquareIcons()
    {
        QFETCH(int, index);
        QFETCH(QColor, colour);
        const QImage icon(image(QStringLiteral("TwoTokens%1.ico").arg(index)));
        QCOMPARE(icon.size(), QSize(32, 32));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        // Count pixels of the player's hue: the front disc.
        int matching = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QColor c = QColor::fromRgba(icon.pixel(x, y));
                if (c.alpha() > 200 && c.saturation() > 120 && std::abs(c.hue() - colour.hue()) <= 12)
                    ++matching;
            }
        // More than 150 of the icon's 1024 pixels must match.
        QVERIFY2(matching > 150, qPrintable(QString::number(matching)));
    }

    // The resting die: a transparent corner, an opaque white pixel at (37, 37), the middle of the
    // 75-pixel face, and six pips.
    void restingDieShowsSix()
    {
        const QImage die(image(QStringLiteral("DiceStop.png")));
        QVERIFY(die.hasAlphaChannel());
        QCOMPARE(qAlpha(die.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(die.pixel(37, 37)), 255);
        QVERIFY(QColor(die.pixel(37, 37)).value() > 220);  // a white die
        QCOMPARE(countPips(die), 6);
    }

    // One tumble that keeps the thrown face hidden until the die comes to
    // rest. The player shows the first frame once the frames have run, so
    // that frame shows the face, for no longer than the player's shortest
    // frame (50 ms), before the tumble hides it. The roll lasts about as
    // long as the wait before the first step and slows down as it ends; the
    // die keeps its size. The sharper file for HiDPI screens moves alike.
    void diceAnimations_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("scale");
        for (int face = 1; face <= 6; ++face) {
            QTest::addRow("%d", face) << face << 1;
            QTest::addRow("%d at 2x", face) << face << 2;
        }
    }

    void diceAnimations()
    {
        QFETCH(int, face);
        QFETCH(int, scale);
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        QImageReader reader(image(QStringLiteral("Dice%1%2.gif").arg(face).arg(suffix)));
        QCOMPARE(reader.loopCount(), 1);  // the game's player: one run in all
        QList<QImage> frames;
        QList<int> delays;
        // Frames are read until the reader stops or returns a null image.
        while (reader.canRead()) {
            const QImage frame = reader.read();
            if (frame.isNull())
                break;
            delays << reader.nextImageDelay();  // the frame just read
            // Premultiplied, so every fully transparent pixel compares equal.
            frames << frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        // At least 20 frames are needed before the tumble is judged.
        QVERIFY(frames.size() >= 20);
        const QImage& rest = frames.front();
        QCOMPARE(rest.size(), QSize(75, 75) * scale);
        QVERIFY2(delays.front() <= 50, qPrintable(QString::number(delays.front())));
        // The double-size frame is shrunk to 75 x 75 first, so the 12-pixel blob threshold in
        // countPips applies at the same scale.
        QCOMPARE(countPips(scale == 1 ? rest : rest.scaled(75, 75, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
                 face);
        QCOMPARE(qAlpha(rest.pixel(0, 0)), 0);
        int total = 0;
        for (int delay : delays)
            total += delay;
        // The frame delays together must come to between 3000 and 3900 ms.
        QVERIFY2(total >= 3000 && total <= 3900, qPrintable(QString::number(total)));

        // The die's opaque extent: rolling over an edge, one side of it
        // stays the width of a face (give or take its smoothed edges).
        auto extent = [](const QImage& frame) {
            // Every pixel with any opacity widens the box, starting from an empty rectangle; a
            // frame with no such pixel gives an empty size.
            QRect box;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x)
                    if (qAlpha(frame.pixel(x, y)) > 0)
                        box |= QRect(x, y, 1, 1);
            return box.size();
        };
        const QSize restSize = extent(rest);
        // How much of the die differs between two pictures.
        auto difference = [](const QImage& a, const QImage& b) {
            int differ = 0;
            int die = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const QRgb p = a.pixel(x, y);
                    const QRgb q = b.pixel(x, y);
                    die += qAlpha(p) > 0 || qAlpha(q) > 0;
                    differ += std::abs(qGray(p) - qGray(q)) > 40 || qAlpha(p) != qAlpha(q);
                }
            return double(differ) / std::max(die, 1);
        };
        // How far the pips of a picture miss those of the face at rest, as
        // a share of the latter: 0 for the face itself, a quarter or more
        // for any other face seen squarely (four against five).
        auto isPip = [](QRgb c) {
            const QColor colour(c);
            return qAlpha(c) >= 200 && (colour.value() < 110 || (colour.saturation() > 120 && colour.value() > 80));
        };
        // Pip pixels in the resting face, the denominator for pipsMissed.
        int restPips = 0;
        for (int y = 0; y < rest.height(); ++y)
            for (int x = 0; x < rest.width(); ++x)
                restPips += isPip(rest.pixel(x, y));
        auto pipsMissed = [&](const QImage& frame) {
            int missed = 0;
            for (int y = 0; y < rest.height(); ++y)
                for (int x = 0; x < rest.width(); ++x)
                    missed += isPip(frame.pixel(x, y)) != isPip(rest.pixel(x, y));
            return double(missed) / restPips;
        };
        QList<double> motion;  // change per ms from each frame to the next
        for (int i = 1; i < frames.size(); ++i) {
            const QSize size = extent(frames[i]);
            // The shorter side of each frame's extent may differ from the resting width by at most
            // 3 pixels, or 6 at double size.
            QVERIFY2(std::abs(std::min(size.width(), size.height()) - restSize.width()) <= 3 * scale,
                     qPrintable(QStringLiteral("frame %1 is %2 x %3, at rest %4 across")
                                    .arg(i).arg(size.width()).arg(size.height()).arg(restSize.width())));
            // Nothing like the face at rest until the die is at rest.
            const double fromRest = pipsMissed(frames[i]);
            // The message gives the frame's start time, the sum of the delays of all frames before
            // it.
            QVERIFY2(fromRest > 0.15, qPrintable(QStringLiteral("frame %1 at %2 ms shows the face at rest (%3)")
                                                     .arg(i).arg(std::accumulate(delays.begin(), delays.begin() + i, 0))
                                                     .arg(fromRest)));
            // Change is divided by the delay of frame i, the time that frame stays on screen
            // before the next.
            if (i + 1 < frames.size())
                motion << difference(frames[i], frames[i + 1]) / delays[i];
        }
        // With 30 frames there are 28 motion values and third is 9: the means of the first 9 and
        // of the last 9 are compared. At least 20 frames give at least 18 values, so third is
        // never zero.
        const qsizetype third = motion.size() / 3;
        const double early = std::accumulate(motion.begin(), motion.begin() + third, 0.0) / third;
        const double late = std::accumulate(motion.end() - third, motion.end(), 0.0) / third;
        QVERIFY2(late < early / 2, qPrintable(QStringLiteral("early %1, late %2").arg(early).arg(late)));
    }

    // The double-size resting die must be 150 x 150 and still show six pips once shrunk to 75 x
    // 75.
    void restingDieAtTwiceTheSize()
    {
        const QImage die(image(QStringLiteral("DiceStop@2x.png")));
        QCOMPARE(die.size(), QSize(150, 150));
        QCOMPARE(countPips(die.scaled(75, 75, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 6);
    }

    // 16-bit PCM mono; soft start; the sound lasts about as long as what it
    // goes with; then at least 200 ms of silence the player may cut off.
    void sounds_data()
    {
        // Each sound's allowed length in seconds counts only the sounding part, before the silent
        // 200 ms tail.
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minSeconds");
        QTest::addColumn<double>("maxSeconds");
        for (int i = 1; i <= 13; ++i)
            QTest::addRow("note %d", i) << QStringLiteral("Note%1.wav").arg(i) << 0.1 << 0.6;
        QTest::newRow("slideup") << "slideup.wav" << 1.0 << 1.4;
        QTest::newRow("slideuplong") << "slideuplong.wav" << 2.1 << 2.5;
        QTest::newRow("slideupshort") << "slideupshort.wav" << 0.3 << 0.5;
        QTest::newRow("slidedown") << "slidedown.wav" << 1.0 << 2.2;
        QTest::newRow("slidedownlong") << "slidedownlong.wav" << 2.6 << 3.0;
        QTest::newRow("blank") << "blank.wav" << 0.0 << 0.05;
        QTest::newRow("uhu") << "uhu.wav" << 0.3 << 1.0;
        QTest::newRow("success") << "success.wav" << 0.6 << 2.0;
    }

    void sounds()
    {
        QFETCH(QString, name);
        QFETCH(double, minSeconds);
        QFETCH(double, maxSeconds);
        Wave wave;
        QString error;
        QVERIFY2(readWave(runtimeDir + QStringLiteral("/Sounds/") + name, wave, error), qPrintable(error));
        QCOMPARE(wave.channels, 1);
        QVERIFY(wave.rate == 44100 || wave.rate == 22050);
        QCOMPARE(wave.bits, 16);

        // A fifth of a second of samples: 8820 at 44100 Hz, 4410 at 22050 Hz.
        const size_t tail = size_t(wave.rate / 5);
        QVERIFY(wave.samples.size() > tail);
        for (size_t i = wave.samples.size() - tail; i < wave.samples.size(); ++i)
            QVERIFY2(wave.samples[i] == 0, "the last 200 ms are not silent");
        // At 44100 Hz, 30870 samples less the 8820-sample tail give 22050 / 44100 = 0.5 s.
        const double sound = double(wave.samples.size() - tail) / wave.rate;
        QVERIFY2(sound >= minSeconds && sound <= maxSeconds, qPrintable(QString::number(sound)));

        int peak = 0;
        for (qint16 v : wave.samples)
            peak = std::max(peak, std::abs(int(v)));
        // The blank sound only has to stay near silence; the loudness and click checks do not
        // apply to it.
        if (name == QLatin1String("blank.wav")) {
            QVERIFY(peak < 100);
            return;
        }
        // The peak must reach beyond a quarter of the 16-bit range and stay just under its 32767
        // limit.
        QVERIFY2(peak > 8000, "too quiet");
        QVERIFY2(peak < 32000, "clipped");
        // No click: the first and the last sounding samples are near zero.
        QVERIFY(std::abs(int(wave.samples.front())) < 300);
        // The last sample before the silent tail, where the sound itself ends.
        QVERIFY(std::abs(int(wave.samples[wave.samples.size() - tail - 1])) < 300);
    }

    void notesRise()
    {
        // Starting from 0 lets any positive pitch pass for the first note.
        double previous = 0;
        for (int i = 1; i <= 13; ++i) {
            Wave wave;
            QString error;
            QVERIFY2(readWave(runtimeDir + QStringLiteral("/Sounds/Note%1.wav").arg(i), wave, error),
                     qPrintable(error));
            const double pitch = crossingsPerSecond(wave, 0.06, 0.16);
            // Each note must be at least 3% above the one before: after 440 Hz the next needs more
            // than 453.2 Hz.
            QVERIFY2(pitch > previous * 1.03, qPrintable(QStringLiteral("Note%1 at %2 Hz").arg(i).arg(pitch)));
            previous = pitch;
        }
    }

    void slidesGlideTheRightWay()
    {
        for (const char* name : {"slideup.wav", "slideuplong.wav", "slideupshort.wav"}) {
            Wave wave;
            QString error;
            QVERIFY(readWave(runtimeDir + QStringLiteral("/Sounds/") + QLatin1String(name), wave, error));
            // The sounding length, without the 200 ms tail; pitch is compared between its 10 to
            // 30% and 70 to 90% stretches.
            const double length = double(wave.samples.size()) / wave.rate - 0.2;
            QVERIFY2(crossingsPerSecond(wave, length * 0.1, length * 0.3)
                         < crossingsPerSecond(wave, length * 0.7, length * 0.9),
                     name);
        }
        // The downward slides need the opposite order, higher pitch early on.
        for (const char* name : {"slidedown.wav", "slidedownlong.wav"}) {
            Wave wave;
            QString error;
            QVERIFY(readWave(runtimeDir + QStringLiteral("/Sounds/") + QLatin1String(name), wave, error));
            const double length = double(wave.samples.size()) / wave.rate - 0.2;
            QVERIFY2(crossingsPerSecond(wave, length * 0.1, length * 0.3)
                         > crossingsPerSecond(wave, length * 0.7, length * 0.9),
                     name);
        }
    }

    void dataFolderIsLaid()
    {
        QVERIFY(QFileInfo(runtimeDir + QStringLiteral("/Data")).isDir());
    }
};

// Runs every private slot in turn; each slot ending in _data supplies the rows for the test of the
// same name.
QTEST_MAIN(TestAssetFiles)
#include "tst_assetfiles.moc"
