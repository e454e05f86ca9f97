// climbfall-sim's command line: bad arguments, the summary, determinism.
#include <QJsonArray>

#include "SimProcess.h"

using namespace climbfall::testing;

class SimOptionsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs arguments that must be refused with a word the error text must contain. Taken
    // together, the rows bound the inputs: two to six players, one non-empty name per player, one
    // square per player below 100 and not negative, faces 1 to 6, and a --next seat from 1 up to
    // the player count.
    void badArgumentsExitWithStatus2_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mentions");  // a word the message must contain

        QTest::newRow("one player") << QStringList{"--players", "1"} << "--players";
        QTest::newRow("seven players") << QStringList{"--players", "7"} << "--players";
        QTest::newRow("players not a number") << QStringList{"--players", "two"} << "--players";
        QTest::newRow("one name") << QStringList{"--names", "Anna"} << "--names";
        QTest::newRow("seven names") << QStringList{"--names", "a,b,c,d,e,f,g"} << "--names";
        QTest::newRow("an empty name") << QStringList{"--names", "Anna,,Bob"} << "--names";
        QTest::newRow("names disagree with players") << QStringList{"--players", "3", "--names", "A,B"} << "--players";
        QTest::newRow("place: too few squares") << QStringList{"--players", "3", "--place", "1,2"} << "--place";
        QTest::newRow("place: square 100") << QStringList{"--place", "100,0"} << "--place";
        QTest::newRow("place: negative") << QStringList{"--place", "-1,0"} << "--place";
        QTest::newRow("rolls: 0") << QStringList{"--rolls", "3,0"} << "--rolls";
        QTest::newRow("rolls: 7") << QStringList{"--rolls", "7"} << "--rolls";
        QTest::newRow("rolls: empty entry") << QStringList{"--rolls", "1,,2"} << "--rolls";
        QTest::newRow("rolls: empty") << QStringList{"--rolls", ""} << "--rolls";
        QTest::newRow("seed: negative") << QStringList{"--seed", "-1"} << "--seed";
        QTest::newRow("seed: text") << QStringList{"--seed", "abc"} << "--seed";
        QTest::newRow("max-throws: 0") << QStringList{"--max-throws", "0"} << "--max-throws";
        QTest::newRow("games: 0") << QStringList{"--games", "0"} << "--games";
        QTest::newRow("games: fraction") << QStringList{"--games", "1.5"} << "--games";
        // Only the bare word is required here, so the message passes whether it names the option
        // with or without its dashes.
        QTest::newRow("value missing") << QStringList{"--games"} << "games";
        QTest::newRow("unknown option") << QStringList{"--fast"} << "fast";
        QTest::newRow("stray argument") << QStringList{"extra"} << "extra";
        QTest::newRow("next: 0") << QStringList{"--odds", "--next", "0"} << "--next";
        QTest::newRow("next: beyond the players") << QStringList{"--players", "3", "--next", "4"} << "--next";
        // These rows and the dice-report and record rows below pair options that cannot run
        // together; the message must name the one that clashes.
        QTest::newRow("odds with trace") << QStringList{"--odds", "--trace"} << "--trace";
        QTest::newRow("speed: 3") << QStringList{"--speed", "3"} << "--speed";
        QTest::newRow("speed: 0") << QStringList{"--speed", "0"} << "--speed";
        // The seed must be 64 characters and not in capitals; in the row after next, the 64-'a'
        // seed is paired with --rolls and the message names --rolls.
        QTest::newRow("dice-seed: short") << QStringList{"--dice-seed", "abc"} << "--dice-seed";
        QTest::newRow("dice-seed: capitals") << QStringList{"--dice-seed", QString(64, 'A')} << "--dice-seed";
        QTest::newRow("dice-seed with rolls") << QStringList{"--dice-seed", QString(64, 'a'), "--rolls", "3"} << "--rolls";
        // Offered by the toolkit for its own options, which a program without a window has none of.
        QTest::newRow("help-all") << QStringList{"--help-all"} << "help-all";
        // The files "a" and "b" are never read: the arguments are refused first, with status 2,
        // before any record is opened (an unreadable record gives 3 instead). A replayed or
        // resumed record brings its own players, rules, seed and games, so giving them again is
        // refused.
        QTest::newRow("replay and resume") << QStringList{"--replay", "a", "--resume", "b"} << "--resume";
        QTest::newRow("replay: the record's players") << QStringList{"--replay", "a", "--players", "3"} << "--players";
        QTest::newRow("resume: the record's rules") << QStringList{"--resume", "a", "--two-dice"} << "--two-dice";
        QTest::newRow("replay: the record's seed") << QStringList{"--replay", "a", "--seed", "3"} << "--seed";
        QTest::newRow("resume: the record's run") << QStringList{"--resume", "a", "--games", "3"} << "--games";
        QTest::newRow("replay: no file") << QStringList{"--replay", ""} << "--replay";
        QTest::newRow("record with odds") << QStringList{"--record", "a", "--odds"} << "--odds";
        QTest::newRow("dice report with trace") << QStringList{"--dice-report", "--trace"} << "--trace";
        QTest::newRow("dice report with odds") << QStringList{"--dice-report", "--odds"} << "--odds";
        QTest::newRow("record: no file") << QStringList{"--record", ""} << "--record";
        QTest::newRow("record with dice-seed") << QStringList{"--record", "a", "--dice-seed", QString(64, 'a')} << "--dice-seed";
        QTest::newRow("replay with dice-seed") << QStringList{"--replay", "a", "--dice-seed", QString(64, 'a')} << "--dice-seed";
    }

    // A refused command line must print nothing to standard output; QVERIFY2 shows standard error
    // when the word is missing.
    void badArgumentsExitWithStatus2()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mentions);
        const SimRun run = runSim(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).contains(mentions), run.err.constData());
    }

    // Each row sends standard output either to /dev/full, where every write fails, or into a pipe
    // whose reader has quit. --help and --version must report the failure too.
    void unwritableOutputFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("pipeClosed");  // else the output goes to a full device
        QTest::newRow("summary, full device") << QStringList{"--seed", "1"} << false;
        QTest::newRow("trace, full device") << QStringList{"--seed", "1", "--trace"} << false;
        QTest::newRow("odds, full device") << QStringList{"--odds"} << false;
        QTest::newRow("help, full device") << QStringList{"--help"} << false;
        QTest::newRow("version, full device") << QStringList{"--version"} << false;
        // Far more than a pipe holds, so the writes meet the closed end.
        QTest::newRow("long trace, reader gone") << QStringList{"--seed", "1", "--trace", "--games", "300"} << true;
    }

    void unwritableOutputFails()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, pipeClosed);
        QProcess process;
        if (pipeClosed) {
            // The reader takes one byte and goes; the status is the simulator's
            // own, 128 + the signal's number had the closed pipe killed it.
            process.start(QStringLiteral("bash"), QStringList{"-c", R"("$@" | head -c 1 >/dev/null; exit ${PIPESTATUS[0]})",
                                                              "bash", QStringLiteral(CLIMBFALL_SIM)}
                                                      + arguments);
        } else {
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
            process.start(QStringLiteral(CLIMBFALL_SIM), arguments);
        }
        // The 120-second limit leaves room for the 300-game trace.
        QVERIFY(process.waitForFinished(120000));
        // In the pipe case bash itself always exits normally, so whether a signal killed the
        // simulator shows only in the status: 1 rather than 128 plus the signal number.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(process.readAllStandardError().contains("cannot write"), qPrintable(arguments.join(' ')));
    }

    // These are substring checks against the help text, which also covers the password's
    // environment variable name.
    void helpListsEveryOption()
    {
        const SimRun run = runSim({"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char* option : {"--players", "--names", "--two-dice", "--exact-finish", "--sound-off", "--place",
                                   "--rolls", "--seed", "--max-throws", "--games", "--trace", "--odds", "--speed", "--next",
                                   "--net", "--create", "--join", "--seats", "--silence", "--net-wait", "--think", "--user",
                                   "--cafile", "CLIMBFALL_MQTT_PASSWORD", "--record", "--replay", "--resume", "--topic-root",
                                   "--end-expiry", "--dice-report"})
            QVERIFY2(run.out.contains(option), option);
    }

    // Twenty games among three players must come out as a single JSON line whose wins add up to
    // the game count.
    void summaryOfSeveralGames()
    {
        const SimRun run = runSim({"--players", "3", "--games", "20", "--seed", "7"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.endsWith('\n'));
        const QList<QJsonObject> lines = jsonLines(run.out);
        QCOMPARE(lines.size(), 1);
        const QJsonObject summary = lines.first();
        // QJsonObject::keys() returns the keys sorted, so this line checks which keys are present;
        // the startsWith check below checks the order in which they are written.
        QCOMPARE(summary.keys(), QStringList({"elapsed_ms", "games", "throws_mean", "virtual_ms_mean", "wins"}));
        QVERIFY(run.out.startsWith(R"({"games":20,"throws_mean":)"));  // the documented order
        QCOMPARE(summary.value("games").toInt(), 20);
        const QJsonArray wins = summary.value("wins").toArray();
        QCOMPARE(wins.size(), 3);
        int total = 0;
        for (const auto& w : wins)
            total += w.toInt();
        QCOMPARE(total, 20);
        // A game takes at least the throws of its winner: 100 squares, 6 a throw.
        QVERIFY(summary.value("throws_mean").toDouble() >= 17);
        // Seventeen throws at no less than 4000 virtual ms each put a floor under the mean game
        // length.
        QVERIFY(summary.value("virtual_ms_mean").toDouble() > 17 * 4000);
        QVERIFY(summary.value("elapsed_ms").toDouble() >= 0);
    }

    // Two games won by a single throw each: the figures are known exactly.
    void summaryFiguresOfKnownGames()
    {
        // Both tokens start on 94 and the first scripted faces are 6 and 6, so each game ends on
        // its first throw. Adding up the terms below: 3500 + 5100 + 440 + 1000 = 10040 for the
        // first game and 4000 + 5100 + 440 + 1000 = 10540 for the second, so the mean is 10290.
        const SimRun run = runSim({"--games", "2", "--place", "94,94", "--rolls", "6,6"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject summary = jsonLines(run.out).value(0);
        QCOMPARE(summary.value("games").toInt(), 2);
        QCOMPARE(summary.value("throws_mean").toDouble(), 1.0);
        QCOMPARE(summary.value("wins").toArray(), QJsonArray({1, 1}));  // the second game opens with player 2
        // First game: first step 3500 ms after the click, later games 4000; the win
        // 5 x 1020 + 440 ms after that, the announcement 1000 ms later.
        QCOMPARE(summary.value("virtual_ms_mean").toDouble(), (10040 + 10540) / 2.0);
    }

    // Three throws end the run before any game is won: no games, a null mean because there is
    // nothing to average, and zero wins for each of the default two players.
    void maxThrowsEndsAnUnfinishedRun()
    {
        const SimRun run = runSim({"--max-throws", "3", "--seed", "1"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject summary = jsonLines(run.out).value(0);
        QCOMPARE(summary.value("games").toInt(), 0);
        QVERIFY(summary.value("throws_mean").isNull());
        QCOMPARE(summary.value("wins").toArray(), QJsonArray({0, 0}));
    }

    // The rows cover scripted faces followed by a seed, two dice with an exact finish over several
    // games, and scripted faces alone.
    void sameArgumentsSameTrace_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("rolls then seed") << QStringList{"--rolls", "3,6,5,5,1,2", "--seed", "9", "--players", "4"};
        QTest::newRow("two dice, exact finish, games")
            << QStringList{"--two-dice", "--exact-finish", "--games", "3", "--seed", "42"};
        QTest::newRow("rolls only, max throws") << QStringList{"--rolls", "6,6,6,6,5,4,3,2,1", "--max-throws", "9"};
    }

    // The two traces must match byte for byte. The size floor makes sure a trivially short trace
    // cannot pass.
    void sameArgumentsSameTrace()
    {
        QFETCH(QStringList, arguments);
        arguments << "--trace";
        const SimRun first = runSim(arguments);
        const SimRun second = runSim(arguments);
        QCOMPARE(first.exitCode, 0);
        QVERIFY(first.out.size() > 1000);
        QVERIFY(first.out == second.out);
        QVERIFY(!jsonLines(first.out).isEmpty());
    }

    void seedsGiveDifferentGames()
    {
        const SimRun a = runSim({"--seed", "1", "--trace"});
        const SimRun b = runSim({"--seed", "2", "--trace"});
        QVERIFY(a.out != b.out);
    }

    // --odds writes one object that echoes the rules it was given, one wins entry per player, and
    // means that must exceed 10 throws and 10 rounds.
    void oddsAreOneObject()
    {
        const SimRun run = runSim({"--odds", "--players", "3", "--two-dice", "--exact-finish"});
        QCOMPARE(run.exitCode, 0);
        const QList<QJsonObject> lines = jsonLines(run.out);
        QCOMPARE(lines.size(), 1);
        const QJsonObject odds = lines.first();
        QCOMPARE(odds.value("players").toInt(), 3);
        QCOMPARE(odds.value("two_dice").toBool(), true);
        QCOMPARE(odds.value("exact_finish").toBool(), true);
        QCOMPARE(odds.value("wins").toArray().size(), 3);
        QVERIFY(odds.value("throws_mean").toDouble() > 10);
        QVERIFY(odds.value("rounds_mean").toDouble() > 10);
        QVERIFY(odds.value("game_throws_mean").toDouble() > odds.value("throws_mean").toDouble());
    }
};

QTEST_GUILESS_MAIN(SimOptionsTest)
#include "tst_simoptions.moc"
