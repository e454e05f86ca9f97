// The game engine played out on virtual time by a user who presses "Start"
// at once and "Throw the dice" the moment it is enabled.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "DiceFairness.h"
#include "Game.h"
#include "Record.h"
#include "RecordFormat.h"
#include "ScriptedRandom.h"
#include "SharedDice.h"
#include "SimOptions.h"

class QIODevice;

namespace climbfall::trace {
class TracePort;
}

namespace climbfall::sim {

// What a network game adds to a run: when "Start" and each throw may happen,
// and what each throw drew. Returning false from any of them ends the run.
class RunDriver {
public:
    virtual ~RunDriver() = default;
    virtual bool started(Game&) { return true; }   // just after "Start"
    virtual bool mayThrow(Game&) { return true; }  // before "Throw the dice"
    virtual bool thrown(Game&, const std::vector<int>& /*faces*/) { return true; }
};

// Passes the draws through and keeps the faces they give, redraws included.
class DrawLog : public RandomSource {
public:
    explicit DrawLog(RandomSource& inner) : inner(inner) {}
    void reseed() override { inner.reseed(); }
    double next() override;
    std::vector<int> take() { return std::exchange(faces, {}); }

private:
    RandomSource& inner;
    std::vector<int> faces;
};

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
    std::vector<FaceCounts> faces;  // [seat - 1]: how often each face came up on that seat's dice
    Millis end = 0;                 // virtual time when the run ended
};

// The record a run of these options writes begins with this header.
record::Header headerOf(const SimOptions& options);
// The options that play the game of a record's header (the seed: a seeded
// record's own; the clock's dice keep `options.seed` for after its end).
SimOptions optionsFor(const record::Header& header, SimOptions options);

class Simulation : private GamePort {
public:
    // With `traceOut`, every event and sound goes there as a JSON line.
    // With `driver`, a network game decides when "Start" and the throws happen.
    explicit Simulation(const SimOptions& options, QIODevice* traceOut = nullptr, RunDriver* driver = nullptr);
    // Plays `from` (which checkPlayable has passed), every input at its game
    // time, then up to where it leaves off (`goOn` false) or on as this
    // simulator plays (`goOn` true). `options` are optionsFor its header.
    Simulation(const SimOptions& options, const record::Record& from, bool goOn, QIODevice* traceOut = nullptr);
    ~Simulation() override;

    // Writes the run's record to `out` as it goes, its end line when the run ends.
    void recordTo(QIODevice& out) { recordOut = &out; }

    RunResult run();
    Game& game() { return *engine; }
    // Faces given here are drawn before the seeded source: a joined program's dice.
    ScriptedRandom& dice() { return random; }

private:
    // GamePort: the sim has no screen and no speaker; only the winner's box matters.
    void playSound(std::string_view) override {}
    void rollDie(int, int) override {}
    void showWinner(const std::string&) override;

    // The inputs, each written to the record.
    void pressStart();
    std::vector<int> throwDice();
    void stopGame();
    void closeWinnerBox();
    void writeRecord(const std::string& line);
    void writeInput(record::InputType type, int seat = 0, std::vector<int> faces = {});

    // The winner was announced: the game goes into the result. Whether
    // another game follows.
    bool gameWon();
    // Plays the record's inputs; false when the run ends with them.
    bool replayRecord();
    // Where a --replay leaves off: the next input would be the player's.
    void playToWhereTheRecordLeavesOff();
    // The time the run shows: the game's own time at the chosen pace.
    Millis shownTime() const { return engine->now() / options.speed; }
    bool moreGamesFollow() const;

    SimOptions options;
    record::Header header;
    const record::Record* from = nullptr;
    bool goOn = false;
    bool replaying = false;  // the record's inputs are being played
    QIODevice* recordOut = nullptr;
    record::Writer writer;
    ScriptedRandom random;
    std::unique_ptr<net::SharedDice> shared;  // --dice-seed
    DrawLog draws{random};
    RunDriver* driver;
    std::unique_ptr<trace::TracePort> tracer;
    std::unique_ptr<Game> engine;
    RunResult result;
    GameRecord current;
    bool announced = false;
};

// The summary line printed without --trace.
QByteArray summaryLine(const RunResult& result, int players, double elapsedMs);
// --dice-report: a line for each player's dice and one for everyone's (named
// "all"): how often each face came up, with the chi-square test of fairness.
QByteArray diceReport(const RunResult& result, const std::vector<std::string>& names);

}  // namespace climbfall::sim
