#include "Odds.h"

#include <array>
#include <cmath>

#include "Board.h"

namespace climbfall::sim {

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

Rest afterThrow(int square, int total, const OddsRules& rules)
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

}  // namespace

Odds exactOdds(const OddsRules& rules, double stopBelow)
{
    const std::vector<double> totals = throwTotals(rules.twoDice);
    // Every throw from every square, worked out once.
    std::array<std::vector<std::pair<double, Rest>>, squares> moves;
    for (int s = 0; s < squares; ++s)
        for (int t = 1; t <= 12; ++t)
            if (totals[t] > 0)
                moves[s].push_back({totals[t], afterThrow(s, t, rules)});

    // Probability mass at the start of a round: [square][misses this round's turn].
    std::array<std::array<double, 2>, squares> mass{};
    mass[0][0] = 1.0;
    double remaining = 1.0;

    Odds odds;
    odds.finishRound.push_back(0.0);
    std::vector<double> survival{1.0};  // P(not finished after round r)
    std::vector<double> roundThrows{0.0};

    while (remaining >= stopBelow && odds.finishRound.size() < 1'000'000) {
        std::array<std::array<double, 2>, squares> next{};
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
        remaining = 0;
        for (const auto& m : mass)
            remaining += m[0] + m[1];
        odds.finishRound.push_back(finished);
        survival.push_back(remaining);
        roundThrows.push_back(throws);
    }

    const int n = rules.players;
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

}  // namespace climbfall::sim
