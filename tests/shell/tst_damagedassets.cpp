// The program among missing and damaged artwork: a folder gone, or a sound, a
// dice animation or an icon cut short, overwritten or emptied. The real
// start-up, settings dialog and main window play a whole game on a clock the
// test turns; nothing may crash, and only the faults the players notice are
// left: alert beeps for sounds, no rolling die, no icon. A pipe or a device
// under a file's name counts as damage too: it must neither hang the program
// nor be read without end, nor be replaced by the settings' write.
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "AnimatedGif.h"
#include "Picture.h"
#include "Program.h"
#include "ScriptedRandom.h"
#include "SoundEffects.h"

namespace {

enum class Damage { Missing, Truncated, Garbage, Empty, Pipe, EndlessDevice };

// Under the sanitizers a game runs some twenty times slower. A damaged file
// is read, and first used, by the end of the first moves; the rest of the
// game runs the same code as any other, which whole games elsewhere cover.
// So there a game with one file damaged stops after its first moves, and
// only the games without a whole folder (missing all game long) are played
// to the end.
#ifdef __SANITIZE_ADDRESS__
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
constexpr int throwsUnderSanitizers = 4;

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QDir(from).relativeFilePath(source).prepend(u'/');
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

bool damage(const QString& path, Damage how)
{
    if (how == Damage::Missing)
        return QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (how == Damage::Pipe || how == Damage::EndlessDevice) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            return false;
        return how == Damage::Pipe ? mkfifo(QFile::encodeName(path).constData(), 0600) == 0
                                   : QFile::link(QStringLiteral("/dev/zero"), path);
    }
    QFile file(path);
    switch (how) {
    case Damage::Truncated: return file.resize(40);
    case Damage::Empty: return file.resize(0);
    case Damage::Garbage: {
        const qint64 size = file.size();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QRandomGenerator bytes(7);
        QByteArray junk(size, '\0');
        for (char& b : junk)
            b = static_cast<char>(bytes.bounded(256));
        return file.write(junk) == size;
    }
    case Damage::Missing:
    case Damage::Pipe:
    case Damage::EndlessDevice: break;
    }
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(Damage)

class TestDamagedAssets : public QObject {
    Q_OBJECT

private slots:
    void wholeGame_data();
    void wholeGame();
    void picturesPastTheSizeLimit_data();
    void picturesPastTheSizeLimit();
};

void TestDamagedAssets::wholeGame_data()
{
    QTest::addColumn<QString>("path");  // within the app folder
    QTest::addColumn<Damage>("how");

    QTest::newRow("Sounds missing") << "Sounds" << Damage::Missing;
    QTest::newRow("Images missing") << "Images" << Damage::Missing;
    QTest::newRow("Data missing") << "Data" << Damage::Missing;
    const struct {
        const char* name;
        Damage how;
    } damages[] = {{"truncated", Damage::Truncated}, {"garbage", Damage::Garbage}, {"empty", Damage::Empty}};
    for (const char* file : {"Sounds/Note1.wav", "Images/Dice1.gif", "Images/TwoTokens1.ico"})
        for (const auto& d : damages)
            QTest::addRow("%s %s", file, d.name) << QString::fromLatin1(file) << d.how;
    for (const char* file :
         {"Sounds/Note1.wav", "Images/Dice1.gif", "Images/TwoTokens1.ico", "Images/Board.png", "Data/pexol.dat"})
        QTest::addRow("%s a pipe", file) << QString::fromLatin1(file) << Damage::Pipe;
    for (const char* file : {"Sounds/Note1.wav", "Images/Dice1.gif", "Data/pexol.dat"})
        QTest::addRow("%s a link to /dev/zero", file) << QString::fromLatin1(file) << Damage::EndlessDevice;
}

void TestDamagedAssets::wholeGame()
{
    QFETCH(QString, path);
    QFETCH(Damage, how);
    QTemporaryDir dir;
    for (const char* folder : {"Sounds", "Images"})
        QVERIFY(copyTree(QStringLiteral(CLIMBFALL_RUNTIME_DIR "/") + folder, dir.filePath(folder)));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Data")));  // as shipped: empty, so the settings are the defaults
    QVERIFY(damage(dir.filePath(path), how));
    const bool soundsBad = path.startsWith(QStringLiteral("Sounds"));
    const bool diceBad = path == "Images" || path.endsWith(QStringLiteral(".gif"));
    const bool iconBad = path == "Images" || path.endsWith(QStringLiteral(".ico"));

    climbfall::ScriptedRandom dice(11);
    dice.push(1);  // the first throw rolls Dice1.gif
    climbfall::Millis now = 0;
    Program program(dir.path());
    program.endProgram = [] { QFAIL("the program ended"); };
    program.splashTimer1Ms = 1;
    program.splashTimer2Ms = 1;
    program.clock = [&] { return now; };
    program.dice = &dice;
    int beeps = 0;
    connect(&program, &Program::mainWindowShown, this, [&] { program.mainWindow()->sounds().beep = [&] { ++beeps; }; });
    program.start();
    QTRY_VERIFY(program.mainWindow() && program.mainWindow()->isVisible());
    MainWindow& window = *program.mainWindow();
    auto advance = [&](climbfall::Millis ms) {
        now += ms;
        window.driver().catchUp();
    };

    QDialog* options = nullptr;
    QTRY_VERIFY((options = window.findChild<QDialog*>(QStringLiteral("SnakeOptions"))) && options->isVisible());
    QTest::keyClicks(options->findChild<QLineEdit*>(QStringLiteral("TextBox_0")), QStringLiteral("anna"));
    QTest::keyClicks(options->findChild<QLineEdit*>(QStringLiteral("TextBox_1")), QStringLiteral("bob"));
    QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(!options->isVisible());

    auto* twoTokens1 = window.findChild<QLabel*>(QStringLiteral("TwoTokens_1"));
    QCOMPARE(twoTokens1->pixmap().isNull(), iconBad);

    auto* start = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* comDice = window.findChild<QPushButton*>(QStringLiteral("ComDice"));
    QTest::mouseClick(start, Qt::LeftButton);
    QTest::mouseClick(comDice, Qt::LeftButton);
    auto* diceRoll0 = window.findChild<AnimatedGif*>(QStringLiteral("DiceRoll_0"));
    QCOMPARE(diceRoll0->frameCount() == 0, diceBad);
    QCOMPARE(diceRoll0->isAnimating(), !diceBad);

    auto* box = window.findChild<QDialog*>(QStringLiteral("WinGame"));
    const bool wholeGame = !sanitized || how == Damage::Missing;
    for (int throws = 1;; ++throws) {
        for (int waits = 0; !comDice->isEnabled() && !box->isVisible(); ++waits) {
            QVERIFY2(waits < 200, "the move never ends");
            advance(500);
        }
        QCoreApplication::processEvents();  // sounds decode in the background
        if (box->isVisible() || (!wholeGame && throws == throwsUnderSanitizers))
            break;
        QVERIFY2(throws < 1000, "the game never ends");
        QTest::mouseClick(comDice, Qt::LeftButton);
    }
    if (box->isVisible()) {
        const QString winner = box->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        QVERIFY2(winner == "Anna wins." || winner == "Bob wins.", qPrintable(winner));
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    } else {
        QVERIFY(!wholeGame);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    }

    // Ready for the next game.
    QVERIFY(!box->isVisible());
    QVERIFY(start->isEnabled());
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("Command2"))->isVisible());
    QVERIFY(!comDice->isEnabled());
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("DiceStop_0"))->isVisible());
    QVERIFY(!window.game().scheduler().anyEnabled());

    if (soundsBad)
        QTRY_VERIFY(beeps > 0);
    else
        QCOMPARE(beeps, 0);
    if (how == Damage::Pipe || how == Damage::EndlessDevice) {
        const QFileInfo left(dir.filePath(path));
        QVERIFY2(!left.isFile() && (left.isSymLink() || left.exists()), "replaced by a write");
    }
}

void TestDamagedAssets::picturesPastTheSizeLimit_data()
{
    QTest::addColumn<int>("overLimit");  // bytes past the size limit
    QTest::addColumn<bool>("shown");
    QTest::newRow("a byte under the size limit") << -1 << true;
    QTest::newRow("at the size limit") << 0 << true;
    QTest::newRow("a byte over the size limit") << 1 << false;
}

void TestDamagedAssets::picturesPastTheSizeLimit()
{
    QFETCH(int, overLimit);
    QFETCH(bool, shown);
    // Bytes after the picture's end fill the file: cut at the limit, it would still show.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Board.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(path));
    QVERIFY(QFile::resize(path, largestPicture + overLimit));
    QCOMPARE(!LoadPicture(path).isNull(), shown);
    QCOMPARE(!LoadPictureNearest(path, 8).isNull(), shown);
}

QTEST_MAIN(TestDamagedAssets)
#include "tst_damagedassets.moc"
