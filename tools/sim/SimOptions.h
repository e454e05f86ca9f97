// What a climbfall-sim run is asked to do, read from its command line.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Rules.h"
#include "Session.h"

namespace climbfall::sim {

// A game played with other processes through a broker.
struct NetOptions {
    std::string url;             // mqtt://host:port or mqtts://host:port
    bool create = false;         // host a new game; otherwise join `code`
    std::string code;            // --join, as normalised
    std::vector<int> seats;      // the seats this process plays
    int silenceMs = 10000;       // host: a seat not heard from this long may be claimed again
    int thinkMs = 0;             // real time before each press of this process's seats
    int waitMs = 120000;         // how long to wait for the game, its seats and the host
    std::string user;            // the broker's user; the password comes from the environment
    std::string caFile;          // TLS: the certificate authority (else the system's)
    std::string topicRoot = net::defaultTopicRoot;  // where the game's topics lie
    int endExpirySeconds = net::defaultEndExpirySeconds;  // host: how long the broker keeps the game's last word
};

struct SimOptions {
    std::vector<std::string> names{"Player 1", "Player 2"};  // one per seat
    Rules rules;
    std::vector<int> place;  // empty, or one square per seat
    std::optional<int> next;  // the seat that throws first in every game; unset: as the program does
    std::vector<bool> missTurn;  // empty, or per seat: loses his first turn (tests only)
    std::vector<int> rolls;  // die faces given before the seeded source
    std::uint64_t seed = 1;
    std::string diceSeed;  // a network game's shared seed: every face drawn from it instead
    std::optional<long long> maxThrows;
    long long games = 1;
    bool trace = false;
    bool odds = false;
    bool diceReport = false;  // how often each face came up, and whether that was fair
    int speed = 1;  // the game's pace: every time of the run divided by it
    std::optional<NetOptions> net;
    // Game records: where to write this run's, and one to play again (--replay)
    // or to play again and carry on from where it leaves off (--resume).
    std::string recordFile;
    std::string replayFile;
    bool resume = false;

    int players() const { return static_cast<int>(names.size()); }

    // Seats `count` players named "Player 1".."Player N", as --players does.
    void seatPlayers(int count)
    {
        names.clear();
        for (int p = 1; p <= count; ++p)
            names.push_back("Player " + std::to_string(p));
    }
};

struct ParseResult {
    enum class Outcome { Run, Exit, Error };
    Outcome outcome = Outcome::Run;
    SimOptions options;
    QString message;  // the help or version text (Exit) or what was wrong (Error)
};

// `arguments` includes the program name first, as QCoreApplication gives it.
// Without --seed the seed comes from `clockSeed`.
ParseResult parseArguments(const QStringList& arguments, std::uint64_t clockSeed);

}  // namespace climbfall::sim
