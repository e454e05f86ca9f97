// The rules a game is played by and the players who play it: what the
// settings dialog chooses, the settings file keeps and the simulator and the
// odds are asked about.
#pragma once

#include <string>
#include <vector>

namespace climbfall {

// In the order the settings file keeps them.
struct Rules {
    bool soundOn = true;
    bool twoDice = false;
    bool exactFinish = false;

    bool operator==(const Rules&) const = default;
};

struct Player {
    std::string name;
    int colourIndex = 1;  // 1..6, the seat of the name box it was typed in

    bool operator==(const Player&) const = default;
};

// What the settings dialog hands back when it is left with OK.
struct GameSetup {
    std::vector<Player> players;
    Rules rules;
};

}  // namespace climbfall
