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
    scheduler.onScheduleChanged = nullptr;
}

Millis RealTimeDriver::gameTime(Millis real) const
{
    return paceChangedGame + (real - paceChangedReal) * pace;
}

void RealTimeDriver::setSpeed(int speed)
{
    if (speed < 1 || speed == pace)
        return;
    const Millis real = clock();
    scheduler.advanceTo(gameTime(real));
    paceChangedReal = real;
    paceChangedGame = scheduler.now();
    pace = speed;
    if (afterTicks)
        afterTicks();
    aim();
}

void RealTimeDriver::catchUp()
{
    scheduler.advanceTo(gameTime(clock()));
    if (afterTicks)
        afterTicks();
    aim();
}

void RealTimeDriver::input(const std::function<void()>& handler)
{
    if (holdIdle && scheduler.nextDue() == Scheduler::never)
        rebase(scheduler.now());
    scheduler.advanceTo(gameTime(clock()));
    handler();
    if (afterTicks)
        afterTicks();
    aim();
}

void RealTimeDriver::rebase(Millis game)
{
    paceChangedReal = clock();
    paceChangedGame = game;
}

void RealTimeDriver::inputAt(Millis t, const std::function<void()>& handler)
{
    scheduler.advanceTo(std::max(t, scheduler.now()));
    rebase(scheduler.now());
    handler();
    if (afterTicks)
        afterTicks();
    aim();
}

void RealTimeDriver::aim()
{
    const Millis due = scheduler.nextDue();
    if (due == Scheduler::never) {
        if (holdIdle)
            rebase(scheduler.now());
        timer.stop();
        return;
    }
    // The real moment the game's clock reaches `due`, rounded up so that
    // nothing is handled before it is due.
    const Millis realDue = paceChangedReal + (due - paceChangedGame + pace - 1) / pace;
    const Millis wait = std::clamp<Millis>(realDue - clock(), 0, std::numeric_limits<int>::max());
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
