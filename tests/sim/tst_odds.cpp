// The exact odds against the engine itself: whole games played by the same
// loop as climbfall-sim, every tick run. Default: 10,000 games a table with a
// 5 standard error tolerance; the long run passes --games 100000 and uses 4.
#include <QJsonArray>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "Odds.h"
#include "SimProcess.h"
#include "Simulation.h"

using namespace climbfall;
using namespace climbfall::sim;

namespace {
long long gamesPerTable = 10000;

// Where one throw leaves a token, as the engine plays it.
struct Landing {
    enum Kind { Won, Plain, MissTurn, PlayAgain } kind = Plain;
    int square = 0;
};

// N players under those rules.
SimOptions namedPlayers(int players, bool twoDice, bool exactFinish)
{
    SimOptions options;
    options.seatPlayers(players);
    options.rules.twoDice = twoDice;
    options.rules.exactFinish = exactFinish;
    return options;
}

class QuietPort : public GamePort {
    void playSound(std::string_view) override {}
    void rollDie(int, int) override {}
    void showWinner(const std::string&) override {}
};

// Faces that throw `total`. Two dice draw the second again on a double, so a
// double total needs the redraw to double as well.
std::vector<int> facesFor(int total, bool twoDice)
{
    if (!twoDice)
        return {total};
    const int first = std::max(1, total - 6);
    const int second = total - first;
    if (first == second)
        return {first, first, first};
    return {first, second};
}

// One throw from `square`, every tick of it run until the next throw is
// possible or the game is won.
Landing engineLanding(int square, int total, const Rules& rules)
{
    QuietPort port;
    ScriptedRandom dice;
    Game game(port, dice);
    game.setPlayers({{"P1", 1}, {"P2", 2}});
    game.setRules({.soundOn = false, .twoDice = rules.twoDice, .exactFinish = rules.exactFinish});
    game.settingsClosed(true);
    game.start();
    const int p = game.turn();
    game.placeToken(p, square);

    dice.push(facesFor(total, rules.twoDice));
    game.throwDice();
    while (!game.scene().comDiceEnabled && game.winner().empty() && game.scheduler().anyEnabled())
        game.scheduler().advanceTo(game.scheduler().nextDue());
    if (!game.winner().empty())
        return {Landing::Won, 100};
    const Landing::Kind kind = game.missesTurn(p) ? Landing::MissTurn
                               : game.turn() == p    ? Landing::PlayAgain
                                                     : Landing::Plain;
    return {kind, game.squareOf(p)};
}

struct Means {
    double throws = 0;
    double rounds = 0;
};

// The expected throws and rounds from square 0 to 100, solved from the
// engine's own landings: throws T(s) = 1 + sum p T(s'); rounds count the one
// a throw is made in, none more for another throw, two for a missed turn.
Means meansFromTheEngine(const Rules& rules)
{
    const std::vector<double> chance = throwTotals(rules.twoDice);
    std::vector<std::vector<std::pair<double, Landing>>> landings(100);
    for (int s = 0; s < 100; ++s)
        for (int total = 1; total <= 12; ++total)
            if (chance[total] > 0)
                landings[s].push_back({chance[total], engineLanding(s, total, rules)});

    std::array<double, 100> throws{}, rounds{};
    for (int sweep = 0; sweep < 100000; ++sweep) {
        double change = 0;
        for (int s = 99; s >= 0; --s) {
            double t = 1, r = 0;
            for (const auto& [p, landing] : landings[s]) {
                if (landing.kind == Landing::Won) {
                    r += p;
                    continue;
                }
                t += p * throws[landing.square];
                r += p * (rounds[landing.square] + (landing.kind == Landing::PlayAgain ? 0
                                                    : landing.kind == Landing::MissTurn ? 2
                                                                                        : 1));
            }
            change = std::max({change, std::abs(t - throws[s]), std::abs(r - rounds[s])});
            throws[s] = t;
            rounds[s] = r;
        }
        if (change < 1e-13)
            break;
    }
    return {throws[0], rounds[0]};
}
}  // namespace

class OddsTest : public QObject {
    Q_OBJECT

private slots:
    void throwTotals_data()
    {
        QTest::addColumn<bool>("twoDice");
        QTest::newRow("one die") << false;
        QTest::newRow("two dice") << true;
    }

