// The game engine played out on virtual time by a user who presses "Start"
// at once and "Throw the dice" the moment it is enabled.
#pragma once

#include <memory>
#include <vector>

#include "Game.h"
#include "ScriptedRandom.h"
#include "SimOptions.h"

class QIODevice;

namespace climbfall::trace {
class TracePort;
}

namespace climbfall::sim {

struct GameRecord {
    int opener = 0;    // the seat that had the first turn
    int winner = 0;
    long long throws = 0;
    Millis start = 0;  // the "Start" press
    Millis end = 0;    // the winner's announcement
};

struct RunResult {
    std::vector<GameRecord> games;  // the games that were won, in order
    long long throws = 0;           // every throw of the run, an unfinished game's included
    Millis end = 0;                 // virtual time when the run ended
};

class Simulation : private GamePort {
public:
    // With `traceOut`, every event and sound goes there as a JSON line.
    explicit Simulation(const SimOptions& options, QIODevice* traceOut = nullptr);
    ~Simulation() override;

    RunResult run();
    Game& game() { return *engine; }

private:
    // GamePort: the sim has no screen and no speaker; only the winner's box matters.
    void playSound(std::string_view) override {}
    void rollDie(int, int) override {}
    void showWinner(const std::string&) override;

    void pressStart();
    // The time the run shows: the game's own time at the chosen pace.
    Millis shownTime() const { return engine->now() / options.speed; }
    bool moreGamesFollow() const;

    SimOptions options;
    ScriptedRandom random;
    std::unique_ptr<trace::TracePort> tracer;
    std::unique_ptr<Game> engine;
    RunResult result;
    GameRecord current;
    bool announced = false;
};

// The summary line printed without --trace.
QByteArray summaryLine(const RunResult& result, int players, double elapsedMs);

}  // namespace climbfall::sim
