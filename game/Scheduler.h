// Every game timer lives here, on one clock. A timer fires at the moment it
// was switched on plus its interval, then once per interval, until it is
// switched off. Due times are absolute, so a caller that falls behind (a
// stalled user-interface thread) catches up in order, and virtual time lets
// a whole game run in a blink with every tick reproducible.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace climbfall {

using Millis = std::int64_t;

class Scheduler {
public:
    using Handler = std::function<void()>;
    static constexpr Millis never = std::numeric_limits<Millis>::max();

    // Registers a timer, off; returns its id.
    int add(int intervalMs, Handler handler);

    // Switching on a running timer changes nothing.
    void setEnabled(int id, bool on);
    bool enabled(int id) const { return timers[id].enabled; }

    // Setting the interval of a running timer restarts its count from now.
    void setInterval(int id, int intervalMs);
    int interval(int id) const { return timers[id].interval; }

    int count() const { return static_cast<int>(timers.size()); }
    bool anyEnabled() const;

    // Fires, in time order, every tick due up to t (ties in the order the
    // timers were switched on), then leaves the clock at t.
    void advanceTo(Millis t);
    Millis now() const { return clock; }
    Millis nextDue() const;  // `never` when no timer is on

    // Told whenever the next due time may have changed outside advanceTo,
    // and once at the end of an advanceTo: where a real timer is aimed.
    std::function<void()> onScheduleChanged;

private:
    struct Timer {
        int interval = 0;
        bool enabled = false;
        Millis due = 0;
        std::uint64_t order = 0;
        Handler handler;
    };

    void restartCount(Timer& timer);
    void scheduleChanged();

    std::vector<Timer> timers;
    Millis clock = 0;
    std::uint64_t armings = 0;
    bool advancing = false;
};

}  // namespace climbfall
