// What the main window shows, as plain data. The engine changes only this;
// the window draws it and tests read it.
#pragma once

#include <array>
#include <string>

namespace climbfall {

constexpr int maxPlayers = 6;

struct TokenView {
    bool visible = false;
    float left = 0;  // twips within the board's picture box
    float top = 0;
    int colourIndex = 1;
};

struct IconView {  // the shared-square icon of one player
    bool visible = false;
    float left = 0;
    float top = 0;
    int colourIndex = 1;
};

struct DieView {
    float left = 0;
    bool resting = false;  // the resting die picture is shown
    bool rolling = false;  // the animated die is shown
    int face = 0;          // the face of the last animation started, 0 before any
};

struct BannerView {
    bool visible = false;
    int player = 0;
    std::string caption;  // "<name>'s turn."
    std::string name;     // the same player's name, for a caption in another language
    std::array<bool, maxPlayers + 1> shapeVisible{};
    std::array<int, maxPlayers + 1> shapeColourIndex{};
};

enum class Focus { None, Start, ComDice, Background };

struct Scene {
    std::array<TokenView, maxPlayers + 1> tokens{};  // [1..6]
    std::array<IconView, maxPlayers + 1> icons{};    // [1..6]
    std::array<DieView, 2> dice{DieView{14400}, DieView{15960}};  // their design places
    BannerView banner;
    bool startEnabled = true;
    bool stopVisible = false;
    bool comDiceEnabled = false;
    bool settingsEnabled = true;
    Focus focus = Focus::None;
    std::string winnerCaption;  // "<name> wins." once announced
    std::string winnerName;     // the <name> of it
};

}  // namespace climbfall
