// One game played by several programs through a message broker. The host's
// program runs the game and publishes every input with its game time and the
// faces it drew; a joined program runs the very same engine from those
// inputs, at those times. Exists only while such a game is on: a game on one
// computer never meets it.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "NetworkParts.h"
#include "Protocol.h"

class GameDriver;

namespace climbfall::net {
class Transport;
class HostSession;
class GuestSession;
class SharedDice;
}  // namespace climbfall::net

class NetworkPlay : public QObject {
    Q_OBJECT

public:
    using WallClock = NetworkParts::WallClock;
    static constexpr int pollMs = 20;
    // A joined screen further behind the host's game time than this, with
    // nothing of the record left to play, fires what is due at once.
    static constexpr climbfall::Millis catchUpMs = 1000;

    using Parts = NetworkParts;

    // The host's role: `remoteSeats` are claimed by joined programs. The game
    // gets a new code, code() tells it.
    NetworkPlay(Parts parts, std::unique_ptr<climbfall::net::Transport> transport, climbfall::net::GameSetup setup,
                std::vector<int> remoteSeats, std::int64_t silenceMs,
                std::string_view topicRoot = climbfall::net::defaultTopicRoot);
    // A joined program's role, claiming `seat` of the game with `code`.
    NetworkPlay(Parts parts, std::unique_ptr<climbfall::net::Transport> transport, std::string code, int seat,
                std::string_view topicRoot = climbfall::net::defaultTopicRoot);
    ~NetworkPlay() override;

    bool hosting() const { return host != nullptr; }
    QString code() const { return QString::fromStdString(gameCode); }
    bool connected() const;
    // Joined: the host's game has been found and the seat granted.
    bool playing() const;
    // Hosting: every joined seat has a program that is still heard from.
    bool seatsFilled() const;

    // The seat is played on another computer (the host: a joined one that is
    // still there; a joined program: any seat but its own).
    bool playedElsewhere(int seat) const;
    // The host's computer plays a joined seat whose program left or fell silent.
    bool takenOver(int seat) const;
    // "Throw the dice" may be pressed on this screen for the seat.
    bool mayThrowHere(int seat) const;
    // The seed of the game's shared dice, once it is made (the host) or
    // checked (a joined program).
    std::optional<std::string> diceSeed() const;
    // The host may start once the game's dice are dealt: every joined seat
    // held, and its share of the seed revealed or its time up.
    bool mayStart() const;

    // The host's game started or was stopped; an input of the game was made.
    void started();
    void stopped();
    void observe(const climbfall::GameEvent& e);
    // A joined program's own "Throw the dice": the host decides when it counts.
    void pressThrow();

    // Handles what the network brought; a timer calls it every pollMs.
    void poll();

signals:
    // The connection, a seat's holder or a joined game's setup changed.
    void changed();
    // Who plays a seat changed: a sentence for every screen to tell.
    void told(const QString& sentence);
    // A joined program has its seat: "Bob (blue)".
    void joined(const QString& seat);
    // A Start is about to be applied on a joined screen while a game shows.
    void startArriving();
    // A joined screen runs at the host's pace, whatever its own setting.
    void paceChanged(int pace);
    // Joined: the host's dice are not those of the game's shared seed; nothing more is played.
    void hostCheated();
    // Joined: the host's program has gone without a word (true), or is back (false).
    void hostGoneChanged(bool gone);
    // Joined: the host has ended the network game; nothing more comes.
    void hostEnded();

private:
    void pollHost();
    void pollGuest();
    void applySetup();
    // Plays the input at its time on this screen; false for a throw that
    // this screen's game is not ready for yet.
    bool apply(const climbfall::net::Input& input);
    void followHostClock();
    void tellSeatChanges(const std::set<int>& nowHeld, const std::set<int>& nowFreed);
    QString seatText(int seat) const;
    // A time of the host's game on this screen's game clock.
    climbfall::Millis hereAt(climbfall::Millis hostTime) const;

    Parts parts;
    std::unique_ptr<climbfall::net::Transport> transport;
    std::unique_ptr<climbfall::net::HostSession> host;
    std::unique_ptr<climbfall::net::GuestSession> guest;
    std::string gameCode;
    std::vector<int> remote;  // host: the joined seats
    std::set<int> everHeld;   // host: seats a joined program has held
    std::set<int> lost;       // host: held once, and now gone or silent
    std::set<int> held;       // held on another computer, as last told
    int ownSeat = 0;          // joined
    std::vector<int> openSeen;  // joined: the open seats last announced
    bool toldJoined = false;
    climbfall::Millis hostToHere = 0;             // joined: added to the host's game times
    std::optional<climbfall::net::Input> waiting;  // joined: taken from the record, not yet played
    bool setupApplied = false;
    bool cheatTold = false;
    bool goneTold = false;
    bool endTold = false;
    std::unique_ptr<climbfall::net::SharedDice> sharedDice;  // host, once the seed is fixed
    bool wasConnected = false;
    QTimer pollTimer;
};

// Reads a game's announcement before a program joins it: the players, their
// colours and the seats still open, as the host signed them, so that the
// player picks a seat by name and colour. Gives up after giveUpMs.
class GameLookup : public QObject {
    Q_OBJECT

public:
    static constexpr int giveUpMs = 8000;

    GameLookup(std::unique_ptr<climbfall::net::Transport> transport, std::string code,
               std::string_view topicRoot = climbfall::net::defaultTopicRoot, QObject* parent = nullptr);
    ~GameLookup() override;

    // Handles what the broker brought; a timer calls it every NetworkPlay::pollMs.
    void poll();
    // Ends the search now, as its time ran out.
    void giveUp();

signals:
    // Emitted once, by either.
    void found(const climbfall::net::GameSetup& setup, const std::vector<int>& openSeats);
    void failed(const QString& why);

private:
    void handle(const std::string& topic, std::string_view payload);

    std::unique_ptr<climbfall::net::Transport> transport;
    std::string code;
    std::string gameTopic;
    QTimer pollTimer;
    QTimer giveUpTimer;
    bool done = false;
};
