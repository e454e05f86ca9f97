// Seats played by the computer. When "Throw the dice" becomes enabled for
// such a seat, the computer presses it after a short pause; when every
// player of a game is the computer's, the winner's box closes by itself a
// little later and a new game starts (a demonstration that runs until
// "Stop"). It presses the buttons as a player does, through the input the
// shell hands it; its pauses run on the game's clock, so they follow the
// game's pace and run on virtual time in tests like the game's own timers.
#pragma once

#include <functional>

#include "Game.h"
#include "PlayerInput.h"

class GameEvents;

class ComputerPlayers {
public:
    static constexpr int thinkingMs = 1500;
    static constexpr int winnerShownMs = 4000;

    struct Hooks {
        std::function<bool(int colourIndex)> playedByComputer;
        std::function<bool()> winnerBoxOpen;
    };

    // Hears the game's turns and its winner from `events`.
    ComputerPlayers(const climbfall::Game& game, PlayerInput& input, GameEvents& events, Hooks hooks);

    // The seats were chosen anew: a computer seat whose turn it is now plays.
    void seatsChanged();

    // The player whose turn it is belongs to the computer.
    bool computerToPlay() const;
    // Every player of the game belongs to the computer.
    bool demonstration() const;

private:
    void observe(const climbfall::GameEvent& event);
    void throwIfStillToPlay();
    void startNextGame();

    const climbfall::Game& game;
    PlayerInput& input;
    Hooks hooks;
    int thinking;
    int winnerShown;
};
