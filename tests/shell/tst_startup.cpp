// Start-up: the folders beside the executable, the settings, the splash and
// the hand-over to the main window and its first settings dialog.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "AppFixture.h"
#include "Program.h"
#include "Splash.h"
#include "Twips.h"

// Tests how Program starts up: which folders it derives from the executable's directory, the
// splash window and its two timed waits before the main window takes over, closing the splash
// ending the program, and reading or creating the settings file. Each test sets endProgram, the
// splash wait lengths and, where checked, the options-dialog factory on Program before calling
// start(), since start() acts on them at once. The temporary directory stands in for the
// executable's directory, so nothing real is touched.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void folders_data();
    void folders();
    void splashThenMainWindow();
    void closingTheSplashEndsTheProgram();
    void settingsAtStartup_data();
    void settingsAtStartup();
};

void TestStartup::folders_data()
{
    const QString s = QDir::separator();
    QTest::addColumn<QString>("executableDir");
    QTest::addColumn<QString>("appFolder");
    QTest::newRow("a folder") << "/opt/climbfall" << QDir::toNativeSeparators("/opt/climbfall") + s;
    // For the root the folder is the separator alone, and "/opt/games/" keeps its single trailing
    // separator, so no path gets a doubled one.
    QTest::newRow("the root: no doubled separator") << "/" << QDir::toNativeSeparators("/");
    QTest::newRow("ends in a separator") << "/opt/games/" << QDir::toNativeSeparators("/opt/games/");
}

void TestStartup::folders()
{
    QFETCH(QString, executableDir);
    QFETCH(QString, appFolder);
    // Each subfolder is appFolder plus its name plus a separator, e.g. "/opt/climbfall" gives
    // "/opt/climbfall/Sounds/" on Unix.
    const Folders f = FoldersFor(executableDir);
    const QString s = QDir::separator();
    QCOMPARE(f.appFolder, appFolder);
    QCOMPARE(f.soundsFolder, appFolder + "Sounds" + s);
    QCOMPARE(f.imagesFolder, appFolder + "Images" + s);
    QCOMPARE(f.dataFolder, appFolder + "Data" + s);
}

void TestStartup::splashThenMainWindow()
{
    QTemporaryDir dir;  // no artwork: the windows show without pictures
    Program program(dir.path());
    int ended = 0;
    program.endProgram = [&] { ++ended; };
    // The two waits at a tenth of 500 and 3000 ms.
    program.splashTimer1Ms = 50;
    program.splashTimer2Ms = 300;
    StubOptions* options = nullptr;
    // The factory stores the stub dialog it makes in options, which stays null until the program
    // asks for one.
    program.makeOptions = stubOptionsFactory(&options);
    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = -1;
    // shownAt holds milliseconds from just before start() until the main window is shown.
    connect(&program, &Program::mainWindowShown, this, [&] { shownAt = clock.elapsed(); });
    program.start();

    QPointer<Splash> splash = program.splash();
    QVERIFY(splash);
    QCOMPARE(splash->objectName(), QStringLiteral("Start"));
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->size(), twips::size(7530, 5055));
    QVERIFY(splash->windowFlags() & Qt::Tool);  // not in the taskbar
    QVERIFY(!(splash->windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(splash->cursor().shape(), Qt::WaitCursor);
    QVERIFY(splash->findChild<QTimer*>(QStringLiteral("Timer1")));
    QVERIFY(splash->findChild<QTimer*>(QStringLiteral("Timer2")));
    const auto texts = splash->findChildren<QLabel*>();
    QVERIFY(std::any_of(texts.begin(), texts.end(), [](QLabel* l) { return l->text() == "Climb"; }));
    QVERIFY(std::any_of(texts.begin(), texts.end(), [](QLabel* l) { return l->text() == "fall"; }));
    QVERIFY(!program.mainWindow());

    QTRY_VERIFY(program.mainWindow() && program.mainWindow()->isVisible());
    // The waits must run one after the other: 50 + 300 gives at least 350 ms.
    QVERIFY2(shownAt >= 350, qPrintable(QString::number(shownAt)));
    QVERIFY(!splash || !splash->isVisible());  // hidden, not closed
    // The QPointer turns null only once the splash object is deleted, which may come later than
    // hiding it, so this waits.
    QTRY_VERIFY(!splash);  // and then let go of
    QVERIFY(!program.splash());
    QCOMPARE(ended, 0);
    // 20 ms later the first settings dialog opens over it.
    QTRY_VERIFY(options && options->isVisible());
    QCOMPARE(options->showings, 1);
    QCOMPARE(program.mainWindow()->game().players(), 0);
}

void TestStartup::closingTheSplashEndsTheProgram()
{
    QTemporaryDir dir;
    Program program(dir.path());
    int ended = 0;
    program.endProgram = [&] { ++ended; };
    program.splashTimer1Ms = 10;
    program.splashTimer2Ms = 50;
    program.start();
    // endProgram runs during close() itself, as ended is checked with no wait.
    program.splash()->close();
    QCOMPARE(ended, 1);
    // 150 ms outlasts both 10 and 50 ms waits, so a main window would exist by now had the timers
    // survived the close.
    QTest::qWait(150);
    QVERIFY(!program.mainWindow());  // its timers went with it
}

void TestStartup::settingsAtStartup_data()
{
    // An empty array writes no file, so the program starts with none.
    QTest::addColumn<QByteArray>("file");  // empty: none there
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<bool>("twoDice");
    QTest::addColumn<bool>("exactFinish");
    QTest::newRow("no file: defaults, and the file is written") << QByteArray() << true << false << false;
    // Lines end in CRLF; 0 reads as off and -1 as on.
    QTest::newRow("the file's values") << QByteArray("0\r\n-1\r\n-1\r\n") << false << true << true;
}

void TestStartup::settingsAtStartup()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, soundOn);
    QFETCH(bool, twoDice);
    QFETCH(bool, exactFinish);
    QTemporaryDir dir;
    // The settings file lives inside Data, which must exist before it can be written.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Data")));
    const QString path = dir.filePath(QStringLiteral("Data/pexol.dat"));
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    Program program(dir.path());
    program.endProgram = [] {};
    // 1 ms waits let the main window appear almost at once.
    program.splashTimer1Ms = 1;
    program.splashTimer2Ms = 1;
    StubOptions* options = nullptr;
    program.makeOptions = stubOptionsFactory(&options);
    program.start();
    // Checked right after start(), so a missing file is created during start() itself, before the
    // splash waits end.
    QVERIFY(QFile::exists(path));
    QTRY_VERIFY(program.mainWindow());
    const climbfall::Game& game = program.mainWindow()->game();
    QCOMPARE(game.rules().soundOn, soundOn);
    QCOMPARE(game.rules().twoDice, twoDice);
    QCOMPARE(game.rules().exactFinish, exactFinish);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
