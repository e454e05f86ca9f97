// Complete games per second: every game runs from "Start" to the winner's
// announcement, each animation tick handled, with no trace.
#include <benchmark/benchmark.h>

#include "Simulation.h"

using namespace climbfall;

namespace {

sim::SimOptions table(int players, bool twoDice, bool exactFinish)
{
    sim::SimOptions options;
    options.seatPlayers(players);
    options.rules.twoDice = twoDice;
    options.rules.exactFinish = exactFinish;
    return options;
}

// One game per iteration, each from its own seed, the Game built afresh.
void wholeGames(benchmark::State& state)
{
    sim::SimOptions options = table(static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0);
    long long throws = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        options.seed = seed++;
        sim::Simulation simulation(options);
        const sim::RunResult result = simulation.run();
        throws += result.throws;
        benchmark::DoNotOptimize(result.games.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["throws/game"] = static_cast<double>(throws) / static_cast<double>(state.iterations());
}

// The same, as --games does it: one Game, "Start" again after each win.
void gamesInARow(benchmark::State& state)
{
    sim::SimOptions options = table(static_cast<int>(state.range(0)), false, false);
    options.games = 1000;
    std::uint64_t seed = 1;
    long long games = 0;
    for (auto _ : state) {
        options.seed = seed++;
        sim::Simulation simulation(options);
        games += static_cast<long long>(simulation.run().games.size());
    }
    state.SetItemsProcessed(games);
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(wholeGames)
    ->ArgNames({"players", "twoDice", "exactFinish"})
    ->Args({2, 0, 0})
    ->Args({4, 0, 0})
    ->Args({6, 0, 0})
    ->Args({4, 1, 0})
    ->Args({4, 0, 1})
    ->Args({4, 1, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(gamesInARow)->ArgName("players")->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
