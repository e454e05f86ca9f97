// The board as constant data: what every square does, where a token rests on
// it, and the exact paths of the nine climbs and ten slides. The engine moves
// tokens by these tables and the artwork generator draws ladders and snakes
// along the very same paths, so the picture and the motion cannot disagree.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "SoundCues.h"

namespace climbfall::board {

// ---------------------------------------------------------------- geometry

constexpr int squareCount = 100;
constexpr float tokenSize = 495.0f;   // twips, a token disc's width and height
constexpr float iconSize = 480.0f;    // twips, a shared-square icon
constexpr float twipsPerPixel = 15.0f;
// The board picture at the window's top left; the side panel starts where it ends.
constexpr int pictureWidth = 12930;  // twips: 862 pixels
constexpr int pictureHeight = 11805;  // twips: 787 pixels

constexpr float waitingLeft = -780.0f;  // square 0, left of the board
constexpr float waitingTop = 10920.0f;

constexpr int rowOf(int square) { return (square - 1) / 10 + 1; }  // 1 = bottom
constexpr int columnOf(int square)                                  // 1 = left
{
    const int k = (square - 1) % 10;
    return rowOf(square) % 2 == 1 ? k + 1 : 10 - k;
}

// Neighbouring columns are alternately 1290 and 1260 twips apart.
constexpr float restingLeftOfColumn(int col) { return 480.0f + 1275.0f * (col - 1) + 15.0f * ((col - 1) % 2); }
constexpr float restingTopOfRow(int row) { return 10920.0f - 1170.0f * (row - 1); }

constexpr float restingLeft(int square) { return square == 0 ? waitingLeft : restingLeftOfColumn(columnOf(square)); }
constexpr float restingTop(int square) { return square == 0 ? waitingTop : restingTopOfRow(rowOf(square)); }

// A token's centre on the board picture, in pixels.
constexpr float centrePixelX(float left) { return (left + tokenSize / 2) / twipsPerPixel; }
constexpr float centrePixelY(float top) { return (top + tokenSize / 2) / twipsPerPixel; }

// ---------------------------------------------------------------- effects

enum class Effect { Plain, Ladder, Snake, Back, Forward, MissTurn, PlayAgain };

struct SquareEffect {
    Effect kind = Effect::Plain;
    int number = 0;  // a ladder's top, a snake's tail, or how many squares back or forward
};

struct EffectEntry {
    int square;
    SquareEffect effect;
};

// The labelled squares. A ladder's foot and a snake's head take their effect
// from the ladder and snake tables below, so that every ladder top and snake
// tail is written down once, where the engine, the odds and the artwork read it.
inline constexpr EffectEntry labelledSquares[] = {
    {3, {Effect::Back, 1}},       {10, {Effect::MissTurn, 0}},  {20, {Effect::Forward, 1}},
    {26, {Effect::Forward, 1}},   {35, {Effect::PlayAgain, 0}}, {41, {Effect::Forward, 3}},
    {50, {Effect::Forward, 1}},   {57, {Effect::Back, 3}},      {61, {Effect::MissTurn, 0}},
    {70, {Effect::PlayAgain, 0}}, {73, {Effect::Back, 2}},      {78, {Effect::PlayAgain, 0}},
    {92, {Effect::Forward, 1}},   {94, {Effect::MissTurn, 0}},  {97, {Effect::Back, 2}},
};

// ---------------------------------------------------------------- ladders

// A climb is a straight line: while the test holds on the token's position at
// the start of a tick, the token moves by the change; the first tick on which
// it fails puts the token at the end and finishes the climb.
enum class Axis { TopAbove, LeftBelow };  // Top > limit, or Left < limit

struct Ladder {
    int foot;
    int top;
    std::optional<float> startLeft;  // the foot of the drawn ladder, where it differs
    std::optional<float> startTop;   //   from the foot square's resting position
    Axis axis;
    float limit;
    float dLeft;
    float dTop;
    std::optional<float> endLeft;
    std::optional<float> endTop;
    Cue sound;

