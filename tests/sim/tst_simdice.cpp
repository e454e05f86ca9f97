// climbfall-sim --dice-report: how often each face came up on each player's
// dice and on all, checked against the faces the same run's trace shows,
// and the chi-square verdict on fair, loaded and too few dice.
#include <QJsonArray>
#include <QtTest>

#include <array>
#include <cmath>

#include "DiceFairness.h"
#include "SimProcess.h"

using climbfall::FaceCounts;
using climbfall::testing::jsonLines;
using climbfall::testing::runSim;

namespace {

FaceCounts facesOf(const QJsonObject& line)
{
    FaceCounts counts{};
    const QJsonArray faces = line.value(QStringLiteral("faces")).toArray();
    for (qsizetype f = 0; f < faces.size() && f < 6; ++f)
        counts[static_cast<std::size_t>(f)] = faces[f].toInteger();
    return counts;
}

}  // namespace

class TestSimDice : public QObject {
    Q_OBJECT

private slots:
    void reportCountsTheFacesShown_data()
    {
        QTest::addColumn<QStringList>("rules");
        QTest::newRow("one die, three players") << QStringList{"--names", "Ann,Bob,Cy", "--seed", "5", "--games", "20"};
        // A second die that doubles the first is drawn again: only its last face shows.
        QTest::newRow("two dice") << QStringList{"--players", "2", "--two-dice", "--seed", "9", "--games", "20"};
    }

    // Every face the trace shows for a player's throws, counted: the very
    // numbers of the report's line for that player; "all" adds them up.
    void reportCountsTheFacesShown()
    {
        QFETCH(QStringList, rules);
        const auto traced = runSim(rules + QStringList{"--trace"});
        QCOMPARE(traced.exitCode, 0);
        std::vector<FaceCounts> fromTrace;
        for (const QJsonObject& line : jsonLines(traced.out)) {
            if (line.value(QStringLiteral("event")).toString() != QLatin1String("throw"))
                continue;
            const auto player = static_cast<std::size_t>(line.value(QStringLiteral("player")).toInt());
            fromTrace.resize(std::max(fromTrace.size(), player));
            for (const QJsonValue face : line.value(QStringLiteral("dice")).toArray())
                if (face.toInt() >= 1)
                    ++fromTrace[player - 1][static_cast<std::size_t>(face.toInt() - 1)];
        }

        const auto reported = runSim(rules + QStringList{"--dice-report"});
        QCOMPARE(reported.exitCode, 0);
        const QList<QJsonObject> lines = jsonLines(reported.out);
        QCOMPARE(lines.size(), qsizetype(fromTrace.size()) + 2);  // the summary, the players, all
        FaceCounts all{};
        for (std::size_t p = 0; p < fromTrace.size(); ++p) {
            const QJsonObject& line = lines[qsizetype(p) + 1];
            QVERIFY(facesOf(line) == fromTrace[p]);
            for (std::size_t f = 0; f < 6; ++f)
                all[f] += fromTrace[p][f];
        }
        QCOMPARE(lines[1].value(QStringLiteral("dice")).toString(), rules[0] == "--names" ? QStringLiteral("Ann") : QStringLiteral("Player 1"));
        QCOMPARE(lines.last().value(QStringLiteral("dice")).toString(), QStringLiteral("all"));
        QVERIFY(facesOf(lines.last()) == all);
        long long dice = 0;
        for (const long long n : all)
            dice += n;
        QCOMPARE(lines.last().value(QStringLiteral("count")).toInteger(), dice);
    }

    void verdicts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("verdict");  // of all the dice
        QTest::newRow("fair dice, many games") << QStringList{"--players", "4", "--seed", "1", "--games", "200"} << "nothing unusual";
        QStringList sixes;
        for (int k = 0; k < 60; ++k)
            sixes << QStringLiteral("6");
        QTest::newRow("sixty sixes first") << QStringList{"--players", "2", "--rolls", sixes.join(u','), "--seed", "1", "--games", "3"}
                                           << "unusually uneven";
        QTest::newRow("five throws") << QStringList{"--players", "2", "--seed", "1", "--max-throws", "5"} << "too few dice to tell";
    }

    // The verdict, and the numbers it rests on: Pearson's statistic of the
    // counts, and its chance under five degrees of freedom.
    void verdicts()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, verdict);
        const auto run = runSim(arguments + QStringList{"--dice-report"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject all = jsonLines(run.out).last();
        QCOMPARE(all.value(QStringLiteral("verdict")).toString(), verdict);
        const FaceCounts faces = facesOf(all);
        const auto test = climbfall::testFairness(faces);
        if (!test) {
            QVERIFY(all.value(QStringLiteral("p_value")).isNull());
            QVERIFY(all.value(QStringLiteral("chi_square")).isNull());
            return;
        }
        double chiSquare = 0;
        const double expected = static_cast<double>(test->dice) / 6;
        for (const long long n : faces)
            chiSquare += (static_cast<double>(n) - expected) * (static_cast<double>(n) - expected) / expected;
        QVERIFY(std::abs(all.value(QStringLiteral("chi_square")).toDouble() - chiSquare) < 1e-9 * std::max(1.0, chiSquare));
        const double p = all.value(QStringLiteral("p_value")).toDouble();
        QVERIFY(std::abs(p - climbfall::regularizedUpperGamma(2.5, chiSquare / 2)) < 1e-12);
        QCOMPARE(p < climbfall::unusualBelow, verdict == QLatin1String("unusually uneven"));
    }
};

QTEST_GUILESS_MAIN(TestSimDice)
#include "tst_simdice.moc"
