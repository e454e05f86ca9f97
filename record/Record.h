// A game as its settings, its rules and its inputs with their game times:
// since the engine is deterministic once the dice are known, this is the
// whole game. The same record is the journal that lets an interrupted game
// be resumed, the file a game is saved to and shared as, and what the
// simulator writes, replays and resumes (docs/records.md describes the file).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Rules.h"

namespace climbfall::record {

inline constexpr int formatVersion = 1;
inline constexpr char formatName[] = "climbfall-record";
// Far beyond any game or run a player makes, small enough to read at once.
inline constexpr std::size_t maxRecordBytes = 256u << 20;
inline constexpr std::size_t maxLineBytes = 4096;
inline constexpr long long maxInputs = 10'000'000;
// Draws a record's dice may have given before its first input: a source is
// brought to its place by drawing them again.
inline constexpr long long maxDrawnBefore = 10'000'000;
inline constexpr long long maxGames = 1'000'000'000;
// As long as a name typed into the settings dialog can be.
inline constexpr std::size_t maxNameLength = 25;

// The dice the game drew from. The clock's are reseeded before every throw,
// so nothing but the recorded faces can be played again; a seeded source is
// its seed, the faces given before it (the simulator's --rolls) and how many
// draws it had given before the record's first input.
struct Dice {
    enum class Kind { Clock, Seeded };
    Kind kind = Kind::Clock;
    std::uint64_t seed = 0;
    std::vector<int> rolls;
    long long drawn = 0;

    bool operator==(const Dice&) const = default;
};

struct Header {
    int version = formatVersion;
    std::string program;  // the version of the program that wrote it
    std::string board;    // boardFingerprint() of the board it was played on
    std::vector<Player> players;
    Rules rules;
    // The seat that had the turn before the first input (0: none yet); the
    // first "Start" gives the turn to the seat after it.
    int turn = 0;
    // The wait before the first step of the first throw: 3500 ms in a
    // program's first game, 4000 ms after that.
    int firstWaitMs = 3500;
    Dice dice;
    int pace = 1;  // how many times as fast as normal the game ran when it began
    // Positions set at every "Start" (the simulator's --next, --place and the
    // seats that miss their first turn).
    std::optional<int> next;
    std::vector<int> place;  // empty, or one square per seat
    std::vector<int> miss;   // seats
    // The simulator's run: how many games it plays and after how many throws it ends.
    long long games = 1;
    std::optional<long long> maxThrows;

    bool operator==(const Header&) const = default;
};

enum class InputType { Start, Throw, Stop, Close };

struct Input {
    long long t = 0;  // game time, ms
    InputType type = InputType::Start;
    int seat = 0;            // Throw: whose turn it was
    std::vector<int> faces;  // Throw: every face drawn, a second die drawn again included

    bool operator==(const Input&) const = default;
};

struct Record {
    Header header;
    std::vector<Input> inputs;
    bool complete = false;  // its end line was read (or written)

    bool operator==(const Record&) const = default;
};

// Why a record cannot be played.
struct Problem {
    enum class Kind {
        Unreadable,    // the file cannot be read at all
        Foreign,       // not a game record
        Newer,         // a later version of the format
        Damaged,       // a line fails its check or does not read
        Truncated,     // cut off part-way
        OtherBoard,    // played on a board unlike this one
        OtherProgram,  // a journal written by another version of the program
        Unplayable,    // well-formed, but an input the game would not have taken
    };
    Kind kind = Kind::Damaged;
    long long line = 0;  // 1 for the first line; 0 for the file as a whole
    std::string detail;  // in English, for the simulator and the logs
};

// "line 3: <detail>", or the detail alone.
std::string describe(const Problem& problem);

}  // namespace climbfall::record
