// The "Options" menu: the pace, the seats the computer plays (with its
// demonstration of games that play themselves), the names remembered from
// earlier runs and the desktop's shortcuts; every choice kept in the user's
// configuration file.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "AppFixture.h"
#include "ComputerPlayers.h"
#include "OptionsMenu.h"
#include "Scorekeeper.h"
#include "SettingsDialog.h"
#include "UserOptions.h"

using climbfall::Millis;

namespace {

// Only the path is used: it is where Qt's QSettings keeps an INI file in user scope for
// organization and application both "Climbfall", and init() deletes it before each test and each
// data row.
QString configFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Climbfall"),
                     QStringLiteral("Climbfall"))
        .fileName();
}

// The file the README names, found the way a user finds it.
QString documentedFile()
{
    // Built by hand from XDG_CONFIG_HOME rather than asked of QSettings, so a test fails if the
    // program's file drifts away from this path; tests that list configurationFiles() expect
    // exactly this one entry.
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Climbfall/Climbfall.ini");
}

// Where a default QSettings of this program puts its file.
QString misplacedFile()
{
    // init() removes this file too, so a file left here by one test cannot be taken over by the
    // next.
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Unknown Organization/Climbfall.conf");
}

// A fresh QSettings on the documented file reads what is on disk at that moment, not any cached
// view; a missing key gives an empty string.
QString documentedValue(const QString& key)
{
    return QSettings(documentedFile(), QSettings::IniFormat).value(key).toString();
}

