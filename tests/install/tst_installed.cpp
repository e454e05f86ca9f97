// The build installed into a temporary prefix, as `cmake --install` and the
// package lay it out: the files where the desktop looks for them, the
// desktop's validators content, the command line answered without a display,
// and the installed game finding its art and keeping the player's settings
// in the user's data folder.
#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QCheckBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "Program.h"
#include "SoundEffects.h"
#include "Splash.h"

namespace {

// The build supplies this identifier; it names the launcher, the metainfo file and the icons.
const QString appId = QStringLiteral(CLIMBFALL_APP_ID);

// An exit code of -1 means the program did not end normally: it timed out, crashed or never
// started.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Waits up to 60 seconds. On timeout, or when the program cannot start (waitForFinished then
// returns false), it kills the process and returns -1 with a "did not finish" prefix on err. A
// crash also gives -1, so no expected exit code of 0, 1 or 2 can match it.
Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        // Waits again after the kill so the process has ended before the QProcess object goes out
        // of scope.
        process.waitForFinished();
        result.err = "did not finish: " + process.readAllStandardError();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// An unreadable or missing file reads as "(none)", so a failing comparison shows that marker
// instead of empty content.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

}  // namespace

// initTestCase installs the build once into prefix, and every test reads that installed tree. home
// holds the data folders given to the two start-up tests as XDG_DATA_HOME.
class TestInstalled : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void nothingBesideTheExecutable();
    void desktopFilesValidate_data();
    void desktopFilesValidate();
    void launcherResolves();
    void commandLine_data();
    void commandLine();
    void helpAllListsTheToolkitsOptions();
    void unwritableAnswerFails_data();
    void unwritableAnswerFails();
    void licenceStated();
    void manualsListEveryOptionAndFile_data();
    void manualsListEveryOptionAndFile();
    void installedProgramWritesTheUsersSettings();
    void artFoundAndSettingsSurviveARestart();

private:
    // Resolves a path relative to the temporary install prefix.
    QString path(const QString& relative) const { return prefix.filePath(relative); }
    QTemporaryDir prefix;
    QTemporaryDir home;
};

// A failing initTestCase stops every test function from running, so a broken install shows up as
// one failure with cmake's output.
void TestInstalled::initTestCase()
{
    QVERIFY(prefix.isValid() && home.isValid());
    const Run install = run(QStringLiteral(CLIMBFALL_CMAKE),
                            {"--install", QStringLiteral(CLIMBFALL_BUILD_DIR), "--prefix", prefix.path()});
    QVERIFY2(install.exitCode == 0, install.out + install.err);
    // With this name set, the in-process Program uses the same Climbfall folder under
    // XDG_DATA_HOME that the installed program writes to.
    QCoreApplication::setApplicationName(QStringLiteral("Climbfall"));
}

void TestInstalled::layout_data()
{
    QTest::addColumn<QString>("file");
    // Row names are the relative paths themselves.
    for (const char* file : {"bin/climbfall", "bin/climbfall-sim"})
        QTest::newRow(file) << QString::fromLatin1(file);
    QTest::newRow("sounds") << "share/climbfall/Sounds/Note13.wav";
    QTest::newRow("dice") << "share/climbfall/Images/Dice6.gif";
    QTest::newRow("window icon") << "share/climbfall/Images/icons/hicolor/48x48/apps/climbfall.png";
    QTest::newRow("translated board") << "share/climbfall/Images/Board_de@2x.png";
    QTest::newRow("launcher") << QStringLiteral("share/applications/%1.desktop").arg(appId);
    QTest::newRow("metainfo") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId);
    // addRow formats each row name, for example "icon 48".
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
        QTest::addRow("icon %d", size) << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId);
    QTest::newRow("manual") << "share/man/man6/climbfall.6.gz";
    QTest::newRow("sim manual") << "share/man/man6/climbfall-sim.6.gz";
    QTest::newRow("copyright") << "share/doc/climbfall/copyright";
    QTest::newRow("changelog") << "share/doc/climbfall/changelog.Debian.gz";
}

