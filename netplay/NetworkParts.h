// What network play is handed by the shell: the game to read, the driver
// and the player's input through which it changes the game, and the tap on
// the game's dice. Kept apart from network play's own header so that the
// shell, which makes these, needs nothing of the network protocol.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "Game.h"
#include "PlayerInput.h"
#include "Ports.h"

class GameDriver;

// Stands between the game and its dice: passes every draw through, keeps
// the faces a host's throw drew, and gives a joined program the host's faces.
// A network game's host draws from the game's shared dice instead of its own.
class DiceTap : public climbfall::RandomSource {
public:
    explicit DiceTap(climbfall::RandomSource& inner) : inner(inner) {}
    void reseed() override { source().reseed(); }
    double next() override;
    // Null: the program's own dice again.
    void useSource(climbfall::RandomSource* shared) { instead = shared; }

    bool recording = false;
    std::vector<int> take() { return std::exchange(drawn, {}); }
    void push(const std::vector<int>& faces) { scripted.insert(scripted.end(), faces.begin(), faces.end()); }
    // Takes back the last `count` faces pushed, for a throw that was not made.
    void withdraw(std::size_t count) { scripted.erase(scripted.end() - static_cast<std::ptrdiff_t>(count), scripted.end()); }

private:
    climbfall::RandomSource& source() { return instead ? *instead : inner; }

    climbfall::RandomSource& inner;
    climbfall::RandomSource* instead = nullptr;
    std::vector<int> drawn;
    std::deque<int> scripted;
};

// The game is read, and changed only as a player changes it: through
// `input`, timed with `driver`.
struct NetworkParts {
    using WallClock = std::function<std::int64_t()>;

    const climbfall::Game& game;
    GameDriver& driver;
    PlayerInput& input;
    DiceTap& dice;
    WallClock clock;
};
