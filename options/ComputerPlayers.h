// Seats played by the computer. When "Throw the dice" becomes enabled for
// such a seat, the computer presses it after a short pause; when every
// player of a game is the computer's, the winner's box closes by itself a
// little later and a new game starts (a demonstration that runs until
// "Stop"). Its pauses are timers of the game's own scheduler, so they follow
// the game's pace and run on virtual time in tests like every other timer.
#pragma once

#include <functional>

#include "Game.h"

class ComputerPlayers {
public:
    static constexpr int thinkingMs = 1500;
    static constexpr int winnerShownMs = 4000;

    struct Hooks {
        std::function<bool(int colourIndex)> playedByComputer;
        std::function<bool()> winnerBoxOpen;
        std::function<void()> hideWinnerBox;  // the game is told by the caller
    };

    ComputerPlayers(climbfall::Game& game, Hooks hooks);

    // A turn has begun ("Throw the dice" was enabled): the game's turn event.
    void turnBegan();
    // The winner's box has just opened.
    void winnerShown();
    // The seats were chosen anew: a computer seat whose turn it is now plays.
    void seatsChanged();

    // The player whose turn it is belongs to the computer.
    bool computerToPlay() const;
    // Every player of the game belongs to the computer.
    bool demonstration() const;

private:
    void throwTick();
    void newGameTick();
    void restart(int id);

    climbfall::Game& game;
    Hooks hooks;
    int throwTimer;
    int newGameTimer;
};
