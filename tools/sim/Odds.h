// Exact odds of the board, from the effect table alone. A player's token is a
// Markov chain on (square, misses its next turn); tokens never meet on the
// board, so the seats' chances follow from one player's distribution of the
// round in which it reaches 100.
#pragma once

#include <vector>

namespace climbfall::sim {

struct OddsRules {
    int players = 2;
    bool twoDice = false;
    bool exactFinish = false;
};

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

Odds exactOdds(const OddsRules& rules, double stopBelow = 1e-15);

}  // namespace climbfall::sim
