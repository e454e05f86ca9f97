// The messages between the host of a network game and the programs that join
// it (docs/network.md describes them for other readers). Every message is one
// small JSON object with a fixed set of fields per kind; `parseMessage`
// refuses anything else.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Rules.h"

namespace climbfall::net {

// No message of a game comes near this; anything bigger is refused unread.
inline constexpr std::size_t maxMessageBytes = 2048;
// As long as a name typed into the settings dialog can be.
inline constexpr std::size_t maxNameLength = 25;
inline constexpr int maxSeats = 6;
// Far more inputs than any game needs, small enough that counts never overflow.
inline constexpr long long maxInputs = 10'000'000;
// The program's fastest pace (Options -> Speed); joined screens follow the host's.
inline constexpr int maxPace = 4;
// Where every game's topics lie unless the players choose another root.
inline constexpr char defaultTopicRoot[] = "climbfall/v1";
inline constexpr std::size_t maxTopicRootLength = 100;
// How many connections to the broker a host may count; far beyond any game.
inline constexpr long long maxLinks = 1'000'000'000;

enum class Kind {
    Game,   // host: its public key, the players, the rules and the seats left to claim (retained)
    Claim,  // joiner -> host: "these seats are mine, for this key of mine"
    Grant,  // host -> joiner: the seats granted to that key (none: refused)
    Input,  // host: one input of the game, numbered, at its game time
    Press,  // joiner -> host: "Throw the dice" pressed on a seat it holds
    Alive,  // host: still here, with the length of its record and its game time
    Beat,   // joiner -> host: still here
    Sync,   // joiner -> host: send me the record from this input on
    Leave,  // joiner -> host: gone for good
    End,    // host: the game is over; no more inputs or replies
    Deal,   // host: every seat holder's commitment to its share of the dice's seed
    Reveal, // joiner -> host: the value behind its commitment
    Gone,   // host's will, published by the broker: its connection ended without a word
};

// Every message is signed: what the host writes by the game's key, what a
// joined program writes by the key of its seats (the one it claimed with),
// with a counter that only grows, so that no message can be played again.
bool hostKind(Kind kind);

enum class InputType { Start, Throw, Stop, Seed };

// The game as the host's settings dialog left it: names in seat order, rules,
// and each seat's colour (1..6, the dialog's row). Left empty, a host
// announces colours 1..n.
struct GameSetup {
    std::vector<std::string> names;
    Rules rules;
    std::vector<int> colours;

    bool operator==(const GameSetup&) const = default;
};

struct Input {
    long long n = 0;  // its place in the record, from 0
    long long t = 0;  // the host's game time, ms
    InputType type = InputType::Start;
    int seat = 0;             // Throw: whose
    std::vector<int> faces;   // Throw: every face drawn, redraws included
    // Seed, the record's first input: the commitments dealt (the host's
    // first) and the values behind them, one left empty where its holder
    // did not reveal in time.
    std::vector<std::string> commits, values;

    bool operator==(const Input&) const = default;
};

struct Message {
    Kind kind = Kind::End;
    std::string id;      // Game: the host's inbox; Claim, Grant: the claimant's (names no connection)
    GameSetup setup;     // Game
    std::vector<int> seats;  // Game: those open to claim; Claim, Grant: those asked or granted
    std::string key;     // Game, End: the host's public key; the others but Input and Alive: the seats' key
    long long counter = 0;  // Claim, Press, Beat, Sync, Leave, Reveal: grows with every message of that key
    std::string commit;  // Game: the host's commitment; Claim: the claimant's
    std::string value;   // Reveal
    std::vector<std::string> commits, keys;  // Deal: the host's commitment first, then each holder's with its key
    Input input;         // Input
    int seat = 0;        // Press
    long long n = 0;     // Press: the input it asks to be; Alive: record length; Sync: first input wanted
    long long t = 0;     // Alive
    int pace = 1;        // Alive: the host's pace, 1..maxPace
    long long link = 0;  // Game: the host's connection to the broker, from 1; Gone: the connection it was the will of
    std::string sig;     // the signature of signedText: the host's, or the seats' key's

    bool operator==(const Message&) const = default;
};

std::string encode(const Message& message);
// Refuses (nullopt) oversize text, bad JSON, a missing, unknown or ill-typed
// field, and values out of range. Names come back cleaned.
std::optional<Message> parseMessage(std::string_view payload);

// What is signed: the game's code, so no message can be carried over to
// another game, and the message as encode() writes it without its `sig`.
// encode() writes each kind's fields in one fixed order and every value in
// one spelling, so a reader that parsed a message gets the same text back.
std::string signedText(std::string_view code, const Message& message);

// A name as the settings dialog would have let it be typed: control
// characters gone, surrounding blanks trimmed, at most 25 characters.
std::string cleanName(std::string_view utf8);

// A root the players may choose for their games' topics: one or more levels
// of letters, digits, '_', '-' and '.', joined by '/', without wildcards,
// empty levels or a leading '$' (the broker's own), at most 100 characters.
bool validTopicRoot(std::string_view root);

// Where the messages of one game travel.
struct Topics {
    explicit Topics(std::string code, std::string_view root = defaultTopicRoot);
    std::string game, input, alive;
    std::string to(std::string_view id) const;  // one program's own inbox
    std::string prefix;
};

}  // namespace climbfall::net
