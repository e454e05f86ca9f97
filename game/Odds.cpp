#include "Odds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Board.h"

namespace climbfall {

using board::Effect;

std::vector<double> throwTotals(bool twoDice)
{
    std::vector<double> p(13, 0.0);
    if (!twoDice) {
        for (int d = 1; d <= 6; ++d)
            p[d] = 1.0 / 6;
        return p;
    }
    // d2 equals d1 only if both draws of the second die do: (1/6)(1/6).
    // Any other face: the first draw gives it (1/6), or the first draw
    // matches d1 and the redraw gives it (1/36): 7/36.
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2)
            p[d1 + d2] += (1.0 / 6) * (d1 == d2 ? 1.0 / 36 : 7.0 / 36);
    return p;
}

namespace {

// Where a token comes to rest, and what its square left it with.
struct Rest {
    enum Kind { Finished, Plain, MissTurn, PlayAgain } kind = Plain;
    int square = 0;
};

// The effect timer's chain: a climb, slide, back or forward move is followed
// by the effect of the square where it ends.
Rest settle(int square)
{
    for (int guard = 0; guard < 16; ++guard) {
        const auto effect = board::effectOf(square);
        switch (effect.kind) {
        case Effect::Ladder:
        case Effect::Snake:
            square = effect.number;
            break;
        case Effect::Back:
            square -= effect.number;
            break;
        case Effect::Forward:
            square += effect.number;
            break;
        case Effect::MissTurn:
            return {Rest::MissTurn, square};
        case Effect::PlayAgain:
            return {Rest::PlayAgain, square};
        case Effect::Plain:
            return {Rest::Plain, square};
        }
    }
    return {Rest::Plain, square};  // no chain on this board is this long
}

Rest afterThrow(int square, int total, const Rules& rules)
{
    const int reach = square + total;
    if (rules.exactFinish && !rules.twoDice && reach > 100)
        return settle(square);  // refused: the effect of the square it stands on
    if (reach == 100 || (reach > 100 && !rules.exactFinish))
        return {Rest::Finished, 100};
    if (reach > 100)
        return settle(100 - (reach - 100));  // walked back from 100 for the steps left
    return settle(reach);
}

constexpr int squares = 100;  // resting squares 0..99; 100 ends the chain

using Moves = std::array<std::vector<std::pair<double, Rest>>, squares>;
// Probability mass of one token: [square][misses its next turn].
using Mass = std::array<std::array<double, 2>, squares>;

// Every throw from every square, worked out once.
Moves movesFor(const Rules& rules)
{
    const std::vector<double> totals = throwTotals(rules.twoDice);
    Moves moves;
    for (int s = 0; s < squares; ++s)
        for (int t = 1; t <= 12; ++t)
            if (totals[t] > 0)
                moves[s].push_back({totals[t], afterThrow(s, t, rules)});
    return moves;
}

struct TurnResult {
    double finished = 0;  // mass that reached 100 in this turn
    double throws = 0;    // expected throws made in it
};

// One turn of one token: a pending miss is used up, otherwise it throws, and
// "Play again" throws again within the same turn.
TurnResult playOneTurn(const Moves& moves, Mass& mass)
{
    Mass next{};
    double finished = 0, throws = 0;
    std::array<double, squares> throwing{};  // tokens about to throw in this turn
    for (int s = 0; s < squares; ++s) {
        next[s][0] += mass[s][1];  // a missed turn: the flag is used up, no throw
        throwing[s] = mass[s][0];
    }
    // "Play again" keeps the turn: repeat until no token is left to throw.
    for (int pass = 0; pass < 64; ++pass) {
        std::array<double, squares> again{};
        bool any = false;
        for (int s = 0; s < squares; ++s) {
            const double m = throwing[s];
            if (m == 0)
                continue;
            throws += m;
            for (const auto& [p, rest] : moves[s]) {
                switch (rest.kind) {
                case Rest::Finished:
                    finished += m * p;
                    break;
                case Rest::Plain:
                    next[rest.square][0] += m * p;
                    break;
                case Rest::MissTurn:
                    next[rest.square][1] += m * p;
                    break;
                case Rest::PlayAgain:
                    again[rest.square] += m * p;
                    any = true;
                    break;
                }
            }
        }
        throwing = again;
        if (!any)
            break;
    }
    mass = next;
    return {finished, throws};
}

double massOnBoard(const Mass& mass)
{
    double remaining = 0;
    for (const auto& m : mass)
        remaining += m[0] + m[1];
    return remaining;
}

}  // namespace