    void throwTotals()
    {
        QFETCH(bool, twoDice);
        const std::vector<double> p = climbfall::throwTotals(twoDice);
        QCOMPARE(p.size(), std::size_t(13));
        QVERIFY(std::abs(std::accumulate(p.begin(), p.end(), 0.0) - 1) < 1e-15);
        if (!twoDice) {
            QCOMPARE(p[0], 0.0);
            QCOMPARE(p[6], 1.0 / 6);
            QCOMPARE(p[7], 0.0);
            return;
        }
        // A double only if the redraw doubles again: 1/216 for 2 and 12.
        QVERIFY(std::abs(p[2] - 1.0 / 216) < 1e-17);
        QVERIFY(std::abs(p[12] - 1.0 / 216) < 1e-17);
        // 3 = (1,2) or (2,1), each 7/216.
        QVERIFY(std::abs(p[3] - 14.0 / 216) < 1e-16);
        // 7 = six ordered pairs, none a double.
        QVERIFY(std::abs(p[7] - 42.0 / 216) < 1e-16);
        // 4 = (1,3), (3,1), (2,2).
        QVERIFY(std::abs(p[4] - 15.0 / 216) < 1e-16);
    }

    void chancesAddUpAndFavourEarlySeats_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("twoDice");
        QTest::addColumn<bool>("exactFinish");
        for (int players : {2, 3, 6})
            for (int rules = 0; rules < 4; ++rules)
                QTest::addRow("%d players, rules %d", players, rules) << players << bool(rules & 1) << bool(rules & 2);
    }

    void chancesAddUpAndFavourEarlySeats()
    {
        QFETCH(int, players);
        QFETCH(bool, twoDice);
        QFETCH(bool, exactFinish);
        const Odds odds = exactOdds(players, {.twoDice = twoDice, .exactFinish = exactFinish});
        QVERIFY(odds.unaccounted < 1e-15);
        QCOMPARE(int(odds.seatChance.size()), players);
        const double sum = std::accumulate(odds.seatChance.begin(), odds.seatChance.end(), 0.0);
        QVERIFY2(std::abs(sum - 1) < 1e-12, qPrintable(QString::number(sum, 'g', 17)));
        for (int k = 1; k < players; ++k)
            QVERIFY(odds.seatChance[k] < odds.seatChance[k - 1]);
        const double finished = std::accumulate(odds.finishRound.begin(), odds.finishRound.end(), 0.0);
        QVERIFY(std::abs(finished - 1) < 1e-13);
        // At least 17 throws reach 100 with one die, 9 with two; a game lasts
        // longer than the winner's part of it.
        QVERIFY(odds.throwsMean > (twoDice ? 9 : 17));
        QVERIFY(odds.gameThrowsMean > odds.throwsMean);
    }

    // Exact figures need no sampling: every throw from every square is played
    // by the engine, and the means that follow must be the odds' own.
    void engineGivesTheExactMeans_data()
    {
        QTest::addColumn<bool>("twoDice");
        QTest::addColumn<bool>("exactFinish");
        QTest::newRow("one die") << false << false;
        QTest::newRow("one die, exact finish") << false << true;
        QTest::newRow("two dice") << true << false;
        QTest::newRow("two dice, exact finish") << true << true;
    }

    void engineGivesTheExactMeans()
    {
        QFETCH(bool, twoDice);
        QFETCH(bool, exactFinish);
        const Rules rules{.twoDice = twoDice, .exactFinish = exactFinish};
        const Means engine = meansFromTheEngine(rules);
        const Odds odds = exactOdds(2, rules);
        const auto agree = [](double a, double b) { return std::abs(a - b) < 1e-9 * b; };  // rounding only
        QVERIFY2(agree(engine.throws, odds.throwsMean),
                 qPrintable(QStringLiteral("throws: engine %1, odds %2").arg(engine.throws, 0, 'g', 15).arg(odds.throwsMean, 0, 'g', 15)));
        QVERIFY2(agree(engine.rounds, odds.roundsMean),
                 qPrintable(QStringLiteral("rounds: engine %1, odds %2").arg(engine.rounds, 0, 'g', 15).arg(odds.roundsMean, 0, 'g', 15)));
    }

    void engineAgreesWithTheOdds_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("twoDice");
        QTest::addColumn<bool>("exactFinish");
        QTest::newRow("2 players, one die") << 2 << false << false;
        QTest::newRow("2 players, two dice, exact finish") << 2 << true << true;
        if (gamesPerTable > 10000) {
            QTest::newRow("6 players, two dice, exact finish") << 6 << true << true;
            QTest::newRow("4 players, one die, exact finish") << 4 << false << true;
            QTest::newRow("5 players, two dice") << 5 << true << false;
        }
    }

    void engineAgreesWithTheOdds()
    {
        QFETCH(int, players);
        QFETCH(bool, twoDice);
        QFETCH(bool, exactFinish);
        const double tolerance = gamesPerTable > 10000 ? 4 : 5;  // standard errors

        SimOptions options = namedPlayers(players, twoDice, exactFinish);
        options.games = gamesPerTable;
        options.seed = 20240 + players;
        options.rules.soundOn = false;
        Simulation simulation(options);
        const RunResult result = simulation.run();
        QCOMPARE(static_cast<long long>(result.games.size()), gamesPerTable);

        // Wins by place in the order of play: each game opens with the seat
        // after the last winner, as the program does.
        const auto n = static_cast<double>(gamesPerTable);
        std::vector<double> wins(players, 0);
        double throws = 0, throwsSquared = 0;
        for (const GameRecord& game : result.games) {
            wins[(game.winner - game.opener + players) % players] += 1;
            throws += static_cast<double>(game.throws);
            throwsSquared += static_cast<double>(game.throws) * static_cast<double>(game.throws);
        }
        const Odds odds = exactOdds(players, {.twoDice = twoDice, .exactFinish = exactFinish});
        for (int k = 0; k < players; ++k) {
            const double p = odds.seatChance[k];
            const double error = std::sqrt(p * (1 - p) / n);
            const double seen = wins[k] / n;
            QVERIFY2(std::abs(seen - p) < tolerance * error,
                     qPrintable(QStringLiteral("place %1: %2 won, %3 expected (se %4)").arg(k + 1).arg(seen).arg(p).arg(error)));
        }
        const double mean = throws / n;
        const double error = std::sqrt((throwsSquared / n - mean * mean) / n);
        QVERIFY2(std::abs(mean - odds.gameThrowsMean) < tolerance * error,
                 qPrintable(QStringLiteral("throws a game: %1 seen, %2 expected (se %3)")
                                .arg(mean)
                                .arg(odds.gameThrowsMean)
                                .arg(error)));
    }

    // From the waiting place the chances of a position are the seats' chances,
    // turned round so that the player to throw holds the first seat's.
    void startPositionGivesTheSeatChances_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("next");
        QTest::addColumn<bool>("twoDice");
        QTest::addColumn<bool>("exactFinish");
        QTest::newRow("2 players, first") << 2 << 1 << false << false;
        QTest::newRow("3 players, third, exact finish") << 3 << 3 << false << true;
        QTest::newRow("6 players, fourth, two dice, exact finish") << 6 << 4 << true << true;
    }

    void startPositionGivesTheSeatChances()
    {
        QFETCH(int, players);
        QFETCH(int, next);
        QFETCH(bool, twoDice);
        QFETCH(bool, exactFinish);
        const Rules rules{.twoDice = twoDice, .exactFinish = exactFinish};
        const Odds odds = exactOdds(players, rules);
        double unaccounted = 1;
        const std::vector<double> chances =
            winningChances({std::vector<int>(players, 0), {}, next}, rules, 1e-15, &unaccounted);
        QVERIFY(unaccounted < 1e-15);
        for (int p = 1; p <= players; ++p) {
            const double seat = odds.seatChance[(p - next + players) % players];
            QVERIFY2(std::abs(chances[p - 1] - seat) < 1e-12,
                     qPrintable(QStringLiteral("player %1: %2, seat %3").arg(p).arg(chances[p - 1]).arg(seat)));
        }
    }

    // The chances from part-way positions against 100,000 seeded games played
    // by the engine from the same squares, the same player to throw and the
    // same pending missed turns: 4 standard errors apart at most.
    void positionChancesMatchTheEngine_data()
    {
        QTest::addColumn<QList<int>>("place");
        QTest::addColumn<QList<int>>("missing");  // players with a missed turn pending
        QTest::addColumn<int>("next");
        QTest::addColumn<bool>("twoDice");
        QTest::addColumn<bool>("exactFinish");
        // Short games here; the long run adds games from further back.
        QTest::newRow("one die, near the end") << QList<int>{96, 94} << QList<int>{} << 2 << false << false;
        QTest::newRow("two dice, near the end, a miss pending")
            << QList<int>{93, 88, 96} << QList<int>{3} << 2 << true << false;
        if (gamesPerTable > 10000) {
            QTest::newRow("behind but throwing") << QList<int>{60, 35} << QList<int>{} << 2 << false << false;
            QTest::newRow("exact finish, one die") << QList<int>{97, 90, 78} << QList<int>{} << 3 << false << true;
            QTest::newRow("two dice, exact finish, a miss pending")
                << QList<int>{88, 70, 95, 40} << QList<int>{3} << 1 << true << true;
            QTest::newRow("one die, misses pending") << QList<int>{55, 80, 30} << QList<int>{1, 2} << 3 << false << false;
        }
    }

    void positionChancesMatchTheEngine()
    {
        QFETCH(QList<int>, place);
        QFETCH(QList<int>, missing);
        QFETCH(int, next);
        QFETCH(bool, twoDice);
        QFETCH(bool, exactFinish);
        const int players = static_cast<int>(place.size());
        const long long games = 100000;

        SimOptions options = namedPlayers(players, twoDice, exactFinish);
        options.place.assign(place.begin(), place.end());
        options.next = next;
        options.missTurn.assign(players, false);
        for (int p : missing)
            options.missTurn[p - 1] = true;
        options.games = games;
        options.seed = 1700 + players;
        options.rules.soundOn = false;
        Simulation simulation(options);
        const RunResult result = simulation.run();
        QCOMPARE(static_cast<long long>(result.games.size()), games);
        std::vector<double> wins(players, 0);
        for (const GameRecord& game : result.games) {
            QCOMPARE(game.opener, next);
            wins[game.winner - 1] += 1;
        }

        const std::vector<double> chances =
            winningChances({options.place, options.missTurn, next}, options.rules);
        for (int p = 1; p <= players; ++p) {
            const double c = chances[p - 1];
            const double error = std::sqrt(c * (1 - c) / static_cast<double>(games));
            const double seen = wins[p - 1] / static_cast<double>(games);
            QVERIFY2(std::abs(seen - c) < 4 * error,
                     qPrintable(QStringLiteral("player %1: %2 won, %3 expected (se %4)").arg(p).arg(seen).arg(c).arg(error)));
        }
    }

    // The command line prints the same chances; without --place or --next the
    // odds line keeps its fields.
    void commandLinePrintsThePositionChances()
    {
        using climbfall::testing::runSim;
        const auto run = runSim({"--odds", "--exact-finish", "--place", "97,90,78", "--next", "3"});
        QCOMPARE(run.exitCode, 0);
        const QList<QJsonObject> lines = climbfall::testing::jsonLines(run.out);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].value("next").toInt(), 3);
        const QJsonArray wins = lines[0].value("wins").toArray();
        const std::vector<double> chances = winningChances({{97, 90, 78}, {}, 3}, {.exactFinish = true});
        QCOMPARE(wins.size(), 3);
        for (int p = 0; p < 3; ++p)
            QVERIFY(std::abs(wins[p].toDouble() - chances[p]) < 1e-12);

        const auto plain = runSim({"--odds", "--players", "3"});
        QCOMPARE(plain.exitCode, 0);
        QVERIFY(plain.out.startsWith(R"({"players":3,"two_dice":false,"exact_finish":false,"throws_mean":)"));
        QVERIFY(!plain.out.contains("next"));
    }
};

int main(int argc, char* argv[])
{
    // --games N: games a table, taken out before QtTest reads the rest.
    std::vector<char*> args(argv, argv + argc);
    for (std::size_t i = 1; i + 1 < args.size(); ++i)
        if (QByteArray(args[i]) == "--games") {
            gamesPerTable = QByteArray(args[i + 1]).toLongLong();
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            break;
        }
    int count = static_cast<int>(args.size());
    QCoreApplication app(count, args.data());
    OddsTest test;
    return QTest::qExec(&test, count, args.data());
}

#include "tst_odds.moc"
