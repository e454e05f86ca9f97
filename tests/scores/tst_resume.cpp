// The journal of the game in play and the resume of an interrupted game: what
// the journal holds as the game goes on, the question at the next start and
// its two answers, journals that cannot be played, a second copy of the
// program, and the real program killed at random moments of a game, started
// again and resumed to the very end the game would have had.
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include "AppFixture.h"
#include "ComputerPlayers.h"
#include "GameJournal.h"
#include "History.h"
#include "Scorekeeper.h"
#include "RecordFormat.h"
#include "Replay.h"

using namespace climbfall;

// Registers record::Problem::Kind with Qt's meta-type system, so that values of that kind can be
// carried in a QVariant, which is how QTest data columns hold their values.
Q_DECLARE_METATYPE(climbfall::record::Problem::Kind)

namespace {

QByteArray contentOf(const QString& path)
{
    // A file that cannot be opened reads as an empty QByteArray, so comparing with the bytes of a
    // journal that was removed gives a plain mismatch rather than an error.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // QVERIFY in a void helper fails the test and returns from this helper only; the caller keeps
    // running, so a failed write shows up as the first failure.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

record::ReadResult readJournal(const QString& path)
{
    // Reads in journal mode and passes the running program's own version, so a journal written by
    // another version is expected to come back with a problem and no record.
    return record::read(contentOf(path).toStdString(), record::Reading::Journal, CLIMBFALL_VERSION);
}

// A window whose game is journaled in `folder`, its dice seeded as the
// environment variable seeds the program's.
struct JournaledWindow : MainWindowFixture {
    // keepJournal is called before the window is shown or any game starts, so every journal of
    // this window goes into the test's temporary folder; the dice seed comes from the environment
    // that init() set before the fixture was made.
    explicit JournaledWindow(const QString& folder, bool stubDialog = true) : MainWindowFixture(stubDialog)
    {
        window->keepJournal(folder);
    }

    void play(const QStringList& names)
    {
        window->show();
        window->armFirstSettings();
        QTRY_VERIFY(options && options->isVisible());
        options->type(names);
        options->ok();
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    }

    // Plays on until the dice may be thrown (or the winner shows), then throws.
    bool throwWhenAllowed()
    {
        // At most 400 waits of 250 ms of fixture time, that is 100,000 ms of game time, before
        // giving up; the dice are checked before the winner, so a throw that is allowed always
        // wins over the check for the end.
        for (int waits = 0; waits < 400; ++waits) {
            if (window->game().scene().comDiceEnabled) {
                QTest::mouseClick(control<QPushButton>("ComDice"), Qt::LeftButton);
                return true;
            }
            if (!window->game().winner().empty())
                return false;
            advance(250);
        }
        return false;
    }

    void playToTheEnd()
    {
        // Ends when throwWhenAllowed returns false, which happens when a winner shows or when 400
        // waits pass without a throw being allowed.
        while (throwWhenAllowed()) {
        }
    }

    // Everything the board shows, and where every token stands: the same
    // text for the same position, and a readable one for another.
    QString position() const
    {
        const Game& game = window->game();
        const Scene& scene = game.scene();
        // The dice faces are included only while the first die is rolling, so two positions differ
        // in this text exactly when something on the board that a player can see differs.
        QString text = QStringLiteral("turn %1, dice %2%3, start %4, stop %5\n")
                           .arg(game.turn())
                           .arg(scene.comDiceEnabled)
                           .arg(scene.dice[0].rolling ? QStringLiteral(" rolling %1,%2").arg(scene.dice[0].face).arg(scene.dice[1].face)
                                                      : QString())
                           .arg(scene.startEnabled)
                           .arg(scene.stopVisible);
        // Seats run from 1 to players(), and the token and icon views are indexed by seat, so
        // index 0 is never read here.
        for (int i = 1; i <= game.players(); ++i) {
            const TokenView& t = scene.tokens[i];
            const IconView& icon = scene.icons[i];
            text += QStringLiteral("%1: square %2 at %3,%4%5%6\n")
                        .arg(i)
                        .arg(game.squareOf(i))
                        .arg(t.left)
                        .arg(t.top)
                        .arg(t.visible ? QString() : QStringLiteral(" hidden"))
                        .arg(icon.visible ? QStringLiteral(" icon at %1,%2").arg(icon.left).arg(icon.top) : QString());
        }
        // The banner caption ends the text, so a changed message counts as a changed position too.
        return text + QString::fromStdString(scene.banner.caption);
    }
};

// The message box of that name once it shows.
QMessageBox* boxNamed(const MainWindow& window, const char* name)
{
    // qWaitFor polls until the box is found and visible, or until its timeout runs out; its result
    // is dropped because visibility is checked again below, and nullptr is returned when the box
    // never shows.
    QMessageBox* box = nullptr;
    (void)QTest::qWaitFor([&] {
        box = window.findChild<QMessageBox*>(QString::fromLatin1(name));
        return box && box->isVisible();
    });
    return box && box->isVisible() ? box : nullptr;
}

// The trace's events with their real-time stamps left out, up to the
// winner's announcement.
QList<QByteArray> eventsOf(const QByteArray& trace)
{
    // Strips only a leading real-time stamp, for example {"t":1234,"event":"turn"} becomes
    // {"event":"turn"}, so two runs are compared by what happened and not by when.
    static const QRegularExpression stamp(QStringLiteral("^\\{\"t\":\\d+,"));
    QList<QByteArray> events;
    for (const QByteArray& line : trace.split('\n')) {
        if (line.isEmpty())
            continue;
        events << QString::fromUtf8(line).replace(stamp, QStringLiteral("{")).toUtf8();
        // The announcement line itself is kept, and every line after it is dropped, so anything
        // written after the winner is announced never takes part in a comparison.
        if (line.contains("\"event\":\"announce\""))
            break;
    }
    return events;
}

}  // namespace

// QtTest runs init() before each private slot and cleanup() after it, and all of the slots share
// the one temporary folder.
class TestResume : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(folder.isValid());
        // Set before any fixture is made, so every window in a test throws the same dice; the
        // first test checks that this 2024 ends up in the journal header.
        qputenv("CLIMBFALL_DICE_SEED", "2024");
    }
    void cleanup()
    {
        qunsetenv("CLIMBFALL_DICE_SEED");
        // Only the files are removed, so each test starts with an empty folder, which the isEmpty
        // checks depend on.
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
            QFile::remove(folder.filePath(name));
    }

    void theJournalFollowsTheGame()
    {
        JournaledWindow table(folder.path());
        const QString journal = table.window->gameJournal()->fileName();
        table.window->show();
        table.window->armFirstSettings();
        QTRY_VERIFY(table.options && table.options->isVisible());
        table.options->type({"Ann", "Bob", "Cy"});
        table.options->ok();
        // The settings have been accepted but no game has started yet, so the journal must only
        // come into being when the game starts.
        QVERIFY2(QDir(folder.path()).isEmpty(), "nothing is written while no game runs");

        table.advance(5000);
        QTest::mouseClick(table.control<QPushButton>("Command1"), Qt::LeftButton);
        // The game clock is read right after Start, and it must equal the time stamp of the first
        // journal input.
        const Millis started = table.window->game().now();
        for (int throws = 0; throws < 5; ++throws)
            QVERIFY(table.throwWhenAllowed());
        const record::ReadResult read = readJournal(journal);
        QVERIFY2(read.record, record::describe(read.problem).c_str());
        const record::Record& r = *read.record;
        QCOMPARE(r.header.players.size(), 3u);
        QCOMPARE(r.header.players[2].name, std::string("Cy"));
        QCOMPARE(r.header.dice.kind, record::Dice::Kind::Seeded);
        QCOMPARE(r.header.dice.seed, 2024u);
        QCOMPARE(r.header.firstWaitMs, 3500);
        // Five throws give six inputs: the Start, followed by one input for each throw.
        QCOMPARE(r.inputs.size(), 6u);
        QVERIFY(r.inputs[0].type == record::InputType::Start);
        QCOMPARE(r.inputs[0].t, started);
        // An empty result from checkPlayable means the journal can be played from the beginning as
        // it stands.
        QVERIFY(!record::checkPlayable(r));
        // A journal is not complete while its game is still running.
        QVERIFY(!r.complete);

        // Stopped, the game leaves no journal.
        QTest::mouseClick(table.control<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(!QFile::exists(journal));
        // The next game waits 4000 ms before its first step, and starts from
        // the seat after the one that had the turn.
        const int turnBefore = table.window->game().turn();
        QTest::mouseClick(table.control<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(table.throwWhenAllowed());
        const record::ReadResult next = readJournal(journal);
        QVERIFY(next.record);
        QCOMPARE(next.record->header.firstWaitMs, 4000);
        QCOMPARE(next.record->header.turn, turnBefore);
        // Won, no journal either.
        table.playToTheEnd();
        QVERIFY(!table.window->game().winner().empty());
        QVERIFY(!QFile::exists(journal));
        // Once the game has ended, the lock file is gone as well as the journal.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("journal.lock"))));
    }

    void yesResumesAtTheMomentOfTheLastInput()
    {
        // The fixed name used in the folder given to keepJournal.
        const QString journal = folder.filePath(QStringLiteral("journal.climbfall"));
        // The game without a break: where it stood at its seventh throw, its
        // journal after the eighth, and its winner. Its clock is far on: the
        // run that resumes it counts its own time from nearer zero.
        QString atLastInput;
        QByteArray eightThrows;
        std::string winner;
        {
            // Same seed, same names and the same clock offset as the broken run below, so both
            // games are identical up to the seventh throw; this game is won, which removes its
            // journal before the next block starts.
            JournaledWindow whole(folder.path());
            whole.advance(600000);
            whole.play({"Ann", "Bob", "Cy"});
            for (int throws = 0; throws < 7; ++throws)
                QVERIFY(whole.throwWhenAllowed());
            atLastInput = whole.position();
            QVERIFY(whole.throwWhenAllowed());
            // The whole file is kept so that the resumed run can be compared with it byte for
            // byte, including the game times of its inputs.
            eightThrows = contentOf(journal);
            whole.playToTheEnd();
            winner = whole.window->game().winner();
        }
        // That game again, broken off after its seventh throw: the window is
        // simply gone, as in a program that was killed.
        {
            JournaledWindow first(folder.path());
            first.advance(600000);
            first.play({"Ann", "Bob", "Cy"});
            for (int throws = 0; throws < 7; ++throws)
                QVERIFY(first.throwWhenAllowed());
            // The journal must exist before the window is destroyed, because the next window can
            // only offer a resume if there is a journal to read.
            QVERIFY(QFile::exists(journal));
            // The window is destroyed without stopping the game, so the journal it leaves on disk
            // is that of a running game.
            first.window.reset();
        }

        JournaledWindow second(folder.path());
        second.window->show();
        // Returns true when a question or a refusal will be shown; the question names the players,
        // separated by commas and ending with "and".
        QVERIFY(second.window->offerToResume());
        QMessageBox* box = boxNamed(*second.window, "ResumeGame");
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Resume the unfinished game of Ann, Bob and Cy?"));
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        // Compared straight after the click, with no time advanced, so the position of the seventh
        // throw must be restored at once.
        QCOMPARE(second.position(), atLastInput);
        // showings counts the times the stubbed settings dialog was shown.
        QVERIFY2(second.options->showings == 0, "no settings dialog before the resumed game");
        // It goes on as it would have: the same throw at the same game time
        // in its journal, and the same winner.
        QVERIFY(second.throwWhenAllowed());
        // Equal bytes mean the eighth throw was journaled at the same game time as in the unbroken
        // run, even though this window's clock started near zero.
        QCOMPARE(contentOf(journal), eightThrows);
        second.playToTheEnd();
        QCOMPARE(second.window->game().winner(), winner);
        // A resumed game that is won removes its journal just as a game played through does.
        QVERIFY(!QFile::exists(journal));
    }

    void noStartsAsIfThereWereNone()
    {
        {
            JournaledWindow first(folder.path());
            first.play({"Ann", "Bob"});
            // The window goes out of scope here while its game is running, which leaves a journal
            // of one throw for the next window.
            QVERIFY(first.throwWhenAllowed());
        }
        JournaledWindow second(folder.path());
        second.window->show();
        QVERIFY(second.window->offerToResume());
        QMessageBox* box = boxNamed(*second.window, "ResumeGame");
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Resume the unfinished game of Ann and Bob?"));
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        // After No, the settings dialog appears once, no game runs, and the folder is empty: the
        // journal and its lock are both removed.
        QTRY_COMPARE(second.options->showings, 1);
        QVERIFY(!second.window->game().gameRunning());
        QVERIFY(QDir(folder.path()).isEmpty());
        // And the next start asks nothing.
        JournaledWindow third(folder.path());
        // With nothing left in the folder, a later start has nothing to ask about.
        QVERIFY(!third.window->offerToResume());
    }

    void aGameLeftByExitWaitsInTheHistoryToBeResumed_data()
    {
        QTest::addColumn<bool>("resumed");
        // One run per answer to the resume question.
        QTest::newRow("resumed: the whole game comes in once, at its end") << true;
        QTest::newRow("given up: it stays a stopped game") << false;
    }

    void aGameLeftByExitWaitsInTheHistoryToBeResumed()
    {
        QFETCH(bool, resumed);
        QTemporaryDir dataHome;
        // History::defaultFolder() is expected to follow XDG_DATA_HOME, so pointing it at a fresh
        // temporary folder makes the history start empty; the scope guard puts the old value back
        // even when a QVERIFY returns early.
        const QByteArray dataBefore = qgetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataBefore); });
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        // Returns the newest row only when exactly one game has been kept, and a default row
        // otherwise, so a resumed game that is counted twice makes the comparisons below fail.
        const auto onlyGame = [] {
            History history(History::defaultFolder());
            const History::Summary kept = history.summary();
            return kept.games == 1 ? kept.last.first() : History::GameRow{};
        };
        {
            JournaledWindow first(folder.path());
            first.window->scorekeeper().setKeepHistory(true);
            first.play({"Ann", "Bob"});
            QVERIFY(first.throwWhenAllowed());
            QVERIFY(first.throwWhenAllowed());
            // Leaving through the menu while a game runs stores that game as stopped, marked
            // resumable, with its two throws.
            first.window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        }
        const History::GameRow left = onlyGame();
        QCOMPARE(left.ending, QStringLiteral("stopped"));
        QVERIFY(left.resumable);
        QCOMPARE(left.throws, 2);

        {
            JournaledWindow second(folder.path());
            second.window->scorekeeper().setKeepHistory(true);
            second.window->show();
            QVERIFY(second.window->offerToResume());
            QMessageBox* box = boxNamed(*second.window, "ResumeGame");
            QVERIFY(box);
            QTest::mouseClick(box->button(resumed ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
            if (resumed)
                second.playToTheEnd();
        }
        // There is still only one row afterwards: a resumed game replaces its stopped row, and a
        // game that is given up keeps that row but is no longer resumable.
        const History::GameRow kept = onlyGame();
        QCOMPARE(kept.ending, resumed ? QStringLiteral("won") : QStringLiteral("stopped"));
        QVERIFY(!kept.resumable);
        if (resumed)
            QVERIFY2(kept.throws > 2, "counted from the game's first throw");
        else
            QCOMPARE(kept.throws, 2);
    }

    void journalsThatCannotBePlayedAreRefusedAndKept_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QString>("says");
        // A header that is valid for this program and board; every row below is this header with
        // exactly one thing spoiled.
        record::Header header;
        header.program = CLIMBFALL_VERSION;
        header.board = record::boardFingerprint();
        header.players = {{"Ann", 1}, {"Bob", 2}};
        header.dice = {.kind = record::Dice::Kind::Seeded, .seed = 3};
        // One Start at game time 100 is enough for a journal that can be played.
        record::Record good{.header = header, .inputs = {{.t = 100, .type = record::InputType::Start}}};
        const std::string text = record::write(good);
        QByteArray damaged = QByteArray::fromStdString(text);
        // One letter of a player's name is changed after writing; the reader is expected to report
        // this as damage and not read a game with a different name.
        damaged[damaged.indexOf("Bob")] = 'X';
        QTest::newRow("damaged") << damaged << "damaged";
        // Bytes that are not a journal at all are reported with the same word as a damaged
        // journal.
        QTest::newRow("not a journal") << QByteArray("\x89PNG\r\n") << "damaged";
        record::Record other = good;
        // A journal is only resumed by its own version, because readJournal passes
        // CLIMBFALL_VERSION; a saved game, by contrast, plays under any version.
        other.header.program = "0.9.0";
        QTest::newRow("another version") << QByteArray::fromStdString(record::write(other)) << "another version";
        other = good;
        other.header.board = "0123456789abcdef";
        QTest::newRow("another board") << QByteArray::fromStdString(record::write(other)) << "another board";
        other = good;
        // A throw by seat 2 straight after the start reads correctly but does not fit the game, so
        // refusal also depends on replaying the inputs.
        other.inputs.push_back({.t = 100, .type = record::InputType::Throw, .seat = 2, .faces = {3}});
        QTest::newRow("a throw out of turn") << QByteArray::fromStdString(record::write(other)) << "does not fit";
    }

    void journalsThatCannotBePlayedAreRefusedAndKept()
    {
        QFETCH(QByteArray, journal);
        QFETCH(QString, says);
        writeFile(folder.filePath(QStringLiteral("journal.climbfall")), journal);
        JournaledWindow table(folder.path());
        table.window->show();
        // offerToResume returns true even for a journal that cannot be played, because it shows
        // the refusal box instead of the question.
        QVERIFY(table.window->offerToResume());
        QMessageBox* box = boxNamed(*table.window, "ResumeRefused");
        QVERIFY(box);
        QVERIFY2(box->text().contains(says), qPrintable(box->text()));
        // The refused journal is moved to a file named journal-refused-*.climbfall with its bytes
        // unchanged, the box names that file, and the original name is freed for the next game.
        const QStringList kept = QDir(folder.path()).entryList({QStringLiteral("journal-refused-*.climbfall")});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(contentOf(folder.filePath(kept.first())), journal);
        QVERIFY(box->text().contains(kept.first()));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("journal.climbfall"))));
        // The settings dialog waits until the refusal box has been acknowledged with Ok.
        QCOMPARE(table.options->showings, 0);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_COMPARE(table.options->showings, 1);
        QVERIFY(!table.window->game().gameRunning());
    }

    // What a program killed at once leaves: only a header, or a start half-written.
    void aJournalOfNoInputIsNoGame()
    {
        const QString journal = folder.filePath(QStringLiteral("journal.climbfall"));
        // The header breaks off partway through: a file like this is removed without any question
        // or refusal.
        writeFile(journal, "{\"format\":\"climbfall-record\",\"vers");
        JournaledWindow table(folder.path());
        QVERIFY(!table.window->offerToResume());
        QVERIFY(!QFile::exists(journal));
    }

    void anotherCopyOfTheProgramKeepsItsJournal()
    {
        const QString journal = folder.filePath(QStringLiteral("journal.climbfall"));
        {
            JournaledWindow first(folder.path());
            first.play({"Ann", "Bob"});
            QVERIFY(first.throwWhenAllowed());
        }
        const QByteArray kept = contentOf(journal);
        // The test takes the journal lock itself, without waiting, as another running copy of the
        // program would; the lock is held until otherCopy goes out of scope at the end.
        QLockFile otherCopy(folder.filePath(QStringLiteral("journal.lock")));
        QVERIFY(otherCopy.tryLock(0));
        JournaledWindow second(folder.path());
        // With the lock held by someone else, the second window offers nothing, and its own game
        // writes no journal over the kept one.
        QVERIFY(!second.window->offerToResume());
        second.play({"Cy", "Dan"});
        QVERIFY(second.throwWhenAllowed());
        QCOMPARE(contentOf(journal), kept);
    }

    // The program itself, killed (SIGKILL) at random moments of a game and
    // started again, resumes each time and ends the game with the trace and
    // the winner it had without a break.
    void theProgramKilledAtAnyMomentEndsTheGameAsItWould_data()
    {
        // Both seeds fix a row completely: the dice of the game and the moments at which the
        // program is killed, so a failing row fails again in the same way.
        QTest::addColumn<QByteArray>("diceSeed");
        QTest::addColumn<quint32>("killSeed");
        QTest::newRow("dice 11") << QByteArray("11") << 1u;
        QTest::newRow("dice 5") << QByteArray("5") << 2u;
    }

    void theProgramKilledAtAnyMomentEndsTheGameAsItWould()
    {
        QFETCH(QByteArray, diceSeed);
        QFETCH(quint32, killSeed);
        QTemporaryDir home;
        // The configuration, the program folder and the data all live under one temporary home, so
        // every run of the program starts from the same settings and shares the same journal.
        const QString config = home.filePath(QStringLiteral("config/Climbfall"));
        QVERIFY(QDir().mkpath(config));
        // Written once, before any run, so each run reads the same settings; the values are used
        // as they stand.
        writeFile(config + QStringLiteral("/Climbfall.ini"), "[pace]\nspeed=4\n[computer]\ncolours=\"1,2,3\"\n");
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("program"))));
        // Inside the XDG_DATA_HOME given to every run, so the journal left by a killed run is the
        // one the next run finds.
        const QString journal = home.filePath(QStringLiteral("data/Climbfall/journal.climbfall"));

        int runs = 0;
        // The result of one run: whether it was killed, its standard output and trace, its total
        // time, and the time at which its journal first appeared.
        struct Run {
            bool killed = false;
            QByteArray out, trace;
            qint64 ms = 0;
            qint64 gameStartMs = 0;  // when its journal was there: the game had begun
        };
        // A negative killAfterMs lets the program run until it ends by itself; otherwise it is
        // killed if it is still running that many ms after its journal appears.
        const auto run = [&](int killAfterMs) {
            QProcess program;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // The offscreen platform lets the program run without a display.
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
            env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
            env.insert(QStringLiteral("CLIMBFALL_DICE_SEED"), QString::fromLatin1(diceSeed));
            // runs is incremented before naming the file, so every run writes to its own trace
            // file: trace-1.jsonl, trace-2.jsonl, and so on.
            const QString trace = home.filePath(QStringLiteral("trace-%1.jsonl").arg(++runs));
            env.insert(QStringLiteral("CLIMBFALL_TRACE"), trace);
            program.setProcessEnvironment(env);
            QElapsedTimer clock;
            clock.start();
            program.start(QStringLiteral(RESUME_PLAYER), {home.filePath(QStringLiteral("program"))});
            Run result;
            // A kill is timed from the game's start, however long the
            // program takes to get there (much longer under a sanitizer).
            while (!QFile::exists(journal) && program.state() != QProcess::NotRunning)
                program.waitForFinished(10);
            result.gameStartMs = clock.elapsed();
            // waitForFinished returns false when the program is still running after killAfterMs,
            // and only then is it killed.
            if (killAfterMs >= 0 && !program.waitForFinished(killAfterMs)) {
                program.kill();  // SIGKILL: nothing of the program's own runs any more
                result.killed = true;
            }
            // Allows up to 180 s for a run that was not killed to finish its game.
            program.waitForFinished(180000);
            result.ms = clock.elapsed();
            result.out = program.readAllStandardOutput();
            result.trace = contentOf(trace);
            return result;
        };

        // The run without a break gives the winner, the events and the game length that every
        // broken run is compared against.
        const Run whole = run(-1);
        QVERIFY2(!whole.killed && whole.out.contains("winner: "), whole.out.constData());
        const QList<QByteArray> wholeEvents = eventsOf(whole.trace);
        QVERIFY(wholeEvents.last().contains("announce"));
        QVERIFY(!QFile::exists(journal));

        QRandomGenerator kills(killSeed);
        Run last;
        int resumed = 0;
        for (int k = 0; k < 5; ++k) {
            // The game's length in ms, without startup. For example, with ms 20000 and gameStartMs
            // 2000, gameMs is 18000 and the kill falls 1 to 16200 ms into the game.
            const qint64 gameMs = whole.ms - whole.gameStartMs;
            last = run(static_cast<int>(kills.bounded(gameMs * 9 / 10)) + 1);
            // A run is counted as resumed when its standard output shows that the question was
            // asked.
            resumed += last.out.contains("asked: Resume the unfinished game of Ann, Bob and Cy?");
            // A kill must never leave a journal that the next run refuses.
            QVERIFY2(!last.out.contains("refused"), last.out.constData());
            // At most five kills; a run that ends by itself has finished the game, so the loop
            // stops there.
            if (!last.killed)
                break;
        }
        // If the fifth run was killed, one more run without a kill plays the game to its end.
        if (last.killed)
            last = run(-1);
        // runs - 1 leaves out the run without a break.
        qInfo("%d runs, %d of them resumed a game", runs - 1, resumed);
        QVERIFY2(last.out.contains("winner: "), last.out.constData());
        // Without at least one resume, the comparisons below would prove nothing about resuming.
        QVERIFY2(resumed > 0, "no kill fell within the game");
        // Compares everything the two runs printed from "winner: " to the end of their output.
        QCOMPARE(last.out.mid(last.out.indexOf("winner: ")), whole.out.mid(whole.out.indexOf("winner: ")));
        const QList<QByteArray> lastEvents = eventsOf(last.trace);
        // Compared from the first event onward, so the last run's trace must hold the whole game,
        // including the events before every kill.
        QCOMPARE(lastEvents.size(), wholeEvents.size());
        for (qsizetype i = 0; i < wholeEvents.size(); ++i)
            QVERIFY2(lastEvents[i] == wholeEvents[i], qPrintable(QStringLiteral("event %1: %2 instead of %3")
                                                                     .arg(i)
                                                                     .arg(QString::fromUtf8(lastEvents[i]),
                                                                          QString::fromUtf8(wholeEvents[i]))));
        // The game was won, so its journal is gone, and no run left a refused copy behind.
        QVERIFY(!QFile::exists(journal));
        QVERIFY(QDir(home.filePath(QStringLiteral("data/Climbfall")))
                    .entryList({QStringLiteral("journal-refused-*")})
                    .isEmpty());
    }

private:
    // Lives as long as the test object and is emptied by cleanup() between tests.
    QTemporaryDir folder;
};

// Runs the private slots as tests, calling init() before each one and cleanup() after it.
QTEST_MAIN(TestResume)
#include "tst_resume.moc"
