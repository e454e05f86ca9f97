// Playing a record's inputs into a game, shared by the simulator, the
// program's resume and replays, and the check that a record is playable at
// all before any of it is shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game.h"
#include "Record.h"
#include "ScriptedRandom.h"

namespace climbfall::record {

// Before the first input: the players, the rules and the turn as the record
// found them, and the settings dialog closed.
void setUp(Game& game, const Header& header);

// What "Start" does in a game of the record: the first turn as the header
// says, then the positions it sets.
void pressStart(Game& game, const Header& header);

// Why the game would not take the input now (a throw for a seat that is not
// on turn, a start while a game runs ...), or nothing.
std::optional<std::string> refusal(const Game& game, const Input& input);

// Applies the input at the game's present time; the dice must give its faces.
void apply(Game& game, const Header& header, const Input& input);

// The record's own dice, the same source at the same place: a seeded source
// that has given `drawn` draws (each face of a record's throw is one), or
// nothing for the clock's dice.
std::optional<ScriptedRandom> seededDice(const Dice& dice, long long drawn);

// Every face the record's throws drew.
long long facesDrawn(const Record& record);

// Plays the whole record on virtual time in a game of its own, shown nowhere:
// the first input the game would not have taken, or whose faces its dice do
// not give, or nothing when every input plays.
std::optional<Problem> checkPlayable(const Record& record);

// Passes the draws through and keeps the faces they give: the faces of a
// throw, for a record.
class FaceTap : public RandomSource {
public:
    explicit FaceTap(RandomSource& inner) : inner(&inner) {}
    void setInner(RandomSource& source) { inner = &source; }
    void reseed() override { inner->reseed(); }
    double next() override;
    std::vector<int> take() { return std::exchange(faces, {}); }
    long long draws() const { return count; }

private:
    RandomSource* inner;
    std::vector<int> faces;
    long long count = 0;
};

// The program's dice: the clock's (reseeded before every throw), or a
// seeded source whose state a record keeps, so that a resumed game goes on
// with the very dice it would have had.
class GameDice : public RandomSource {
public:
    GameDice() = default;
    // The clock's, or another source of the caller's (tests); either way
    // nothing but the recorded faces can be played again.
    explicit GameDice(RandomSource* given) : given(given) {}

    void useSeed(std::uint64_t seed, std::vector<int> rolls = {}, long long drawn = 0);
    // Goes on as the record's dice would after `drawn` draws.
    void continueFrom(const Dice& dice, long long drawn);
    // What a record's header keeps of these dice now.
    Dice state() const;

    void reseed() override;
    double next() override;

private:
    ClockRandom clock;
    RandomSource* given = nullptr;
    std::optional<ScriptedRandom> seeded;
    Dice seededState;
};

}  // namespace climbfall::record
