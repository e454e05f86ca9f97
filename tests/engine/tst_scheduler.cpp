/*
 * Exercises Scheduler as a simulated clock for interval timers. Each test adds handlers through
 * addRecorded, arms them with setEnabled, moves time with advanceTo and then checks when and in
 * what order the handlers ran. init replaces the scheduler and empties the log before every test,
 * so no timer carries over from one test to the next.
 */
#include <QtTest>

#include "Scheduler.h"

using climbfall::Millis;
using climbfall::Scheduler;

class SchedulerTest : public QObject {
    Q_OBJECT

    Scheduler scheduler;
    // Holds one entry per handler call, in call order: the clock reading at that call and the
    // timer's name.
    std::vector<std::pair<Millis, std::string>> fired;

    int addRecorded(const std::string& name, int interval)
    {
        // name is copied into the handler, so it outlives the caller's string. The timer stays
        // stopped until setEnabled, as the stopped-timer test shows.
        return scheduler.add(interval, [this, name] { fired.emplace_back(scheduler.now(), name); });
    }

private slots:
    void init()
    {
        scheduler = Scheduler();
        fired.clear();
    }

    void firesEveryIntervalFromItsArming()
    {
        const int id = addRecorded("a", 20);
        // Armed at 5 with a 20 ms interval, the timer is due at 25, 45 and 65. 85 lies beyond 70,
        // so there are three calls, and the clock still ends at 70.
        scheduler.advanceTo(5);
        scheduler.setEnabled(id, true);
        scheduler.advanceTo(70);
        QCOMPARE(int(fired.size()), 3);
        QCOMPARE(fired[0].first, Millis(25));
        QCOMPARE(fired[2].first, 65);
        QCOMPARE(scheduler.now(), 70);
    }

    void armingARunningTimerChangesNothing()
    {
        const int id = addRecorded("a", 100);
        scheduler.setEnabled(id, true);
        scheduler.advanceTo(60);
        // Re-arming at 60 keeps the count that began at 0, so the call comes at 100, not 160.
        scheduler.setEnabled(id, true);
        scheduler.advanceTo(100);
        QCOMPARE(int(fired.size()), 1);
        QCOMPARE(fired[0].first, 100);
    }

    void newIntervalOnARunningTimerRestartsItsCount()
    {
        const int id = addRecorded("a", 100);
        scheduler.setEnabled(id, true);
        scheduler.advanceTo(60);
        // The count restarts at 60, giving calls at 110 and 160; the next one, at 210, falls past
        // the end.
        scheduler.setInterval(id, 50);
        scheduler.advanceTo(200);
        QCOMPARE(int(fired.size()), 2);
        QCOMPARE(fired[0].first, 110);
        QCOMPARE(fired[1].first, 160);
    }

    void newIntervalOnAStoppedTimerWaitsForItsArming()
    {
        const int id = addRecorded("a", 100);
        scheduler.setInterval(id, 30);
        scheduler.advanceTo(50);
        QVERIFY(fired.empty());
        // Set while the timer was stopped, the 30 ms interval counts from this arming at 50, so
        // the single call lands at 80.
        scheduler.setEnabled(id, true);
        scheduler.advanceTo(80);
        QCOMPARE(int(fired.size()), 1);
        QCOMPARE(fired[0].first, 80);
    }

    void tiesFireInArmingOrder()
    {
        const int late = addRecorded("armed second", 40);
        const int early = addRecorded("armed first", 20);
        scheduler.setEnabled(early, true);
        scheduler.advanceTo(20);  // "armed first" is due again at 40 and 60
        // "armed first" fires at 20, 40 and 60. "armed second", armed at 20, is also due at 60,
        // and the tie goes to the earlier arming, not to the earlier add.
        scheduler.setEnabled(late, true);
        scheduler.advanceTo(60);
        QCOMPARE(int(fired.size()), 4);
        QCOMPARE(fired[2].second, "armed first");
        QCOMPARE(fired[3].second, "armed second");
        QCOMPARE(fired[3].first, 60);
    }

    void aHandlerThatStopsItselfFiresOnce()
    {
        int id = -1;
        id = scheduler.add(10, [&] {
            fired.emplace_back(scheduler.now(), "once");
            // Disabling itself from inside its own call stops any further call, so nextDue then
            // reports never.
            scheduler.setEnabled(id, false);
        });
        scheduler.setEnabled(id, true);
        scheduler.advanceTo(100);
        QCOMPARE(int(fired.size()), 1);
        QCOMPARE(scheduler.nextDue(), Scheduler::never);
    }

    void aLateCallerCatchesUpInOrder()
    {
        // A stalled caller sees a 20 ms animation and a 1020 ms scheduler
        // interleave exactly as they would have on time.
        const int fast = addRecorded("fast", 20);
        const int slow = addRecorded("slow", 1020);
        scheduler.setEnabled(slow, true);
        scheduler.setEnabled(fast, true);
        scheduler.advanceTo(2100);
        // 2100 / 20 gives 105 fast calls, and the slow timer adds its calls at 1020 and 2040.
        QCOMPARE(int(fired.size()), 105 + 2);
        for (std::size_t i = 1; i < fired.size(); ++i)
            QVERIFY(fired[i - 1].first <= fired[i].first);
        const auto slowTick = std::find(fired.begin(), fired.end(), std::pair<Millis, std::string>{1020, "slow"});
        QVERIFY(slowTick != fired.end());
        QCOMPARE((slowTick + 1)->first, 1020);  // the fast tick due then was armed later: it fires after
        QCOMPARE((slowTick + 1)->second, "fast");
    }

    void tellsWhenTheNextDueTimeMayHaveChanged()
    {
        int told = 0;
        scheduler.onScheduleChanged = [&] { ++told; };
        const int id = addRecorded("a", 20);
        scheduler.setEnabled(id, true);
        QCOMPARE(told, 1);
        scheduler.advanceTo(100);  // five ticks, one notice at the end
        QCOMPARE(told, 2);
        QCOMPARE(scheduler.nextDue(), 120);
    }
};

QTEST_GUILESS_MAIN(SchedulerTest)
#include "tst_scheduler.moc"
