// The live chances: one full computation from a position, as the program
// does it each time "Throw the dice" is enabled. Six players is the dearest.
#include <benchmark/benchmark.h>

#include "Odds.h"

using namespace climbfall;

namespace {

// Everyone still on the waiting place is the longest game left to play out;
// a late position is the common case in play.
Position positionFor(int players, bool late)
{
    Position position;
    for (int p = 0; p < players; ++p)
        position.squares.push_back(late ? 99 - 7 * p : 0);
    position.missTurn.assign(players, false);
    if (late && players > 2)
        position.missTurn[1] = true;
    position.next = 1;
    return position;
}

void winningChancesFrom(benchmark::State& state)
{
    const int players = static_cast<int>(state.range(0));
    const Rules rules{.twoDice = state.range(1) != 0, .exactFinish = state.range(2) != 0};
    const Position position = positionFor(players, state.range(3) != 0);
    for (auto _ : state) {
        std::vector<double> chances = winningChances(position, rules);
        benchmark::DoNotOptimize(chances.data());
    }
}

}  // namespace

// players, two dice, exact finish, late position
BENCHMARK(winningChancesFrom)
    ->ArgNames({"players", "two_dice", "exact", "late"})
    ->Args({2, 0, 0, 0})
    ->Args({6, 0, 0, 0})
    ->Args({6, 0, 1, 0})
    ->Args({6, 1, 0, 0})
    ->Args({6, 1, 1, 0})
    ->Args({6, 0, 1, 1})
    ->Args({6, 1, 1, 1})
    ->Unit(benchmark::kMillisecond);
