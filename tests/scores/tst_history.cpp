// The live chances and the game history: the position followed from the
// engine's events, the database (kept whole through a kill, and told apart
// when damaged or locked), the statistics window and the whole path through
// the main window.
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QProcess>
#include <QRandomGenerator>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <map>
#include <semaphore>

#include "AppFixture.h"
#include "ChancesPanel.h"
#include "Game.h"
#include "GameWatch.h"
#include "History.h"
#include "HistoryThread.h"
#include "Scorekeeper.h"
#include "ScriptedRandom.h"
#include "StatisticsWindow.h"
#include "UserOptions.h"

namespace {

// A game on virtual time with chosen dice, followed by a watch as the main
// window's scorekeeper follows it: the watch hears every event as the
// engine tells it, and "Start" and "Stop" as the window presses them.
struct WatchedGame : climbfall::GamePort {
    climbfall::ScriptedRandom dice;
    climbfall::Game game{*this, dice};
    GameWatch watch{game};

    explicit WatchedGame(const climbfall::Rules& rules = {})
    {
        game.setPlayers({{"Anna", 1}, {"Bob", 2}, {"Cleo", 3}});
        game.setRules(rules);
        game.settingsClosed(true);
    }

    void playSound(std::string_view) override {}
    void rollDie(int, int) override {}
    void showWinner(const std::string&) override {}
    void event(const climbfall::GameEvent& e) override { watch.observe(e); }

    void start()
    {
        watch.gameStarted({false, true, false});
        game.start();
    }
    void stop()
    {
        watch.stopped();
        game.stop();
    }
    // The player on turn throws these faces; the move and its effects play out.
    void play(std::initializer_list<int> faces)
    {
        dice.push(faces);
        game.throwDice();
        while (!game.scene().comDiceEnabled && game.scheduler().anyEnabled())
            game.scheduler().advanceTo(game.scheduler().nextDue());
    }
    // The player on turn stands on `from` and throws `face`.
    void playFrom(int from, int face)
    {
        game.placeToken(game.turn(), from);
        play({face});
    }
};

PlayedGame playedGame(const QStringList& names, int winner, int throwsEach, double lowest = -1)
{
    PlayedGame game;
    game.started = QDateTime::currentDateTimeUtc();
    game.ended = game.started.addSecs(60);
    game.twoDice = true;
    for (int i = 0; i < names.size(); ++i) {
        PlayerRecord p;
        p.name = names[i];
        p.colour = i + 1;
        p.throws = throwsEach;
        p.ladders = i;
        p.snakes = 1;
        p.startChance = 1.0 / static_cast<double>(names.size());
        p.lowestChance = lowest < 0 ? p.startChance : lowest;
        game.players.push_back(p);
    }
    game.winner = winner;
    game.end = winner ? PlayedGame::End::Won : PlayedGame::End::Stopped;
    return game;
}

// Player i's chance grows with his square: enough to see which position
// each answer came from.
std::vector<double> bySquare(const climbfall::Position& position, const climbfall::Rules&)
{
    std::vector<double> weights;
    double sum = 0;
    for (const int s : position.squares)
        sum += s + 1;
    for (const int s : position.squares)
        weights.push_back((s + 1) / sum);
    return weights;
}

int rowsIn(const QString& file, const QString& sql)
{
    const QString name = QStringLiteral("check-%1").arg(QRandomGenerator::global()->generate());
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QSqlQuery q(db);
        if (db.open() && q.exec(sql) && q.next())
            rows = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// Runs SQL on a connection of its own, as another program would.
bool runSql(const QString& file, const QStringList& statements)
{
    const QString name = QStringLiteral("sql-%1").arg(QRandomGenerator::global()->generate());
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QSqlQuery q(db);
        ok = db.open();
        for (const QString& statement : statements)
            ok = ok && q.exec(statement);
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Another program holding the database for `ms`, on a thread of its own;
// held once the constructor returns.
class Locker {
public:
    Locker(const QString& file, int ms)
    {
        thread.reset(QThread::create([this, file, ms] {
            const QString name = QStringLiteral("locker");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(file);
                QSqlQuery q(db);
                held = db.open() && q.exec(QStringLiteral("BEGIN EXCLUSIVE"));
                ready.release();
                QThread::msleep(ms);
                q.exec(QStringLiteral("ROLLBACK"));
            }
            QSqlDatabase::removeDatabase(name);
        }));
        thread->start();
        ready.acquire();
    }
    ~Locker() { thread->wait(); }
    bool held = false;

private:
    std::unique_ptr<QThread> thread;
    std::binary_semaphore ready{0};
};

// What a history of many games must show, worked out from the games themselves.
struct ManyGames {
    int games = 0;
    std::map<QString, int> wins;
    qint64 longest = 0, shortest = 0, comeback = 0;  // game ids

    QList<QPair<QString, int>> leaders(int count) const
    {
        QList<QPair<QString, int>> all(wins.begin(), wins.end());
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        return all.mid(0, count);
    }
};

// Adds `count` games among `names` players to a history the program has
// made, in one go; the ids go on from `firstId`.
ManyGames addGames(const QString& file, int count, int names, qint64 firstId)
{
    ManyGames made;
    QRandomGenerator random(7);
    QStringList statements{QStringLiteral("BEGIN")};
    int most = -1, least = 1 << 30;
    double lowest = 2;
    for (int i = 0; i < count; ++i) {
        const qint64 id = firstId + i;
        const int players = 2 + int(random.bounded(5));
        const int winner = int(random.bounded(players + 1));  // 0: stopped
        const double low = random.bounded(1.0);
        statements << QStringLiteral("INSERT INTO games (id, started, ended, two_dice, exact_finish, sound_on, ending,"
                                     " winner, winner_start_chance, winner_lowest_chance) VALUES"
                                     " (%1, '2026-01-02T03:04:05.000Z', '2026-01-02T03:14:05.000Z', 1, 0, 1, '%2', %3,"
                                     " 0.5, %4)")
                          .arg(id)
                          .arg(winner ? "won" : "stopped")
                          .arg(winner ? QString::number(winner) : QStringLiteral("NULL"))
                          .arg(winner ? QString::number(low) : QStringLiteral("NULL"));
        int throws = 0;
        for (int seat = 1; seat <= players; ++seat) {
            const QString name = QStringLiteral("P%1").arg(random.bounded(names), 2, 10, QLatin1Char('0'));
            const int thrown = 1 + int(random.bounded(30));
            throws += thrown;
            statements << QStringLiteral("INSERT INTO players VALUES (%1, %2, '%3', %2, 0, %4, 0, 0, 0.5, 0.5)")
                              .arg(id)
                              .arg(seat)
                              .arg(name)
                              .arg(thrown);
            if (seat == winner)
                ++made.wins[name];
        }
        if (winner) {
            if (throws > most)
                most = throws, made.longest = id;
            if (throws < least)
                least = throws, made.shortest = id;
            if (low < lowest)
                lowest = low, made.comeback = id;
        }
    }
    statements << QStringLiteral("COMMIT");
    made.games = count;
    return runSql(file, statements) ? made : ManyGames{};
}

}  // namespace

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void init() { QFile::remove(UserOptions::fileName()); }

