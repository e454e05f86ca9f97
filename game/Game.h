// The state of a game and every handler that changes it: the buttons, the
// game timers, and the routines they share. Plain C++, no windows: a window
// forwards clicks here and draws `scene`; tests and the simulator drive the
// same object on virtual time.
#pragma once

#include <array>
#include <random>
#include <string>

#include "Ports.h"
#include "Scene.h"
#include "Scheduler.h"

namespace climbfall {

// The random source of the program: reseeded from the clock before every throw.
class ClockRandom : public RandomSource {
public:
    void reseed() override;
    double next() override;

private:
    std::mt19937_64 engine{std::random_device{}()};
};

class Game {
public:
    Game(GamePort& port, RandomSource& random);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // ---- input
    void start();            // "Start"
    void stop();             // "Stop"; also what closing the winner's box runs
    void throwDice();        // "Throw the dice"
    void closeWinnerBox();   // "OK" in the winner's box

    // ---- routines shared with the windows
    void nextTurn();
    void clearBoard();
    void placeDice();
    void colourTokens();
    void arrangeSharedTokens();
    void declareWinner();

    bool gameRunning() const { return scene.stopVisible; }
    Millis now() const { return scheduler.now(); }

    // ---- program-wide values
    int playerCount = 0;
    std::array<std::string, maxPlayers + 1> playerNames{};  // [1..6]
    std::array<int, maxPlayers + 1> playerColours{0, 1, 2, 3, 4, 5, 6};
    int currentPlayer = 0;
    bool soundOn = true;
    bool twoDice = false;
    bool exactFinish = false;

    // ---- the board
    std::array<int, maxPlayers + 1> playerSquare{};
    std::array<bool, maxPlayers + 1> missTurn{};
    bool playAgain = false;
    int throwTotal = 0;
    int stepsTaken = 0;
    int previousSteps = 0;
    bool continuingForward = false;
    int frameCount = 0;
    int stepStartLeft = 0;
    int stepTarget = 0;
    std::array<std::array<bool, board::squareCount + 1>, maxPlayers + 1> squareOccupied{};
    std::array<bool, maxPlayers + 1> raisedFlag{};
    std::array<bool, maxPlayers + 1> loweredFlag{};
    std::array<bool, maxPlayers + 1> leftShiftFlag{};
    std::array<bool, maxPlayers + 1> rightShiftFlag{};
    std::string winnerName;

    Scene scene;
    Scheduler scheduler;

    // The game timers, by their ids in `scheduler`.
    struct Timers {
        int moveToken, moveIt, continueEffect, tokenBack, moveBack, upLadder, downSnake, winGame;
    };
    const Timers timer;

private:
    Timers registerTimers();

    // timer handlers
    void moveTokenTick();
    void moveItTick();
    void continueTick();
    void tokenBackTick();
    void moveBackTick();
    void upLadderTick();
    void downSnakeTick();
    void winGameTick();

    template <typename Path>
    void glideTick(int timerId, GameEvent::Type type, Path path);
    void beginStep(int direction);
    void reportStep();
    void takeOffOffset(int player);
    void playNote(int number);
    void sound(std::string_view file);
    int drawFace();
    void tell(GameEvent event);
    TokenView& token(int player) { return scene.tokens[player]; }
    void arm(int id) { scheduler.setEnabled(id, true); }
    void disarm(int id) { scheduler.setEnabled(id, false); }

    GamePort& port;
    RandomSource& random;
};

}  // namespace climbfall
