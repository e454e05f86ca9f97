// The program's real-time driver as network play uses it: inputs made now,
// or at the game time another program made them, and the game's pace.
#pragma once

#include <functional>

#include "Scheduler.h"

class GameDriver {
public:
    // Brings the game's clock up to now, then runs the handler.
    virtual void input(const std::function<void()>& handler) = 0;
    // Brings the game's clock to `t` (a `t` already passed counts as now),
    // then runs the handler.
    virtual void inputAt(climbfall::Millis t, const std::function<void()>& handler) = 0;
    // The game's clock stands still while no game timer is on.
    virtual void setHoldWhileIdle(bool hold) = 0;
    virtual int speed() const = 0;

protected:
    ~GameDriver() = default;
};