    // The position as the game hands the turn over: a missed turn stays
    // pending until the turn passes the player, "Play again" keeps it; the
    // throws, climbs and slides of each player are counted.
    void watchFollowsThePosition()
    {
        WatchedGame g;
        g.start();
        g.playFrom(4, 6);  // Anna lands on "Miss a turn"
        QCOMPARE(g.watch.position().squares, (std::vector<int>{10, 0, 0}));
        QCOMPARE(g.watch.position().missTurn, (std::vector<bool>{true, false, false}));
        QCOMPARE(g.watch.position().next, 2);
        g.playFrom(29, 6);  // Bob on "Play again"
        QCOMPARE(g.watch.position().squares, (std::vector<int>{10, 35, 0}));
        QCOMPARE(g.watch.position().missTurn, (std::vector<bool>{true, false, false}));
        QCOMPARE(g.watch.position().next, 2);

        // Bob lands on a miss too; Cleo slides; the turn passes both of them to Cleo.
        g.playFrom(55, 6);
        QCOMPARE(g.watch.position().missTurn, (std::vector<bool>{true, true, false}));
        QCOMPARE(g.watch.position().next, 3);
        g.playFrom(12, 5);
        QCOMPARE(g.watch.position().missTurn, (std::vector<bool>{false, false, false}));
        QCOMPARE(g.watch.position().squares, (std::vector<int>{10, 61, 7}));
        QCOMPARE(g.watch.position().next, 3);
        g.play({2});  // up the ladder from 9
        QCOMPARE(g.watch.position().squares, (std::vector<int>{10, 61, 31}));
        QCOMPARE(g.watch.position().next, 1);
        QCOMPARE(g.watch.game().players[0].throws, 1);
        QCOMPARE(g.watch.game().players[1].throws, 2);
        QCOMPARE(g.watch.game().players[2].throws, 2);
        QCOMPARE(g.watch.game().players[2].ladders, 1);
        QCOMPARE(g.watch.game().players[2].snakes, 1);
        QCOMPARE(g.watch.game().players[1].ladders + g.watch.game().players[1].snakes, 0);
    }

    // Bob is to miss his next turn when Anna, before him, plays again: his
    // turn has not passed yet, so the chances still count him out of it.
    void playAgainLeavesTheNextSeatsMissedTurnPending()
    {
        WatchedGame g;
        g.start();
        g.play({5});
        g.playFrom(4, 6);  // Bob on "Miss a turn"
        g.play({1});
        g.playFrom(29, 6);  // Anna on "Play again"
        QCOMPARE(g.watch.position().missTurn, (std::vector<bool>{false, true, false}));
        QCOMPARE(g.watch.position().next, 1);

        g.play({2});
        QCOMPARE(g.watch.position().missTurn, (std::vector<bool>{false, false, false}));
        QCOMPARE(g.watch.position().next, 3);
    }

