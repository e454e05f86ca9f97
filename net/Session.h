// The two roles of a network game, apart from the engine: the host, which
// alone decides when an input counts and keeps the record of the game, and a
// joined program, which claims seats, asks for throws and receives the inputs
// in order. Both are driven by poll() and a wall clock given to them.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Protocol.h"
#include "SharedDice.h"
#include "Signing.h"
#include "Transport.h"

namespace climbfall::net {

using WallClock = std::function<std::int64_t()>;  // milliseconds, never going back
using Log = std::function<void(const std::string&)>;

// How often a joined program says it is still there, and how often at most
// the host tells its record's length and game time (a change of pace, or a
// connection back after a break, goes out at once). A host silent as long as
// three beats has lost nothing: the broker tells of a program gone at once.
inline constexpr std::int64_t beatIntervalMs = 1000;
// The shortest a host may wait for a silent seat before it frees it.
inline constexpr std::int64_t minSilenceMs = 3 * beatIntervalMs;
// How long a broker that speaks MQTT 5 keeps a game's last word (its end,
// or the host's will) once the game is over.
inline constexpr int defaultEndExpirySeconds = 300;
// A catch-up costs the host up to 400 messages: it answers only seat
// holders, each at most this often, so never more than one answer a seat.
inline constexpr std::int64_t syncIntervalMs = 1000;
// How long the host waits for the holders to reveal their shares of the
// dice's seed once it has dealt the commitments.
inline constexpr std::int64_t revealLimitMs = 5000;

// Refused messages are counted, and told at most once a second: a flood of
// hostile messages must not become a flood of log lines. The first refusal
// after a quiet second is told at once; the rest of that second goes into
// one line such as "ignored a malformed message (412 times); ignored a press
// for seat 2 without its secret".
inline constexpr std::int64_t refusalReportMs = 1000;

class RefusalLog {
public:
    RefusalLog(const WallClock& clock, const Log& log) : clock(clock), log(log) {}

    // `what` reads as "ignored a malformed message".
    void refuse(const std::string& what);
    // Tells what was counted, once a second has passed since the last line.
    void poll();
    // Tells what was counted, now: the session is closing.
    void flush();

private:
    void tell();

    const WallClock& clock;
    const Log& log;
    std::vector<std::pair<std::string, long long>> counted;  // in the order first refused
    std::int64_t lastTold = std::numeric_limits<std::int64_t>::min() / 2;
};

// Whether the host of the game `code` wrote `m`: signed by `hostKey`; or,
// while that key is not known yet, a game or end signed by the key it carries,
// which must be the key the code was made from.
bool fromHostOf(std::string_view code, std::string_view hostKey, const Message& m);

// Whether `m`, a joined program's message, is signed by the key it names,
// for the game `code`. Whether that key holds a seat is the host's to say.
bool signedByItsKey(std::string_view code, const Message& m);

// Whether a seed input holds for a joined program: the host's commitment is
// the one its game announced, every value revealed is the one behind its
// commitment, and, when this program revealed its own value against the
// commitments `dealt`, those are the seed's and its value is among them.
struct SeedCheck {
    std::string code;
    std::string hostCommit;
    std::vector<std::string> dealt;  // empty: this program revealed nothing
    std::string commitment, contribution;  // this program's
};
bool seedHolds(const SeedCheck& check, const Input& seed);

class HostSession {
public:
    // `remoteSeats` are the seats joined programs may claim; the host plays the
    // others. The game's code is the key's.
    HostSession(Transport& transport, SigningKey key, GameSetup setup, std::vector<int> remoteSeats,
                WallClock clock, std::int64_t silenceLimitMs, std::string_view topicRoot = defaultTopicRoot);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    const std::string& code() const { return gameCode; }
    const std::string& id() const { return hostId; }

    void open();
    // Handles what arrived within timeoutMs and says "alive" when it is time.
    void poll(int timeoutMs);