// The QVERIFY and QCOMPARE macros here return only from this helper on failure, though the failure
// is still recorded for the running test; the parent folder is made first because the temporary
// configuration folder starts empty.
void writeFile(const QString& name, const QByteArray& content)
{
    QVERIFY(QDir().mkpath(QFileInfo(name).path()));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// Every file under the user's configuration folder.
QStringList configurationFiles()
{
    QStringList files;
    // Hidden files and subfolders are included so that any extra file the program leaves anywhere
    // in the folder, however named, shows up in the tests' one-entry comparisons.
    QDirIterator it(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// SHA-256 of the file's bytes, or an empty array when the file cannot be opened or read;
// oversizedFileIsLeftAlone compares two of these to show the content did not change.
QByteArray digestOf(const QString& name)
{
    QFile file(name);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

// Indexed by colour number, with index 0 unused by these tests: seats({3, 6}) gives an array true
// only at indices 3 and 6, the form computerSeats() and the dialog's seats() are compared against.
std::array<bool, 7> seats(std::initializer_list<int> colours)
{
    std::array<bool, 7> chosen{};
    for (int c : colours)
        chosen[c] = true;
    return chosen;
}

// A main window whose first settings dialog was answered with `names`
// (colours 1, 2, ... in turn) and whose "Start" was pressed.
void startGame(MainWindowFixture& f, const QStringList& names)
{
    // The window is shown before the first settings dialog is armed, and QTRY_VERIFY waits until
    // that dialog is visible before names are typed; the typed names take colours 1, 2 and so on
    // in order, and Command1 is the main window's "Start".
    f.window->show();
    f.window->armFirstSettings();
    QTRY_VERIFY(f.options && f.options->isVisible());
    f.options->type(names);
    f.options->ok();
    f.control<QPushButton>("Command1")->click();
}

QString banner(MainWindowFixture& f)
{
    // Label3 carries the turn banner, for example "Hal's turn. (computer)" for a computer seat and
    // "Bob's turn." for a person's.
    return f.control<QLabel>("Label3")->text();
}

}  // namespace

class TestOptions : public QObject {
    Q_OBJECT

private slots:
    // Set before any fixture exists, so every read and write of the configuration goes into the
    // temporary folder, which lasts as long as the test object.
    void initTestCase()
    {
        // The configuration is the test's own, even when run by hand.
        qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    }
    void init()
    {
        // Runs before every test and every data row, so each starts from defaults unless it writes
        // a file itself.
        QFile::remove(configFile());
        QFile::remove(misplacedFile());
    }

    void damagedConfigurationGivesDefaults_data();
    void damagedConfigurationGivesDefaults();
    void choicesSurviveARestart();
    void everyChoiceIsKeptInTheDocumentedFile_data();
    void everyChoiceIsKeptInTheDocumentedFile();
    void handWrittenChoicesAreRead();
    void misplacedChoicesAreTakenOverOnce();
    void oversizedFileIsLeftAlone();

    void computerThrowsAfterAPause_data();
    void computerThrowsAfterAPause();
    void stopAndStartRestartTheComputersPause_data();
    void stopAndStartRestartTheComputersPause();
    void computerSeatChosenDuringItsTurnPlays();
    void demonstrationPlaysGameAfterGameUntilStop();

    void namesAreRememberedMostRecentFirst();
    void tabLeavesTheListWithTheBox();
    void typingThroughTheListKeepsTheNameRules();
    void computerSeatsAreOfferedAName();

    void desktopShortcuts();

private:
    QTemporaryDir configuration;
};

void TestOptions::damagedConfigurationGivesDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << QByteArray();
    // The length 12 is given so the embedded zero byte and the bytes after it are kept.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13[[[=\n\xfe=\x01", 12);
    // The speed menu offers 1, 2 and 4, so 3 is not a known speed.
    QTest::newRow("unknown speed") << QByteArray("[pace]\nspeed=3\n");
    QTest::newRow("speed not a number") << QByteArray("[pace]\nspeed=@Variant(\\0\\0\\0\\x7f)\n");
    // Colours outside 1 to 6 and a non-number must all be dropped, leaving no computer seat.
    QTest::newRow("colours out of range") << QByteArray("[computer]\ncolours=\"0,7,-1,x\"\n");
    // A blank name, a control character and a 40-character name must all be rejected.
    QTest::newRow("names unusable") << QByteArray("[names]\nremembered=\"   \", \"\\x1b\", \"" + QByteArray(40, 'x')
                                                  + "\"\n");
}

void TestOptions::damagedConfigurationGivesDefaults()
{
    QFETCH(QByteArray, content);
    // The "missing" row holds a null QByteArray, so no file is written at all.
    if (!content.isNull()) {
        QFile file(configFile());
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    MainWindowFixture f;
    UserOptions& options = f.window->userOptions();
    // Both the stored option and the running driver must fall back to speed 1, and the speed 1
    // menu item must be the checked one.
    QCOMPARE(options.speed(), 1);
    QCOMPARE(f.window->driver().speed(), 1);
    QCOMPARE(options.computerSeats(), seats({}));
    QCOMPARE(options.rememberedNames(), QStringList());
    QVERIFY(f.window->findChild<QAction*>(QStringLiteral("mnuSpeed1"))->isChecked());

    // Choosing anew repairs what it touches.
    options.setSpeed(2);
    // A fresh UserOptions reads the file again, so 2 here shows the new choice reached the file
    // despite the damage.
    QCOMPARE(UserOptions().speed(), 2);
}

void TestOptions::choicesSurviveARestart()
{
    {
        MainWindowFixture f(false);
        f.window->findChild<QAction*>(QStringLiteral("mnuSpeed4"))->trigger();
        QCOMPARE(f.window->driver().speed(), 4);
        f.window->findChild<QAction*>(QStringLiteral("mnuComputerPlayers"))->trigger();
        auto* dialog = f.window->findChild<ComputerPlayersDialog*>();
        QTRY_VERIFY(dialog->isVisible());
        // Computer_3 and Computer_6 are the boxes for colours 3 and 6, matching the seats({3, 6})
        // checked after the restart.
        dialog->findChild<QCheckBox*>(QStringLiteral("Computer_3"))->setChecked(true);
        dialog->findChild<QCheckBox*>(QStringLiteral("Computer_6"))->setChecked(true);
        dialog->accept();
    }
    MainWindowFixture f(false);
    QCOMPARE(f.window->driver().speed(), 4);
    QVERIFY(f.window->findChild<QAction*>(QStringLiteral("mnuSpeed4"))->isChecked());
    QVERIFY(!f.window->findChild<QAction*>(QStringLiteral("mnuSpeed1"))->isChecked());
    QCOMPARE(f.window->userOptions().computerSeats(), seats({3, 6}));
    // The dialog shows the seats in force each time it opens.
    f.window->findChild<QAction*>(QStringLiteral("mnuComputerPlayers"))->trigger();
    auto* dialog = f.window->findChild<ComputerPlayersDialog*>();
    QCOMPARE(dialog->seats(), seats({3, 6}));
}

void TestOptions::everyChoiceIsKeptInTheDocumentedFile_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Each row gives the menu action's object name, the INI key as group/key, and the text
    // expected on disk; boolean choices are written as "true".
    QTest::newRow("speed") << "mnuSpeed2" << "pace/speed" << "2";
    QTest::newRow("language") << "mnuLanguage_en" << "language/name" << "en";
    QTest::newRow("show chances") << "mnuShowChances" << "chances/show" << "true";
    QTest::newRow("keep a history") << "mnuKeepHistory" << "history/keep" << "true";
    QTest::newRow("mark tokens") << "mnuMarkTokens" << "access/markTokens" << "true";
    QTest::newRow("move log") << "mnuMoveLog" << "access/moveLog" << "true";
    QTest::newRow("spoken commentary") << "mnuSpokenCommentary" << "access/spokenCommentary" << "true";
}

// Each choice of the menu lands in Climbfall.ini, where the README says it
// is, and nowhere else; the next start reads it back from there.
void TestOptions::everyChoiceIsKeptInTheDocumentedFile()
{
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(QString, value);
    {
        MainWindowFixture f;
        auto* action = f.window->findChild<QAction*>(item);
        QVERIFY(action);
        // Spoken commentary is disabled where no speech engine exists, so its row is skipped
        // rather than failed.
        if (!action->isEnabled())
            QSKIP("no speech engine here");
        action->trigger();
        QCOMPARE(documentedValue(key), value);
        // Only the documented file may exist afterwards: no second file, lock file or misplaced
        // copy.
        QCOMPARE(configurationFiles(), QStringList{documentedFile()});
    }
    MainWindowFixture f;
    // A new window reads the file back and must show the action checked.
    QVERIFY(f.window->findChild<QAction*>(item)->isChecked());
}

void TestOptions::handWrittenChoicesAreRead()
{
    // Keys absent from a hand-written file take their defaults: moveLog is not set here, so its
    // item must stay unchecked.
    writeFile(documentedFile(), "[chances]\nshow=false\n[history]\nkeep=true\n[access]\nmarkTokens=true\n");
    MainWindowFixture f;
    QVERIFY(!f.window->scorekeeper().showingChances());
    QVERIFY(f.window->scorekeeper().keepingHistory());
    QVERIFY(f.window->findChild<QAction*>(QStringLiteral("mnuMarkTokens"))->isChecked());
    QVERIFY(!f.window->findChild<QAction*>(QStringLiteral("mnuMoveLog"))->isChecked());
}

// Choices an earlier version kept in a file of another name move into
// Climbfall.ini at the first start; that file goes, and is never read again.
void TestOptions::misplacedChoicesAreTakenOverOnce()
{
    // Both files exist at the first start: the documented one's speed of 4 must survive while the
    // misplaced one's chances and history settings are merged in.
    writeFile(documentedFile(), "[pace]\nspeed=4\n");
    writeFile(misplacedFile(), "[chances]\nshow=true\n[history]\nkeep=true\n");
    {
        MainWindowFixture f;
        QVERIFY(f.window->scorekeeper().showingChances());
        QVERIFY(f.window->scorekeeper().keepingHistory());
        QCOMPARE(documentedValue(QStringLiteral("chances/show")), QStringLiteral("true"));
        QCOMPARE(documentedValue(QStringLiteral("history/keep")), QStringLiteral("true"));
        QCOMPARE(documentedValue(QStringLiteral("pace/speed")), QStringLiteral("4"));
        // The misplaced file must be gone after the merge.
        QCOMPARE(configurationFiles(), QStringList{documentedFile()});
        // Turning chances off here writes false to the documented file, which the second start
        // must keep.
        f.window->findChild<QAction*>(QStringLiteral("mnuShowChances"))->trigger();
        QVERIFY(!f.window->scorekeeper().showingChances());
    }
    // Made again by an older copy of the program: the choice made since stands.
    writeFile(misplacedFile(), "[chances]\nshow=true\n");
    // The recreated misplaced file says show=true, yet the stored false wins, proving the takeover
    // happens once only.
    MainWindowFixture f;
    QVERIFY(!f.window->scorekeeper().showingChances());
    QVERIFY(f.window->scorekeeper().keepingHistory());
    QCOMPARE(documentedValue(QStringLiteral("chances/show")), QStringLiteral("false"));
}

// A file far beyond what the program ever writes is not read: the run
// starts from the defaults, says so on standard error, and never writes the
// file; choices made meanwhile last for the run.
void TestOptions::oversizedFileIsLeftAlone()
{
    QByteArray content = "[pace]\nspeed=4\n[junk]\n";
    // Each appended line is "line", the current size, "=", 100 x's and a newline, so keys never
    // repeat; from the 22-byte header the first line is "line22=…", 108 bytes, bringing the size
    // to 130, and lines are added until the size exceeds fileSizeLimit.
    while (content.size() <= UserOptions::fileSizeLimit)
        content += "line" + QByteArray::number(content.size()) + "=" + QByteArray(100, 'x') + "\n";
    writeFile(documentedFile(), content);
    const QByteArray before = digestOf(documentedFile());
    const QDateTime modified = QFileInfo(documentedFile()).lastModified();
    // The warning must name Climbfall.ini and say it is too large; QTest fails the test if this
    // expected message is never received.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Climbfall.ini.*too large")));
    MainWindowFixture f;
    // The file's speed=4 is ignored, so the run starts at the default 1.
    QCOMPARE(f.window->userOptions().speed(), 1);
    f.window->findChild<QAction*>(QStringLiteral("mnuSpeed2"))->trigger();
    f.window->findChild<QAction*>(QStringLiteral("mnuKeepHistory"))->trigger();
    QCOMPARE(f.window->driver().speed(), 2);
    QCOMPARE(f.window->userOptions().speed(), 2);
    QVERIFY(f.window->scorekeeper().keepingHistory());
    // A separate UserOptions writing speed 4 must also leave the oversized file untouched.
    UserOptions().setSpeed(4);  // nor does another reader of it
    // The window is destroyed before the checks, so any write made on shutdown would show in the
    // digest or the modification time.
    f.window.reset();
    QCOMPARE(digestOf(documentedFile()), before);
    QCOMPARE(QFileInfo(documentedFile()).lastModified(), modified);
    QCOMPARE(configurationFiles(), QStringList{documentedFile()});
}

void TestOptions::computerThrowsAfterAPause_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("normal") << 1;
    QTest::newRow("fast") << 2;
    QTest::newRow("very fast") << 4;
}

void TestOptions::computerThrowsAfterAPause()
{
    QFETCH(int, speed);
    // Stored before the fixture is made so the window starts with them: colour 1 goes to the
    // computer, and "Hal", typed first, takes that seat.
    UserOptions().setSpeed(speed);
    UserOptions().setComputerSeats(seats({1}));
    MainWindowFixture f;
    startGame(f, {"Hal", "Bob"});
    auto* comDice = f.control<QPushButton>("ComDice");
    QVERIFY(comDice->isEnabled());
    QCOMPARE(banner(f), QStringLiteral("Hal's turn. (computer)"));

    // Integer division of thinkingMs by the speed; if thinkingMs were 2000, speed 4 would give 500
    // ms.
    const Millis pause = ComputerPlayers::thinkingMs / speed;
    // One millisecond short of the pause the dice button is still enabled; at exactly the pause
    // the computer throws and the button goes disabled.
    f.advance(pause - 1);
    QVERIFY(comDice->isEnabled());
    f.advance(1);
    QVERIFY(!comDice->isEnabled());  // thrown

    // Bob's seat is a person's: the computer leaves his turn alone.
    for (int i = 0; i < 20000 && f.window->game().scene().banner.player != 2; ++i)
        f.advance(5);
    QCOMPARE(f.window->game().scene().banner.player, 2);
    QCOMPARE(banner(f), QStringLiteral("Bob's turn."));
    // A full minute with no throw shows the computer leaves a person's seat alone.
    f.advance(60000);
    QVERIFY(comDice->isEnabled());
}

void TestOptions::stopAndStartRestartTheComputersPause_data()
{
    QTest::addColumn<int>("bobsTurn");  // how long Bob's turn lasts before the second Stop
    QTest::newRow("Hal's first pause over by then") << 3000;
    // Hal's first pause still runs at the second Start: it must not count.
    QTest::newRow("Hal's first pause still running") << 100;
}

void TestOptions::stopAndStartRestartTheComputersPause()
{
    QFETCH(int, bobsTurn);
    UserOptions().setComputerSeats(seats({1}));
    MainWindowFixture f;
    startGame(f, {"Hal", "Bob"});
    // Hal's pause is interrupted one second in by Stop, after which Start opens with player 2.
    f.advance(1000);
    f.control<QPushButton>("Command2")->click();  // "Stop"
    f.advance(100);
    f.control<QPushButton>("Command1")->click();  // "Start": player 2 opens
    auto* comDice = f.control<QPushButton>("ComDice");
    f.advance(bobsTurn);
    QVERIFY(comDice->isEnabled());  // Bob is not the computer's
    QCOMPARE(f.window->game().turn(), 2);

    // The second Stop and Start give Hal the turn again, and at the default speed 1 the full
    // thinkingMs must pass from this Start; in the 100 ms row, time left over from Hal's first
    // pause must not shorten it.
    f.control<QPushButton>("Command2")->click();
    f.control<QPushButton>("Command1")->click();  // Hal's turn again
    f.advance(ComputerPlayers::thinkingMs - 1);
    QVERIFY(comDice->isEnabled());
    f.advance(1);
    QVERIFY(!comDice->isEnabled());
}

void TestOptions::computerSeatChosenDuringItsTurnPlays()
{
    MainWindowFixture f;
    startGame(f, {"Ann", "Bob"});
    auto* comDice = f.control<QPushButton>("ComDice");
    // No seat is the computer's yet, so ten seconds pass without a throw.
    f.advance(10000);
    QVERIFY(comDice->isEnabled());
    f.window->findChild<QAction*>(QStringLiteral("mnuComputerPlayers"))->trigger();
    auto* dialog = f.window->findChild<ComputerPlayersDialog*>();
    // Colour 1 becomes a computer seat during Ann's own turn; the banner changes at once and the
    // throw follows thinkingMs later.
    dialog->setSeats(seats({1}));
    dialog->accept();
    QCOMPARE(banner(f), QStringLiteral("Ann's turn. (computer)"));
    f.advance(ComputerPlayers::thinkingMs);
    QVERIFY(!comDice->isEnabled());
}

void TestOptions::demonstrationPlaysGameAfterGameUntilStop()
{
    // All four seats are the computer's at speed 4, so games start and play without a person.
    UserOptions().setSpeed(4);
    UserOptions().setComputerSeats(seats({1, 2, 3, 4}));
    MainWindowFixture f;
    startGame(f, {"A", "B", "C", "D"});
    auto* winGame = f.window->findChild<QDialog*>(QStringLiteral("WinGame"));
    const auto& scene = f.window->game().scene();

    for (int game = 0; game < 2; ++game) {
        Millis waited = 0;
        // Steps of 5 ms, up to 3,600,000 ms, which is one simulated hour, waiting for the winner
        // dialog.
        while (!winGame->isVisible() && waited < 3'600'000) {
            f.advance(5);
            waited += 5;
        }
        QVERIFY2(winGame->isVisible(), "no winner within an hour of play");
        // At speed 4 the winner is shown for winnerShownMs / 4; the dialog is still up 5 ms before
        // that and gone once it has passed.
        f.advance(ComputerPlayers::winnerShownMs / 4 - 5);
        QVERIFY(winGame->isVisible());
        f.advance(5);
        QVERIFY(!winGame->isVisible());
        // A new game, every token back on the waiting place.
        QVERIFY(scene.stopVisible);
        QVERIFY(!scene.startEnabled);
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(f.window->game().squareOf(p), 0);
    }

    // After Stop, ten simulated minutes pass with no new game and no winner dialog.
    f.control<QPushButton>("Command2")->click();
    f.advance(600000);
    QVERIFY(!scene.stopVisible);
    QVERIFY(scene.startEnabled);
    QVERIFY(!winGame->isVisible());
}

void TestOptions::namesAreRememberedMostRecentFirst()
{
    // Trace: starting from Zoe, Yan, the first run gives Ann, Bob, Zoe, Yan; the second puts Cid,
    // Ann in front and keeps Ann only once, giving the list checked below.
    UserOptions().rememberNames({"Zoe", "Yan"});
    for (const QStringList& typed : {QStringList{"Ann", "Bob"}, QStringList{"Cid", "Ann"}}) {
        MainWindowFixture f(false);
        f.window->show();
        f.window->armFirstSettings();
        auto* dialog = f.window->findChild<SettingsDialog*>();
        QTRY_VERIFY(dialog->isVisible());
        // The first dialog still opens empty.
        for (int s = 0; s < 6; ++s)
            QVERIFY(dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_%1").arg(s))->text().isEmpty());
        for (int s = 0; s < typed.size(); ++s) {
            auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_%1").arg(s));
            box->setText(typed[s]);
        }
        // Command1 is the dialog's OK, which records the typed names.
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }
    QCOMPARE(UserOptions().rememberedNames(), (QStringList{"Cid", "Ann", "Bob", "Zoe", "Yan"}));

    MainWindowFixture f(false);
    auto* box = f.window->findChild<SettingsDialog*>()->findChild<QLineEdit*>(QStringLiteral("TextBox_4"));
    QVERIFY(box->completer());
    // The completer ignores case, so the prefix "a" finds "Ann".
    QCOMPARE(box->completer()->caseSensitivity(), Qt::CaseInsensitive);
    box->completer()->setCompletionPrefix(QStringLiteral("a"));
    QCOMPARE(box->completer()->currentCompletion(), QStringLiteral("Ann"));
}

void TestOptions::typingThroughTheListKeepsTheNameRules()
{
    UserOptions().rememberNames({"Anna Maria", "Bob"});
    MainWindowFixture f(false);
    f.window->show();
    f.window->armFirstSettings();
    auto* dialog = f.window->findChild<SettingsDialog*>();
    QTRY_VERIFY(dialog->isVisible());
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_0"));
    auto* next = dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_1"));
    box->setFocus();
    // While the list is up the keys reach it first: capitals still come at
    // the start of each word, and the name stays as typed.
    QAbstractItemView* list = box->completer()->popup();
    // "a" goes to the box to open the list; the rest is sent to the list itself, and the box must
    // still capitalise each word: "anna m" becomes "Anna M", not the remembered "Anna Maria".
    QTest::keyClicks(box, QStringLiteral("a"));
    QTRY_VERIFY(list->isVisible());
    QTest::keyClicks(list, QStringLiteral("nna m"));
    QCOMPARE(box->text(), QStringLiteral("Anna M"));
    // Enter with nothing picked moves on to the next box, as it always does.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(box->text(), QStringLiteral("Anna M"));
    QTRY_VERIFY(next->hasFocus());
}

// Tab leaves the box and its list of names together: the next key goes to
// the box the focus went to, never to the one left.
void TestOptions::tabLeavesTheListWithTheBox()
{
    UserOptions().rememberNames({"Carla", "Bob"});
    MainWindowFixture f(false);
    f.window->show();
    f.window->armFirstSettings();
    auto* dialog = f.window->findChild<SettingsDialog*>();
    QTRY_VERIFY(dialog->isVisible());
    // The dialog is made active first, since focus and key handling depend on the active window.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_2"));
    auto* next = dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_3"));
    box->setFocus();
    QAbstractItemView* list = box->completer()->popup();
    QTest::keyClicks(box, QStringLiteral("carla"));
    QTRY_VERIFY(list->isVisible());
    // Tab sent to the open list must close it and move focus to TextBox_3, where the next "q"
    // arrives, capitalised as "Q", while "Carla" stays unchanged.
    QTest::keyClick(list, Qt::Key_Tab);
    QTRY_VERIFY(!list->isVisible());
    QTRY_VERIFY(next->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("q"));
    QCOMPARE(box->text(), QStringLiteral("Carla"));
    QCOMPARE(next->text(), QStringLiteral("Q"));

    // And back with Shift+Tab, the list of the box left closing with it.
    next->clear();
    QTest::keyClicks(next, QStringLiteral("b"));
    QTRY_VERIFY(next->completer()->popup()->isVisible());
    // Backtab with Shift is Qt's Shift+Tab; the list of TextBox_3 must close and focus return to
    // TextBox_2, leaving "B" behind.
    QTest::keyClick(next->completer()->popup(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(!next->completer()->popup()->isVisible());
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(next->text(), QStringLiteral("B"));
}

void TestOptions::computerSeatsAreOfferedAName()
{
    // Seats for colours 2 and 5 fill boxes 1 and 4 with "Computer", since box s belongs to colour
    // s + 1.
    UserOptions().setComputerSeats(seats({2, 5}));
    MainWindowFixture f(false);
    f.window->show();
    f.window->armFirstSettings();
    auto* dialog = f.window->findChild<SettingsDialog*>();
    QTRY_VERIFY(dialog->isVisible());
    QStringList shown;
    for (int s = 0; s < 6; ++s)
        shown << dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_%1").arg(s))->text();
    QCOMPARE(shown, (QStringList{"", "Computer", "", "", "Computer", ""}));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Command1"));
    // OK is enabled with only the computer names filled in; with Ann added the game has three
    // players.
    QVERIFY(ok->isEnabled());
    dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_0"))->setText(QStringLiteral("Ann"));
    ok->click();
    QCOMPARE(f.window->game().players(), 3);
    // The computer's name is not one a person typed.
    QCOMPARE(UserOptions().rememberedNames(), QStringList{"Ann"});
}

void TestOptions::desktopShortcuts()
{
    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    auto* start = f.control<QPushButton>("Command1");
    // Start is forbidden and the window redrawn, so Ctrl+N, which acts as Start, must do nothing
    // while Start is disabled.
    MainWindowProbe::game(*f.window).allowStart(false);
    f.window->render();
    QTest::keyClick(f.window.get(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(!f.window->game().gameRunning());  // "Start" is not enabled yet

    f.window->armFirstSettings();
    QTRY_VERIFY(f.options && f.options->isVisible());
    f.options->type({"Ann", "Bob"});
    f.options->ok();
    QVERIFY(start->isEnabled());
    // The window is made active again after the dialog, since a window's shortcuts fire only while
    // it is active.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(f.window->game().gameRunning());

    // F1 opens the Help window, which is hidden before going on.
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    QTRY_VERIFY(f.window->findChild<QWidget*>(QStringLiteral("Help"))->isVisible());
    f.window->findChild<QWidget*>(QStringLiteral("Help"))->hide();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

    // f.ended counts how often the program has been ended; Ctrl+Q must end it exactly once.
    QCOMPARE(f.ended, 0);
    QTest::keyClick(f.window.get(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f.ended, 1);
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