// Each file must exist and must not be empty; binaries must also be executable, and icons must
// match the size named in their path.
void TestInstalled::layout()
{
    QFETCH(QString, file);
    QVERIFY2(QFileInfo(path(file)).isFile() && QFileInfo(path(file)).size() > 0, qPrintable(file));
    if (file.startsWith(QStringLiteral("bin/")))
        QVERIFY(QFileInfo(path(file)).isExecutable());
    if (file.startsWith(QStringLiteral("share/icons/"))) {
        // For "share/icons/hicolor/48x48/apps/…" section 3 is "48x48" and the part before the x is
        // "48", so the image must be 48 by 48.
        const int size = file.section(u'/', 3, 3).section(u'x', 0, 0).toInt();
        QCOMPARE(QImage(path(file)).size(), QSize(size, size));
    }
}

void TestInstalled::nothingBesideTheExecutable()
{
    QStringList bin = QDir(path(QStringLiteral("bin"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    bin.sort();
    // Any other file, folder or link in bin fails this comparison.
    QCOMPARE(bin, (QStringList{"climbfall", "climbfall-sim"}));
}

void TestInstalled::desktopFilesValidate_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop-file-validate")
        << "desktop-file-validate" << QStringList{path(QStringLiteral("share/applications/%1.desktop").arg(appId))};
    QTest::newRow("appstreamcli") << "appstreamcli"
                                  << QStringList{"validate", "--no-net", "--explain",
                                                 path(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId))};
}

void TestInstalled::desktopFilesValidate()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    // findExecutable searches PATH and returns an empty string when the tool is not there.
    const QString program = QStandardPaths::findExecutable(tool);
    QVERIFY2(!program.isEmpty(), qPrintable(tool + " is missing: scripts/test.sh installs it"));
    const Run check = run(program, arguments);
    QVERIFY2(check.exitCode == 0, check.out + check.err);
    // Warnings pass validation but are faults all the same.
    QVERIFY2(!check.out.contains("warning") && !check.err.contains("warning"), check.out + check.err);
}

// What the application list needs: the launcher's Exec is the installed
// program and its Icon the installed icons.
void TestInstalled::launcherResolves()
{
    // The desktop file is read as an INI file, with its keys under the "Desktop Entry" group.
    QSettings launcher(path(QStringLiteral("share/applications/%1.desktop").arg(appId)), QSettings::IniFormat);
    launcher.beginGroup(QStringLiteral("Desktop Entry"));
    const QString exec = launcher.value(QStringLiteral("Exec")).toString();
    // Exec is a bare name that the desktop finds on PATH; the next line checks that this name
    // exists and can be run in the prefix's bin.
    QCOMPARE(exec, QStringLiteral("climbfall"));
    QVERIFY(QFileInfo(path(QStringLiteral("bin/") + exec)).isExecutable());
    QCOMPARE(launcher.value(QStringLiteral("Icon")).toString(), appId);
}

void TestInstalled::commandLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");  // the start of standard output
    QTest::addColumn<bool>("oneLineError");
    // The build supplies the expected version string; --version must end it with a newline.
    const QByteArray version = QByteArrayLiteral(CLIMBFALL_TEST_VERSION "\n");
    QTest::newRow("--help") << "climbfall" << QStringList{"--help"} << 0 << QByteArray("Usage: ") << false;
    QTest::newRow("-h") << "climbfall" << QStringList{"-h"} << 0 << QByteArray("Usage: ") << false;
    QTest::newRow("--version") << "climbfall" << QStringList{"--version"} << 0 << "climbfall " + version << false;
    QTest::newRow("-v") << "climbfall" << QStringList{"-v"} << 0 << "climbfall " + version << false;
    // With DISPLAY removed, these toolkit options are still accepted and --version is answered
    // normally, so nothing tries to open the xcb platform first.
    QTest::newRow("Qt's options still taken")
        << "climbfall" << QStringList{"-reverse", "-platform", "xcb", "--style=fusion", "--version"} << 0
        << "climbfall " + version << false;
    QTest::newRow("unknown option") << "climbfall" << QStringList{"--sound"} << 2 << QByteArray() << true;
    // An unknown option is reported even when --help follows it, with exit code 2 and no help
    // text.
    QTest::newRow("unknown option before --help") << "climbfall" << QStringList{"--x", "--help"} << 2 << QByteArray() << true;
    QTest::newRow("an argument") << "climbfall" << QStringList{"game.txt"} << 2 << QByteArray() << true;
    // An empty value for --replay counts as having no game.
    QTest::newRow("--replay without a game") << "climbfall" << QStringList{"--replay", ""} << 2 << QByteArray() << true;
    QTest::newRow("sim --version") << "climbfall-sim" << QStringList{"--version"} << 0 << "climbfall-sim " + version << false;
}

