// Games saved and watched again: "Save the game as…" writes the game as far
// as it has come, a saved game plays again as it was played (its events, its
// move log, its winner) at any pace, the buttons are left alone meanwhile,
// nothing of it goes into the history, and a file that cannot be played is
// refused with a sentence.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "Access.h"
#include "AppFixture.h"
#include "GameJournal.h"
#include "History.h"
#include "MoveLog.h"
#include "Program.h"
#include "RecordFormat.h"
#include "RecordPlayback.h"
#include "Replay.h"
#include "Scorekeeper.h"
#include "StatisticsWindow.h"
#include "WatchControls.h"

using namespace climbfall;

namespace {

// A file that cannot be opened reads as empty, which makes a missing saved game compare unequal to
// anything written.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The trace's events without their real-time stamps, up to the winner's announcement.
QList<QByteArray> eventsOf(const QString& traceFile)
{
    static const QRegularExpression stamp(QStringLiteral("^\\{\"t\":\\d+,"));
    QList<QByteArray> events;
    for (const QByteArray& line : contentOf(traceFile).split('\n')) {
        if (line.isEmpty())
            continue;
        // The announcement line is kept and everything after it is dropped, so what the window
        // does after the winner is announced plays no part.
        events << QString::fromUtf8(line).replace(stamp, QStringLiteral("{")).toUtf8();
        if (line.contains("\"event\":\"announce\""))
            break;
    }
    return events;
}

// The window about to be made writes its trace there.
bool tracedTo(const QString& trace)
{
    qputenv("CLIMBFALL_TRACE", QFile::encodeName(trace));
    return true;
}

// A window with a journal, its dice seeded, its trace in a file of its own.
struct Table : MainWindowFixture {
    // Unset straight away, so only this window writes to this trace file and a later window writes
    // to one of its own.
    Table(const QString& folder, const QString& trace) : MainWindowFixture(tracedTo(trace))
    {
        qunsetenv("CLIMBFALL_TRACE");
        // The journal is kept in the test folder, and the window is shown here, so play() below
        // does not show it.
        window->keepJournal(folder);
        window->show();
    }

    void play(const QStringList& names)
    {
        window->armFirstSettings();
        QTRY_VERIFY(options && options->isVisible());
        options->type(names);
        options->ok();
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    }

