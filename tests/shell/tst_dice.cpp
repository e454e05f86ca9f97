// The rolling die: an animated-GIF player. The GIFs are written here with
// giflib, so every delay and loop count is known.
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "AnimatedGif.h"

namespace {

constexpr int noLoopBlock = -1;

// Frame i is filled with colour first + i (of red, green, blue, white);
// `delays` in hundredths of a second.
bool writeGif(const QString& path, const std::vector<int>& delays, int loopCount, int first = 0)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
    if (!gif)
        return false;
    EGifSetGifVersion(gif, true);
    const GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    bool ok = EGifPutScreenDesc(gif, 8, 8, 8, 0, map) == GIF_OK;
    GifFreeMapObject(map);  // the file keeps its own copy
    if (ok && loopCount != noLoopBlock) {
        const unsigned char loops[] = {1, static_cast<unsigned char>(loopCount & 0xff),
                                       static_cast<unsigned char>(loopCount >> 8)};
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
             && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK
             && EGifPutExtensionBlock(gif, 3, loops) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    for (std::size_t i = 0; ok && i < delays.size(); ++i) {
        GraphicsControlBlock control{DISPOSE_DO_NOT, false, delays[i], NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK
             && EGifPutImageDesc(gif, 0, 0, 8, 8, false, nullptr) == GIF_OK;
        GifPixelType row[8];
        std::memset(row, static_cast<int>((first + i) % 4), sizeof row);
        for (int y = 0; ok && y < 8; ++y)
            ok = EGifPutLine(gif, row, 8) == GIF_OK;
    }
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

// Where frame i's blocks begin: its graphic control extension.
qsizetype frameStart(const QByteArray& gif, int i)
{
    qsizetype at = -1;
    for (int n = 0; n <= i; ++n)
        at = gif.indexOf(QByteArrayLiteral("\x21\xf9\x04"), at + 1);
    return at;
}

// Past the control extension (8 bytes), the image descriptor (10) and the
// code size (1): the first data sub-block's length.
constexpr int dataOffset = 19;

bool timerRunning(const AnimatedGif& player)
{
    const auto timers = player.findChildren<QTimer*>();
    return std::any_of(timers.begin(), timers.end(), [](const QTimer* t) { return t->isActive(); });
}

struct Change {
    qint64 at;
    int frame;
};

// The frames the player shows over `ms`, with the time each appeared.
std::vector<Change> watch(const AnimatedGif& player, int ms)
{
    std::vector<Change> changes{{0, player.currentFrame()}};
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QTest::qWait(2);
        if (player.currentFrame() != changes.back().frame)
            changes.push_back({clock.elapsed(), player.currentFrame()});
    }
    return changes;
}

}  // namespace

class TestDice : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(dir.isValid()); }
    void framesKeepTheirDelaysAndLoopsEnd();
    void loopCount_data();
    void loopCount();
    void sharpFileOnHiDpi();
    void hidingPauses();
    void badFiles_data();
    void badFiles();
    void damagedFurtherOn_data();
    void damagedFurtherOn();
    void sizeLimit_data();
    void sizeLimit();
    void loadingAgainStartsTheNewFile();

private:
    QString gif(const char* name, const std::vector<int>& delays, int loops, int first = 0)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        if (!writeGif(path, delays, loops, first))
            qFatal("could not write %s", name);
        return path;
    }
    QTemporaryDir dir;
};