    // Answers come from another thread; every position counts for the
    // lowest point, the start is the first; the winner's record keeps both.
    void chancesAreKeptForTheWinner()
    {
        WatchedGame g;
        g.watch.setCalculator(bySquare);
        g.watch.setChancesWanted(true);
        QSignalSpy ready(&g.watch, &GameWatch::chancesReady);
        QSignalSpy ended(&g.watch, &GameWatch::gameEnded);
        g.start();
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(ready.last().first().value<QList<double>>(), (QList<double>{1.0 / 3, 1.0 / 3, 1.0 / 3}));
        g.playFrom(40, 6);
        QTRY_COMPARE(ready.count(), 2);
        g.play({6});
        QTRY_COMPARE(ready.count(), 3);
        QCOMPARE(ready.last().first().value<QList<double>>(), (QList<double>{47.0 / 55, 7.0 / 55, 1.0 / 55}));
        g.playFrom(96, 4);  // Cleo reaches 100
        QCOMPARE(ended.count(), 1);
        const auto game = ended.first().first().value<PlayedGame>();
        QCOMPARE(game.winner, 3);
        QCOMPARE(game.end, PlayedGame::End::Won);
        QCOMPARE(game.players[2].name, QStringLiteral("Cleo"));
        QVERIFY(game.players[1].computer && !game.players[2].computer);
        QCOMPARE(game.players[2].startChance, 1.0 / 3);
        QCOMPARE(game.players[2].lowestChance, 1.0 / 55);  // squares 46, 6, 0
        QCOMPARE(game.players[1].lowestChance, 1.0 / 49);  // squares 46, 0, 0

        // After the win, "Stop" (closing the box) records nothing more.
        g.stop();
        QCOMPARE(ended.count(), 1);
    }

    // Once won, the game's chances are its result, whatever answer about an
    // earlier position was still on its way.
    void wonGameShowsItsResult()
    {
        WatchedGame g;
        g.watch.setCalculator(bySquare);
        g.watch.setChancesWanted(true);
        QSignalSpy ready(&g.watch, &GameWatch::chancesReady);
        g.start();
        QTRY_COMPARE(ready.count(), 1);
        g.playFrom(34, 6);  // asked about Bob's turn, and not yet answered
        g.playFrom(96, 4);  // Bob wins
        QTest::qWait(100);
        QCOMPARE(ready.last().first().value<QList<double>>(), (QList<double>{0, 1, 0}));

        ChancesPanel panel;
        panel.setPlayers({{"Anna", Qt::red}, {"Bob", Qt::blue}, {"Cleo", Qt::magenta}});
        panel.showChances(ready.last().first().value<QList<double>>());
        QCOMPARE(panel.rowText(2), QStringLiteral("Bob 100%"));
        QCOMPARE(panel.rowText(3), QStringLiteral("Cleo 0%"));
    }

    void percentsAddUpToAHundred_data()
    {
        QTest::addColumn<QList<double>>("chances");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("thirds") << QList<double>{1.0 / 3, 1.0 / 3, 1.0 / 3} << QList<int>{34, 33, 33};
        QTest::newRow("each rounded: 101") << QList<double>{0.505, 0.495} << QList<int>{51, 49};
        QTest::newRow("each rounded: 99") << QList<double>{0.334, 0.333, 0.333} << QList<int>{34, 33, 33};
        QTest::newRow("the largest remainder first") << QList<double>{0.254, 0.736, 0.010} << QList<int>{25, 74, 1};
        QTest::newRow("six alike") << QList<double>(6, 1.0 / 6) << QList<int>{17, 17, 17, 17, 16, 16};
        QTest::newRow("a near-certain winner") << QList<double>{0.9996, 0.0002, 0.0002} << QList<int>{100, 0, 0};
        QTest::newRow("sum a hair off one") << QList<double>{0.5 + 1e-13, 0.5} << QList<int>{50, 50};
        QTest::newRow("won") << QList<double>{0, 0, 1, 0} << QList<int>{0, 0, 100, 0};
    }

    // The figures of one position, as the panel shows them: always 100 in all.
    void percentsAddUpToAHundred()
    {
        QFETCH(QList<double>, chances);
        QFETCH(QList<int>, shown);
        QCOMPARE(ChancesPanel::percents(chances), shown);

        QList<ChancesPanel::Player> players;
        for (int i = 0; i < chances.size(); ++i)
            players.append({QStringLiteral("P%1").arg(i + 1), Qt::red});
        ChancesPanel panel;
        panel.setPlayers(players);
        panel.showChances(chances);
        for (int i = 0; i < chances.size(); ++i)
            QCOMPARE(panel.rowText(i + 1), QStringLiteral("P%1 %2%").arg(i + 1).arg(shown[i]));
    }

