// The program's real-time driver as network play uses it: the game's clock
// brought to the time another program's game has reached, and the game's
// pace. What changes the game goes through PlayerInput.
#pragma once

#include "Scheduler.h"

class GameDriver {
public:
    // Brings the game's clock to `t` (a `t` already passed counts as now),
    // firing the game's own timers on the way, and runs on from there.
    virtual void catchUpTo(climbfall::Millis t) = 0;
    // The game's clock stands still while no game timer is on.
    virtual void setHoldWhileIdle(bool hold) = 0;
    virtual int speed() const = 0;

protected:
    ~GameDriver() = default;
};
