/*
 * Drives the game's scheduler from a real clock through one single-shot timer aimed at the next
 * due moment. The game time follows a linear map from real time, rebased at each pace change.
 * Inputs first bring the scheduler up to now. Pauses of its own are interleaved with the game's
 * ticks inside advance().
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
    // The lambda captures this, so the destructor clears it again.
    scheduler.onScheduleChanged = [this] { aim(); };
}

RealTimeDriver::~RealTimeDriver()
{
    scheduler.onScheduleChanged = nullptr;
}

Millis RealTimeDriver::gameTime(Millis real) const
{
    // Example: rebased at real 1000 and game 500 with pace 2, real 1300 gives 500 + 300 × 2 =
    // 1100.
    return paceChangedGame + (real - paceChangedReal) * pace;
}

void RealTimeDriver::setSpeed(int speed)
{
    if (speed < 1 || speed == pace)
        return;
    const Millis real = clock();
    // After advance() the scheduler's now equals the game time of `real`, so the new base
    // continues without a jump.
    advance(gameTime(real));
    paceChangedReal = real;
    paceChangedGame = scheduler.now();
    pace = speed;
    if (afterTicks)
        afterTicks();
    aim();
}

void RealTimeDriver::catchUp()
{
    advance(gameTime(clock()));
    if (afterTicks)
        afterTicks();
    aim();
}

void RealTimeDriver::input(const std::function<void()>& handler)
{
    if (advancing) {
        // Made where a pause ended: the clock stands at that moment, and
        // the redraw follows once the clock has caught up.
        handler();
        return;
    }
    // While held and idle, the game's clock stood still, so the real time spent waiting is not
    // counted.
    if (holdIdle && nextDue() == Scheduler::never)
        rebase(scheduler.now());
    advance(gameTime(clock()));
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
    // The clock never goes back: a `t` already passed counts as now. Rebasing makes game time run
    // on from here at the current real moment.
    advance(std::max(t, scheduler.now()));
    rebase(scheduler.now());
    handler();
    if (afterTicks)
        afterTicks();
    aim();
}

void RealTimeDriver::catchUpTo(Millis t)
{
    inputAt(t, [] {});
}

void RealTimeDriver::aim()
{
    // A pause's handler may begin another pause, which calls aim(). The caller of advance() aims
    // once the clock is settled.
    if (advancing)
        return;  // once the clock has caught up
    const Millis due = nextDue();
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

int RealTimeDriver::addPause(std::function<void()> then)
{
    pauses.push_back({std::move(then)});
    // The index is the handle, and pauses are never removed, so handles stay valid.
    return static_cast<int>(pauses.size()) - 1;
}

void RealTimeDriver::beginPause(int pause, Millis ms)
{
    Pause& p = pauses[pause];
    p.running = true;
    // The order breaks ties among pauses that end at the same moment.
    p.due = scheduler.now() + ms;
    p.order = ++pausesBegun;
    aim();
}

void RealTimeDriver::endPause(int pause)
{
    pauses[pause].running = false;
    aim();
}

RealTimeDriver::Pause* RealTimeDriver::nextPause()
{
    Pause* first = nullptr;
    for (Pause& p : pauses)
        if (p.running && (!first || p.due < first->due || (p.due == first->due && p.order < first->order)))
            first = &p;
    return first;
}

Millis RealTimeDriver::nextDue()
{
    const Pause* pause = nextPause();
    return std::min(scheduler.nextDue(), pause ? pause->due : Scheduler::never);
}

void RealTimeDriver::advance(Millis t)
{
    if (pauses.empty() || advancing) {
        scheduler.advanceTo(t);
        return;
    }
    // One moment at a time, so that a pause begun by a tick ends in its
    // place among the ticks that follow.
    advancing = true;
    for (;;) {
        Pause* pause = nextPause();
        const Millis tick = scheduler.nextDue();
        // A strict comparison lets the game's ticks at the pause's moment fire first. The pause is
        // marked ended before `then` runs, so `then` may begin it again.
        if (pause && pause->due <= t && pause->due < tick) {
            scheduler.advanceTo(pause->due);
            pause->running = false;
            pause->then();
        } else if (tick <= t) {
            scheduler.advanceTo(tick);
        } else {
            break;
        }
    }
    scheduler.advanceTo(t);
    advancing = false;
}

Millis ProgramClock()
{
    // Started on the first call; later calls measure from that moment.
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}
