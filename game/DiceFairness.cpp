/*
 * Checks whether six face counts fit a fair die. testFairness totals the counts, sums Pearson's
 * chi-square against dice / 6 per face, and turns it into a p-value through regularizedUpperGamma.
 * That function uses a power series for x below a + 1 and a continued fraction otherwise.
 * verdictOn reduces the optional result to one of three verdicts.
 */
#include "DiceFairness.h"

#include <cmath>
#include <limits>

namespace climbfall {

namespace {

constexpr int maxTerms = 1000;
constexpr double closeEnough = 1e-15;
constexpr double tiny = 1e-300;

// P(a, x) by its power series, which converges fast for x < a + 1.
double lowerBySeries(double a, double x)
{
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < maxTerms; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::abs(term) < std::abs(sum) * closeEnough)
            break;
    }
    // Builds e^-x x^a / Γ(a) in logarithms, so large a or x cannot overflow before the product.
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) by its continued fraction (modified Lentz), for x >= a + 1.
double upperByFraction(double a, double x)
{
    double b = x + 1 - a;
    // Lentz's method starts c at 1 / tiny in place of a zero denominator.
    double c = 1 / tiny;
    double d = 1 / b;
    double h = d;
    for (int n = 1; n < maxTerms; ++n) {
        const double an = -n * (n - a);
        b += 2;
        d = an * d + b;
        if (std::abs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::abs(c) < tiny)
            c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1) < closeEnough)
            break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

}  // namespace

double regularizedUpperGamma(double a, double x)
{
    if (!(a > 0) || !(x >= 0))
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0)
        return 1;
    if (std::isinf(x))
        return 0;
    // The series yields P, so its complement 1 - P is Q.
    return x < a + 1 ? 1 - lowerBySeries(a, x) : upperByFraction(a, x);
}

std::optional<FairnessTest> testFairness(const FaceCounts& counts)
{
    FairnessTest test;
    for (const long long count : counts)
        test.dice += count;
    if (test.dice < fewestDice)
        return std::nullopt;
    const double expected = static_cast<double>(test.dice) / 6;
    for (const long long count : counts) {
        const double off = static_cast<double>(count) - expected;
        test.chiSquare += off * off / expected;
    }
    // Five degrees of freedom give a = 5 / 2 and x = chiSquare / 2. For example, 60 dice at 10 per
    // face give chiSquare 0 and pValue 1.
    test.pValue = regularizedUpperGamma(2.5, test.chiSquare / 2);
    test.unusual = test.pValue < unusualBelow;
    return test;
}

Verdict verdictOn(const FaceCounts& counts)
{
    const auto test = testFairness(counts);
    if (!test)
        return Verdict::TooFewDice;
    return test->unusual ? Verdict::UnusuallyUneven : Verdict::NothingUnusual;
}

}  // namespace climbfall