    bool throwWhenAllowed()
    {
        // At most 400 waits of 250 ms of fixture time before giving up; a winner ends the loop
        // with false.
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

    // Until the watched game has no more to show.
    bool watchToTheEnd()
    {
        // At most 20000 steps of 100 ms of fixture time; returns true only if playback has
        // stopped.
        for (int waits = 0; waits < 20000 && window->recordPlayback()->playing(); ++waits)
            advance(100);
        return !window->recordPlayback()->playing();
    }

    // The sentences of the move log in the order they were written, compared between the played
    // game and the watched one.
    QStringList moveLog() const { return window->access().moveLog()->sentences(); }
};

}  // namespace

// QtTest calls init() before each private slot and cleanup() after it; the files in the folder
// stay, so tests either use names of their own or remove a file before reusing it.
class TestWatch : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(folder.isValid());
        // Every table made in a test throws the dice from the same seed.
        qputenv("CLIMBFALL_DICE_SEED", "77");
    }
    void cleanup() { qunsetenv("CLIMBFALL_DICE_SEED"); }

    void aSavedGamePlaysAgainAsItWasPlayed()
    {
        const QString saved = folder.filePath(QStringLiteral("won.climbfall"));
        QList<QByteArray> played;
        QStringList playedLog;
        {
            Table table(folder.path(), folder.filePath(QStringLiteral("played.jsonl")));
            // With no game played yet, there is nothing to save.
            QVERIFY(!table.window->saveGame(saved));  // no game yet
            table.play({"Ann", "Bob", "Cy"});
            while (table.throwWhenAllowed()) {
            }
            // Lets the win play out until the WinGame dialog shows, so the saved game includes its
            // end.
            table.advance(2000);
            QVERIFY(table.window->findChild<QDialog*>(QStringLiteral("WinGame"))->isVisible());
            QVERIFY(table.window->saveGame(saved));
            played = eventsOf(folder.filePath(QStringLiteral("played.jsonl")));
            playedLog = table.moveLog();
        }
        // Read as a whole saved game with no version passed, unlike a journal, which is read
        // against the running version.
        const record::ReadResult read = record::read(contentOf(saved).toStdString(), record::Reading::Whole);
        QVERIFY2(read.record, record::describe(read.problem).c_str());
        QVERIFY(!record::checkPlayable(*read.record));

        Table watcher(folder.path(), folder.filePath(QStringLiteral("watched.jsonl")));
        QVERIFY(watcher.window->watchFile(saved));
        WatchControls* controls = watcher.window->watchControls();
        QVERIFY(controls && controls->isVisible());
        QCOMPARE(controls->findChild<QLabel*>(QStringLiteral("WatchTitle"))->text(),
                 QStringLiteral("The game of Ann, Bob and Cy, as it was played"));
        // The record presses every button; the watcher presses none.
        watcher.advance(20000);
        QVERIFY(watcher.window->game().gameRunning());
        for (const char* name : {"Command1", "Command2", "ComDice"})
            QVERIFY2(!watcher.control<QPushButton>(name)->isEnabled(), name);
        QVERIFY(watcher.watchToTheEnd());
        QVERIFY(watcher.window->findChild<QDialog*>(QStringLiteral("WinGame"))->isVisible());
        // The watched game's events and move log must equal those of the game as it was played.
        QCOMPARE(eventsOf(folder.filePath(QStringLiteral("watched.jsonl"))), played);
        QCOMPARE(watcher.moveLog(), playedLog);
        QCOMPARE(controls->findChild<QLabel*>(QStringLiteral("WatchState"))->text(), QStringLiteral("The game is over."));
        // Saved again while watched: the very same record.
        const QString again = folder.filePath(QStringLiteral("again.climbfall"));
        // Saving a game while it is being watched writes the same bytes as the saved file.
        QVERIFY(watcher.window->saveGame(again));
        QCOMPARE(contentOf(again), contentOf(saved));

        QTest::mouseClick(controls->findChild<QPushButton*>(QStringLiteral("WatchStop")), Qt::LeftButton);
        QVERIFY(!watcher.window->watching());
        QVERIFY(!watcher.window->game().gameRunning());
        // Stopping playback ends the game and enables Command1 again for a new game.
        QVERIFY(watcher.control<QPushButton>("Command1")->isEnabled());
    }

    void aGameSavedPartWayStopsWhereItWasSaved()
    {
        const QString saved = folder.filePath(QStringLiteral("part.climbfall"));
        QString where;
        {
            Table table(folder.path(), folder.filePath(QStringLiteral("played.jsonl")));
            table.play({"Ann", "Bob"});
            for (int throws = 0; throws < 6; ++throws)
                QVERIFY(table.throwWhenAllowed());
            // Saved after six throws, so the file holds seven inputs: the Start and the six
            // throws.
            QVERIFY(table.window->saveGame(saved));
            // where is taken after this advance, and the watched game must end at exactly these
            // squares and this turn.
            table.advance(15000);  // the last throw played out, the next one waiting
            where = QStringLiteral("%1 %2 %3").arg(table.window->game().squareOf(1)).arg(table.window->game().squareOf(2)).arg(
                table.window->game().turn());
            // The game goes on, its journal with it.
            QVERIFY(table.throwWhenAllowed());
            // Saving does not end journaling; the game and its journal go on after the save.
            QVERIFY(table.window->gameJournal()->active());
        }
        const record::ReadResult read = record::read(contentOf(saved).toStdString(), record::Reading::Whole);
        QVERIFY(read.record);
        QCOMPARE(read.record->inputs.size(), 7u);

        // Removed so that the check at the end shows that the watcher itself wrote no journal.
        QFile::remove(folder.filePath(QStringLiteral("journal.climbfall")));  // that game, broken off
        Table watcher(folder.path(), folder.filePath(QStringLiteral("watched.jsonl")));
        QVERIFY(watcher.window->watchFile(saved));
        QVERIFY(watcher.watchToTheEnd());
        QCOMPARE(QStringLiteral("%1 %2 %3").arg(watcher.window->game().squareOf(1)).arg(watcher.window->game().squareOf(2)).arg(
                     watcher.window->game().turn()),
                 where);
        // The game's own state allows the next throw, but the button stays disabled while the game
        // is being watched.
        QVERIFY(watcher.window->game().scene().comDiceEnabled);
        QVERIFY(!watcher.control<QPushButton>("ComDice")->isEnabled());  // not the watcher's throw
        watcher.window->stopWatching();
        QVERIFY(!watcher.window->game().gameRunning());
        QVERIFY2(!QFile::exists(watcher.window->gameJournal()->fileName()), "a watched game is not journaled");
    }

    void aFasterPaceShowsTheSameGameSooner()
    {
        const QString saved = folder.filePath(QStringLiteral("pace.climbfall"));
        {
            Table table(folder.path(), folder.filePath(QStringLiteral("played.jsonl")));
            table.play({"Ann", "Bob"});
            for (int throws = 0; throws < 4; ++throws)
                QVERIFY(table.throwWhenAllowed());
            QVERIFY(table.window->saveGame(saved));
        }
        climbfall::Millis took[2] = {};
        for (int k = 0; k < 2; ++k) {
            Table watcher(folder.path(), folder.filePath(QStringLiteral("watched%1.jsonl").arg(k)));
            QVERIFY(watcher.window->watchFile(saved));
            if (k == 1) {
                auto* pace = watcher.window->watchControls()->findChild<QComboBox*>(QStringLiteral("WatchPace"));
                // Selects the item whose data is 16; setCurrentIndex does not emit activated,
                // which Qt emits only for user choices, so the signal is emitted here by hand.
                pace->setCurrentIndex(pace->findData(16));
                emit pace->activated(pace->currentIndex());
            }
            const climbfall::Millis from = watcher.now;
            QVERIFY(watcher.watchToTheEnd());
            // Measured in fixture time, from the moment watching starts until playback stops.
            took[k] = watcher.now - from;
        }
        // Both paces must produce the same events.
        QCOMPARE(eventsOf(folder.filePath(QStringLiteral("watched1.jsonl"))),
                 eventsOf(folder.filePath(QStringLiteral("watched0.jsonl"))));
        // A sixteen-fold pace must take less than an eighth of the time. For example, 80000 ms at
        // the normal pace must become less than 10000 ms.
        QVERIFY2(took[1] * 8 < took[0], qPrintable(QStringLiteral("%1 ms against %2 ms").arg(took[1]).arg(took[0])));
    }

    void aWatchedGameIsNotKeptAgain()
    {
        const QString saved = folder.filePath(QStringLiteral("kept.climbfall"));
        Table table(folder.path(), folder.filePath(QStringLiteral("played.jsonl")));
        table.window->scorekeeper().setKeepHistory(true);
        // Counts the games the scorekeeper has recorded; the one game played must be the only one
        // counted.
        QSignalSpy recorded(&table.window->scorekeeper(), &Scorekeeper::recorded);
        table.play({"Ann", "Bob"});
        while (table.throwWhenAllowed()) {
        }
        table.advance(2000);
        QTRY_COMPARE(recorded.size(), 1);
        QVERIFY(table.window->saveGame(saved));
        // Closing the win dialog through its Command1 button, before watching begins.
        QTest::mouseClick(table.window->findChild<QDialog*>(QStringLiteral("WinGame"))->findChild<QPushButton*>(
                              QStringLiteral("Command1")),
                          Qt::LeftButton);
        QVERIFY(table.window->watchFile(saved));
        QVERIFY(table.watchToTheEnd());
        table.window->stopWatching();
        // Gives any queued signal time to arrive before the count is checked.
        QTest::qWait(50);
        QCOMPARE(recorded.size(), 1);
        table.window->scorekeeper().setKeepHistory(false);
    }

    // A finished game's journal goes into the history, and the statistics
    // window plays it again from there; a stopped game too.
    void aGameOfTheHistoryIsWatchedAgain()
    {
        Table table(folder.path(), folder.filePath(QStringLiteral("played.jsonl")));
        Scorekeeper& keeper = table.window->scorekeeper();
        keeper.setKeepHistory(true);
        // The history folder may already hold games from earlier tests, so rows are counted
        // relative to this number.
        const int before = History(History::defaultFolder()).summary().games;  // of the tests before
        QSignalSpy recorded(&keeper, &Scorekeeper::recorded);
        table.play({"Ann", "Bob"});
        while (table.throwWhenAllowed()) {
        }
        table.advance(2000);
        QTRY_COMPARE(recorded.size(), 1);
        const QList<QByteArray> played = eventsOf(folder.filePath(QStringLiteral("played.jsonl")));
        QVERIFY(!QFile::exists(table.window->gameJournal()->fileName()));
        QTest::mouseClick(table.window->findChild<QDialog*>(QStringLiteral("WinGame"))->findChild<QPushButton*>(
                              QStringLiteral("Command1")),
                          Qt::LeftButton);
        // A second game, stopped after two throws; and one from before
        // records were kept, which cannot be watched.
        QTest::mouseClick(table.control<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(table.throwWhenAllowed());
        QVERIFY(table.throwWhenAllowed());
        QTest::mouseClick(table.control<QPushButton>("Command2"), Qt::LeftButton);
        // A game that is stopped is recorded as well, as the second entry.
        QTRY_COMPARE(recorded.size(), 2);
        // Recorded directly into the history without a journal, so its row has no record to watch.
        PlayedGame old = keeper.gameWatch().game();
        QVERIFY(History(History::defaultFolder()).record(old));

        StatisticsWindow* statistics = keeper.statisticsWindow();
        statistics->show();
        QTableWidget* games = statistics->lastGames();
        // The three games added: the won one, the stopped one and the one without a record.
        QTRY_COMPARE(games->rowCount(), before + 3);
        auto* watchAgain = statistics->findChild<QPushButton*>(QStringLiteral("watchAgain"));
        QVERIFY(watchAgain);
        // Rows are listed newest first: row 0 has no record, row 1 is the stopped game and row 2
        // is the won one; watchAgain is enabled only for rows that have a record.
        games->setCurrentCell(0, 0);  // newest first: the one without a record
        QVERIFY(!watchAgain->isEnabled());
        games->setCurrentCell(1, 0);
        QVERIFY(watchAgain->isEnabled());
        // Column 4 shows how the game ended.
        QCOMPARE(games->item(1, 4)->text(), QStringLiteral("stopped"));
        games->setCurrentCell(2, 0);
        QVERIFY(watchAgain->isEnabled());

        // A second window with its own trace watches the won game from its own statistics window,
        // which reads the same history.
        Table watcher(folder.path(), folder.filePath(QStringLiteral("again.jsonl")));
        watcher.window->scorekeeper().setKeepHistory(true);
        StatisticsWindow* theirs = watcher.window->scorekeeper().statisticsWindow();
        theirs->show();
        QTRY_COMPARE(theirs->lastGames()->rowCount(), before + 3);
        theirs->lastGames()->setCurrentCell(2, 0);
        QTest::mouseClick(theirs->findChild<QPushButton*>(QStringLiteral("watchAgain")), Qt::LeftButton);
        QTRY_VERIFY(watcher.window->watching());
        QVERIFY(watcher.watchToTheEnd());
        // Played again from the history, the game gives the same events as when it was played.
        QCOMPARE(eventsOf(folder.filePath(QStringLiteral("again.jsonl"))), played);
        watcher.window->stopWatching();
        // The stopped one plays to its stop.
        theirs->lastGames()->setCurrentCell(1, 0);
        QTest::mouseClick(theirs->findChild<QPushButton*>(QStringLiteral("watchAgain")), Qt::LeftButton);
        QVERIFY(watcher.watchToTheEnd());
        // The stopped game plays as far as its stop and then is no longer running.
        QVERIFY(!watcher.window->game().gameRunning());
        watcher.window->stopWatching();
        QTest::qWait(50);
        // Watching these games added nothing to the history.
        QCOMPARE(History(History::defaultFolder()).summary().games, before + 3);
        keeper.setKeepHistory(false);
    }

    void filesThatCannotBePlayedAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("says");
        record::Header header;
        // The Start at t 0 and complete set to true make this a whole saved game, and every row
        // below is it with one thing spoiled.
        header.program = "0.1";  // any version's saved game plays
        header.board = record::boardFingerprint();
        header.players = {{"Ann", 1}, {"Bob", 2}};
        header.dice = {.kind = record::Dice::Kind::Seeded, .seed = 3};
        record::Record good{.header = header, .inputs = {{.t = 0, .type = record::InputType::Start}}, .complete = true};
        const QByteArray text = QByteArray::fromStdString(record::write(good));
        QByteArray damaged = text;
        // Changing one letter of a name after writing must be reported as damage.
        damaged[damaged.indexOf("Ann")] = 'E';
        QTest::newRow("damaged") << damaged << "is damaged";
        // Cut before the last {"end" line that a complete record writes.
        QTest::newRow("cut short") << text.left(text.lastIndexOf("{\"end\"")) << "was cut short";
        // A trace line is not a game.
        QTest::newRow("not a game") << QByteArray("{\"t\":0,\"event\":\"turn\"}\n") << "is not a Climbfall game";
        QByteArray newer = text;
        newer.replace("\"version\":1", "\"version\":9");
        // Passed through record::sealLines after the edit, so that the reader reports the newer
        // version and not damage as in the first row.
        QTest::newRow("newer") << QByteArray::fromStdString(record::sealLines(newer.toStdString())) << "newer version";
        record::Record other = good;
        other.header.board = "ffffffffffffffff";
        QTest::newRow("another board") << QByteArray::fromStdString(record::write(other)) << "another board";
        other = good;
        other.inputs.push_back({.t = 0, .type = record::InputType::Throw, .seat = 2, .faces = {4}});
        QTest::newRow("a throw out of turn") << QByteArray::fromStdString(record::write(other)) << "does not fit";
        // Empty content writes no file at all, so this row tests a missing file.
        QTest::newRow("missing") << QByteArray() << "cannot be read";
    }

    void filesThatCannotBePlayedAreRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        const QString file = folder.filePath(QStringLiteral("refused.climbfall"));
        QFile::remove(file);
        if (!content.isEmpty()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        Table table(folder.path(), folder.filePath(QStringLiteral("played.jsonl")));
        int refused = 0;
        // watchFile returns false, and the callback it is given must have run exactly once by the
        // time Ok has been clicked.
        QVERIFY(!table.window->watchFile(file, [&] { ++refused; }));
        auto* box = table.window->findChild<QMessageBox*>(QStringLiteral("WatchRefused"));
        QVERIFY(box && box->isVisible());
        QVERIFY2(box->text().contains(says), qPrintable(box->text()));
        QVERIFY(!table.window->watching());
        QVERIFY(!table.window->game().gameRunning());
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QCOMPARE(refused, 1);
    }

    // climbfall --replay FILE: the saved game instead of the first settings
    // dialog; a file refused, and then the settings dialog as always.
    void theProgramWatchesTheGameItIsGiven()
    {
        const QString saved = folder.filePath(QStringLiteral("given.climbfall"));
        {
            Table table(folder.path(), folder.filePath(QStringLiteral("played.jsonl")));
            table.play({"Ann", "Bob"});
            for (int throws = 0; throws < 3; ++throws)
                QVERIFY(table.throwWhenAllowed());
            QVERIFY(table.window->saveGame(saved));
        }
        // The first file can be played; the second does not exist.
        for (const QString& given : {saved, folder.filePath(QStringLiteral("no such game"))}) {
            Program program(folder.path());
            // endProgram does nothing here, so the program's end cannot end the test run, and the
            // 1 ms splash timers bring up the main window almost at once.
            program.endProgram = [] {};
            program.splashTimer1Ms = 1;
            program.splashTimer2Ms = 1;
            program.replayFile = given;
            program.start();
            QTRY_VERIFY(program.mainWindow() && program.mainWindow()->isVisible());
            MainWindow& window = *program.mainWindow();
            if (given == saved) {
                QVERIFY(window.watching());
                // After 100 ms the settings dialog still has not shown, because the watched game
                // took its place.
                QTest::qWait(100);
                QVERIFY(!window.findChild<QDialog*>(QStringLiteral("SnakeOptions"))->isVisible());
                continue;
            }
            QMessageBox* box = nullptr;
            QTRY_VERIFY((box = window.findChild<QMessageBox*>(QStringLiteral("WatchRefused"))) && box->isVisible());
            QVERIFY(!window.findChild<QDialog*>(QStringLiteral("SnakeOptions"))->isVisible());
            // Only after the refusal box is acknowledged does the settings dialog show as it would
            // on any normal start.
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            QDialog* dialog = nullptr;
            QTRY_VERIFY((dialog = window.findChild<QDialog*>(QStringLiteral("SnakeOptions"))) && dialog->isVisible());
        }
    }

private:
    // One temporary folder shared by all tests, removed when the test object is destroyed.
    QTemporaryDir folder;
};

// Runs the private slots as tests, with init() before each one and cleanup() after it.
QTEST_MAIN(TestWatch)
#include "tst_watch.moc"
