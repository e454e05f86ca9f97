// Whether the dice of some games were fair: how often each face came up,
// and Pearson's chi-square test of those counts against a fair die. The
// statistics window and the simulator's dice report say the same.
#pragma once

#include <array>
#include <optional>

namespace climbfall {

// [f] is how often face f + 1 came up.
using FaceCounts = std::array<long long, 6>;

// Q(a, x) = Γ(a, x) / Γ(a), the regularized upper incomplete gamma function,
// for a > 0 and x >= 0; NaN outside. The chance that a chi-square variable
// of k degrees of freedom is at least x is Q(k / 2, x / 2).
double regularizedUpperGamma(double a, double x);

struct FairnessTest {
    long long dice = 0;     // every face counted
    double chiSquare = 0;   // sum over the faces of (count - dice / 6)^2 / (dice / 6)
    double pValue = 1;      // the chance of counts at least this uneven from a fair die
    bool unusual = false;   // pValue below unusualBelow
};

// So rare from a fair die that it is worth a word: one check in a hundred.
inline constexpr double unusualBelow = 0.01;
// Below five expected of every face, the test says nothing reliable.
inline constexpr long long fewestDice = 30;

// Five degrees of freedom. Nothing for fewer than fewestDice dice.
std::optional<FairnessTest> testFairness(const FaceCounts& counts);

// What the test says in a word: too few dice to tell, nothing unusual, or unusually uneven.
enum class Verdict { TooFewDice, NothingUnusual, UnusuallyUneven };
Verdict verdictOn(const FaceCounts& counts);

}  // namespace climbfall
