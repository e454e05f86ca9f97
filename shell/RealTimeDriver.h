// Runs the game's scheduler on the real, monotonic clock with one precise
// single-shot timer aimed at the next due tick. Nothing runs while no game
// timer is on, so an idle program never wakes up.
//
// The pace is a scale between the two clocks: at speed k the game's time
// runs k times as fast as real time, so every timer keeps its nominal
// interval and the motion keeps its shape, only quicker.
//
// Besides the game's timers it keeps pauses of its own on the game's clock,
// for whoever presses a button after a while (the computer's players): a
// pause ends at its moment among the game's ticks, and what it presses
// counts at that moment, as a click would had it come then.
#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

#include "GameDriver.h"
#include "Scheduler.h"

class RealTimeDriver : public QObject, public GameDriver {
    Q_OBJECT

public:
    using Clock = std::function<climbfall::Millis()>;

    // `clock` gives milliseconds since the program started; `afterTicks`
    // runs after every batch of ticks (the window redraws there).
    RealTimeDriver(climbfall::Scheduler& scheduler, Clock clock, std::function<void()> afterTicks,
                   QObject* parent = nullptr);
    ~RealTimeDriver() override;

    // Brings the scheduler up to now before input is handled, so a timer the
    // input switches on counts from now and not from the last tick; then runs
    // the handler, redraws and re-aims.
    void input(const std::function<void()>& handler);

    // An input that another program made at game time `t`: the game's clock
    // is brought to `t` (firing what falls due on the way) and runs on from
    // there; a `t` already passed counts as now.
    void inputAt(climbfall::Millis t, const std::function<void()>& handler);
    // The same with no input: only the game's own timers fire on the way.
    void catchUpTo(climbfall::Millis t) override;

    // The game's clock stands still while no game timer is on, so that an
    // input that has yet to arrive is never in the past when it does.
    void setHoldWhileIdle(bool hold) override { holdIdle = hold; }

    // Fires what is due now, then aims the timer at the next due tick.
    void catchUp();
    void aim();

    // Everything due at the old pace fires first; the new pace counts from
    // now, so the game's clock neither jumps nor loses a tick.
    void setSpeed(int speed);
    int speed() const override { return pace; }

    bool timerActive() const { return timer.isActive(); }
    int timerInterval() const { return timer.interval(); }

    // A pause that runs `then` when it ends; off until begun.
    int addPause(std::function<void()> then);
    // Counts `ms` of game time from now, even when it was running.
    void beginPause(int pause, climbfall::Millis ms);
    void endPause(int pause);

private:
    struct Pause {
        std::function<void()> then;
        bool running = false;
        climbfall::Millis due = 0;
        std::uint64_t order = 0;  // ties end in the order begun
    };

    // Brings the game's clock to `t`: the game's ticks and the pauses'
    // ends in time order, a pause after the game's ticks of its moment.
    void advance(climbfall::Millis t);
    Pause* nextPause();
    climbfall::Millis nextDue();

    climbfall::Scheduler& scheduler;
    Clock clock;
    std::function<void()> afterTicks;
    QTimer timer;
    int pace = 1;
    bool holdIdle = false;
    // The last change of pace, in real and in game time.
    climbfall::Millis paceChangedReal = 0;
    climbfall::Millis paceChangedGame = 0;
    std::vector<Pause> pauses;
    std::uint64_t pausesBegun = 0;
    bool advancing = false;  // inside advance(): an input is handled where the clock stands

    climbfall::Millis gameTime(climbfall::Millis real) const;
    void rebase(climbfall::Millis game);
};

// Milliseconds since the program's clock was first asked; main() asks first.
climbfall::Millis ProgramClock();
