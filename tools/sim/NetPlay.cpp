#include "NetPlay.h"

#include <QIODevice>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "MosquittoTransport.h"
#include "Secrets.h"
#include "Session.h"
#include "SharedDice.h"
#include "Signing.h"
#include "SimOptions.h"
#include "Simulation.h"

namespace climbfall::sim {

namespace {

constexpr int pollMs = 20;

std::int64_t wallMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void say(const std::string& text)
{
    std::fprintf(stderr, "climbfall-sim: %s\n", text.c_str());
}

bool contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

net::BrokerAddress brokerAddress(const NetOptions& options)
{
    net::BrokerAddress address = *net::parseBrokerUrl(options.url);
    address.username = options.user;
    address.caFile = options.caFile;
    // Never on the command line, where every user of the machine could read it.
    if (const char* password = std::getenv("CLIMBFALL_MQTT_PASSWORD"))
        address.password = password;
    return address;
}

// The host plays its own seats at once and the joined ones when their press
// arrives, and publishes every input with the faces it drew.
// Keeps the network going while a player of this process "thinks".
template <typename Session>
void think(Session& session, int ms)
{
    const std::int64_t until = wallMs() + ms;
    while (wallMs() < until)
        session.poll(pollMs);
}

// Every face comes from the game's shared seed. (--rolls makes a host that
// draws other faces first: what the joined programs must catch.)
class HostDriver : public RunDriver {
public:
    HostDriver(net::HostSession& session, const SimOptions& options)
        : session(session), options(*options.net), twoDice(options.rules.twoDice), shared(*session.seed())
    {
    }

    void attach(Simulation& sim) { simulation = &sim; }

    bool started(Game& g) override
    {
        session.publishInput({.t = g.now(), .type = net::InputType::Start});
        return true;
    }

    bool mayThrow(Game& g) override
    {
        session.setGameTime(g.now());
        simulation->dice().push(shared.throwFaces(twoDice));
        if (contains(options.seats, g.turn())) {
            think(session, options.thinkMs);
            session.poll(0);
            return true;
        }
        // No computer takes over a silent seat: the game waits for its
        // player to come back, but not for ever.
        std::int64_t emptySince = wallMs();
        while (!session.takePress(g.turn())) {
            if (session.seatHeld(g.turn()))
                emptySince = wallMs();
            else if (wallMs() - emptySince > options.waitMs) {
                say("nobody has played seat " + std::to_string(g.turn()) + " for "
                    + std::to_string(options.waitMs) + " ms: the game ends here");
                failed = true;
                return false;
            }
            session.poll(pollMs);
        }
        return true;
    }

    bool thrown(Game& g, const std::vector<int>& faces) override
    {
        session.publishInput(
            {.t = g.now(), .type = net::InputType::Throw, .seat = g.turn(), .faces = faces});
        return true;
    }

    bool failed = false;

private:
    net::HostSession& session;
    const NetOptions& options;
    bool twoDice;
    net::SharedDice shared;
    Simulation* simulation = nullptr;
};

// A joined program plays the host's inputs, in order, at their game times.
// The host's clock may have run for a while before its first "Start" (a
// window's runs from the program's start): its times are taken relative to
// that start, which is this game's time 0.
class GuestDriver : public RunDriver {
public:
    // Exit statuses: the host went away, or its game went another way.
    static constexpr int hostGone = 3;
    static constexpr int divergedStatus = 4;
    static constexpr int hostCheated = 5;

    GuestDriver(net::GuestSession& session, const net::Transport& transport, const NetOptions& options)
        : session(session), transport(transport), options(options)
    {
    }

    void attach(Simulation& sim) { simulation = &sim; }

    bool started(Game& g) override
    {
        std::optional<net::Input> input = next();
        // The dice's seed comes first; the session has checked it.
        if (input && input->type == net::InputType::Seed) {
            say("dice seed " + *session.seed());
            input = next();
        }
        if (!input)
            return false;
        if (input->type != net::InputType::Start)
            return diverged("the game's start");
        offset = g.now() - input->t;
        return true;
    }

    // The host may stop its game and start it again before the next throw.
    bool mayThrow(Game& g) override
    {
        for (;;) {
            if (contains(options.seats, g.turn()) && g.scene().comDiceEnabled && !session.hasNextInput()) {
                think(session, options.thinkMs);
                session.press(g.turn());
            }
            const std::optional<net::Input> input = next();
            if (!input)
                return false;
            const Millis at = input->t + offset;
            if (at < g.now())
                return diverged("input " + std::to_string(input->n) + ", which came after its time here");
            g.scheduler().advanceTo(at);
            if (input->type == net::InputType::Stop) {
                g.stop();
                continue;
            }
            if (input->type == net::InputType::Start) {
                // As a joined window does: a game that still shows gives way.
                if (g.gameRunning() || !g.scene().startEnabled)
                    g.stop();
                g.start();
                continue;
            }
            if (input->seat != g.turn() || !g.scene().comDiceEnabled)
                return diverged("throw " + std::to_string(input->n));
            simulation->dice().push(input->faces);
            expected = input->faces;
            return true;
        }
    }

    bool thrown(Game&, const std::vector<int>& faces) override
    {
        if (faces != expected)
            return diverged("the dice of throw " + std::to_string(session.inputsTaken() - 1));
        return true;
    }

