// What a feature may do to the game: what a player does, through the
// program's real-time driver, just as the main window's own controls do it.
// A feature never changes the game any other way.
#pragma once

#include <functional>

#include "Scheduler.h"

class PlayerInput {
public:
    enum class Button { Start, Stop, Throw, CloseWinnerBox };

    // Presses the button now, as a click on it does.
    virtual void press(Button button) = 0;

    // A pause on the game's clock, so that it follows the game's pace and
    // runs on virtual time in tests like the game's own timers: `then` runs
    // once the clock has gone `ms` on from the moment the pause began, and
    // a press made there counts at that moment.
    virtual int addPause(std::function<void()> then) = 0;
    // Begins the pause anew, counting from now, even when it was running.
    virtual void beginPause(int pause, climbfall::Millis ms) = 0;
    virtual void endPause(int pause) = 0;

protected:
    ~PlayerInput() = default;
};