    // Every remote seat has a holder that is still heard from.
    bool seatsFilled() const;
    // `seat` has a holder that is still heard from.
    bool seatHeld(int seat) const;
    // True once for a press of "Throw the dice" on `seat` by its holder, made
    // at the present point of the record.
    bool takePress(int seat);
    // Adds the input to the record (numbering it) and publishes it; its time
    // is the host's game time from then on.
    const Input& publishInput(Input input);
    // `running`: the game has timers that move on with its time, so that a
    // joined screen behind it must catch up; its time is news only then.
    void setGameTime(long long t, bool running = true)
    {
        gameTime = t;
        clockRunning = running;
    }
    // The pace the host's game runs at; joined screens follow it. A change
    // is told at the next poll, not at the next beat, so that a screen
    // still at the old, faster pace runs ahead of the host only briefly.
    void setPace(int pace)
    {
        if (pace != hostPace)
            aliveAtOnce = true;
        hostPace = pace;
    }
    // Every holder has left or fallen silent.
    bool guestsDone() const;
    // The dice's seed, once every holder of a joined seat has revealed its
    // share or run out of time (the record's first input says so). The
    // game may start from then on, its faces drawn from SharedDice.
    const std::optional<std::string>& seed() const { return diceSeed; }
    void close();

    const std::vector<Input>& record() const { return inputs; }
    Log log;
    // How long the broker keeps the end, or the host's will, retained: set
    // before open().
    int endExpirySeconds = defaultEndExpirySeconds;

private:
    struct Holder {
        std::string inbox;  // where its grant and catch-up replies go
        std::string key;    // the public key it claimed with, which signs all it sends
        std::string commit;  // to its share of the dice's seed
        std::int64_t lastHeard = 0;
        bool left = false;
    };

    void handle(const std::string& topic, std::string_view payload);
    void handleClaim(const Message& m);
    void handleSync(const Message& m);
    void handleReveal(const Message& m);
    // Deals the commitments once every joined seat is held, and fixes the
    // seed once all are revealed or the time is up.
    void dealDice();
    void fixSeed();
    bool syncAllowed(const std::string& seatKey);
    void sendRecord(const std::string& id, long long from);
    // The message as the host writes it: signed, and encoded.
    std::string signedPayload(Message m) const;
    // Signed by a key that claimed a seat, with a counter beyond the last
    // one of that key: not a replay. Moves the key's counter on.
    bool fresh(const Message& m);
    // `seat` is held by the key, which has not left.
    bool holds(int seat, const std::string& seatKey) const;
    // Fresh, and from a key that holds a seat: its seats are heard from.
    bool authentic(const Message& m);
    bool silent(const Holder& h) const;
    // What the host's record, pace or running clock has to tell since the last alive.
    bool aliveHasNews() const;
    std::string alivePayload() const;
    void sendAlive();
    std::vector<int> openSeats() const;
    void publishGame();
    // A connection to the broker came up: the game announced anew, under its number.
    void linkUp();
    // The will for the next connection: "gone", numbered beyond the present one.
    void setNextWill();

    Transport& transport;
    SigningKey key;
    std::string gameCode;
    Topics topics;
    GameSetup setup;
    std::vector<int> remoteSeats;
    WallClock clock;
    std::int64_t silenceLimit;
    std::string hostId;
    std::string contribution;  // this host's share of the dice's seed, revealed only in the seed itself
    std::string commitment;
    std::vector<std::string> dealtCommits, dealtKeys;
    std::map<std::string, std::string> revealed;  // by holder's key
    std::int64_t dealtAt = -1, lastDeal = -1'000'000;
    std::optional<std::string> diceSeed;
    std::map<int, Holder> holders;  // by seat
    std::map<std::string, long long> counters;  // the last counter of every key ever granted a seat
    std::map<int, bool> pressed;    // by seat
    std::vector<Input> inputs;
    std::vector<std::string> signedInputs;  // as published, for catch-up replies
    std::vector<int> announcedSeats;        // open in the game message as last published
    std::string gamePayload;                // the game message as last published
    std::set<std::string> gamePayloads;     // every one published: one per set of open seats at most
    std::map<std::string, std::int64_t> lastSyncAnswer;  // by holder's key
    long long syncDropped = 0;
    std::int64_t lastSyncDropLog = -1'000'000;
    long long gameTime = 0;
    bool clockRunning = false;
    int hostPace = 1;
    long long links = 0;  // connections to the broker that came up
    // What the last alive said, and when.
    std::int64_t lastAlive = -1'000'000;
    long long aliveN = -1, aliveT = -1;
    bool aliveAtOnce = true;
    bool closed = false;
    RefusalLog refusals{clock, log};
};

class GuestSession {
public:
    enum class State { LookingForGame, Claiming, Playing, Ended };