Odds exactOdds(int players, const Rules& rules, double stopBelow)
{
    const Moves moves = movesFor(rules);
    Mass mass{};
    mass[0][0] = 1.0;
    double remaining = 1.0;

    Odds odds;
    odds.finishRound.push_back(0.0);
    std::vector<double> survival{1.0};  // P(not finished after round r)
    std::vector<double> roundThrows{0.0};

    while (remaining >= stopBelow && odds.finishRound.size() < 1'000'000) {
        const TurnResult turn = playOneTurn(moves, mass);
        remaining = massOnBoard(mass);
        odds.finishRound.push_back(turn.finished);
        survival.push_back(remaining);
        roundThrows.push_back(turn.throws);
    }

    const int n = players;
    odds.seatChance.assign(n, 0.0);
    for (std::size_t r = 1; r < odds.finishRound.size(); ++r) {
        odds.throwsMean += roundThrows[r];
        odds.roundsMean += static_cast<double>(r) * odds.finishRound[r];
        // Seats before k must still be on the board after round r, seats after
        // it after round r - 1 (they play later in round r).
        for (int k = 1; k <= n; ++k) {
            const double othersStillOn = std::pow(survival[r], k - 1) * std::pow(survival[r - 1], n - k);
            odds.seatChance[k - 1] += odds.finishRound[r] * othersStillOn;
            odds.gameThrowsMean += roundThrows[r] * othersStillOn;
        }
    }
    odds.unaccounted = remaining;
    return odds;
}

std::vector<double> winningChances(const Position& position, const Rules& rules, double stopBelow,
                                   double* unaccounted)
{
    const int n = static_cast<int>(position.squares.size());
    std::vector<double> chance(n, 0.0);
    if (n == 0)
        return chance;
    const Moves moves = movesFor(rules);

    // Players in the order they throw from now on: [0] is the one to throw.
    std::vector<int> order(n);
    std::vector<Mass> mass(n, Mass{});
    std::vector<double> stillOn(n, 1.0);  // P(player order[j] has not finished yet)
    const int first = std::clamp(position.next, 1, n) - 1;
    for (int j = 0; j < n; ++j) {
        const int p = (first + j) % n;
        order[j] = p;
        const int square = std::clamp(position.squares[p], 0, squares - 1);
        const bool misses = j > 0 && p < static_cast<int>(position.missTurn.size()) && position.missTurn[p];
        mass[j][square][misses ? 1 : 0] = 1.0;
    }

    // Turn by turn in the order of play: a player wins in his turn if he
    // finishes there and nobody finished before, those before him in this
    // round included.
    double undecided = 1.0;
    for (int round = 0; undecided >= stopBelow && round < 1'000'000; ++round) {
        for (int j = 0; j < n; ++j) {
            const double finished = playOneTurn(moves, mass[j]).finished;
            double othersOn = 1.0;
            for (int m = 0; m < n; ++m)
                if (m != j)
                    othersOn *= stillOn[m];
            chance[order[j]] += finished * othersOn;
            stillOn[j] = massOnBoard(mass[j]);
        }
        undecided = 1.0;
        for (const double s : stillOn)
            undecided *= s;
    }
    if (unaccounted)
        *unaccounted = undecided;
    return chance;
}

}  // namespace climbfall