    constexpr bool movesWhile(float left, float top) const
    {
        return axis == Axis::TopAbove ? top > limit : left < limit;
    }
};

inline constexpr Ladder ladders[] = {
    {2, 37, {}, {}, Axis::TopAbove, 7380, 48, -60, 4320, 7410, Cue::Climb},
    {4, 14, 4530, 11130, Axis::LeftBelow, 7890, 60, -22.63f, 8130, 9750, Cue::Climb},
    {9, 31, {}, {}, Axis::TopAbove, 7380, 20, -60, 11970, 7410, Cue::Climb},
    {21, 42, 600, {}, Axis::TopAbove, 6240, 23.3f, -60, 1770, 6240, Cue::Climb},
    {28, 84, 9270, {}, Axis::TopAbove, 1680, -45, -60, 4320, 1560, Cue::LongClimb},
    {32, 49, {}, {}, Axis::TopAbove, 6270, 0, -60, {}, 6240, Cue::ShortClimb},
    {51, 67, 11850, 5385, Axis::TopAbove, 3945, -147.5f, -60, 8130, 3900, Cue::Climb},
    {71, 91, 12375, 2880, Axis::TopAbove, 600, -18.8f, -60, 11970, 390, Cue::Climb},
    {79, 98, 2010, {}, Axis::TopAbove, 390, 20.7f, -60, 3030, {}, Cue::Climb},
};

constexpr const Ladder* ladderAt(int foot)
{
    for (const auto& ladder : ladders)
        if (ladder.foot == foot)
            return &ladder;
    return nullptr;
}

// ---------------------------------------------------------------- snakes

// A slide follows a script of tick ranges. Most rows add amounts to Left and
// Top; two snakes need rows that set coordinates instead.
enum class Move {
    Add,          // Left += a, Top += b
    Set,          // Left = a, Top = b
    LeftFromTop,  // Left = Top + a, then Top = the new Left + b
};

struct ScriptRow {
    int firstTick;
    int lastTick;
    Move move;
    float a;
    float b;
};

struct Snake {
    int head;
    int tail;
    std::span<const ScriptRow> script;
    int endTick;  // the final tick, which puts the token at the end position
    float endLeft;
    float endTop;
    Cue sound;
};

namespace scripts {
inline constexpr ScriptRow from17[] = {
    {1, 11, Move::Add, 60, 15},  {12, 29, Move::Add, 45, 60},  {30, 40, Move::Add, 60, 0},
    {41, 49, Move::Add, 60, -15}, {50, 55, Move::Add, 60, 0},  {56, 67, Move::Add, 60, 20},
};
inline constexpr ScriptRow from27[] = {
    {1, 11, Move::Add, 60, 15},         {12, 17, Move::LeftFromTop, 60, 4.5f},
    {18, 31, Move::Add, -30, 60},       {32, 46, Move::Add, 60, 36},
    {47, 48, Move::Add, 0, 45},         {49, 53, Move::Add, -33.3f, 60},
};
inline constexpr ScriptRow from44[] = {
    {1, 11, Move::Add, 60, 20},   {12, 17, Move::Add, 20, 60},        {18, 27, Move::Add, -24, 60},
    {28, 33, Move::Add, 0, 60},   {34, 45, Move::Add, 60, 25.714f},   {46, 51, Move::Add, -30, 60},
};
inline constexpr ScriptRow from54[] = {
    {1, 16, Move::Add, 60, 15},   {17, 22, Move::Add, 40, 60},  {23, 32, Move::Add, -48, 60},
    {33, 42, Move::Add, -60, 12}, {43, 48, Move::Add, -40, 60}, {49, 58, Move::Add, 60, 34},
    {59, 64, Move::Add, -60, 40},
};
inline constexpr ScriptRow from62[] = {
    {1, 24, Move::Add, 44.4f, 60},  {25, 38, Move::Add, -51.43f, 60}, {39, 58, Move::Add, 36, 60},
    {59, 74, Move::Add, -60, 60},   {75, 92, Move::Add, 51.1f, 60},   {93, 106, Move::Add, -60, 25.72f},
};
inline constexpr ScriptRow from64[] = {
    {1, 13, Move::Add, -60, 8.57f}, {14, 31, Move::Add, -40, 60}, {32, 36, Move::Add, -60, -5},
    {37, 55, Move::Add, -60, -7},   {56, 66, Move::Add, -60, 24},
};
inline constexpr ScriptRow from87[] = {
    {1, 7, Move::Add, -60, 50},       {8, 16, Move::Add, 60, 75},     {17, 31, Move::Add, -60, 50},
    {32, 49, Move::Add, 20, 60},      {50, 54, Move::Add, -30, 60},   {55, 78, Move::Add, -60, 32.72f},
    {79, 84, Move::Add, -30, 60},     {85, 111, Move::Add, 2.5f, 60}, {112, 132, Move::Add, -60, 25},
    {133, 141, Move::Add, -25, 60},
};
inline constexpr ScriptRow from93[] = {
    {1, 10, Move::Add, 36, 60},   {11, 22, Move::Add, 0, 60},   {23, 44, Move::Add, 60, 21.8f},
    {45, 52, Move::Add, 0, 60},   {53, 56, Move::Add, -60, 60}, {57, 72, Move::Add, -60, 7.5f},
    {73, 76, Move::Add, -60, 30}, {77, 82, Move::Add, 0, 60},   {83, 87, Move::Add, -60, 75},
};
inline constexpr ScriptRow from95[] = {
    {1, 2, Move::Add, -60, 60},   {3, 12, Move::Add, -60, -12}, {13, 20, Move::Add, -60, 60},
    {21, 32, Move::Add, 60, 50},  {33, 42, Move::Add, -36, 60}, {43, 54, Move::Add, 60, 10},
    {55, 58, Move::Add, 30, 60},  {59, 66, Move::Add, -45, 60}, {67, 73, Move::Add, 60, 20},
};
inline constexpr ScriptRow from99[] = {
    {1, 1, Move::Set, 1800, 600},  {2, 12, Move::Add, -60, 0},   {13, 20, Move::Add, -60, 45},
    {21, 36, Move::Add, 22.5f, 60}, {37, 50, Move::Add, -60, 40}, {51, 55, Move::Add, 30, 60},
};
}  // namespace scripts

inline constexpr Snake snakes[] = {
    {17, 7, scripts::from17, 68, 8130, 10972, Cue::Slide},
    {27, 8, scripts::from27, 54, 9420, 10920, Cue::Slide},
    {44, 25, scripts::from44, 52, 5580, 8580, Cue::Slide},
    {54, 34, scripts::from54, 65, 8130, 7410, Cue::Slide},
    {62, 19, scripts::from62, 107, 1770, 9750, Cue::Slide},
    {64, 60, scripts::from64, 67, 480, 5070, Cue::Slide},
    {87, 24, scripts::from87, 142, 4320, 8580, Cue::LongSlide},
    {93, 68, scripts::from93, 88, 9420, 3900, Cue::Slide},
    {95, 75, scripts::from95, 74, 6870, 2730, Cue::Slide},
    {99, 80, scripts::from99, 56, 480, 2730, Cue::Slide},
};

constexpr const Snake* snakeAt(int head)
{
    for (const auto& snake : snakes)
        if (snake.head == head)
            return &snake;
    return nullptr;
}

constexpr const ScriptRow* scriptRowAt(const Snake& snake, int tick)
{
    for (const auto& row : snake.script)
        if (tick >= row.firstTick && tick <= row.lastTick)
            return &row;
    return nullptr;
}

// Applies one script row to a position, in the order the row's move gives.
constexpr void applyScriptRow(const ScriptRow& row, float& left, float& top)
{
    switch (row.move) {
    case Move::Add:
        left += row.a;
        top += row.b;
        break;
    case Move::Set:
        left = row.a;
        top = row.b;
        break;
    case Move::LeftFromTop:
        left = top + row.a;
        top = left + row.b;
        break;
    }
}

// ---------------------------------------------------------------- every square

inline constexpr std::array<SquareEffect, squareCount + 1> effects = [] {
    std::array<SquareEffect, squareCount + 1> table{};
    for (const auto& ladder : ladders)
        table[ladder.foot] = {Effect::Ladder, ladder.top};
    for (const auto& snake : snakes)
        table[snake.head] = {Effect::Snake, snake.tail};
    for (const auto& entry : labelledSquares)
        table[entry.square] = entry.effect;
    return table;
}();

constexpr SquareEffect effectOf(int square)
{
    return square >= 0 && square <= squareCount ? effects[square] : SquareEffect{};
}

// What the board prints on a labelled square, line by line.
struct Label {
    std::string_view first;
    std::string_view second;  // empty for a one-line label
};

constexpr Label labelOf(int square)
{
    switch (effectOf(square).kind) {
    case Effect::Back:
        return {square == 3 ? "Back 1" : square == 57 ? "Back 3" : "Back 2", {}};
    case Effect::Forward:
        return {"Forward", effectOf(square).number == 3 ? "3" : "1"};
    case Effect::MissTurn:
        return {"Miss a", "turn"};
    case Effect::PlayAgain:
        return {"Play", "again"};
    default:
        return {};
    }
}

// Every board fact the engine relies on, checked when this header compiles.
static_assert(restingLeft(1) == 480 && restingLeft(10) == 11970 && restingLeft(100) == 480);
static_assert(restingTop(1) == 10920 && restingTop(100) == 390);
static_assert(restingLeft(2) - restingLeft(1) == 1290 && restingLeft(3) - restingLeft(2) == 1260);
static_assert(columnOf(11) == 10 && columnOf(20) == 1 && columnOf(91) == 10);

constexpr bool everySnakeScriptCoversItsTicks()
{
    for (const auto& snake : snakes) {
        int next = 1;  // rows run in order, each starting where the last ended
        for (const auto& row : snake.script) {
            if (row.firstTick != next || row.lastTick < row.firstTick)
                return false;
            next = row.lastTick + 1;
        }
        if (next != snake.endTick)
            return false;
    }
    return true;
}
static_assert(everySnakeScriptCoversItsTicks());

// A square with two effects would silently lose one of them to the other.
constexpr bool noSquareHasTwoEffects()
{
    std::array<int, squareCount + 1> count{};
    for (const auto& ladder : ladders)
        ++count[ladder.foot];
    for (const auto& snake : snakes)
        ++count[snake.head];
    for (const auto& entry : labelledSquares)
        ++count[entry.square];
    for (int n : count)
        if (n > 1)
            return false;
    return true;
}
static_assert(noSquareHasTwoEffects());

constexpr bool everyFollowOnLeadsToLadderOrSnake()
{
    for (const auto& entry : labelledSquares) {
        const auto kind = entry.effect.kind;
        if (kind != Effect::Back && kind != Effect::Forward)
            continue;
        const int landing = entry.square + (kind == Effect::Back ? -entry.effect.number : entry.effect.number);
        const auto next = effectOf(landing).kind;
        if (next != Effect::Ladder && next != Effect::Snake)
            return false;
    }
    return true;
}
static_assert(everyFollowOnLeadsToLadderOrSnake());

}  // namespace climbfall::board
