// What a feature may do to the game: what a player does, through the
// program's real-time driver, just as the main window's own controls do it.
// A feature never changes the game any other way.
#pragma once

#include <functional>

#include "Rules.h"
#include "Scheduler.h"

class PlayerInput {
public:
    enum class Button { Start, Stop, Throw, CloseWinnerBox };

    // Presses the button now, as a click on it does.
    virtual void press(Button button) = 0;

    // A press that another program's player made at game time `t`, played
    // on this program's game at that time: the game's clock is brought to
    // `t` first (a `t` already passed counts as now). That player saw the
    // button enabled; this game may lag behind theirs, so a game that still
    // shows here gives way to a Start, and a throw this game is not ready
    // for yet is not made. True when the press was made. Only the game hears
    // it: the journal and the history keep the games played here.
    virtual bool pressAt(climbfall::Millis t, Button button) = 0;

    // The players' names and colours and the rules another program chose,
    // taken as the settings dialog's OK and its closing take them, in one
    // input. The settings file keeps this program's own rules.
    virtual void takeSetup(const climbfall::GameSetup& setup) = 0;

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
