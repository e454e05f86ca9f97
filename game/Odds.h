// Exact odds of the board, from the effect table alone. A player's token is a
// Markov chain on (square, misses its next turn); tokens never meet on the
// board, so the players' chances follow from each one's distribution of the
// turn in which it reaches 100. The simulator prints these odds and the
// program shows them live, so both read the same chain.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "Rules.h"

namespace climbfall {

struct Odds {
    double throwsMean = 0;      // throws one player makes from square 0 to 100
    double roundsMean = 0;      // rounds (one slot per seat) that takes
    double gameThrowsMean = 0;  // throws of all seats until someone has won
    std::vector<double> seatChance;   // [0] is the seat that opens the game
    std::vector<double> finishRound;  // [r] = P(the player reaches 100 in round r), [0] = 0
    double unaccounted = 0;           // mass still on the board when the iteration stopped
};

// One throw's totals: [t] is the probability of total t (index 0..12).
// Two dice redraw the second die once when it matches the first.
std::vector<double> throwTotals(bool twoDice);

// Sound plays no part in the odds.
Odds exactOdds(int players, const Rules& rules, double stopBelow = 1e-15);

// Where a game stands when "Throw the dice" is enabled.
struct Position {
    std::vector<int> squares;    // [i]: square 0..99 of player i + 1; the size is the number of players
    std::vector<bool> missTurn;  // [i]: player i + 1 loses his next turn; empty = nobody does
    int next = 1;                // the player about to throw (his own flag is spent already)
};

// Each player's chance of winning from `position`, [i] for player i + 1, under
// the rules' dice and finish.
// The iteration stops once the game is still undecided with less than
// `stopBelow`; `unaccounted`, if given, receives that remainder.
std::vector<double> winningChances(const Position& position, const Rules& rules, double stopBelow = 1e-15,
                                   double* unaccounted = nullptr);

}  // namespace climbfall
