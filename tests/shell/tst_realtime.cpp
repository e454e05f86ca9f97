// The real-time driver: the scheduler's ticks on a monotonic clock through
// one single-shot timer, aimed anew after every batch and every input.
#include <QElapsedTimer>
#include <QtTest>

#include <utility>
#include <vector>

#include "Game.h"
#include "RealTimeDriver.h"
#include "ScriptedRandom.h"

using climbfall::Millis;
using climbfall::Scheduler;
using Changes = std::vector<std::pair<Millis, int>>;  // real time, new speed

class TestRealTime : public QObject {
    Q_OBJECT

private slots:
    void dueTicksFireInOrder();
    void timerFollowsTheSchedule();
    void inputCountsFromNow();
    void runsOnTheRealClock();
    void paceScalesEveryInterval_data();
    void paceScalesEveryInterval();
    void speedChangeMidwayLosesNoTick();
    void speedChangeMidMoveKeepsTheMove_data();
    void speedChangeMidMoveKeepsTheMove();
};

// A scheduler with a 20 ms and a 50 ms timer that log their ticks.
struct Rig {
    Scheduler scheduler;
    Millis now = 0;
    std::vector<std::pair<char, Millis>> log;
    int redraws = 0;
    int fast, slow;
    RealTimeDriver driver{scheduler, [this] { return now; }, [this] { ++redraws; }};

    Rig()
    {
        fast = scheduler.add(20, [this] { log.emplace_back('f', scheduler.now()); });
        slow = scheduler.add(50, [this] { log.emplace_back('s', scheduler.now()); });
    }
};

void TestRealTime::dueTicksFireInOrder()
{
    Rig rig;
    rig.driver.input([&] {
        rig.scheduler.setEnabled(rig.slow, true);
        rig.scheduler.setEnabled(rig.fast, true);
    });
    // A stalled thread catches up in time order; at 100 the slow timer,
    // switched on first, goes first.
    rig.now = 100;
    rig.driver.catchUp();
    const std::vector<std::pair<char, Millis>> expected{{'f', 20}, {'f', 40}, {'s', 50}, {'f', 60},
                                                       {'f', 80}, {'s', 100}, {'f', 100}};
    QCOMPARE(rig.log, expected);
    QCOMPARE(rig.redraws, 2);  // once after the input, once after the batch
    rig.now = 119;
    rig.driver.catchUp();
    QCOMPARE(rig.log.size(), expected.size());  // nothing due yet
}

void TestRealTime::timerFollowsTheSchedule()
{
    Rig rig;
    QVERIFY(!rig.driver.timerActive());
    rig.driver.input([&] { rig.scheduler.setEnabled(rig.slow, true); });
    QVERIFY(rig.driver.timerActive());
    QCOMPARE(rig.driver.timerInterval(), 50);

    // A timer switched on from elsewhere re-aims through the scheduler.
    rig.now = 10;
    rig.scheduler.advanceTo(10);
    rig.scheduler.setEnabled(rig.fast, true);
    QCOMPARE(rig.driver.timerInterval(), 20);

    rig.now = 30;
    rig.driver.catchUp();
    QCOMPARE(rig.driver.timerInterval(), 20);  // slow at 50, fast at 50

    // Nothing on: no timer, so an idle program never wakes.
    rig.driver.input([&] {
        rig.scheduler.setEnabled(rig.fast, false);
        rig.scheduler.setEnabled(rig.slow, false);
    });
    QVERIFY(!rig.driver.timerActive());
}

void TestRealTime::inputCountsFromNow()
{
    Rig rig;
    rig.now = 60000;  // a minute of nothing after the last tick
    rig.driver.input([&] { rig.scheduler.setEnabled(rig.slow, true); });
    QCOMPARE(rig.scheduler.nextDue(), Millis(60050));
    QCOMPARE(rig.driver.timerInterval(), 50);
    QVERIFY(rig.log.empty());
}

void TestRealTime::runsOnTheRealClock()
{
    Scheduler scheduler;
    QElapsedTimer clock;
    clock.start();
    std::vector<Millis> early;  // how far each tick came before the real time
    int ticks = 0;
    const int id = scheduler.add(30, [&] {
        ++ticks;
        early.push_back(scheduler.now() - clock.elapsed());
    });
    RealTimeDriver driver(scheduler, [&] { return clock.elapsed(); }, {});
    driver.input([&] { scheduler.setEnabled(id, true); });
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 5, 2000);
    driver.input([&] { scheduler.setEnabled(id, false); });
    for (Millis e : early)
        QVERIFY(e <= 0);  // never before it is due
    QVERIFY(!driver.timerActive());
}

void TestRealTime::paceScalesEveryInterval_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("normal") << 1;
    QTest::newRow("fast") << 2;
    QTest::newRow("very fast") << 4;
}