// Answered in a terminal without any display: no window, no toolkit
// looking for a screen.
void TestInstalled::commandLine()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(bool, oneLineError);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these variables no display can be found, so any attempt to open a window or platform
    // would show up as a failure.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    const Run answer = run(path(QStringLiteral("bin/") + program), arguments, env);
    QVERIFY2(answer.exitCode == exitCode, answer.out + answer.err);
    QVERIFY2(answer.out.startsWith(out), answer.out);
    // A successful answer writes nothing at all to standard error.
    if (exitCode == 0)
        QVERIFY2(answer.err.isEmpty(), answer.err);
    if (oneLineError) {
        QVERIFY(answer.out.isEmpty());
        // A usage error is exactly one line on standard error with the program's name in front,
        // and nothing goes to standard output.
        QVERIFY2(answer.err.startsWith("climbfall: ") && answer.err.count('\n') == 1, answer.err);
    }
}

void TestInstalled::helpAllListsTheToolkitsOptions()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const Run help = run(path(QStringLiteral("bin/climbfall")), {"--help"}, env);
    // Both runs use the same display-less environment, so the only difference between them is the
    // option.
    const Run all = run(path(QStringLiteral("bin/climbfall")), {"--help-all"}, env);
    QCOMPARE(all.exitCode, 0);
    QVERIFY2(all.out.startsWith("Usage: "), all.out);
    for (const char* option : {"--platform", "--style", "--reverse", "--qwindowgeometry", "--display"}) {
        QVERIFY2(all.out.contains(option), option);
        QVERIFY2(!help.out.contains(option), option);
    }
    QVERIFY(help.out.contains("--help-all"));
    // The simulator has no window and no toolkit options to list.
    const Run sim = run(path(QStringLiteral("bin/climbfall-sim")), {"--help-all"}, env);
    // For the simulator, --help-all is an unknown option and ends with usage-error code 2.
    QCOMPARE(sim.exitCode, 2);
    QVERIFY(!run(path(QStringLiteral("bin/climbfall-sim")), {"--help"}, env).out.contains("--help-all"));
}

void TestInstalled::unwritableAnswerFails_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    for (const char* option : {"--help", "--help-all", "--version"})
        QTest::newRow(option) << "climbfall" << QStringList{QString::fromLatin1(option)};
    QTest::newRow("sim --version") << "climbfall-sim" << QStringList{"--version"};
}

// An answer that never arrived is no success: a script must not take a
// cut-off help or version for a whole one.
void TestInstalled::unwritableAnswerFails()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(env);
    // On Linux every write to /dev/full fails with "no space left", so the help or version text
    // can never be written.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(path(QStringLiteral("bin/") + program), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Exit code 1 keeps a failed write apart from success (0) and from a usage error (2).
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardError().contains("cannot write"));
}

// GPL-3.0-or-later, the same wherever it is said: the licence's text beside
// the source, the package's copyright file, the AppStream data and --version.
void TestInstalled::licenceStated()
{
    // Compares the source tree's COPYING byte for byte with the system's copy of the GPL version 3
    // text.
    QCOMPARE(contentOf(QStringLiteral(CLIMBFALL_SOURCE_DIR "/COPYING")), contentOf(QStringLiteral("/usr/share/common-licenses/GPL-3")));
    const QByteArray copyright = contentOf(path(QStringLiteral("share/doc/climbfall/copyright")));
    QVERIFY2(copyright.contains("\nLicense: GPL-3+\n") && copyright.contains("/usr/share/common-licenses/GPL-3"), copyright);
    QVERIFY(!copyright.contains("proprietary"));
    const QByteArray metainfo = contentOf(path(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId)));
    QVERIFY(metainfo.contains("<project_license>GPL-3.0-or-later</project_license>"));
    for (const char* program : {"climbfall", "climbfall-sim"}) {
        const Run version = run(path(QStringLiteral("bin/") + QString::fromLatin1(program)), {"--version"});
        QVERIFY2(version.out.contains("GNU GPL version 3 or later"), version.out);
    }
}