    int status = 0;

private:
    // The next input of the host's record; none once the host has ended
    // its game, or has gone (or the broker has) for longer than this process waits.
    std::optional<net::Input> next()
    {
        for (;;) {
            if (std::optional<net::Input> input = session.nextInput())
                return input;
            if (session.hostCheated()) {
                say("The host's dice do not match the game's shared seed.");
                status = hostCheated;
                return std::nullopt;
            }
            if (session.hostEnded())
                return gone("the host ended the game before it was over");
            const std::int64_t now = wallMs();
            const bool away = session.hostGone() || !transport.connected();
            if (!away)
                awaySince.reset();
            else if (!awaySince)
                awaySince = now;
            else if (now - *awaySince > options.waitMs)
                return gone(session.hostGone() ? "the host has not come back for " + std::to_string(options.waitMs) + " ms"
                                               : "no connection to the broker for " + std::to_string(options.waitMs)
                                                     + " ms");
            session.poll(pollMs);
        }
    }

    std::optional<net::Input> gone(const std::string& why)
    {
        say(why);
        status = hostGone;
        return std::nullopt;
    }

    bool diverged(const std::string& what)
    {
        say("this game went another way than the host's at " + what);
        status = divergedStatus;
        return false;
    }

    net::GuestSession& session;
    const net::Transport& transport;
    const NetOptions& options;
    Simulation* simulation = nullptr;
    std::optional<std::int64_t> awaySince;  // since the host, or the broker, is away
    std::vector<int> expected;
    Millis offset = 0;  // added to the host's game times
};

// Why the game could not be found or filled in time.
std::string notInTime(const net::MosquittoTransport& transport, const std::string& otherwise)
{
    return transport.connected() ? otherwise : "no connection to the broker: " + transport.lastError();
}

int host(const SimOptions& options, QIODevice& out, net::MosquittoTransport& transport)
{
    const NetOptions& netOptions = *options.net;
    net::GameSetup setup{.names = {}, .rules = options.rules};
    for (const std::string& name : options.names)
        setup.names.push_back(net::cleanName(name));
    std::vector<int> remote;
    for (int seat = 1; seat <= options.players(); ++seat)
        if (!contains(netOptions.seats, seat))
            remote.push_back(seat);

    net::HostSession session(transport, net::SigningKey::generate(), setup, remote, wallMs, netOptions.silenceMs,
                             netOptions.topicRoot);
    std::fprintf(stderr, "code %s\n", session.code().c_str());
    std::fflush(stderr);

    session.log = say;
    session.endExpirySeconds = netOptions.endExpirySeconds;
    session.open();
    const std::int64_t deadline = wallMs() + netOptions.waitMs;
    // The seats claimed, then the dice's seed made of everyone's shares.
    while (!session.seed()) {
        if (wallMs() > deadline) {
            say(notInTime(transport, "no one claimed the other seats in time"));
            session.close();
            transport.poll(100);
            return 3;
        }
        session.poll(pollMs);
    }
    say("dice seed " + *session.seed());

    HostDriver driver(session, options);
    Simulation simulation(options, options.trace ? &out : nullptr, &driver);
    driver.attach(simulation);
    simulation.run();
    out.waitForBytesWritten(-1);
    if (driver.failed) {
        session.close();
        for (int k = 0; k < 5; ++k)
            transport.poll(pollMs);
        return 3;
    }

    // Catch-up for whoever is still on the way to the end.
    const std::int64_t lingerUntil = wallMs() + netOptions.silenceMs + 5000;
    while (!session.guestsDone() && wallMs() < lingerUntil) {
        session.setGameTime(simulation.game().now());
        session.poll(pollMs);
    }
    session.close();
    for (int k = 0; k < 5; ++k)
        transport.poll(pollMs);
    return 0;
}

int join(const SimOptions& base, QIODevice& out, net::MosquittoTransport& transport)
{
    const NetOptions& netOptions = *base.net;
    net::GuestSession session(transport, netOptions.code, netOptions.seats, wallMs, netOptions.topicRoot);
    session.log = say;
    session.open();
    const std::int64_t deadline = wallMs() + netOptions.waitMs;
    while (session.state() != net::GuestSession::State::Playing) {
        if (session.hostEnded()) {
            say("this game is over");
            return 3;
        }
        if (wallMs() > deadline) {
            say(notInTime(transport, session.hostGone() ? "the host of this game has gone"
                                     : session.state() == net::GuestSession::State::LookingForGame
                                         ? "found no game with this code"
                                     : session.refused() ? "the host refused the seats asked for"
                                                         : "the host did not answer"));
            return 3;
        }
        session.poll(pollMs);
    }

    SimOptions options = base;
    const net::GameSetup& setup = *session.setup();
    options.names = setup.names;
    options.rules = setup.rules;
    GuestDriver driver(session, transport, netOptions);
    Simulation simulation(options, options.trace ? &out : nullptr, &driver);
    driver.attach(simulation);
    simulation.run();
    session.leave();
    for (int k = 0; k < 5; ++k)
        session.poll(pollMs);
    return driver.status;
}

}  // namespace

int playOverNetwork(const SimOptions& options, QIODevice& out)
{
    try {
        net::MosquittoTransport transport(brokerAddress(*options.net));
        return options.net->create ? host(options, out, transport) : join(options, out, transport);
    } catch (const std::exception& e) {
        say(e.what());
        return 3;
    }
}

}  // namespace climbfall::sim
