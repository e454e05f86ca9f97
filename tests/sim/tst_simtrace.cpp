// Traces of short runs, event by event, against the times and positions of
// the game's timers: the first step 3500 ms after the first click (4000 ms
// later on), one step every 1020 ms, 22 ticks of 20 ms per sideways step,
// the square's effect 1500 ms after the last step began.
#include <QJsonArray>
#include <algorithm>

#include "SimProcess.h"

using namespace climbfall::testing;

namespace {

// Lines at the same "t" may come in any order: sort within each moment.
QList<QByteArray> normalised(QList<QByteArray> lines)
{
    // Splitting the output on '\n' leaves an empty last element after the final newline. Dropping
    // empty entries keeps it out of the sort and out of the size check.
    lines.removeAll(QByteArray());
    // A line that is not JSON parses to an empty object, so its time reads as 0 and it sorts
    // first.
    const auto timeOf = [](const QByteArray& line) { return QJsonDocument::fromJson(line).object().value("t").toInteger(); };
    // Lines are ordered by time and then byte by byte, so two traces with the same events at the
    // same moments normalise to the same list whatever order the simulator wrote them in. Only
    // bytes are compared, so the key order and number text of the expected lines must match the
    // simulator's output exactly.
    std::stable_sort(lines.begin(), lines.end(), [&](const QByteArray& a, const QByteArray& b) {
        const auto ta = timeOf(a), tb = timeOf(b);
        return ta != tb ? ta < tb : a < b;
    });
    return lines;
}

// Each builder writes its keys in the same order and spelling as the trace lines, because the test
// compares bytes rather than parsed objects.
QByteArray turn(int t, int player, const char* name)
{
    return QStringLiteral(R"({"t":%1,"event":"turn","player":%2,"name":"%3"})").arg(t).arg(player).arg(name).toUtf8();
}
QByteArray sound(int t, const char* file)
{
    return QStringLiteral(R"({"t":%1,"event":"sound","file":"%2"})").arg(t).arg(file).toUtf8();
}
QByteArray step(int t, int player, int square, int left, int top)
{
    return QStringLiteral(R"({"t":%1,"event":"step","player":%2,"square":%3,"left":%4,"top":%5})")
        .arg(t)
        .arg(player)
        .arg(square)
        .arg(left)
        .arg(top)
        .toUtf8();
}
QByteArray effect(int t, int player, int square, const char* kind)
{
    return QStringLiteral(R"({"t":%1,"event":"effect","player":%2,"square":%3,"kind":"%4"})")
        .arg(t)
        .arg(player)
        .arg(square)
        .arg(kind)
        .toUtf8();
}

}  // namespace

class SimTraceTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the simulator's arguments with the full expected trace; traces() appends
    // "--trace" itself.
    void traces_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<QByteArray>>("expected");

        // Timing of this row: the throw is at 0, and the first step is logged at 3500 + 22 × 20 =
        // 3940. Steps follow 1020 apart up to 5980. That step began at 5980 − 440 = 5540, so Back
        // comes at 5540 + 1500 = 7040. The back step is logged at 7040 + 1020 + 440 = 8500, and
        // the ladder at 8060 + 1500 = 9560. The 60-tick climb ends at 9560 + 60 × 20 = 10760, and
        // square 37's effect follows 1500 ms later at 12260.
        QTest::newRow("a throw of 3 from the waiting place: Back 1, then the ladder at 2")
            << QStringList{"--rolls", "3", "--max-throws", "1"}
            << QList<QByteArray>{
                   turn(0, 1, "Player 1"),
                   R"({"t":0,"event":"throw","player":1,"dice":[3],"total":3})",
                   step(3940, 1, 1, 480, 10920), sound(3940, "Note1.wav"),
                   step(4960, 1, 2, 1770, 10920), sound(4960, "Note2.wav"),
                   step(5980, 1, 3, 3030, 10920), sound(5980, "Note3.wav"),
                   effect(7040, 1, 3, "back"),
                   step(8500, 1, 2, 1770, 10920), sound(8500, "Note2.wav"),
                   effect(9560, 1, 2, "ladder"), sound(9560, "slideup.wav"),
                   R"({"t":10760,"event":"climb","player":1,"from":2,"to":37,"ticks":60,"left":4320,"top":7410})",
                   sound(10760, "blank.wav"),
                   effect(12260, 1, 37, "plain"),
                   turn(12260, 2, "Player 2"),
               };

        // Only the step notes and effect sounds disappear; every time stays as in the row above.
        QTest::newRow("the same with sound off: only blank.wav ends the climb")
            << QStringList{"--rolls", "3", "--max-throws", "1", "--sound-off"}
            << QList<QByteArray>{
                   turn(0, 1, "Player 1"),
                   R"({"t":0,"event":"throw","player":1,"dice":[3],"total":3})",
                   step(3940, 1, 1, 480, 10920),
                   step(4960, 1, 2, 1770, 10920),
                   step(5980, 1, 3, 3030, 10920),
                   effect(7040, 1, 3, "back"),
                   step(8500, 1, 2, 1770, 10920),
                   effect(9560, 1, 2, "ladder"),
                   R"({"t":10760,"event":"climb","player":1,"from":2,"to":37,"ticks":60,"left":4320,"top":7410})",
                   sound(10760, "blank.wav"),
                   effect(12260, 1, 37, "plain"),
                   turn(12260, 2, "Player 2"),
               };

        // The sixth step is logged at 3940 + 5 × 1020 = 9040, and the plain effect at 9040 − 440 +
        // 1500 = 10100. Player 2's turn is logged at that same moment.
        QTest::newRow("a throw of 6: six steps 1020 ms apart")
            << QStringList{"--rolls", "6", "--max-throws", "1"}
            << QList<QByteArray>{
                   turn(0, 1, "Player 1"),
                   R"({"t":0,"event":"throw","player":1,"dice":[6],"total":6})",
                   step(3940, 1, 1, 480, 10920), sound(3940, "Note1.wav"),
                   step(4960, 1, 2, 1770, 10920), sound(4960, "Note2.wav"),
                   step(5980, 1, 3, 3030, 10920), sound(5980, "Note3.wav"),
                   step(7000, 1, 4, 4320, 10920), sound(7000, "Note4.wav"),
                   step(8020, 1, 5, 5580, 10920), sound(8020, "Note5.wav"),
                   step(9040, 1, 6, 6870, 10920), sound(9040, "Note6.wav"),
                   effect(10100, 1, 6, "plain"),
                   turn(10100, 2, "Player 2"),
               };

        // Player 1 starts on 35 and player 2 on 0. The row change from 40 to 41 takes 19 ticks, so
        // it is logged at 8020 + 1020 − 60 = 8980. The effect follows at 8980 − 380 + 1500 =
        // 10100, and the first forward step at 10100 + 1000 + 440 = 11540. The snake comes at
        // 13580 − 440 + 1500 = 14640, and the 52-tick slide ends at 14640 + 1040 = 15680. Player
        // 2's step is logged at 17180 + 4000 + 440 = 21620.
        QTest::newRow("Forward 3 on 41: the first step 1000 ms after the effect, then 1020 ms apart")
            << QStringList{"--place", "35,0", "--rolls", "6,1", "--max-throws", "2"}
            << QList<QByteArray>{
                   turn(0, 1, "Player 1"),
                   R"({"t":0,"event":"throw","player":1,"dice":[6],"total":6})",
                   step(3940, 1, 36, 5580, 7410), sound(3940, "Note1.wav"),
                   step(4960, 1, 37, 4320, 7410), sound(4960, "Note2.wav"),
                   step(5980, 1, 38, 3030, 7410), sound(5980, "Note3.wav"),
                   step(7000, 1, 39, 1770, 7410), sound(7000, "Note4.wav"),
                   step(8020, 1, 40, 480, 7410), sound(8020, "Note5.wav"),
                   step(8980, 1, 41, 480, 6240), sound(8980, "Note6.wav"),  // up a row: 19 ticks
                   effect(10100, 1, 41, "forward"),
                   step(11540, 1, 42, 1770, 6240), sound(11540, "Note7.wav"),
                   step(12560, 1, 43, 3030, 6240), sound(12560, "Note8.wav"),
                   step(13580, 1, 44, 4320, 6240), sound(13580, "Note9.wav"),
                   effect(14640, 1, 44, "snake"), sound(14640, "slidedown.wav"),
                   R"({"t":15680,"event":"slide","player":1,"from":44,"to":25,"ticks":52,"left":5580,"top":8580})",
                   sound(15680, "blank.wav"),
                   effect(17180, 1, 25, "plain"),
                   turn(17180, 2, "Player 2"),
                   // The next throw waits the usual 4000 ms again.
                   R"({"t":17180,"event":"throw","player":2,"dice":[1],"total":1})",
                   step(21620, 2, 1, 480, 10920), sound(21620, "Note1.wav"),
                   effect(22680, 2, 1, "plain"),
                   turn(22680, 1, "Player 1"),
               };

        // "--names" sets the text used in the turn, win and announce lines. The win is logged at
        // the moment of the final step, with no effect line for square 100. The success sound and
        // the announcement come 1000 ms later, at 10040.
        QTest::newRow("a win, announced 1000 ms later; the run ends there")
            << QStringList{"--names", "Anna,Bob", "--place", "94,0", "--rolls", "6"}
            << QList<QByteArray>{
                   turn(0, 1, "Anna"),
                   R"({"t":0,"event":"throw","player":1,"dice":[6],"total":6})",
                   step(3940, 1, 95, 6870, 390), sound(3940, "Note1.wav"),
                   step(4960, 1, 96, 5580, 390), sound(4960, "Note2.wav"),
                   step(5980, 1, 97, 4320, 390), sound(5980, "Note3.wav"),
                   step(7000, 1, 98, 3030, 390), sound(7000, "Note4.wav"),
                   step(8020, 1, 99, 1770, 390), sound(8020, "Note5.wav"),
                   step(9040, 1, 100, 480, 390), sound(9040, "Note6.wav"),
                   R"({"t":9040,"event":"win","player":1,"name":"Anna"})",
                   sound(10040, "success.wav"),
                   R"({"t":10040,"event":"announce","text":"Anna wins."})",
               };

        // With one die, 96 + 5 passes 100, so no step is taken. The refusal comes at the first
        // step's moment, 3500, together with uhu.wav. The plain effect on 96 follows at 3500 +
        // 1500 = 5000.
        QTest::newRow("exact finish, one die: an overshoot is refused")
            << QStringList{"--exact-finish", "--place", "96,0", "--rolls", "5", "--max-throws", "1"}
            << QList<QByteArray>{
                   turn(0, 1, "Player 1"),
                   R"({"t":0,"event":"throw","player":1,"dice":[5],"total":5})",
                   sound(3500, "uhu.wav"),
                   R"({"t":3500,"event":"refused","player":1,"square":96})",
                   effect(5000, 1, 96, "plain"),
                   turn(5000, 2, "Player 2"),
               };

        // From 96, a throw of 7 gives four steps up to 100 and then three back to 97. The first
        // step back is logged at 7000 + 1020 + 440 = 8460, and the notes count down on the way
        // back. Back 2 then leads to the snake at 95, and its 74-tick slide ends at 15100 + 1480 =
        // 16580.
        QTest::newRow("exact finish, two dice: 7 from 96 bounces to 97, Back 2, the snake at 95")
            << QStringList{"--two-dice", "--exact-finish", "--place", "96,0", "--rolls", "3,4", "--max-throws", "1"}
            << QList<QByteArray>{
                   turn(0, 1, "Player 1"),
                   R"({"t":0,"event":"throw","player":1,"dice":[3,4],"total":7})",
                   step(3940, 1, 97, 4320, 390), sound(3940, "Note1.wav"),
                   step(4960, 1, 98, 3030, 390), sound(4960, "Note2.wav"),
                   step(5980, 1, 99, 1770, 390), sound(5980, "Note3.wav"),
                   step(7000, 1, 100, 480, 390), sound(7000, "Note4.wav"),
                   step(8460, 1, 99, 1770, 390), sound(8460, "Note3.wav"),
                   step(9480, 1, 98, 3030, 390), sound(9480, "Note2.wav"),
                   step(10500, 1, 97, 4320, 390), sound(10500, "Note1.wav"),
                   effect(11560, 1, 97, "back"),
                   step(13020, 1, 96, 5580, 390), sound(13020, "Note2.wav"),
                   step(14040, 1, 95, 6870, 390), sound(14040, "Note1.wav"),
                   effect(15100, 1, 95, "snake"), sound(15100, "slidedown.wav"),
                   R"({"t":16580,"event":"slide","player":1,"from":95,"to":75,"ticks":74,"left":6870,"top":2730})",
                   sound(16580, "blank.wav"),
                   effect(18080, 1, 75, "plain"),
                   turn(18080, 2, "Player 2"),
               };

        // Both players start on 94. The announcement at 10040 starts the second game, and player 2
        // opens it with the usual wait: 10040 + 4000 + 440 = 14480.
        QTest::newRow("two games: Start again at the announcement, the winner's neighbour opens")
            << QStringList{"--games", "2", "--place", "94,94", "--rolls", "6,6", "--sound-off"}
            << QList<QByteArray>{
                   turn(0, 1, "Player 1"),
                   R"({"t":0,"event":"throw","player":1,"dice":[6],"total":6})",
                   step(3940, 1, 95, 6870, 390),
                   step(4960, 1, 96, 5580, 390),
                   step(5980, 1, 97, 4320, 390),
                   step(7000, 1, 98, 3030, 390),
                   step(8020, 1, 99, 1770, 390),
                   step(9040, 1, 100, 480, 390),
                   R"({"t":9040,"event":"win","player":1,"name":"Player 1"})",
                   R"({"t":10040,"event":"announce","text":"Player 1 wins."})",
                   turn(10040, 2, "Player 2"),
                   R"({"t":10040,"event":"throw","player":2,"dice":[6],"total":6})",
                   step(14480, 2, 95, 6870, 390),
                   step(15500, 2, 96, 5580, 390),
                   step(16520, 2, 97, 4320, 390),
                   step(17540, 2, 98, 3030, 390),
                   step(18560, 2, 99, 1770, 390),
                   step(19580, 2, 100, 480, 390),
                   R"({"t":19580,"event":"win","player":2,"name":"Player 2"})",
                   R"({"t":20580,"event":"announce","text":"Player 2 wins."})",
               };
    }

    void traces()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<QByteArray>, expected);
        const SimRun run = runSim(arguments << "--trace");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(jsonLines(run.out).size(), run.out.count('\n'));  // every line is JSON
        const QList<QByteArray> actual = normalised(run.out.split('\n'));
        const QList<QByteArray> wanted = normalised(expected);
        // Comparing line by line first makes a failure report the first line that differs. The
        // size check afterwards catches lines missing or added at the end.
        for (int i = 0; i < std::min(actual.size(), wanted.size()); ++i)
            QCOMPARE(actual[i], wanted[i]);
        QCOMPARE(actual.size(), wanted.size());
    }

    // Turns after "Miss a turn" and "Play again" squares.
    void turnOrder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<int>>("turns");
        // From 7, a throw of 3 lands on 10, so player 2 throws twice while player 1 misses a turn.
        // Three throws give four turn events, because the turn after the last throw is logged too.
        QTest::newRow("miss a turn on 10: player 2 throws twice")
            << QStringList{"--place", "7,0", "--rolls", "3,1,1", "--max-throws", "3"} << QList<int>{1, 2, 2, 1};
        // 31 + 4 = 35, so player 1 gets another turn before player 2.
        QTest::newRow("play again on 35: player 1 again")
            << QStringList{"--place", "31,0", "--rolls", "4,1", "--max-throws", "2"} << QList<int>{1, 1, 2};
        // Player 2 starts on 7 and lands on 10 with its 3. After player 1's next throw, player 3
        // follows directly and player 2 is skipped.
        QTest::newRow("three players, the middle one misses")
            << QStringList{"--players", "3", "--place", "0,7,0", "--rolls", "1,3,1,1", "--max-throws", "4"}
            << QList<int>{1, 2, 3, 1, 3};
    }

    void turnOrder()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<int>, turns);
        const SimRun run = runSim(arguments << "--trace");
        QList<int> seen;
        // Only the player of each turn event is kept, in trace order.
        for (const QJsonObject& line : jsonLines(run.out))
            if (line.value("event").toString() == "turn")
                seen << line.value("player").toInt();
        QCOMPARE(seen, turns);
    }

    // The second die is drawn again once when it matches the first.
    void secondDieRedraw_data()
    {
        QTest::addColumn<QString>("rolls");
        QTest::addColumn<QJsonArray>("dice");
        // The --rolls list is consumed in order: the first 4 is die one, the second 4 matches it,
        // and the 2 replaces it.
        QTest::newRow("a double is drawn again") << "4,4,2" << QJsonArray{4, 2};
        // There is only one redraw, so the third 4 stands even though it matches die one.
        QTest::newRow("the redraw stands, even doubled") << "4,4,4" << QJsonArray{4, 4};
        QTest::newRow("no double, no redraw") << "1,6" << QJsonArray{1, 6};
    }

    void secondDieRedraw()
    {
        QFETCH(QString, rolls);
        QFETCH(QJsonArray, dice);
        const SimRun run = runSim({"--two-dice", "--rolls", rolls, "--max-throws", "1", "--trace"});
        const QJsonObject thrown = jsonLines(run.out).value(1);
        QCOMPARE(thrown.value("event").toString(), QStringLiteral("throw"));
        QCOMPARE(thrown.value("dice").toArray(), dice);
        QCOMPARE(thrown.value("total").toInt(), dice[0].toInt() + dice[1].toInt());
    }

    // At a faster pace a whole run of games is the same run, each of its
    // events at its normal time divided by the speed, the summary's times too.
    void speedDividesEveryTime_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("speed");
        // A fixed seed makes every run draw the same dice, so the runs differ only in pace.
        const QStringList game{"--seed", "7", "--games", "2"};
        QTest::newRow("fast, one die") << game << 2;
        QTest::newRow("very fast, one die") << game << 4;
        QTest::newRow("very fast, two dice, exact finish, four players")
            << QStringList{"--seed", "11", "--players", "4", "--two-dice", "--exact-finish"} << 4;
    }

    void speedDividesEveryTime()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, speed);
        // Each run copies the fetched list, because << would otherwise add the first run's options
        // to the second.
        const SimRun normal = runSim(QStringList(arguments) << "--trace");
        const SimRun paced = runSim(QStringList(arguments) << "--trace" << "--speed" << QString::number(speed));
        QCOMPARE(paced.exitCode, 0);
        const QList<QJsonObject> expected = jsonLines(normal.out);
        const QList<QJsonObject> lines = jsonLines(paced.out);
        // More than 100 lines makes sure the comparison covers a real run of games.
        QVERIFY(expected.size() > 100);
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QJsonObject shifted = lines[i];
            // Scaling the paced time back up and comparing whole objects checks two things: every
            // other field is unchanged, and each normal time is exactly speed times its paced
            // time.
            shifted["t"] = shifted.value("t").toInteger() * speed;
            QCOMPARE(shifted, expected[i]);
        }

        // Without "--trace", the output is parsed as one JSON summary object.
        const auto summary = [&](const QStringList& extra) {
            return QJsonDocument::fromJson(runSim(QStringList(arguments) << extra).out).object();
        };
        const QJsonObject normalSummary = summary({});
        const QJsonObject pacedSummary = summary({"--speed", QString::number(speed)});
        // The mean is compared exactly after scaling, so the paced times must divide without
        // rounding.
        QCOMPARE(pacedSummary.value("virtual_ms_mean").toDouble() * speed,
                 normalSummary.value("virtual_ms_mean").toDouble());
        QCOMPARE(pacedSummary.value("wins"), normalSummary.value("wins"));
    }

    // A long run stays consistent: times never go back, every throw is followed
    // by its turn's end, and a game always ends in a win and its announcement.
    void longRunIsConsistent()
    {
        // A fixed seed keeps this five-player, three-game run the same on every execution.
        const SimRun run = runSim({"--players", "5", "--games", "3", "--two-dice", "--seed", "123", "--trace"});
        QCOMPARE(run.exitCode, 0);
        const QList<QJsonObject> lines = jsonLines(run.out);
        QVERIFY(lines.size() > 500);
        qint64 last = 0;
        int wins = 0, announcements = 0;
        for (const QJsonObject& line : lines) {
            const qint64 t = line.value("t").toInteger();
            // Events that share a moment may have equal times, but a time never decreases.
            QVERIFY(t >= last);
            last = t;
            const QString event = line.value("event").toString();
            // Each comparison adds 1 on a match and 0 otherwise.
            wins += event == "win";
            announcements += event == "announce";
            if (event == "step" || event == "climb" || event == "slide") {
                // A step carries its square in "square"; a climb or slide carries its landing
                // square in "to".
                const int square = line.value(event == "step" ? "square" : "to").toInt();
                QVERIFY(square >= 1 && square <= 100);
            }
        }
        // Three games give exactly three wins and three announcements, and the trace ends on the
        // last announcement.
        QCOMPARE(wins, 3);
        QCOMPARE(announcements, 3);
        QCOMPARE(lines.last().value("event").toString(), QStringLiteral("announce"));
    }
};

QTEST_GUILESS_MAIN(SimTraceTest)
#include "tst_simtrace.moc"
