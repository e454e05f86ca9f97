/*
 * Plays the game engine on virtual time, acting as a user who presses "Start" at once and throws
 * the moment the button is enabled, while each input goes to a game record and the results are
 * tallied. The engine reaches this object through an optional trace port, and it draws its dice
 * through a DrawLog around the ScriptedRandom so that every face, redraws included, can be
 * collected. run() first replays a record if one was given, or presses "Start". It then loops: a
 * pending announcement ends the game and starts the next one, an enabled throw is made, and
 * otherwise the scheduler jumps to its next due event. A RunDriver, when given, can end the run
 * after "Start" or around any throw.
 */
#include "Simulation.h"

#include "Replay.h"
#include "TraceFormat.h"
#include "TracePort.h"

#include <algorithm>

namespace climbfall::sim {

double DrawLog::next()
{
    const double value = inner.next();
    // As the engine makes a face of it, so a joined program's scripted source gives back the same.
    faces.push_back(faceOf(value));
    return value;
}

// Seats are numbered from 1 in the order of `names`. The dice are recorded as seeded, with none
// drawn yet. Entries of `missTurn` beyond the player count are ignored: with two players and
// missTurn {false,true,true}, miss becomes {2}.
record::Header headerOf(const SimOptions& options)
{
    record::Header h;
    h.program = CLIMBFALL_VERSION;
    h.board = record::boardFingerprint();
    for (int p = 1; p <= options.players(); ++p)
        h.players.push_back({options.names[p - 1], p});
    h.rules = options.rules;
    h.dice = {.kind = record::Dice::Kind::Seeded, .seed = options.seed, .rolls = options.rolls, .drawn = 0};
    h.pace = options.speed;
    h.next = options.next;
    h.place = options.place;
    for (int p = 1; p <= options.players() && p <= static_cast<int>(options.missTurn.size()); ++p)
        if (options.missTurn[p - 1])
            h.miss.push_back(p);
    h.games = options.games;
    h.maxThrows = options.maxThrows;
    return h;
}

// Starts from the given options, so fields the header does not carry keep their values. Rolls are
// always cleared, so with a header that is not seeded there are no scripted rolls and the caller's
// seed stands.
SimOptions optionsFor(const record::Header& header, SimOptions options)
{
    options.names.clear();
    for (const Player& player : header.players)
        options.names.push_back(player.name);
    options.rules = header.rules;
    options.place = header.place;
    options.next = header.next;
    options.missTurn.assign(header.players.size(), false);
    // Seats in `miss` are taken to lie in 1..players; there is no range check.
    for (int seat : header.miss)
        options.missTurn[seat - 1] = true;
    options.rolls.clear();
    if (header.dice.kind == record::Dice::Kind::Seeded) {
        options.seed = header.dice.seed;
        options.rolls = header.dice.rolls;
    }
    options.games = header.games;
    options.maxThrows = header.maxThrows;
    options.speed = header.pace;
    return options;
}

Simulation::Simulation(const SimOptions& options, QIODevice* traceOut, RunDriver* driver)
    : options(options), header(headerOf(options)), random(options.seed), driver(driver)
{
    // The scripted rolls are queued before any draw, so they come out ahead of the seeded faces.
    random.push(options.rolls);
    if (!options.diceSeed.empty())
        shared = std::make_unique<net::SharedDice>(options.diceSeed);
    GamePort* port = this;
    if (traceOut) {
        // The lambda reads `engine`, which is only built below; it is called only once the game is
        // running.
        tracer = std::make_unique<trace::TracePort>(*port, *traceOut, [this] { return shownTime(); });
        port = tracer.get();
    }
    // The engine draws through `draws` rather than `random` directly, so each throw's faces can be
    // collected.
    engine = std::make_unique<Game>(*port, draws);
    // What the settings dialog leaves behind when it closes with these players.
    record::setUp(*engine, header);
}

// The delegated constructor has already set the engine up with the header built from `options`.
// Here that header is replaced by the record's own and the set-up is done again.
Simulation::Simulation(const SimOptions& options, const record::Record& from, bool goOn, QIODevice* traceOut)
    : Simulation(options, traceOut)
{
    this->from = &from;
    this->goOn = goOn;
    header = from.header;
    record::setUp(*engine, header);
    if (header.dice.kind == record::Dice::Kind::Seeded) {
        // Skips the draws the recorded run made, scripted rolls included, so later draws carry on
        // the recorded run's sequence.
        for (long long k = 0; k < header.dice.drawn; ++k)
            random.next();
    } else {
        // The clock gave these; the seeded source takes over after them.
        for (const record::Input& input : from.inputs)
            random.push(input.faces);
    }
}

Simulation::~Simulation() = default;

void Simulation::writeRecord(const std::string& line)
{
    if (recordOut)
        recordOut->write(line.data(), static_cast<qint64>(line.size()));
}

void Simulation::writeInput(record::InputType type, int seat, std::vector<int> faces)
{
    if (recordOut)
        writeRecord(writer.input({.t = engine->now(), .type = type, .seat = seat, .faces = std::move(faces)}));
}

void Simulation::pressStart()
{
    Game& g = *engine;
    // The input is written before it is acted on, and the opener is read only after the press has
    // chosen it.
    writeInput(record::InputType::Start);
    record::pressStart(g, header);
    current = GameRecord{.opener = g.turn(), .start = shownTime()};
}

std::vector<int> Simulation::throwDice()
{
    Game& g = *engine;
    const int seat = g.turn();
    // Shared faces are queued first, so the engine draws exactly those.
    if (shared)
        random.push(shared->throwFaces(options.rules.twoDice));
    // Discards faces drawn since the last take, so the next take holds only this throw's draws.
    draws.take();
    g.throwDice();
    std::vector<int> faces = draws.take();
    writeInput(record::InputType::Throw, seat, faces);
    // The faces shown: a second die drawn again shows only its last face.
    if (seat >= 1 && seat <= static_cast<int>(result.faces.size()))
        for (int die = 0; die < (options.rules.twoDice ? 2 : 1); ++die)
            if (const int face = g.scene().dice[die].face; face >= 1 && face <= 6)
                ++result.faces[static_cast<std::size_t>(seat - 1)][static_cast<std::size_t>(face - 1)];
    return faces;
}

void Simulation::stopGame()
{
    writeInput(record::InputType::Stop);
    engine->stop();
}

void Simulation::closeWinnerBox()
{
    writeInput(record::InputType::Close);
    engine->closeWinnerBox();
}

bool Simulation::moreGamesFollow() const
{
    const bool throwsLeft = !options.maxThrows || result.throws < *options.maxThrows;
    // Counts the game being finished: with games = 3 and two games already in the result, 2 + 1 <
    // 3 is false.
    return throwsLeft && static_cast<long long>(result.games.size()) + 1 < options.games;
}

void Simulation::showWinner(const std::string&)
{
    announced = true;
    // The box is closed the moment it shows; "Start" waits for the main loop,
    // outside the timer handler that is running now. A record closes it itself.
    if (!replaying && moreGamesFollow())
        closeWinnerBox();
}

bool Simulation::gameWon()
{
    announced = false;
    current.winner = engine->turn();
    current.end = shownTime();
    // Decided before the push, which is what the + 1 in moreGamesFollow expects.
    const bool again = moreGamesFollow();
    result.games.push_back(current);
    return again;
}

bool Simulation::replayRecord()
{
    Game& g = *engine;
    Scheduler& clock = g.scheduler();
    replaying = true;
    // Inputs are replayed relative to the first one's time. Advancing the clock runs the timers
    // due by then, and an announcement they make is booked before the input is applied.
    const Millis t0 = from->inputs.empty() ? 0 : from->inputs.front().t;
    for (const record::Input& input : from->inputs) {
        clock.advanceTo(input.t - t0);
        if (announced)
            gameWon();
        switch (input.type) {
        case record::InputType::Start: pressStart(); break;
        case record::InputType::Throw:
            throwDice();
            // throwDice does not count throws; its callers do.
            ++result.throws;
            ++current.throws;
            break;
        case record::InputType::Stop: stopGame(); break;
        case record::InputType::Close: closeWinnerBox(); break;
        }
    }
    if (!goOn) {
        playToWhereTheRecordLeavesOff();
        return false;
    }
    replaying = false;
    // Between games, as after a "Stop": the next one starts at once, if the run wants one.
    const bool throwsLeft = !options.maxThrows || result.throws < *options.maxThrows;
    // There is no + 1 here, since a game just won has already been pushed.
    if (!g.gameRunning() && !announced && throwsLeft && static_cast<long long>(result.games.size()) < options.games)
        pressStart();
    return true;
}

void Simulation::playToWhereTheRecordLeavesOff()
{
    Game& g = *engine;
    Scheduler& clock = g.scheduler();
    // Runs timers until a winner is booked, the throw button is enabled, or nothing is left due.
    for (;;) {
        if (announced) {
            gameWon();
            return;
        }
        if (g.scene().comDiceEnabled)
            return;
        const Millis next = clock.nextDue();
        if (next == Scheduler::never)
            return;
        clock.advanceTo(next);
    }
}

RunResult Simulation::run()
{
    Game& g = *engine;
    Scheduler& clock = g.scheduler();
    result = {};
    // One zeroed face count per seat; throwDice counts only for seats within this range.
    result.faces.assign(static_cast<std::size_t>(g.players()), FaceCounts{});
    announced = false;
    writeRecord(writer.header(header));
    bool go = true;
    if (from) {
        go = replayRecord();
    } else {
        pressStart();
        go = !driver || driver->started(g);
    }
    while (go) {
        if (announced) {
            if (!gameWon())
                break;
            pressStart();
            if (driver && !driver->started(g))
                break;
            continue;
        }
        if (g.scene().comDiceEnabled) {
            // Checked before each throw, so the run never exceeds maxThrows.
            if (options.maxThrows && result.throws >= *options.maxThrows)
                break;
            if (driver && !driver->mayThrow(g))
                break;
            const std::vector<int> faces = throwDice();
            if (driver && !driver->thrown(g, faces))
                break;
            ++result.throws;
            ++current.throws;
            continue;
        }
        const Millis next = clock.nextDue();
        if (next == Scheduler::never)
            break;  // nothing left to happen: cannot occur while a game runs
        clock.advanceTo(next);
    }
    result.end = shownTime();
    writeRecord(writer.end());
    return result;
}

QByteArray summaryLine(const RunResult& result, int players, double elapsedMs)
{
    const auto games = static_cast<long long>(result.games.size());
    long long throws = 0;
    Millis virtualMs = 0;
    std::vector<long long> wins(players, 0);
    for (const GameRecord& game : result.games) {
        throws += game.throws;
        virtualMs += game.end - game.start;
        // Assumes every winner lies in 1..players. Example: two games of 10 and 14 throws give
        // throws_mean 12.
        ++wins[game.winner - 1];
    }
    QByteArray winList = "[";
    for (int i = 0; i < players; ++i)
        winList += (i ? "," : "") + trace::number(wins[i]);
    winList += "]";
    // Means of no games at all are undefined: null rather than a made-up 0.
    const auto mean = [games](double sum) {
        // Example: two games of 10 and 14 throws give sum 24 and a mean of 12, while no games give
        // null.
        return games ? trace::number(sum / static_cast<double>(games)) : QByteArray("null");
    };
    return trace::ObjectWriter()
        .field("games", games)
        .field("throws_mean", mean(static_cast<double>(throws)))
        .field("wins", winList)
        .field("virtual_ms_mean", mean(static_cast<double>(virtualMs)))
        .field("elapsed_ms", trace::number(elapsedMs))
        .line();
}

QByteArray diceReport(const RunResult& result, const std::vector<std::string>& names)
{
    const auto line = [](const std::string& who, const FaceCounts& faces) {
        long long dice = 0;
        QByteArray list = "[";
        for (std::size_t f = 0; f < faces.size(); ++f) {
            list += (f ? "," : "") + trace::number(faces[f]);
            dice += faces[f];
        }
        list += "]";
        // When testFairness gives no result, the statistics are null and the verdict says there
        // were too few dice.
        const auto test = testFairness(faces);
        const char* verdict = "too few dice to tell";
        if (test)
            verdict = test->unusual ? "unusually uneven" : "nothing unusual";
        return trace::ObjectWriter()
            .field("dice", who)
            .field("faces", list)
            .field("count", dice)
            .field("chi_square", test ? trace::number(test->chiSquare) : QByteArray("null"))
            .field("p_value", test ? trace::number(test->pValue) : QByteArray("null"))
            .field("verdict", verdict)
            .line();
    };
    QByteArray report;
    // Value-initialised to zero, then summed across all seats.
    FaceCounts all{};
    for (std::size_t seat = 0; seat < result.faces.size(); ++seat) {
        for (std::size_t f = 0; f < all.size(); ++f)
            all[f] += result.faces[seat][f];
        // Seats without a name fall back to "Player N", counted from 1.
        report += line(seat < names.size() ? names[seat] : "Player " + std::to_string(seat + 1), result.faces[seat]);
    }
    return report + line("all", all);
}

}  // namespace climbfall::sim
