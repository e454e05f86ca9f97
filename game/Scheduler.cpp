/*
 * Scheduler timers live in a vector indexed by the id that add returns. Switching a timer on or
 * changing its interval restarts its count from the clock. advanceTo repeatedly fires the earliest
 * due timer until none is due by t. Listeners are notified of schedule changes once per advance.
 */
#include "Scheduler.h"

#include <utility>

namespace climbfall {

int Scheduler::add(int intervalMs, Handler handler)
{
    timers.push_back(Timer{intervalMs, false, 0, 0, std::move(handler)});
    // Timers are never removed, so each id stays a valid index.
    return count() - 1;
}

void Scheduler::restartCount(Timer& timer)
{
    // For example, interval 100 armed at clock 250 is due at 350, then 450.
    timer.due = clock + timer.interval;
    // Ties in due time fire in arming order, earliest first.
    timer.order = ++armings;
}

void Scheduler::setEnabled(int id, bool on)
{
    Timer& timer = timers[id];
    // Re-enabling a running timer returns here, so its due time is not pushed back.
    if (timer.enabled == on)
        return;
    timer.enabled = on;
    if (on)
        restartCount(timer);
    scheduleChanged();
}

void Scheduler::setInterval(int id, int intervalMs)
{
    Timer& timer = timers[id];
    timer.interval = intervalMs;
    if (timer.enabled) {
        restartCount(timer);
        scheduleChanged();
    }
}

bool Scheduler::anyEnabled() const
{
    for (const auto& timer : timers)
        if (timer.enabled)
            return true;
    return false;
}

Millis Scheduler::nextDue() const
{
    Millis next = never;
    for (const auto& timer : timers)
        if (timer.enabled && timer.due < next)
            next = timer.due;
    return next;
}

void Scheduler::advanceTo(Millis t)
{
    advancing = true;
    for (;;) {
        // Rescans after every handler, since a handler may arm, disarm or re-time timers.
        Timer* first = nullptr;
        for (auto& timer : timers)
            if (timer.enabled && timer.due <= t
                && (!first || timer.due < first->due || (timer.due == first->due && timer.order < first->order)))
                first = &timer;
        if (!first)
            break;
        clock = first->due;
        // The next tick is due one interval after this one, not after the
        // moment it is handled; the handler may still change or stop it.
        first->due += first->interval;
        first->handler();
    }
    if (t > clock)
        clock = t;
    advancing = false;
    scheduleChanged();
}

void Scheduler::scheduleChanged()
{
    // Suppressed while advancing; advanceTo sends one at its end.
    if (!advancing && onScheduleChanged)
        onScheduleChanged();
}

}  // namespace climbfall
