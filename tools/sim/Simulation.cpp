#include "Simulation.h"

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

Simulation::Simulation(const SimOptions& options, QIODevice* traceOut, RunDriver* driver)
    : options(options), random(options.seed), driver(driver)
{
    random.push(options.rolls);
    if (!options.diceSeed.empty())
        shared = std::make_unique<net::SharedDice>(options.diceSeed);
    GamePort* port = this;
    if (traceOut) {
        tracer = std::make_unique<trace::TracePort>(*port, *traceOut, [this] { return shownTime(); });
        port = tracer.get();
    }
    engine = std::make_unique<Game>(*port, draws);

    // What the settings dialog leaves behind when it closes with these players.
    std::vector<Player> players;
    for (int p = 1; p <= options.players(); ++p)
        players.push_back({options.names[p - 1], p});
    engine->setPlayers(players);
    engine->setRules(options.rules);
    engine->settingsClosed(true);
}

Simulation::~Simulation() = default;

void Simulation::pressStart()
{
    Game& g = *engine;
    if (options.next)
        g.openWith(*options.next);
    g.start();
    for (int p = 1; p <= g.players() && p <= static_cast<int>(options.missTurn.size()); ++p)
        g.setMissesTurn(p, options.missTurn[p - 1]);
    current = GameRecord{.opener = g.turn(), .start = shownTime()};
    if (options.place.empty())
        return;
    for (int p = 1; p <= g.players(); ++p)
        g.placeToken(p, options.place[p - 1]);
}

bool Simulation::moreGamesFollow() const
{
    const bool throwsLeft = !options.maxThrows || result.throws < *options.maxThrows;
    return throwsLeft && static_cast<long long>(result.games.size()) + 1 < options.games;
}

void Simulation::showWinner(const std::string&)
{
    announced = true;
    // The box is closed the moment it shows; "Start" waits for the main loop,
    // outside the timer handler that is running now.
    if (moreGamesFollow())
        engine->closeWinnerBox();
}

RunResult Simulation::run()
{
    Game& g = *engine;
    Scheduler& clock = g.scheduler();
    result = {};
    announced = false;
    pressStart();
    for (bool go = !driver || driver->started(g); go;) {
        if (announced) {
            announced = false;
            current.winner = g.turn();
            current.end = shownTime();
            const bool again = moreGamesFollow();
            result.games.push_back(current);
            if (!again)
                break;
            pressStart();
            if (driver && !driver->started(g))
                break;
            continue;
        }
        if (g.scene().comDiceEnabled) {
            if (options.maxThrows && result.throws >= *options.maxThrows)
                break;
            if (driver && !driver->mayThrow(g))
                break;
            if (shared)
                random.push(shared->throwFaces(options.rules.twoDice));
            draws.take();
            g.throwDice();
            if (driver && !driver->thrown(g, draws.take()))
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
        ++wins[game.winner - 1];
    }
    QByteArray winList = "[";
    for (int i = 0; i < players; ++i)
        winList += (i ? "," : "") + trace::number(wins[i]);
    winList += "]";
    // Means of no games at all are undefined: null rather than a made-up 0.
    const auto mean = [games](double sum) {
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

}  // namespace climbfall::sim
