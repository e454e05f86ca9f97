// Follows a game through the events the engine reports: the throws, climbs
// and slides of each player, and how the game ends. Whenever the dice are
// enabled it reads the position from the game (where every token stands,
// who throws and who misses a turn) and has the exact chances worked out on
// a thread of its own, so no game timer ever waits for them.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <vector>

#include "DiceFairness.h"
#include "Odds.h"
#include "Ports.h"

class QThread;

namespace climbfall {
class Game;
}

struct PlayerRecord {
    QString name;
    int colour = 0;  // colour index 1..6
    bool computer = false;
    int throws = 0;
    int ladders = 0;
    int snakes = 0;
    double startChance = -1;   // at his first chance of the game; -1: never worked out
    double lowestChance = -1;  // the least it fell to
    climbfall::FaceCounts faces{};  // how often each face came up on his dice
};

struct PlayedGame {
    enum class End { Won, Stopped };
    QDateTime started, ended;
    bool twoDice = false;
    bool exactFinish = false;
    bool soundOn = false;
    std::vector<PlayerRecord> players;  // [0] is player 1
    int winner = 0;                     // player 1..6; 0 when stopped
    End end = End::Stopped;
    QByteArray record;                  // the game's record (docs/records.md), when it was kept
    bool resumable = false;             // left by Exit with its journal: the next start may resume it

    int throws() const;
};
Q_DECLARE_METATYPE(PlayedGame)

class GameWatch : public QObject {
    Q_OBJECT

public:
    // Reads `game`, which must outlive the watch, while a game runs.
    explicit GameWatch(const climbfall::Game& game, QObject* parent = nullptr);
    ~GameWatch() override;

    // Whether anything needs the chances; without, none are worked out.
    void setChancesWanted(bool wanted);

    // Just before "Start" runs, with the players and rules it starts with;
    // `computer`[i]: the computer plays player i + 1.
    void gameStarted(const std::vector<bool>& computer);
    // Every event of the game, as the engine tells it.
    void observe(const climbfall::GameEvent& event);
    // "Stop": a game with at least one throw ends here unless it was won.
    void stopped();

    bool gameRunning() const { return running; }
    // Where the game stood when the dice were last enabled.
    const climbfall::Position& position() const { return where; }
    const PlayedGame& game() const { return current; }

    // Seam for tests: what works out the chances (by default the exact chain).
    using Calculator = std::vector<double> (*)(const climbfall::Position&, const climbfall::Rules&);
    void setCalculator(Calculator calculator) { calculate = calculator; }

signals:
    // Each player's chance (index 0 for player 1) from the position when the
    // dice were last enabled; once the game is won, 1 for the winner and 0
    // for the others.
    void chancesReady(const QList<double>& chances);
    // The game is over: won, or stopped after at least one throw.
    void gameEnded(const PlayedGame& game);
    // No game runs any more: nothing to show.
    void gameClosed();

private:
    climbfall::Position positionNow() const;
    void askForChances(const climbfall::Position& position);
    void chancesWorkedOut(int gameNumber, quint64 ask, const std::vector<double>& chances);
    void showResult(int winner);
    void finish(PlayedGame::End end, int winner);

    const climbfall::Game& engine;
    bool running = false;
    bool wanted = false;
    bool turnGiven = false;  // a turn has been given since "Start"
    int gameNumber = 0;      // tells a late answer about an earlier game
    quint64 asks = 0;        // the latest question about this game
    climbfall::Position where;
    PlayedGame current;
    Calculator calculate;
    QThread* worker = nullptr;
    QObject* workerContext = nullptr;  // lives on `worker`
};
