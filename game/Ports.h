// The engine's ways out: effects that are not part of the picture. The program
// plays and shows them; tests and the simulator record them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "Board.h"

namespace climbfall {

// One event of a game, as the trace reports it.
struct GameEvent {
    enum class Type { Turn, Throw, Step, Effect, Climb, Slide, Refused, Win, Announce };
    Type type = Type::Turn;
    int player = 0;
    int square = 0;        // Step, Effect, Refused
    int from = 0, to = 0;  // Climb, Slide
    int ticks = 0;         // Climb, Slide
    float left = 0, top = 0;
    int dice[2] = {0, 0};
    int diceCount = 0;
    int total = 0;
    board::Effect effect = board::Effect::Plain;
    std::string text;  // the player's name (Turn, Win) or the announcement
};

class GamePort {
public:
    virtual ~GamePort() = default;
    // Starts a sound at once; a new sound cuts off the one still playing.
    virtual void playSound(std::string_view file) = 0;
    // Starts die 0 or 1 rolling towards the face.
    virtual void rollDie(int die, int face) = 0;
    // Shows the winner's box; its closing comes back as Game::closeWinnerBox.
    virtual void showWinner(const std::string& caption) = 0;
    // Every event worth a line in a trace (sounds are told by playSound).
    virtual void event(const GameEvent&) {}
};

// Die faces come from here, so tests and replays can choose them.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;   // before every throw
    virtual double next() = 0;   // a value in [0, 1)
};

// The die face a drawn value gives, and a value that gives a chosen face
// (the middle of its sixth of [0, 1)): what replays and scripted dice rely on.
inline int faceOf(double value)
{
    return std::clamp(static_cast<int>(value * 6) + 1, 1, 6);
}
inline double valueOf(int face)
{
    return (face - 0.5) / 6.0;
}

}  // namespace climbfall