    // A name too long for its row gives way to its bar, cut short with an
    // ellipsis; its tooltip and what a screen reader hears are the whole name.
    void longNameIsElidedInTheChances()
    {
        const QString name = QStringLiteral("Maximilianawolfensteinerr");
        QWidget board;
        board.resize(1200, 877);
        ChancesPanel* panel = new ChancesPanel(&board);
        panel->setGeometry(864, 628, 321, 140);
        panel->setPlayers({{name, Qt::red}, {QStringLiteral("Bob"), Qt::blue}});
        panel->showChances({0.4, 0.6});
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QLabel* label = nullptr;
        for (QLabel* l : panel->findChildren<QLabel*>())
            if (l->text() == name)
                label = l;
        QVERIFY(label);
        auto* bar = panel->findChildren<QProgressBar*>().first();
        QTRY_VERIFY(label->geometry().right() < bar->geometry().left());
        QVERIFY2(bar->width() >= panel->width() / 4, qPrintable(QString::number(bar->width())));
        QVERIFY(label->width() < label->fontMetrics().horizontalAdvance(name));
        QCOMPARE(label->toolTip(), name);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), name);
        QVERIFY(bar->accessibleName().startsWith(name + QStringLiteral(": ")));
        QCOMPARE(panel->rowText(1), name + QStringLiteral(" 40%"));
    }

    void leftGameIsRecordedAsStopped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("thrown");
        QTest::newRow("Exit") << "exit" << true;
        QTest::newRow("Ctrl+Q") << "ctrl+q" << true;
        QTest::newRow("window closed") << "close" << true;
        QTest::newRow("Exit before the first throw: nothing to keep") << "exit" << false;
    }

    // However the program is left, a game in play goes into the history as
    // "Stop" would put it there.
    void leftGameIsRecordedAsStopped()
    {
        QFETCH(QString, how);
        QFETCH(bool, thrown);
        QTemporaryDir dataHome;
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        MainWindowFixture f;
        f.window->scorekeeper().setKeepHistory(true);
        f.window->show();
        f.window->armFirstSettings();
        QTRY_VERIFY(f.options && f.options->isVisible());
        f.options->type({"Anna", "Bob"});
        f.options->ok();
        QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
        if (thrown) {
            QTest::mouseClick(f.control("ComDice"), Qt::LeftButton);
            f.advance(6000);
        }
        if (how == QLatin1String("exit")) {
            f.window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        } else if (how == QLatin1String("ctrl+q")) {
            f.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
            QTest::keyClick(f.window.get(), Qt::Key_Q, Qt::ControlModifier);
        } else {
            f.window->close();
        }
        QCOMPARE(f.ended, 1);
        f.window.reset();  // as the program ends: the history's thread writes what it was given

        History history(History::defaultFolder());
        const History::Summary kept = history.summary();
        QCOMPARE(kept.games, thrown ? 1 : 0);
        if (thrown) {
            QCOMPARE(kept.last.first().ending, QStringLiteral("stopped"));
            QCOMPARE(kept.last.first().throws, 1);
        }
    }

    // With no history kept, the statistics say so and how to keep one.
    void statisticsSayWhenNoHistoryIsKept()
    {
        QTemporaryDir dataHome;
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        MainWindowFixture f;
        Scorekeeper& keeper = f.window->scorekeeper();
        StatisticsWindow* window = keeper.statisticsWindow();
        window->show();
        auto* notKept = window->findChild<QLabel*>(QStringLiteral("notKept"));
        QVERIFY(notKept && notKept->isVisible());
        QVERIFY2(notKept->text().contains(QStringLiteral("Keep a game history")), qPrintable(notKept->text()));
        keeper.setKeepHistory(true);
        QVERIFY(!notKept->isVisible());
        keeper.setKeepHistory(false);
        QVERIFY(notKept->isVisible());
    }

    void stopRecordsOnlyAGameWithAThrow()
    {
        WatchedGame g;
        QSignalSpy ended(&g.watch, &GameWatch::gameEnded);
        g.start();
        g.stop();
        QCOMPARE(ended.count(), 0);
        g.start();
        g.play({5});
        g.stop();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().value<PlayedGame>().end, PlayedGame::End::Stopped);
    }

    // What the statistics window shows, after the history is opened again.
    void historySurvivesReopening()
    {
        QTemporaryDir dir;
        {
            History history(dir.path());
            QVERIFY(history.record(playedGame({"Anna", "Bob"}, 1, 20)));
            QVERIFY(history.record(playedGame({"Anna", "Bob, Jr.", "Cleo"}, 2, 12, 0.09)));
            QVERIFY(history.record(playedGame({"Anna", "Bob"}, 0, 3)));
            QVERIFY(history.record(playedGame({"Dan", "Anna"}, 2, 30)));
            QVERIFY(history.problem().isEmpty());
        }
        HistoryThread history(dir.path());
        StatisticsWindow window(history);
        QSignalSpy shown(&window, &StatisticsWindow::summaryShown);
        window.refresh();
        QVERIFY(shown.wait());
        const QString text = window.summaryText();
        QVERIFY2(text.contains(QStringLiteral("Games played: 4")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Games played: 4 (3 finished, 1 stopped)")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Wins: Anna 2, Bob, Jr. 1")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Longest game: 60 throws, won by Anna")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Shortest game: 36 throws, won by Bob, Jr.")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Biggest comeback: Bob, Jr. won from 9%")), qPrintable(text));
        QVERIFY(window.problemText().isEmpty());
        QTableWidget* table = window.lastGames();
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("Anna"));   // newest first
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("stopped"));

        const QString csv = dir.filePath(QStringLiteral("out.csv"));
        QSignalSpy exported(&window, &StatisticsWindow::exported);
        window.exportTo(csv);
        QVERIFY(exported.wait());
        QCOMPARE(exported.first().first().toBool(), true);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 1 + 9 + 1);  // header, a line per player, the last line's end
        QVERIFY(lines[0].startsWith("game,started,ended,"));
        QVERIFY2(lines[4].contains(",\"Bob, Jr.\","), lines[4].constData());
        QVERIFY2(lines[4].contains(",1,0.333") && lines[4].endsWith(",0.09\r"), lines[4].constData());  // the winner, his chances
    }

    // The history does not stop a game: it says what is wrong, records
    // nothing, and leaves the file as it found it.
    void unusableDatabaseIsReportedOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("damaged") << QByteArray(4096, 'x') << "damaged";
        QTest::newRow("a newer version") << QByteArray() << "newer";
        QTest::newRow("locked") << QByteArray() << "locked";
    }

    void unusableDatabaseIsReportedOnce()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, mentions);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("history.sqlite"));
        {
            History first(dir.path());
            QVERIFY(first.record(playedGame({"Anna", "Bob"}, 1, 5)));
        }
        if (!content.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QByteArray bytes;
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(file);
            QVERIFY(other.open());
            {
                QSqlQuery q(other);
                const QByteArray tag = QTest::currentDataTag();
                if (tag == "a newer version")
                    QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 99")));
                if (tag == "locked")
                    QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
                QFile before(file);
                QVERIFY(before.open(QIODevice::ReadOnly));
                bytes = before.readAll();

                History history(dir.path(), 100);
                QVERIFY(!history.record(playedGame({"Anna", "Bob"}, 2, 5)));
                const QString problem = history.problem();
                QVERIFY2(problem.contains(mentions), qPrintable(problem));
                QVERIFY(!history.record(playedGame({"Anna", "Bob"}, 2, 5)));
                QCOMPARE(history.problem(), problem);
                HistoryThread reader(dir.path(), 100);
                StatisticsWindow window(reader);
                QSignalSpy shown(&window, &StatisticsWindow::summaryShown);
                window.refresh();
                QVERIFY(shown.wait());
                QCOMPARE(window.problemText(), problem);
                if (tag == "locked")
                    QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            }
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
    }

    // Killed while writing game after game: whatever was committed is whole,
    // and the database opens and takes more.
    void killedWriterLeavesWholeGames()
    {
        QTemporaryDir dir;
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-forever"), dir.path()});
        QVERIFY(writer.waitForStarted());
        const QString file = dir.filePath(QStringLiteral("history.sqlite"));
        QVERIFY(writer.waitForReadyRead(20000));  // 25 games are in
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());

        QCOMPARE(rowsIn(file, QStringLiteral("SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check = 'ok'")), 1);
        const int games = rowsIn(file, QStringLiteral("SELECT COUNT(*) FROM games"));
        QVERIFY(games > 25);
        // Three players to every game: none half-written.
        QCOMPARE(rowsIn(file, QStringLiteral("SELECT COUNT(*) FROM players")), 3 * games);
        History history(dir.path());
        QVERIFY(history.record(playedGame({"Anna", "Bob"}, 1, 5)));
        QCOMPARE(history.summary().games, games + 1);
    }

    // Through the main window: chances under the dice while a game runs; the
    // game won goes into the history and is there for the next run.
    void playedGameIsInTheHistoryAfterARestart()
    {
        QTemporaryDir dataHome;
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        {
            MainWindowFixture f;
            f.window->show();
            f.window->armFirstSettings();
            QTRY_VERIFY(f.options && f.options->isVisible());
            f.options->type({"Anna", "Bob"});
            f.options->ok();
            Scorekeeper& keeper = f.window->scorekeeper();
            keeper.setShowChances(true);
            keeper.setKeepHistory(true);
            ChancesPanel* panel = keeper.chancesPanel();
            QSignalSpy ready(&keeper.gameWatch(), &GameWatch::chancesReady);
            QSignalSpy recorded(&keeper, &Scorekeeper::recorded);
            auto* comDice = f.control<QPushButton>("ComDice");
            auto* box = f.window->findChild<QDialog*>(QStringLiteral("WinGame"));

            QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
            QVERIFY(panel->isVisible());
            int turns = 0;
            for (int i = 0; i < 100000 && !box->isVisible(); ++i) {
                if (comDice->isEnabled()) {
                    ++turns;
                    QTRY_COMPARE(ready.count(), turns);
                    if (turns == 1) {
                        QCOMPARE(panel->rowText(1), QStringLiteral("Anna 51%"));
                        QCOMPARE(panel->rowText(2), QStringLiteral("Bob 49%"));
                    }
                    QTest::mouseClick(comDice, Qt::LeftButton);
                }
                f.advance(250);
            }
            QVERIFY(box->isVisible());
            QTRY_COMPARE(recorded.count(), 1);
            QCOMPARE(recorded.first().first().toBool(), true);
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            QVERIFY(!panel->isVisible());
        }
        {
            MainWindowFixture f;
            Scorekeeper& keeper = f.window->scorekeeper();
            QVERIFY(keeper.keepingHistory());
            StatisticsWindow* window = keeper.statisticsWindow();
            window->show();
            QTRY_VERIFY2(window->summaryText().contains(QStringLiteral("Games played: 1")), qPrintable(window->summaryText()));
            QCOMPARE(window->lastGames()->rowCount(), 1);
            QVERIFY(!window->lastGames()->item(0, 6)->text().isEmpty());  // the winner's chances
        }
    }

    // Many games among many players: what is read stays a page, the leaders
    // and records are those of every game, and older games come on demand.
    void largeHistoryIsReadInPages()
    {
        QTemporaryDir dir;
        {
            History made(dir.path());  // the database as the program makes it
            QVERIFY(made.record(playedGame({"Anna", "Bob"}, 0, 5)));
        }
        const ManyGames games = addGames(dir.filePath(QStringLiteral("history.sqlite")), 1500, 60, 2);
        QCOMPARE(games.games, 1500);

        History history(dir.path());
        const History::Summary s = history.summary(50);
        QCOMPARE(s.games, 1501);
        QCOMPARE(s.winsByName, games.leaders(10));
        QVERIFY(s.moreWinners);
        QCOMPARE(s.longest->id, games.longest);
        QCOMPARE(s.shortest->id, games.shortest);
        QCOMPARE(s.comeback->id, games.comeback);
        QCOMPARE(s.last.size(), 50);
        QList<History::GameRow> all = s.last;
        for (QList<History::GameRow> page; !(page = history.olderGames(all.last().id, 50)).isEmpty();) {
            QVERIFY(page.size() <= 50);
            all += page;
        }
        QCOMPARE(all.size(), 1501);
        for (int i = 1; i < all.size(); ++i)
            QCOMPARE(all[i].id, all[i - 1].id - 1);  // newest first, none twice, none missed

        HistoryThread reader(dir.path());
        StatisticsWindow window(reader);
        QSignalSpy shown(&window, &StatisticsWindow::summaryShown);
        QSignalSpy older(&window, &StatisticsWindow::olderGamesShown);
        window.show();
        QVERIFY(shown.wait());
        QTableWidget* table = window.lastGames();
        QCOMPARE(table->rowCount(), StatisticsWindow::pageSize);
        const QString wins = window.summaryText().section(u'\n', 1, 1);
        QVERIFY2(wins.startsWith(QStringLiteral("Wins: ")) && wins.endsWith(QStringLiteral(", …")), qPrintable(wins));
        QCOMPARE(wins.count(u','), StatisticsWindow::leaders);
        QVERIFY(window.olderGamesButton()->isEnabled());
        window.olderGamesButton()->click();
        QVERIFY(older.wait());
        QCOMPARE(table->rowCount(), 2 * StatisticsWindow::pageSize);
        table->scrollToBottom();
        QVERIFY(older.wait());
        QCOMPARE(table->rowCount(), 3 * StatisticsWindow::pageSize);
        QCOMPARE(table->item(table->rowCount() - 1, 1)->text(), QString::number(all[table->rowCount() - 1].players));
    }

    // Every face shown is counted for the player who threw it: one die, or
    // both of two (a second die drawn again shows its last face only).
    void facesShownAreCountedForTheirPlayer()
    {
        WatchedGame one;
        one.start();
        one.play({5});
        QVERIFY(one.watch.game().players[0].faces == (climbfall::FaceCounts{0, 0, 0, 0, 1, 0}));

        WatchedGame two({.twoDice = true});
        two.start();
        two.play({4, 1});
        two.play({6, 6, 2});  // the second six is drawn again
        const auto& players = two.watch.game().players;
        QVERIFY(players[0].faces == (climbfall::FaceCounts{1, 0, 0, 1, 0, 0}));
        QVERIFY(players[1].faces == (climbfall::FaceCounts{0, 1, 0, 0, 0, 1}));
        QVERIFY(players[2].faces == climbfall::FaceCounts{});
    }

    // How often each face came up, of everyone's dice and of the players
    // who threw the most, with the chi-square verdict in the statistics
    // window. A game left by Exit and then resumed goes out of the counts,
    // and comes in again whole at its end: counted once.
    void diceAreCountedAndTestedInTheHistory()
    {
        QTemporaryDir dir;
        const auto withFaces = [](PlayedGame game, const std::vector<climbfall::FaceCounts>& faces) {
            for (std::size_t p = 0; p < faces.size(); ++p)
                game.players[p].faces = faces[p];
            return game;
        };
        {
            History history(dir.path());
            QVERIFY(history.record(withFaces(playedGame({"Anna", "Bob", "Cleo"}, 1, 20),
                                             {{11, 9, 10, 12, 8, 10}, {4, 4, 4, 4, 4, 40}, {2, 2, 2, 2, 2, 2}})));
            QVERIFY(history.record(withFaces(playedGame({"Bob", "Anna"}, 2, 10), {{1, 1, 1, 1, 1, 5}, {5, 5, 5, 5, 5, 5}})));
            PlayedGame left = withFaces(playedGame({"Anna", "Dan"}, 0, 10), {{50, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}});
            left.resumable = true;
            QVERIFY(history.record(left));
            QVERIFY(history.summary().dice.first().faces[0] > 60);
            QVERIFY(history.settleResumable(true));  // resumed: it comes in again when it ends
        }
        History history(dir.path());
        const History::Summary s = history.summary(50, 2);
        QCOMPARE(s.dice.size(), 3);  // everyone, and the two who threw the most
        QVERIFY(s.moreDice);
        QCOMPARE(s.dice[0].name, QString());
        QVERIFY(s.dice[0].faces == (climbfall::FaceCounts{23, 21, 22, 24, 20, 62}));
        QCOMPARE(s.dice[1].name, QStringLiteral("Anna"));  // 90 dice
        QVERIFY(s.dice[1].faces == (climbfall::FaceCounts{16, 14, 15, 17, 13, 15}));
        QCOMPARE(s.dice[2].name, QStringLiteral("Bob"));  // 70
        QVERIFY(s.dice[2].faces == (climbfall::FaceCounts{5, 5, 5, 5, 5, 45}));

        HistoryThread reader(dir.path());
        StatisticsWindow window(reader);
        QSignalSpy shown(&window, &StatisticsWindow::summaryShown);
        window.refresh();
        QVERIFY(shown.wait());
        QTableWidget* dice = window.dice();
        QCOMPARE(dice->rowCount(), 4);  // everyone, Anna, Bob, Cleo
        const auto row = [dice](int r) {
            QStringList cells;
            for (int c = 0; c < dice->columnCount(); ++c)
                cells << dice->item(r, c)->text();
            return cells;
        };
        QCOMPARE(row(0).first(), QStringLiteral("Everyone"));
        QCOMPARE(row(0).mid(1, 7), (QStringList{"23", "21", "22", "24", "20", "62", "172"}));
        QCOMPARE(row(0).last(), QStringLiteral("unusually uneven"));
        QCOMPARE(row(1).first(), QStringLiteral("Anna"));
        QCOMPARE(row(1).at(8), QStringLiteral("0.98"));  // chi-square 2/3, five degrees of freedom
        QCOMPARE(row(1).last(), QStringLiteral("nothing unusual"));
        QCOMPARE(row(2).first(), QStringLiteral("Bob"));
        QCOMPARE(row(2).at(8), QStringLiteral("< 0.001"));
        QCOMPARE(row(2).last(), QStringLiteral("unusually uneven"));
        QCOMPARE(row(3).first(), QStringLiteral("Cleo"));
        QCOMPARE(row(3).at(8), QString());
        QCOMPARE(row(3).last(), QStringLiteral("too few dice to tell"));
    }

    // A history kept by the version before: its games count in the totals.
    void earlierHistoryIsTakenUp()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("history.sqlite"));
        QVERIFY(runSql(file, {
            QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, started TEXT NOT NULL, ended TEXT NOT NULL,"
                           " two_dice INTEGER NOT NULL, exact_finish INTEGER NOT NULL, sound_on INTEGER NOT NULL,"
                           " ending TEXT NOT NULL CHECK (ending IN ('won', 'stopped')), winner INTEGER,"
                           " winner_start_chance REAL, winner_lowest_chance REAL)"),
            QStringLiteral("CREATE TABLE players (game_id INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
                           " seat INTEGER NOT NULL, name TEXT NOT NULL, colour INTEGER NOT NULL,"
                           " computer INTEGER NOT NULL, throws INTEGER NOT NULL, ladders INTEGER NOT NULL,"
                           " snakes INTEGER NOT NULL, start_chance REAL, lowest_chance REAL,"
                           " PRIMARY KEY (game_id, seat))"),
            QStringLiteral("PRAGMA user_version = 1"),
        }));
        const ManyGames games = addGames(file, 40, 5, 1);
        QCOMPARE(games.games, 40);
        History history(dir.path());
        const History::Summary before = history.summary(50);
        QCOMPARE(before.games, 40);
        QCOMPARE(before.winsByName, games.leaders(10));
        QCOMPARE(before.longest->id, games.longest);
        QCOMPARE(before.shortest->id, games.shortest);
        QCOMPARE(before.comeback->id, games.comeback);
        QCOMPARE(before.dice.size(), 1);  // its dice were never counted: nobody's
        QVERIFY(before.dice.first().faces == climbfall::FaceCounts{});
        PlayedGame counted = playedGame({"P00", "Bob"}, 1, 99);
        counted.players[0].faces = {20, 20, 20, 20, 20, 20};
        QVERIFY(history.record(counted));
        const History::Summary after = history.summary(50);
        QCOMPARE(after.games, 41);
        QCOMPARE(after.dice.size(), 2);
        QVERIFY(after.dice.first().faces == (climbfall::FaceCounts{20, 20, 20, 20, 20, 20}));
        QCOMPARE(after.dice.last().name, QStringLiteral("P00"));
        QCOMPARE(after.longest->winner, QStringLiteral("P00"));
        QCOMPARE(after.longest->throws, 198);
        const auto won = games.wins.find(QStringLiteral("P00"));
        QVERIFY(after.winsByName.contains(qMakePair(QStringLiteral("P00"), (won == games.wins.end() ? 0 : won->second) + 1)));
    }

    // Another program holding the database when it is opened is waited for;
    // one holding it past the wait leaves the game to be written with the
    // next, and the history on.
    void lockedDatabaseIsRetried()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("history.sqlite"));
        {
            History first(dir.path());
            QVERIFY(first.record(playedGame({"Anna", "Bob"}, 1, 5)));
        }
        {
            Locker other(file, 400);
            QVERIFY(other.held);
            History history(dir.path(), 3000);
            QVERIFY(history.record(playedGame({"Anna", "Bob"}, 2, 6)));
            QVERIFY(history.problem().isEmpty());
        }
        History history(dir.path(), 100);
        {
            Locker other(file, 1000);
            QVERIFY(other.held);
            QVERIFY(!history.record(playedGame({"Cleo", "Dan"}, 1, 7)));
            QVERIFY2(history.problem().contains(QStringLiteral("locked")), qPrintable(history.problem()));
        }
        QVERIFY(history.record(playedGame({"Eve", "Fay"}, 2, 8)));
        QVERIFY(history.problem().isEmpty());
        const History::Summary s = history.summary();
        QCOMPARE(s.games, 4);
        QCOMPARE(s.last[0].winner, QStringLiteral("Fay"));
        QCOMPARE(s.last[1].winner, QStringLiteral("Cleo"));
    }

    // A write that fails says so; the statistics still show what the file
    // holds, and the game goes in once writing works again.
    void failedWriteLeavesTheStatistics()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("history.sqlite"));
        {
            History first(dir.path());
            QVERIFY(first.record(playedGame({"Anna", "Bob"}, 1, 5)));
            QVERIFY(first.record(playedGame({"Anna", "Bob"}, 1, 6)));
        }
        QVERIFY(runSql(file, {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON games"
                                             " BEGIN SELECT RAISE(ABORT, 'disk full'); END")}));
        HistoryThread history(dir.path());
        StatisticsWindow window(history);
        QSignalSpy recorded(&history, &HistoryThread::recorded);
        QSignalSpy shown(&window, &StatisticsWindow::summaryShown);
        history.record(playedGame({"Cleo", "Dan"}, 2, 7));
        QVERIFY(recorded.wait());
        QCOMPARE(recorded.last().at(0).toBool(), false);
        window.refresh();
        QVERIFY(shown.wait());
        QVERIFY2(window.summaryText().contains(QStringLiteral("Games played: 2")), qPrintable(window.summaryText()));
        QVERIFY2(window.summaryText().contains(QStringLiteral("Wins: Anna 2")), qPrintable(window.summaryText()));
        QCOMPARE(window.lastGames()->rowCount(), 2);
        QVERIFY2(window.problemText().contains(QStringLiteral("disk full")), qPrintable(window.problemText()));

        QVERIFY(runSql(file, {QStringLiteral("DROP TRIGGER refuse")}));
        history.record(playedGame({"Eve", "Fay"}, 1, 8));
        QVERIFY(recorded.wait());
        QCOMPARE(recorded.last().at(0).toBool(), true);
        window.refresh();
        QVERIFY(shown.wait());
        QVERIFY2(window.summaryText().contains(QStringLiteral("Games played: 4")), qPrintable(window.summaryText()));
        QVERIFY(window.problemText().isEmpty());
    }

    // Off by default: nothing is worked out, shown or written.
    void offByDefault()
    {
        QTemporaryDir dataHome;
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        MainWindowFixture f;
        Scorekeeper& keeper = f.window->scorekeeper();
        QVERIFY(!keeper.showingChances());
        QVERIFY(!keeper.keepingHistory());
        f.window->show();
        f.window->armFirstSettings();
        QTRY_VERIFY(f.options && f.options->isVisible());
        f.options->type({"Anna", "Bob"});
        f.options->ok();
        QSignalSpy ready(&keeper.gameWatch(), &GameWatch::chancesReady);
        QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
        QTest::mouseClick(f.control("ComDice"), Qt::LeftButton);
        f.advance(20000);
        QTest::mouseClick(f.control("Command2"), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(ready.count(), 0);
        QVERIFY(!keeper.chancesPanel()->isVisible());
        QVERIFY(QDir(dataHome.path()).isEmpty());
    }
};

int main(int argc, char* argv[])
{
    // The writer that killedWriterLeavesWholeGames kills: game after game, for ever.
    if (argc == 3 && QByteArray(argv[1]) == "--write-forever") {
        QCoreApplication app(argc, argv);
        History history(QString::fromLocal8Bit(argv[2]));
        for (int n = 0;; ++n) {
            if (!history.record(playedGame({"Anna", "Bob", "Cleo"}, 1 + n % 3, 10 + n % 7)))
                return 1;
            if (n == 25)
                std::puts("25 written"), std::fflush(stdout);
        }
    }
    // The user's configuration and data folders are the test's own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    TestHistory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_history.moc"