void TestInstalled::manualsListEveryOptionAndFile_data()
{
    QTest::addColumn<QString>("program");
    // Each row lists names besides the options that must appear in that program's manual page.
    QTest::addColumn<QStringList>("alsoNamed");  // files, variables and sections besides the options
    QTest::newRow("climbfall") << "climbfall"
                               << QStringList{"Climbfall.ini", "history.sqlite", "pexol.dat", "LANGUAGE",
                                              "CLIMBFALL_TRACE", "NETWORK PLAY", "GPL"};
    QTest::newRow("climbfall-sim") << "climbfall-sim" << QStringList{"CLIMBFALL_MQTT_PASSWORD", "EXIT STATUS", "GPL"};
}

// Every option the program's own --help lists (--help-all less the
// toolkit's) stands in its manual page, as roff spells it.
void TestInstalled::manualsListEveryOptionAndFile()
{
    QFETCH(QString, program);
    QFETCH(QStringList, alsoNamed);
    // The manual is read from its source in the tree rather than from the installed gzip file.
    const QString manual = QString::fromUtf8(contentOf(QStringLiteral(CLIMBFALL_SOURCE_DIR "/assets/desktop/") + program + ".6"));
    const Run help = run(path(QStringLiteral("bin/") + program), {"--help"});
    QCOMPARE(help.exitCode, 0);
    QStringList options;
    // Matches a word that starts with one or two dashes and a lowercase letter and is not preceded
    // by a word character or a dash. "-h, --help-all" gives "-h" and "--help-all", never "-all" on
    // its own.
    QRegularExpressionMatchIterator found = QRegularExpression(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*")).globalMatch(QString::fromUtf8(help.out));
    while (found.hasNext())
        options << found.next().captured();
    options.removeDuplicates();
    // Requires at least four distinct options, so a help text in which the expression found almost
    // nothing cannot pass.
    QVERIFY(options.size() >= 4);
    // Each option is taken by value because replace changes it; roff writes a hyphen as "\-", so
    // "--help" is searched for as "\-\-help".
    for (QString option : std::as_const(options))
        QVERIFY2(manual.contains(option.replace(u'-', QStringLiteral("\\-"))), qPrintable(program + ": " + option));
    for (const QString& name : alsoNamed)
        QVERIFY2(manual.contains(name), qPrintable(program + ": " + name));
}

// The real installed program, up to its settings dialog: the first run
// leaves the default settings in the user's data folder, none in the prefix.
void TestInstalled::installedProgramWritesTheUsersSettings()
{
    // A separate folder from the one used by the in-process test, so neither run sees the other's
    // settings.
    const QString xdg = home.filePath(QStringLiteral("process"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), xdg);
    // The run must end by itself with exit code 0 within run's 60 seconds; the variable names the
    // same dialog that the in-process test later waits for.
    env.insert(QStringLiteral("CLIMBFALL_QUIT_WHEN_SHOWN"), QStringLiteral("SnakeOptions"));
    const Run game = run(path(QStringLiteral("bin/climbfall")), {}, env);
    QVERIFY2(game.exitCode == 0, game.out + game.err);
    QCOMPARE(contentOf(xdg + QStringLiteral("/Climbfall/Data/pexol.dat")), QByteArray("-1\r\n0\r\n0\r\n"));
    // Searches the whole prefix for any entry named Data or pexol.dat; the message prints the
    // first one found.
    QDirIterator data(prefix.path(), {QStringLiteral("Data"), QStringLiteral("pexol.dat")}, QDir::AllEntries,
                      QDirIterator::Subdirectories);
    QVERIFY2(!data.hasNext(), qPrintable(data.next()));
}

// The installed layout in this process: pictures and sounds from the
// installed art (no alert beep in place of a sound), and the settings
// dialog's OK kept for the next run.
void TestInstalled::artFoundAndSettingsSurviveARestart()
{
    const QString xdg = home.filePath(QStringLiteral("inprocess"));
    // Set before Program is built, so the folders it finds at start-up point into this temporary
    // home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(xdg));
    const QString settings = xdg + QStringLiteral("/Climbfall/Data/pexol.dat");
    const QString bin = path(QStringLiteral("bin"));
    {
        Program program(bin);
        // Built with the installed bin folder, the program takes its sounds from the prefix's
        // share/climbfall.
        QVERIFY(program.folders().soundsFolder.startsWith(QDir::toNativeSeparators(path(QStringLiteral("share/climbfall")))));
        // Within this block, any attempt by the program to end is a test failure.
        program.endProgram = [] { QFAIL("the program ended"); };
        // The first splash timer fires almost at once and the second at 200 ms; the splash's
        // pictures are checked straight after start().
        program.splashTimer1Ms = 1;
        program.splashTimer2Ms = 200;
        int beeps = 0;
        // Connected before start(), so the beep is replaced as soon as the main window appears;
        // each beep in place of a sound raises the counter.
        connect(&program, &Program::mainWindowShown, this,
                [&] { program.mainWindow()->sounds().beep = [&] { ++beeps; }; });
        program.start();
        QVERIFY(!QGuiApplication::windowIcon().isNull());
        const auto splashPictures = program.splash()->findChildren<QLabel*>();
        QCOMPARE(std::count_if(splashPictures.begin(), splashPictures.end(),
                               [](QLabel* l) { return !l->pixmap().isNull(); }),
                 5);  // four snakes and the joining word
        // QTRY_VERIFY polls until the splash has handed over to a visible main window.
        QTRY_VERIFY(program.mainWindow() && program.mainWindow()->isVisible());
        MainWindow& window = *program.mainWindow();
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("DiceStop_0"))->pixmap().isNull());
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("TwoTokens_1"))->pixmap().isNull());
        for (const char* sound : {"Note1.wav", "Note13.wav", "slideup.wav", "slidedownlong.wav", "uhu.wav", "success.wav"})
            window.sounds().PlaySoundEffect(QString::fromLatin1(sound));
        QCOMPARE(beeps, 0);

        QDialog* options = nullptr;
        // The settings dialog appears without any click, and the test waits for it.
        QTRY_VERIFY((options = window.findChild<QDialog*>(QStringLiteral("SnakeOptions"))) && options->isVisible());
        // Before OK is pressed, the file still holds the defaults from the first run.
        QCOMPARE(contentOf(settings), QByteArray("-1\r\n0\r\n0\r\n"));
        QTest::keyClicks(options->findChild<QLineEdit*>(QStringLiteral("TextBox_0")), QStringLiteral("anna"));
        QTest::keyClicks(options->findChild<QLineEdit*>(QStringLiteral("TextBox_1")), QStringLiteral("bob"));
        QTest::mouseClick(options->findChild<QRadioButton*>(QStringLiteral("Option4")), Qt::LeftButton);
        QTest::mouseClick(options->findChild<QCheckBox*>(QStringLiteral("Check1")), Qt::LeftButton);
        // OK hides the dialog and rewrites the settings file straight away, before the program
        // ends.
        QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(!options->isVisible());
        QCOMPARE(contentOf(settings), QByteArray("-1\r\n-1\r\n-1\r\n"));
    }
    // The first Program was destroyed at the end of the block, so this second one starts fresh and
    // has to read its rules back from the file.
    Program again(bin);
    again.endProgram = [] {};
    again.splashTimer1Ms = 1;
    again.splashTimer2Ms = 1;
    again.start();
    QTRY_VERIFY(again.mainWindow());
    // The radio button and check box clicked above come back as two dice and an exact finish.
    QVERIFY(again.mainWindow()->game().rules().twoDice);
    QVERIFY(again.mainWindow()->game().rules().exactFinish);
    qunsetenv("XDG_DATA_HOME");
}

QTEST_MAIN(TestInstalled)
#include "tst_installed.moc"
