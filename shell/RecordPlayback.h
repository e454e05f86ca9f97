// Plays a game record in the main window's game as it was played: every
// input at its game time, at whatever pace the game runs, with the sounds,
// the dice, the move log and the chances as they were. A saved game or one
// from the history, watched again. Its one timer lives in the game's own
// scheduler, so it follows the pace and runs on virtual time in tests.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

#include "Game.h"
#include "Record.h"

class DiceTap;

class RecordPlayback : public QObject {
    Q_OBJECT

public:
    // `apply` makes an input as the window's own buttons would.
    using Apply = std::function<void(const climbfall::record::Header&, const climbfall::record::Input&)>;

    RecordPlayback(climbfall::Game& game, DiceTap& dice, Apply apply, QObject* parent = nullptr);

    // From within an input of the game's driver: sets the game up as the
    // record found it; its first input follows at once, every other at its
    // game time. The record must have passed checkPlayable.
    void play(climbfall::record::Record record);
    // No more inputs.
    void stop();
    bool playing() const { return active; }
    // The record being played, or the last one, until the next.
    const climbfall::record::Record* played() const { return record ? &*record : nullptr; }

signals:
    // Every input has been played and the game has come to rest: its winner
    // shown, its dice waiting for a throw the record does not hold, or
    // stopped.
    void finished();

private:
    void tick();
    void armFor(climbfall::Millis due);
    bool atRest() const;

    climbfall::Game& game;
    DiceTap& dice;
    Apply apply;
    int timer;
    std::optional<climbfall::record::Record> record;
    bool active = false;
    std::size_t next = 0;
    climbfall::Millis base = 0;   // the game time of the first input here
    climbfall::Millis first = 0;  // and in the record
    climbfall::Millis waitingFor = 0;
};
