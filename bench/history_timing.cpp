// How the game's timing holds up with a large history open. Fills a history
// with many games (the program's own database, as it makes it), opens the
// statistics window on it and plays won games into it, while a 10 ms timer
// on the window's thread stands in for the game's own timers. Prints how
// long the window took to show its figures, and how late that timer ever
// came while each win was recorded and shown; first for an empty history,
// then for the large one. The two should read the same.
//   climbfall_history_timing [games, default 250000] [wins, default 5]
// Run it without a screen with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <map>

#include "Choices.h"
#include "Game.h"
#include "GameEvents.h"
#include "History.h"
#include "ScriptedRandom.h"
#include "Scorekeeper.h"
#include "SidePanel.h"
#include "StatisticsWindow.h"

namespace {

class RunChoices : public Choices {
public:
    bool isOn(Choice choice) const override { return on.count(choice) && on.at(choice); }
    void setOn(Choice choice, bool value) override { on[choice] = value; }

private:
    std::map<Choice, bool> on;
};

// The chances' panel lies on the board, unplaced: the window is never shown.
class BoardPanel : public SidePanel {
public:
    explicit BoardPanel(QWidget* board) : board(board) {}
    void put(QWidget* panel, Share) override { panel->setParent(board); }

private:
    QWidget* board;
};

// The game's events go to the features, as the main window passes them on.
class EventsPort : public climbfall::GamePort {
public:
    explicit EventsPort(GameEvents& events) : events(events) {}
    void playSound(std::string_view) override {}
    void rollDie(int, int) override {}
    void showWinner(const std::string&) override {}
    void event(const climbfall::GameEvent& e) override { emit events.happened(e); }

private:
    GameEvents& events;
};

// `count` games among a thousand names, in one transaction.
bool fill(const QString& folder, int count)
{
    {
        History made(folder);
        PlayedGame first;
        first.started = first.ended = QDateTime::currentDateTimeUtc();
        first.players = {PlayerRecord{.name = QStringLiteral("A")}, PlayerRecord{.name = QStringLiteral("B")}};
        if (!made.record(first))
            return false;
    }
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(folder + QStringLiteral("/history.sqlite"));
        ok = db.open() && db.transaction();
        QSqlQuery game(db), player(db);
        ok = ok
             && game.prepare(QStringLiteral(
                 "INSERT INTO games (started, ended, two_dice, exact_finish, sound_on, ending, winner,"
                 " winner_start_chance, winner_lowest_chance) VALUES (?, ?, 1, 0, 1, ?, ?, 0.3, ?)"))
             && player.prepare(QStringLiteral("INSERT INTO players VALUES (?, ?, ?, ?, 0, ?, 1, 1, 0.2, 0.1)"));
        QRandomGenerator random(1);
        const QString when = QStringLiteral("2026-01-02T03:04:05.000Z");
        for (int i = 0; ok && i < count; ++i) {
            const int players = 2 + int(random.bounded(5));
            const int winner = random.bounded(10) ? 1 + int(random.bounded(players)) : 0;
            game.addBindValue(when);
            game.addBindValue(when);
            game.addBindValue(winner ? QStringLiteral("won") : QStringLiteral("stopped"));
            game.addBindValue(winner ? QVariant(winner) : QVariant());
            game.addBindValue(winner ? QVariant(random.bounded(1.0)) : QVariant());
            ok = game.exec();
            const QVariant id = game.lastInsertId();
            for (int seat = 1; ok && seat <= players; ++seat) {
                player.addBindValue(id);
                player.addBindValue(seat);
                player.addBindValue(QStringLiteral("Player %1").arg(random.bounded(1000)));
                player.addBindValue(seat);
                player.addBindValue(5 + int(random.bounded(40)));
                ok = player.exec();
            }
        }
        ok = ok && db.commit();
        if (!ok)
            std::fprintf(stderr, "filling failed: %s\n", qPrintable(db.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return ok;
}

struct Timing {
    qint64 openMs = -1;
    qint64 worstLateMs = 0;
};

// Opens the window over the history in `folder`, then records `wins` games.
Timing measure(const QString& folder, int wins)
{
    Timing timing;
    QWidget window;
    QWidget board(&window);
    RunChoices choices;
    BoardPanel panel(&board);
    GameEvents events;
    EventsPort port(events);
    climbfall::ScriptedRandom dice;
    climbfall::Game game(port, dice);
    game.setPlayers({{"Anna", 1}, {"Bob", 2}});
    game.settingsClosed(true);
    Scorekeeper keeper(panel, &window, choices, events, game, folder);
    keeper.setKeepHistory(true);

    // The game's timers: how late one ever comes is how late the game's next
    // event would.
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.elapsed();
    qint64 worst = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worst = std::max(worst, now - last - tick.interval());
        last = now;
    });
    tick.start(10);

    StatisticsWindow* statistics = keeper.statisticsWindow();
    QSignalSpy shown(statistics, &StatisticsWindow::summaryShown);
    const qint64 opened = clock.elapsed();
    statistics->show();
    if (!shown.wait(120000))
        return timing;
    timing.openMs = clock.elapsed() - opened;

    QSignalSpy recorded(&keeper, &Scorekeeper::recorded);
    for (int i = 0; i < wins; ++i) {
        worst = 0;
        // One throw, and the player on turn has won.
        keeper.gameStarting();
        game.start();
        game.throwDice();
        game.declareWinner();
        const int seen = static_cast<int>(shown.count());
        if (!recorded.wait(60000) || !(shown.count() > seen || shown.wait(60000)))
            return timing;
        QTest::qWait(200);  // whatever follows the refresh, too
        timing.worstLateMs = std::max(timing.worstLateMs, worst);
        keeper.gameStopped();
        game.stop();
    }
    return timing;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 250000;
    const int wins = argc > 2 ? std::atoi(argv[2]) : 5;
    QTemporaryDir empty, large;
    QElapsedTimer filling;
    filling.start();
    if (!fill(large.path(), games))
        return 1;
    std::printf("filled %d games in %lld ms\n", games, static_cast<long long>(filling.elapsed()));
    for (const auto& [name, folder] : {std::pair("empty", empty.path()), std::pair("large", large.path())}) {
        const Timing t = measure(folder, wins);
        if (t.openMs < 0) {
            std::printf("%s: the window never showed its figures\n", name);
            return 2;
        }
        std::printf("%-6s history: statistics shown after %4lld ms; game timer at most %3lld ms late over %d wins\n",
                    name, static_cast<long long>(t.openMs), static_cast<long long>(t.worstLateMs), wins);
    }
    return 0;
}
