// The real-time driver: the scheduler's ticks on a monotonic clock through
// one single-shot timer, aimed anew after every batch and every input.
#include <QElapsedTimer>
#include <QtTest>

#include <utility>
#include <vector>

#include "RealTimeDriver.h"

using climbfall::Millis;
using climbfall::Scheduler;

class TestRealTime : public QObject {
    Q_OBJECT

private slots:
    void dueTicksFireInOrder();
    void timerFollowsTheSchedule();
    void inputCountsFromNow();
    void runsOnTheRealClock();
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
        fast = scheduler.add("fast", 20, [this] { log.emplace_back('f', scheduler.now()); });
        slow = scheduler.add("slow", 50, [this] { log.emplace_back('s', scheduler.now()); });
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
    const int id = scheduler.add("tick", 30, [&] {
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

QTEST_GUILESS_MAIN(TestRealTime)
#include "tst_realtime.moc"