    GuestSession(Transport& transport, std::string code, std::vector<int> seats, WallClock clock,
                 std::string_view topicRoot = defaultTopicRoot);
    ~GuestSession();
    GuestSession(const GuestSession&) = delete;
    GuestSession& operator=(const GuestSession&) = delete;

    void open();
    void poll(int timeoutMs);

    State state() const { return current; }
    const std::string& id() const { return myId; }
    // The host has turned the claim down at least once; it is asked again
    // every second, as a holder that went silent loses its seats.
    bool refused() const { return wasRefused; }
    const std::optional<GameSetup>& setup() const { return game; }
    // The seats the host's latest announcement offers to claim.
    const std::vector<int>& openSeats() const { return announcedOpen; }
    // The next input of the record, once it has arrived and its dice hold;
    // taking it moves on.
    std::optional<Input> nextInput();
    bool hasNextInput() const { return !cheated && arrived.contains(taken); }
    long long inputsTaken() const { return taken; }
    // Asks the host to count a press of "Throw the dice" on `seat` as the
    // next input; repeated until that input arrives.
    void press(int seat);
    void leave();
    // The host has closed the game: nothing more will come.
    bool hostEnded() const { return ended; }
    // The broker told of the host's connection ending without a word (its
    // will): the program was killed or lost its network. Until the host
    // announces the game again, on a new connection.
    bool hostGone() const { return goneLink != 0; }
    // An input of the host's drew other faces than the shared seed gives, or
    // its seed does not hold: nothing more is played.
    bool hostCheated() const { return cheated; }
    // The dice's seed, once the record's first input has been taken and held.
    const std::optional<std::string>& seed() const { return diceSeed; }

    // What the host's latest `alive` said: its game time when its record had
    // `records` inputs, and its pace.
    struct HostClock {
        bool heard = false;
        long long records = 0;
        long long t = 0;
        int pace = 1;
    };
    const HostClock& hostClock() const { return aliveSaid; }

    Log log;

private:
    void handle(const std::string& topic, std::string_view payload);
    void handleGameTopic(const Message& m);
    void accept(const Input& input);
    void sendClaim();
    // The first input neither played nor waiting to be.
    long long firstMissing() const;
    void sendSync();
    void sendDue();
    // Signed by this program's key for the game, with the next counter.
    void send(Message m);
    void handleDeal(const Message& m);
    // The seed is made of the commitments dealt and the values behind
    // them, its own included; each throw draws the seed's next faces.
    bool diceHold(const Input& input);
    bool seedHolds(const Input& seed);

    Transport& transport;
    std::string gameCode;
    Topics topics;
    std::vector<int> seats;
    WallClock clock;
    std::string myId;
    std::string hostId;
    // Made for this game alone; its public half is all the host ever learns.
    SigningKey seatKey = SigningKey::generate();
    long long sent = 0;  // the counter of the last message sent
    std::string contribution;  // this program's share of the dice's seed
    std::string commitment;
    std::string hostCommit;           // the host's, from the game it joined
    std::vector<std::string> dealt;   // the commitments it revealed against
    std::unique_ptr<SharedDice> dice;  // once the seed is known
    std::optional<std::string> diceSeed;
    bool cheated = false;
    std::string hostKey;  // known once a game signed by the code's key arrived
    std::optional<GameSetup> game;
    std::vector<int> announcedOpen;
    State current = State::LookingForGame;
    std::map<long long, Input> arrived;
    long long taken = 0;
    long long hostRecord = 0;  // the length the host last said its record has
    HostClock aliveSaid;
    int pressSeat = 0;
    long long hostLink = 0;  // the highest connection number of the host's announcements
    long long goneLink = 0;  // the connection whose will told the host gone; 0: not gone
    bool ended = false;
    bool wasRefused = false;
    RefusalLog refusals{clock, log};
    std::int64_t lastClaim = -1'000'000, lastBeat = -1'000'000, lastSync = -1'000'000, lastPress = -1'000'000;
};

}  // namespace climbfall::net
