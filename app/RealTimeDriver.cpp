/*
 * Drives the scheduler from a real clock through one single-shot timer. catchUp and input both
 * advance the scheduler to now and run afterTicks, then aim points the timer at the next due tick
 * or stops it. Any change to the schedule re-aims through the hook the constructor installs.
 */
#include "RealTimeDriver.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

using climbfall::Millis;
using climbfall::Scheduler;

RealTimeDriver::RealTimeDriver(Scheduler& scheduler, Clock clock, std::function<void()> afterTicks, QObject* parent)
    : QObject(parent), scheduler(scheduler), clock(std::move(clock)), afterTicks(std::move(afterTicks))
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &RealTimeDriver::catchUp);
    scheduler.onScheduleChanged = [this] { aim(); };
}

RealTimeDriver::~RealTimeDriver()
{
    // Unhooked so the scheduler never calls aim on a driver that is gone.
    scheduler.onScheduleChanged = nullptr;
}

void RealTimeDriver::catchUp()
{
    scheduler.advanceTo(clock());
    if (afterTicks)
        afterTicks();
    aim();
}

void RealTimeDriver::input(const std::function<void()>& handler)
{
    scheduler.advanceTo(clock());
    handler();
    if (afterTicks)
        afterTicks();
    aim();
}

void RealTimeDriver::aim()
{
    const Millis due = scheduler.nextDue();
    if (due == Scheduler::never) {
        timer.stop();
        return;
    }
    // An overdue tick (due 1500, now 1520) gives 0 and fires at once; the cap exists because
    // QTimer takes an int.
    const Millis wait = std::clamp<Millis>(due - clock(), 0, std::numeric_limits<int>::max());
    timer.start(static_cast<int>(wait));
}

Millis ProgramClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}