void TestRealTime::paceScalesEveryInterval()
{
    QFETCH(int, speed);
    Rig rig;
    rig.driver.setSpeed(speed);
    rig.driver.input([&] {
        rig.scheduler.setEnabled(rig.slow, true);
        rig.scheduler.setEnabled(rig.fast, true);
    });
    // The real timer waits the game's 20 ms divided by the pace, rounded up.
    QCOMPARE(rig.driver.timerInterval(), (20 + speed - 1) / speed);
    rig.now = 100 / speed;
    rig.driver.catchUp();
    // The game's clock counts its own milliseconds: the same ticks at the
    // same game times, reached sooner.
    const std::vector<std::pair<char, Millis>> expected{{'f', 20}, {'f', 40}, {'s', 50}, {'f', 60},
                                                       {'f', 80}, {'s', 100}, {'f', 100}};
    QCOMPARE(rig.log, expected);
    QCOMPARE(rig.scheduler.now(), Millis(100));
}

void TestRealTime::speedChangeMidwayLosesNoTick()
{
    Rig rig;
    rig.driver.input([&] { rig.scheduler.setEnabled(rig.slow, true); });
    // Late by 30 ms when the pace changes: what was due fires first, at the
    // old pace, and the new pace counts from the moment of the change.
    rig.now = 80;
    rig.driver.setSpeed(4);
    QCOMPARE(rig.log, (std::vector<std::pair<char, Millis>>{{'s', 50}}));
    QCOMPARE(rig.scheduler.now(), Millis(80));
    QCOMPARE(rig.driver.timerInterval(), 5);  // game 100 is 20 game ms, 5 real ms away
    rig.now = 84;
    rig.driver.catchUp();
    QCOMPARE(rig.log.size(), std::size_t(1));  // game 96: not yet
    rig.now = 85;
    rig.driver.catchUp();
    rig.driver.setSpeed(1);
    rig.now = 135;
    rig.driver.catchUp();
    QCOMPARE(rig.log, (std::vector<std::pair<char, Millis>>{{'s', 50}, {'s', 100}, {'s', 150}}));
}

namespace {

// The events and sounds of a game, without their times.
struct MoveLog : climbfall::GamePort {
    QStringList lines;
    void playSound(std::string_view file) override { lines << QString::fromUtf8(file.data(), qsizetype(file.size())); }
    void rollDie(int die, int face) override { lines << QStringLiteral("roll %1 %2").arg(die).arg(face); }
    void showWinner(const std::string& caption) override { lines << QString::fromStdString(caption); }
    void event(const climbfall::GameEvent& e) override
    {
        lines << QStringLiteral("event %1 player %2 square %3 from %4 to %5 at %6,%7")
                     .arg(int(e.type))
                     .arg(e.player)
                     .arg(e.square)
                     .arg(e.from)
                     .arg(e.to)
                     .arg(e.left)
                     .arg(e.top);
    }
};

struct PacedGame {
    Millis realEnd = 0;
    QStringList lines;
};

// Two throws on a real-time driver whose clock moves 5 ms at a time, the
// pace changing at the given real moments; throws are pressed at once.
PacedGame playPaced(const Changes& changes)
{
    MoveLog log;
    climbfall::ScriptedRandom dice;
    dice.push(std::vector<int>{3, 6});  // Back 1 and a ladder, then six steps
    climbfall::Game game(log, dice);
    game.setPlayers({{"Ann", 1}, {"Bob", 2}});
    Millis now = 0;
    RealTimeDriver driver(game.scheduler(), [&] { return now; }, {});
    driver.input([&] { game.start(); });
    int throws = 0;
    auto change = changes.begin();
    while (now < 100000) {
        now += 5;
        if (change != changes.end() && now >= change->first)
            driver.setSpeed((change++)->second);
        driver.catchUp();
        if (game.scene().comDiceEnabled) {
            if (throws == 2)
                break;
            ++throws;
            driver.input([&] { game.throwDice(); });
        }
    }
    return {now, log.lines};
}

}  // namespace

void TestRealTime::speedChangeMidMoveKeepsTheMove_data()
{
    QTest::addColumn<Changes>("changes");
    // Real times: the first steps begin at 3500, 4520 and 5540, the back step
    // near 8500, the climb near 9560; the second throw's steps after 16000.
    QTest::newRow("very fast during a step") << Changes{{4530, 4}};
    QTest::newRow("fast, then very fast, then normal")
        << Changes{{3000, 2}, {4200, 4}, {5005, 1}};
    QTest::newRow("very fast during the climb, normal during the next move") << Changes{{9600, 4}, {11000, 1}};
}

void TestRealTime::speedChangeMidMoveKeepsTheMove()
{
    QFETCH(Changes, changes);
    const PacedGame normal = playPaced({});
    const PacedGame paced = playPaced(changes);
    QVERIFY(normal.lines.size() > 20);
    QCOMPARE(paced.lines, normal.lines);  // every square, position and sound
    QVERIFY(paced.realEnd < normal.realEnd);
}

QTEST_GUILESS_MAIN(TestRealTime)
#include "tst_realtime.moc"