void TestDice::framesKeepTheirDelaysAndLoopsEnd()
{
    // 10 ms is lifted to 50 ms; 12 hundredths stay 120 ms. Loop count 2:
    // the frames run twice in all, then the first frame stays.
    const QString path = gif("delays.gif", {1, 12, 5}, 2);
    AnimatedGif player;  // never shown: loading starts it all the same
    QVERIFY(player.LoadAnimatedGIF_File(path));
    QCOMPARE(player.frameCount(), 3);
    QVERIFY(player.isAnimating());
    const std::vector<Change> changes = watch(player, 800);

    std::vector<int> order;
    for (const Change& c : changes)
        order.push_back(c.frame);
    QCOMPARE(order, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    const int expected[] = {50, 120, 50, 50, 120, 50};
    // Measured from the load, so that one change seen late by a busy
    // machine does not make the next frame look short.
    int due = 0;
    for (std::size_t i = 1; i < changes.size(); ++i) {
        due += expected[i - 1];
        const qint64 at = changes[i].at - changes[0].at;
        QVERIFY2(at >= due - 3, qPrintable(QStringLiteral("frame %1 came at %2 ms, due at %3").arg(i).arg(at).arg(due)));
    }
    QVERIFY(!player.isAnimating());
    QVERIFY(!timerRunning(player));  // an idle program must not wake up
    QCOMPARE(player.currentFrame(), 0);
    QCOMPARE(player.grab().toImage().pixelColor(4, 4), QColor(255, 0, 0));
}

void TestDice::loopCount_data()
{
    QTest::addColumn<int>("loops");
    QTest::addColumn<bool>("forEver");
    QTest::newRow("no loop block: for ever") << noLoopBlock << true;
    QTest::newRow("0: for ever") << 0 << true;
    QTest::newRow("1: one run") << 1 << false;
    QTest::newRow("3: three runs") << 3 << false;
}

void TestDice::loopCount()
{
    QFETCH(int, loops);
    QFETCH(bool, forEver);
    AnimatedGif player;
    QVERIFY(player.LoadAnimatedGIF_File(gif("loops.gif", {1, 1}, loops)));
    // Each run is 100 ms; after 700 ms three runs are long over.
    const std::vector<Change> changes = watch(player, 700);
    QCOMPARE(player.isAnimating(), forEver);
    if (!forEver)  // 0 1 per run, then 0 stays
        QCOMPARE(changes.size(), std::size_t(2 * loops + 1));
}

void TestDice::sharpFileOnHiDpi()
{
    // Run by ctest once more at a scale factor of 2; at 1 the plain file
    // plays even where a sharper one lies beside it.
    const QString plain = gif("die.gif", {5, 5}, 1);       // red, green
    const QString sharp = gif("die@2x.gif", {5, 5}, 1, 2); // blue, white
    QWidget window;
    auto* player = new AnimatedGif(&window);
    player->resize(8, 8);
    window.show();
    const bool hiDpi = player->devicePixelRatioF() > 1;
    QVERIFY(player->LoadAnimatedGIF_File(plain));
    QCOMPARE(player->playingFile(), hiDpi ? sharp : plain);
    QCOMPARE(player->pictureRatio(), hiDpi ? 2.0 : 1.0);
    QCOMPARE(player->grab().toImage().pixelColor(2, 2), hiDpi ? QColor(0, 0, 255) : QColor(255, 0, 0));
    if (!hiDpi)
        return;
    // A sharper file that does not decode falls back to the plain one.
    QFile broken(sharp);
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("GIF89a and no more");
    broken.close();
    QVERIFY(player->LoadAnimatedGIF_File(plain));
    QCOMPARE(player->playingFile(), plain);
    QCOMPARE(player->pictureRatio(), 1.0);
}

void TestDice::hidingPauses()
{
    QWidget window;
    auto* player = new AnimatedGif(&window);
    player->resize(75, 75);
    window.show();
    QVERIFY(player->LoadAnimatedGIF_File(gif("pause.gif", {10, 10, 10}, 0)));
    QTRY_COMPARE(player->currentFrame(), 1);
    player->hide();
    const int frame = player->currentFrame();
    QTest::qWait(250);
    QCOMPARE(player->currentFrame(), frame);
    player->show();
    QTRY_VERIFY(player->currentFrame() != frame);
    QVERIFY(player->isAnimating());
}

void TestDice::badFiles_data()
{
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("GIF89a but nothing after it");
}

void TestDice::badFiles()
{
    QFETCH(QByteArray, content);
    const QString path = dir.filePath(QStringLiteral("bad.gif"));
    QFile::remove(path);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    AnimatedGif player;
    // A good animation first: a bad file must not leave it playing.
    QVERIFY(player.LoadAnimatedGIF_File(gif("good.gif", {1, 1}, 0)));
    QVERIFY(!player.LoadAnimatedGIF_File(path));
    QCOMPARE(player.frameCount(), 0);
    QVERIFY(!player.isAnimating());
    QTest::qWait(120);  // no stale timer may fire
    QCOMPARE(player.currentFrame(), 0);

    // One frame: shown, nothing to animate.
    QVERIFY(player.LoadAnimatedGIF_File(gif("still.gif", {0}, noLoopBlock)));
    QCOMPARE(player.frameCount(), 1);
    QVERIFY(!player.isAnimating());
}

void TestDice::damagedFurtherOn_data()
{
    // Four frames of 50 ms, looping for ever while whole. The damage falls
    // `offset` bytes into frame `frame`'s blocks: the file is cut there, or,
    // with no offset, that frame's data is overwritten with codes no decoder
    // accepts.
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("frames");  // the whole ones
    QTest::addColumn<std::vector<int>>("shown");

    QTest::newRow("cut inside frame 2's data") << 2 << dataOffset + 2 << 2 << std::vector<int>{0, 1, 0};
    QTest::newRow("cut before frame 3: no trailer") << 3 << 0 << 3 << std::vector<int>{0, 1, 2, 0};
    QTest::newRow("cut inside frame 1: a still") << 1 << dataOffset + 2 << 1 << std::vector<int>{0};
    QTest::newRow("cut inside frame 0's data") << 0 << dataOffset + 2 << 1 << std::vector<int>{0};
    // Whole blocks, so four frames are counted; the decoder stops at frame 2.
    QTest::newRow("frame 2 does not decode") << 2 << -1 << 4 << std::vector<int>{0, 1, 0};
}

void TestDice::damagedFurtherOn()
{
    QFETCH(int, frame);
    QFETCH(int, offset);
    QFETCH(int, frames);
    QFETCH(std::vector<int>, shown);
    QFile file(gif("damaged.gif", {5, 5, 5, 5}, 0));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype at = frameStart(bytes, frame);
    QVERIFY(at > 0);
    if (offset >= 0) {
        bytes.truncate(at + offset);
    } else {
        const qsizetype data = at + dataOffset;
        bytes.replace(data + 1, bytes[data], QByteArray(bytes[data], '\xff'));
    }
    QVERIFY(file.resize(0) && file.write(bytes) == bytes.size());
    file.close();

    AnimatedGif player;
    QVERIFY(player.LoadAnimatedGIF_File(file.fileName()));
    QCOMPARE(player.frameCount(), frames);
    QCOMPARE(player.isAnimating(), frames > 1);
    // A second run would have begun after 200 ms.
    const std::vector<Change> changes = watch(player, 400);
    std::vector<int> order;
    for (const Change& c : changes)
        order.push_back(c.frame);
    QCOMPARE(order, shown);
    QVERIFY(!player.isAnimating());
    QVERIFY(!timerRunning(player));
    if (frame > 0)  // a first frame cut short shows as far as it goes
        QCOMPARE(player.grab().toImage().pixelColor(4, 4), QColor(255, 0, 0));
}

void TestDice::sizeLimit_data()
{
    QTest::addColumn<int>("overLimit");  // bytes past the size limit
    QTest::addColumn<bool>("loads");
    QTest::newRow("a byte under the size limit") << -1 << true;
    QTest::newRow("at the size limit") << 0 << true;
    QTest::newRow("a byte over the size limit") << 1 << false;
}

void TestDice::sizeLimit()
{
    QFETCH(int, overLimit);
    QFETCH(bool, loads);
    // Bytes after the trailer fill the file: cut at the limit, it would still play.
    const QString path = gif("large.gif", {1, 1}, 0);
    QVERIFY(QFile::resize(path, AnimatedGif::largestFile + overLimit));
    AnimatedGif player;
    QCOMPARE(player.LoadAnimatedGIF_File(path), loads);
    QCOMPARE(player.frameCount(), loads ? 2 : 0);
    QCOMPARE(player.isAnimating(), loads);
}

void TestDice::loadingAgainStartsTheNewFile()
{
    // Each throw loads a die while the last one may still be rolling.
    AnimatedGif player;
    QVERIFY(player.LoadAnimatedGIF_File(gif("first.gif", {5, 5, 5}, 0)));
    QTRY_COMPARE(player.currentFrame(), 2);
    QVERIFY(player.LoadAnimatedGIF_File(gif("second.gif", {5, 5}, 1, 2)));  // blue, then white
    QCOMPARE(player.frameCount(), 2);
    QCOMPARE(player.currentFrame(), 0);
    QCOMPARE(player.grab().toImage().pixelColor(4, 4), QColor(0, 0, 255));
    QTRY_COMPARE(player.currentFrame(), 1);
    QCOMPARE(player.grab().toImage().pixelColor(4, 4), QColor(255, 255, 255));
    QTRY_VERIFY(!player.isAnimating());
    QCOMPARE(player.grab().toImage().pixelColor(4, 4), QColor(0, 0, 255));
    QVERIFY(!timerRunning(player));
}

QTEST_MAIN(TestDice)
#include "tst_dice.moc"
