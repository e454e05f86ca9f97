// The chi-square test of the dice: the regularized upper incomplete gamma
// function against values from closed forms (Q(n, x) for whole n is a
// Poisson sum; Q(n + 1/2, x) follows from erfc), and the test's verdicts on
// counts of a fair die, a loaded one and too few dice.
#include <QtTest>

#include <cmath>

#include "DiceFairness.h"

using climbfall::FaceCounts;
// Registers FaceCounts with Qt's meta-type system so that it can be a QTest data column and be
// read back with QFETCH in fairness().
Q_DECLARE_METATYPE(FaceCounts)

class TestDiceFairness : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a, x and the expected Q(a, x). For a chi-square with k degrees of freedom and
    // statistic s, the p-value is Q(k/2, s/2), so the five-degree rows use a = 2.5 and halve the
    // table's critical value.
    void upperGamma_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::newRow("Q(1, 1) = 1/e") << 1.0 << 1.0 << 0.36787944117144233;
        QTest::newRow("Q(1, 0.5)") << 1.0 << 0.5 << 0.6065306597126334;
        QTest::newRow("Q(1, 50): far in the tail") << 1.0 << 50.0 << 1.9287498479639178e-22;
        QTest::newRow("Q(1/2, 2) = erfc(sqrt 2)") << 0.5 << 2.0 << 0.045500263896358396;
        QTest::newRow("Q(1/2, 0.01)") << 0.5 << 0.01 << 0.8875370839817152;
        QTest::newRow("Q(3, 2)") << 3.0 << 2.0 << 0.6766764161830636;
        QTest::newRow("Q(10, 5): by the series") << 10.0 << 5.0 << 0.9681719426937947;
        QTest::newRow("Q(10, 20): by the fraction") << 10.0 << 20.0 << 0.004995412308307588;
        QTest::newRow("Q(100, 90)") << 100.0 << 90.0 << 0.8417790108135628;
        QTest::newRow("Q(100, 120)") << 100.0 << 120.0 << 0.027863739890520104;
        // Q(30, 2) lies within 1e-12 of 1, so the double result must not stray above or below 1 by
        // more than the relative tolerance allows.
        QTest::newRow("Q(30, 2): next to 1") << 30.0 << 2.0 << 1.0;
        // Five degrees of freedom, at the tables' critical values.
        QTest::newRow("chi-square 1.1455, 5 df: 0.95") << 2.5 << 1.1455 / 2 << 0.9499978140700627;
        QTest::newRow("chi-square 11.0705, 5 df: 0.05") << 2.5 << 11.0705 / 2 << 0.04999995542804364;
        QTest::newRow("chi-square 15.0863, 5 df: 0.01") << 2.5 << 15.0863 / 2 << 0.009999886359602462;
        QTest::newRow("chi-square 20.515, 5 df: 0.001") << 2.5 << 20.515 / 2 << 0.0010000024510678572;
        QTest::newRow("chi-square 0.2, 5 df") << 2.5 << 0.1 << 0.9991138612111876;
        // These are the two ends of the range: nothing lies above x = 0, so Q is 1, and nothing
        // lies above an endless x, so Q is 0.
        QTest::newRow("x = 0") << 2.5 << 0.0 << 1.0;
        QTest::newRow("x endless") << 2.5 << double(INFINITY) << 0.0;
    }

    void upperGamma()
    {
        QFETCH(double, a);
        QFETCH(double, x);
        QFETCH(double, expected);
        const double q = climbfall::regularizedUpperGamma(a, x);
        // The tolerance is relative to the expected value, so a tail value such as 1.9e-22 must be
        // right to twelve digits rather than merely near zero. Where the expected value is 0 (x
        // endless), the second clause accepts anything below 1e-300 in magnitude.
        QVERIFY2(std::abs(q - expected) <= 1e-12 * std::max(expected, 1e-300) || std::abs(q - expected) < 1e-300,
                 qPrintable(QStringLiteral("%1 instead of %2").arg(q, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    }

    // a must be above zero and x must be a number no less than zero; each case here must come back
    // as NaN.
    void upperGammaOutsideItsDomain()
    {
        QVERIFY(std::isnan(climbfall::regularizedUpperGamma(0, 1)));
        QVERIFY(std::isnan(climbfall::regularizedUpperGamma(-1, 1)));
        QVERIFY(std::isnan(climbfall::regularizedUpperGamma(1, -0.5)));
        QVERIFY(std::isnan(climbfall::regularizedUpperGamma(1, NAN)));
    }

    // The statistic is the sum over the six faces of (count - mean)^2 / mean. For {12, 8, 11, 9,
    // 10, 10}, the mean is 10 and the squares are 4+4+1+1+0+0 = 10, so the statistic is 10/10 = 1.
    // For the loaded row, the mean is 400/6, and (5 * 16.67^2 + 83.33^2) / 66.67 = 125.
    void fairness_data()
    {
        QTest::addColumn<FaceCounts>("counts");
        QTest::addColumn<double>("chiSquare");  // -1: too few dice to tell
        QTest::addColumn<bool>("unusual");
        QTest::newRow("perfectly even") << FaceCounts{10, 10, 10, 10, 10, 10} << 0.0 << false;
        QTest::newRow("a little uneven") << FaceCounts{12, 8, 11, 9, 10, 10} << 1.0 << false;
        // p = Q(5/2, 10) = 0.00125: one fair die in eight hundred is as uneven.
        QTest::newRow("no six in sixty") << FaceCounts{20, 10, 10, 10, 10, 0} << 20.0 << true;
        QTest::newRow("uneven, yet nothing unusual") << FaceCounts{15, 5, 10, 10, 10, 10} << 5.0 << false;
        QTest::newRow("loaded towards six") << FaceCounts{50, 50, 50, 50, 50, 150} << 125.0 << true;
        // Twenty-nine dice and zero dice both leave testFairness with no result, which the -1 in
        // the chiSquare column marks.
        QTest::newRow("29 dice: too few") << FaceCounts{29, 0, 0, 0, 0, 0} << -1.0 << false;
        QTest::newRow("none") << FaceCounts{} << -1.0 << false;
    }

    void fairness()
    {
        QFETCH(FaceCounts, counts);
        QFETCH(double, chiSquare);
        QFETCH(bool, unusual);
        const auto test = climbfall::testFairness(counts);
        // A negative expected statistic marks the rows where no test is possible, so the optional
        // must be empty and nothing else is checked.
        if (chiSquare < 0) {
            QVERIFY(!test);
            return;
        }
        QVERIFY(test);
        QCOMPARE(test->chiSquare, chiSquare);
        // Six faces give five degrees of freedom, so the p-value must equal Q(5/2, chiSquare/2) as
        // computed by the same function.
        QCOMPARE(test->pValue, climbfall::regularizedUpperGamma(2.5, chiSquare / 2));
        QCOMPARE(test->unusual, unusual);
        // This checks the flag against its definition, that the p-value falls below unusualBelow,
        // as well as against the row's expected value.
        QCOMPARE(test->unusual, test->pValue < climbfall::unusualBelow);
    }
};

// The checks here are pure arithmetic, so no Qt application object is created.
QTEST_APPLESS_MAIN(TestDiceFairness)
#include "tst_dicefairness.moc"
