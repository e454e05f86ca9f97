// Runs the game's scheduler on the real, monotonic clock with one precise
// single-shot timer aimed at the next due tick. Nothing runs while no game
// timer is on, so an idle program never wakes up.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

#include "Scheduler.h"

class RealTimeDriver : public QObject {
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

    // Fires what is due now, then aims the timer at the next due tick.
    void catchUp();
    void aim();

    bool timerActive() const { return timer.isActive(); }
    int timerInterval() const { return timer.interval(); }

private:
    climbfall::Scheduler& scheduler;
    Clock clock;
    std::function<void()> afterTicks;
    QTimer timer;
};

// Milliseconds since the program's clock was first asked; main() asks first.
climbfall::Millis ProgramClock();
