// The state of a game and every handler that changes it: the buttons, the
// game timers, and the routines they share. Plain C++, no windows: a window
// forwards clicks here and draws `scene()`; tests and the simulator drive the
// same object on virtual time.
#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

#include "Ports.h"
#include "Rules.h"
#include "Scene.h"
#include "Scheduler.h"

class TurnsTest;
class EffectsTest;
class SteppingTest;

namespace climbfall {

namespace testing {
struct Table;
}

// A shared-square token's shift off its place: the third, fourth, fifth and
// sixth token on a square are moved up, down, left and right, in that order.
enum class Shift { None, Up, Down, Left, Right };

// The random source of the program: reseeded from the clock before every throw.
class ClockRandom : public RandomSource {
public:
    void reseed() override;
    double next() override;

private:
    std::mt19937_64 engine{std::random_device{}()};
};

// Which timer arms which (each switches itself off when its work ends, and
// "Stop" switches every one off):
//   throwDice       -> moveToken
//   moveToken       -> moveIt (one step each tick); continueEffect after the
//                      last step or when the exact finish refuses the throw
//   moveIt          -> tokenBack when square 100 leaves steps over; winGame
//                      (through declareWinner) when it is reached
//   continueEffect  -> upLadder, downSnake, tokenBack (a "back" square),
//                      moveToken (a "forward" square), or the next turn
//   tokenBack       -> moveBack (one step each tick); continueEffect after the last
//   upLadder, downSnake -> continueEffect at the end of the climb or slide
//   winGame         -> the winner's box, whose closing runs stop()
class Game {
public:
    Game(GamePort& port, RandomSource& random);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // ---- the buttons
    void start();            // "Start"
    void stop();             // "Stop"; also what closing the winner's box runs
    void throwDice();        // "Throw the dice"
    void closeWinnerBox();   // "OK" in the winner's box

    // ---- the settings
    // At most maxPlayers are taken; colour indexes are 1..6.
    void setPlayers(const std::vector<Player>& players);
    void setRules(const Rules& rules);
    // Before the first settings dialog: no players, nothing to start.
    void forgetPlayers();
    // While names are typed, "Start" follows whether there are enough.
    void allowStart(bool enough);
    // The settings dialog has closed; with enough players the board is made
    // ready for "Start".
    void settingsClosed(bool enoughPlayers);

    // ---- positions part-way through a game (the simulator's and the tests')
    // Puts a player's token on a square at its resting position, with no
    // shared-square offset, as if it had walked there.
    void placeToken(int player, int square);
    // The next "Start" gives the first turn to `player` instead of the seat
    // after the one that threw last.
    void openWith(int player) { currentPlayer = player - 1; }
    void setMissesTurn(int player, bool misses) { missTurn[player] = misses; }

    // The player on turn has won: the winner's box follows a second later.
    // Tests reach the box this way without playing a game out.
    void declareWinner();

    // ---- what the windows, tools and tests read
    const Scene& scene() const { return view; }
    const Rules& rules() const { return ruleSet; }
    int players() const { return playerCount; }
    const std::string& nameOf(int player) const { return playerNames[player]; }
    int colourOf(int player) const { return playerColours[player]; }
    int turn() const { return currentPlayer; }  // whose turn it is, 0 before the first
    int squareOf(int player) const { return playerSquare[player]; }
    bool missesTurn(int player) const { return missTurn[player]; }
    const std::string& winner() const { return winnerName; }  // empty until someone has won
    Shift shiftOf(int player) const { return shift[player]; }
    bool gameRunning() const { return view.stopVisible; }
    Millis now() const { return clock.now(); }

    // The clock is run by whoever drives the game: the real-time driver, the
    // simulator or a test.
    Scheduler& scheduler() { return clock; }
    const Scheduler& scheduler() const { return clock; }

    struct Timers {
        int moveToken, moveIt, continueEffect, tokenBack, moveBack, upLadder, downSnake, winGame;
    };

private:
    // Tests set up positions that no input reaches directly.
    friend struct testing::Table;
    friend class ::TurnsTest;
    friend class ::EffectsTest;
    friend class ::SteppingTest;

    Timers registerTimers();

    void nextTurn();
    void clearBoard();
    void placeDice();
    void colourTokens();
    void arrangeSharedTokens();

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
    // What tells a forward step from a back step; everything else they share.
    struct StepWay {
        int direction;           // +1 forward, -1 back
        int starter;             // the timer that begins one step a tick
        int ticker;              // the timer that animates the step
        bool (*changesRow)(int square);  // the step from this square goes up (forward) or down (back) a row
        bool (*goesRight)(int square);
        bool exactArrival;       // stops on the exact twip, not at or past it
    };
    StepWay forwardWay() const;
    StepWay backWay() const;
    void beginStep(const StepWay& way);
    bool stepTick(const StepWay& way);
    void reportStep();
    void takeOffOffset(int player);
    void shiftToken(int player, Shift to);
    void playNote(int number);
    void sound(Cue cue, int note = 0);
    int drawFace();
    void tell(GameEvent event);
    TokenView& token(int player) { return view.tokens[player]; }
    void arm(int id) { clock.setEnabled(id, true); }
    void disarm(int id) { clock.setEnabled(id, false); }

    // ---- the players and rules
    int playerCount = 0;
    std::array<std::string, maxPlayers + 1> playerNames{};  // [1..6]
    std::array<int, maxPlayers + 1> playerColours{0, 1, 2, 3, 4, 5, 6};
    // Kept from one game to the next: a new game opens with the seat after the
    // one that had the turn when the last ended.
    int currentPlayer = 0;
    Rules ruleSet;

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
    std::array<Shift, maxPlayers + 1> shift{};
    std::string winnerName;

    Scene view;
    Scheduler clock;

    GamePort& port;
    RandomSource& random;

public:
    // The game timers, by their ids in the scheduler (made after it).
    const Timers timer;
};

}  // namespace climbfall
