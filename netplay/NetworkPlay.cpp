#include "NetworkPlay.h"

#include <QDebug>

#include <algorithm>

#include "NetworkDialog.h"
#include "GameDriver.h"
#include "Session.h"
#include "SharedDice.h"
#include "Transport.h"
#include "Choices.h"

static_assert(choosableSpeeds.back() == climbfall::net::maxPace,
              "a joined screen follows every pace the host may choose");

using climbfall::GameEvent;
using climbfall::net::Input;
using climbfall::net::InputType;

NetworkPlay::NetworkPlay(Parts parts, std::unique_ptr<climbfall::net::Transport> transport,
                         climbfall::net::GameSetup setup, std::vector<int> remoteSeats, std::int64_t silenceMs,
                         std::string_view topicRoot)
    : parts(std::move(parts)), transport(std::move(transport)), remote(remoteSeats)
{
    host = std::make_unique<climbfall::net::HostSession>(*this->transport, climbfall::net::SigningKey::generate(),
                                                         std::move(setup), std::move(remoteSeats), this->parts.clock,
                                                         silenceMs, topicRoot);
    gameCode = host->code();
    host->log = [](const std::string& line) { qInfo("network: %s", line.c_str()); };
    host->open();
    this->parts.dice.recording = true;
    connect(&pollTimer, &QTimer::timeout, this, &NetworkPlay::poll);
    pollTimer.start(pollMs);
}

NetworkPlay::NetworkPlay(Parts parts, std::unique_ptr<climbfall::net::Transport> transport, std::string code, int seat,
                         std::string_view topicRoot)
    : parts(std::move(parts)), transport(std::move(transport)), gameCode(std::move(code)), ownSeat(seat)
{
    guest = std::make_unique<climbfall::net::GuestSession>(*this->transport, gameCode, std::vector<int>{seat},
                                                           this->parts.clock, topicRoot);
    guest->log = [](const std::string& line) { qInfo("network: %s", line.c_str()); };
    guest->open();
    this->parts.driver.setHoldWhileIdle(true);
    connect(&pollTimer, &QTimer::timeout, this, &NetworkPlay::poll);
    pollTimer.start(pollMs);
}

NetworkPlay::~NetworkPlay()
{
    parts.dice.recording = false;
    parts.dice.useSource(nullptr);
    parts.driver.setHoldWhileIdle(false);
    // A last word to the others, so that they need not wait for the silence.
    if (host)
        host->close();
    if (guest)
        guest->leave();
    transport->poll(0);
}

bool NetworkPlay::connected() const
{
    return transport->connected();
}

bool NetworkPlay::playing() const
{
    return guest && guest->state() == climbfall::net::GuestSession::State::Playing;
}

std::optional<std::string> NetworkPlay::diceSeed() const
{
    return host ? host->seed() : guest->seed();
}

bool NetworkPlay::mayStart() const
{
    return !host || sharedDice != nullptr;
}

bool NetworkPlay::seatsFilled() const
{
    return host && host->seatsFilled();
}

bool NetworkPlay::playedElsewhere(int seat) const
{
    if (host)
        return std::find(remote.begin(), remote.end(), seat) != remote.end() && !takenOver(seat);
    return seat != ownSeat;
}

bool NetworkPlay::takenOver(int seat) const
{
    return host && lost.contains(seat);
}

bool NetworkPlay::mayThrowHere(int seat) const
{
    if (!connected())
        return false;
    if (host)
        return std::find(remote.begin(), remote.end(), seat) == remote.end();
    return seat == ownSeat && playing();
}

void NetworkPlay::started()
{
    if (!host)
        return;
    parts.dice.take();  // nothing drawn before the start belongs to a throw
    host->publishInput({.t = parts.game.scheduler().now(), .type = InputType::Start});
}

void NetworkPlay::stopped()
{
    if (!host)
        return;
    host->publishInput({.t = parts.game.scheduler().now(), .type = InputType::Stop});
}

void NetworkPlay::observe(const GameEvent& e)
{
    if (!host || e.type != GameEvent::Type::Throw)
        return;
    host->publishInput(
        {.t = parts.game.scheduler().now(), .type = InputType::Throw, .seat = e.player, .faces = parts.dice.take()});
}

void NetworkPlay::pressThrow()
{
    if (guest && playing())
        guest->press(parts.game.turn());
}

void NetworkPlay::poll()
{
    if (host)
        pollHost();
    else
        pollGuest();
    if (connected() != wasConnected) {
        wasConnected = connected();
        emit changed();
    }
}

void NetworkPlay::pollHost()
{
    const climbfall::Scheduler& scheduler = parts.game.scheduler();
    host->setGameTime(scheduler.now(), scheduler.nextDue() != climbfall::Scheduler::never);
    host->setPace(parts.driver.speed());
    host->poll(0);
    if (host->seed() && !sharedDice) {
        sharedDice = std::make_unique<climbfall::net::SharedDice>(*host->seed());
        parts.dice.useSource(sharedDice.get());
        qInfo("network: dice seed %s", host->seed()->c_str());
        emit changed();
    }

    std::set<int> nowLost, nowHeld;
    for (int seat : remote) {
        if (host->seatHeld(seat)) {
            everHeld.insert(seat);
            nowHeld.insert(seat);
        } else if (everHeld.contains(seat)) {
            nowLost.insert(seat);
        }
    }
    tellSeatChanges(nowHeld, nowLost);
    if (nowLost != lost) {
        lost = nowLost;
        emit changed();
    }

    // A joined player's press counts exactly as a click on the host's own button.
    const int seat = parts.game.turn();
    if (parts.game.scene().comDiceEnabled && playedElsewhere(seat) && host->takePress(seat))
        parts.input.press(PlayerInput::Button::Throw);
}

void NetworkPlay::pollGuest()
{
    guest->poll(0);
    if (guest->hostCheated() && !cheatTold) {
        cheatTold = true;
        emit hostCheated();
        return;
    }
    if (guest->hostEnded() && !endTold) {
        endTold = true;
        emit hostEnded();
        return;
    }
    if (guest->hostGone() != goneTold) {
        goneTold = guest->hostGone();
        emit hostGoneChanged(goneTold);
    }
    if (playing() && !setupApplied)
        applySetup();
    if (!setupApplied)
        return;
    if (!toldJoined) {
        toldJoined = true;
        openSeen = guest->openSeats();
        emit joined(seatText(ownSeat));
        emit told(tr("You have joined the game as %1.").arg(seatText(ownSeat)));
    }
    // Seats leave the announcement when claimed and come back when their
    // program left or fell silent, which the host's computer then plays.
    if (guest->openSeats() != openSeen) {
        const std::vector<int>& open = guest->openSeats();
        std::set<int> nowHeld = held, freed;
        for (int seat : openSeen)
            if (std::find(open.begin(), open.end(), seat) == open.end() && seat != ownSeat)
                nowHeld.insert(seat);
        for (int seat : open)
            if (std::find(openSeen.begin(), openSeen.end(), seat) == openSeen.end() && seat != ownSeat) {
                nowHeld.erase(seat);
                freed.insert(seat);
            }
        openSeen = open;
        tellSeatChanges(nowHeld, freed);
    }
    for (;;) {
        if (!waiting) {
            if (!guest->hasNextInput())
                break;
            waiting = guest->nextInput();
        }
        if (!apply(*waiting))
            break;  // again at the next poll
        waiting.reset();
    }
    followHostClock();
}

climbfall::Millis NetworkPlay::hereAt(climbfall::Millis hostTime) const
{
    return hostTime + hostToHere;
}

void NetworkPlay::followHostClock()
{
    const climbfall::net::GuestSession::HostClock& said = guest->hostClock();
    if (!said.heard)
        return;
    if (said.pace != parts.driver.speed())
        emit paceChanged(said.pace);
    // With every input the host had made by then played here, nothing but the
    // game's own timers lies between this screen and the host's time: firing
    // them at once is exactly what the host's game did meanwhile.
    const climbfall::Scheduler& scheduler = parts.game.scheduler();
    if (!waiting && guest->inputsTaken() >= said.records && scheduler.nextDue() != climbfall::Scheduler::never
        && hereAt(said.t) - scheduler.now() > catchUpMs)
        parts.driver.catchUpTo(hereAt(said.t));
}

// Tells each seat newly held on another computer, and each newly left to
// the host's computer.
void NetworkPlay::tellSeatChanges(const std::set<int>& nowHeld, const std::set<int>& nowFreed)
{
    for (int seat : nowHeld)
        if (!held.contains(seat))
            emit told(tr("%1 now plays on another computer.").arg(seatText(seat)));
    for (int seat : nowFreed)
        if (held.contains(seat) || !hosting())
            emit told(tr("%1 has left or gone silent: the host's computer plays the seat.").arg(seatText(seat)));
    held = nowHeld;
}

QString NetworkPlay::seatText(int seat) const
{
    if (seat < 1 || seat > parts.game.players())
        return QString::number(seat);
    return SeatText(QString::fromStdString(parts.game.nameOf(seat)), parts.game.colourOf(seat));
}

void NetworkPlay::applySetup()
{
    setupApplied = true;
    const climbfall::net::GameSetup& setup = *guest->setup();
    climbfall::GameSetup hosts{.rules = setup.rules};
    for (std::size_t p = 0; p < setup.names.size(); ++p)
        hosts.players.push_back({setup.names[p], setup.colours[p]});
    parts.input.takeSetup(hosts);
    emit changed();
}

bool NetworkPlay::apply(const Input& input)
{
    using Button = PlayerInput::Button;
    const climbfall::Scheduler& scheduler = parts.game.scheduler();
    if (input.type == InputType::Start) {
        // The host's clock and this one ran apart before the game (each
        // counts from its own program's start): a start that would fall in
        // this screen's past moves the host's game later here, so that
        // every input after it falls where it fell on the host's screen.
        hostToHere = std::max<climbfall::Millis>(hostToHere, scheduler.now() - input.t);
        // A game that still shows (its winner's box open, or stopped on the
        // host) gives way to the new one.
        emit startArriving();
        parts.input.pressAt(hereAt(input.t), Button::Start);
        return true;
    }
    if (input.type == InputType::Stop) {
        parts.input.pressAt(hereAt(input.t), Button::Stop);
        return true;
    }
    if (input.type == InputType::Seed)
        return true;  // checked by the session; the faces of every throw are
    // The host's game could throw at this time, so this one can too; should
    // it still be moving, the throw waits for it rather than being lost.
    // Nothing draws from the dice before the throw does.
    parts.dice.push(input.faces);
    if (parts.input.pressAt(hereAt(input.t), Button::Throw))
        return true;
    parts.dice.withdraw(input.faces.size());
    return false;
}

GameLookup::GameLookup(std::unique_ptr<climbfall::net::Transport> transport, std::string code,
                       std::string_view topicRoot, QObject* parent)
    : QObject(parent), transport(std::move(transport)), code(std::move(code)),
      gameTopic(climbfall::net::Topics(this->code, topicRoot).game)
{
    this->transport->setMessageHandler(
        [this](const std::string& topic, std::string_view payload) { handle(topic, payload); });
    this->transport->subscribe(gameTopic);
    connect(&pollTimer, &QTimer::timeout, this, &GameLookup::poll);
    pollTimer.start(NetworkPlay::pollMs);
    giveUpTimer.setSingleShot(true);
    connect(&giveUpTimer, &QTimer::timeout, this, &GameLookup::giveUp);
    giveUpTimer.start(giveUpMs);
}

GameLookup::~GameLookup()
{
    transport->setMessageHandler(nullptr);
}

void GameLookup::poll()
{
    if (!done)
        transport->poll(0);
}

void GameLookup::giveUp()
{
    if (done)
        return;
    done = true;
    emit failed(transport->connected() ? tr("No game with this code is open on this broker.")
                                       : tr("The broker cannot be reached."));
}

void GameLookup::handle(const std::string& topic, std::string_view payload)
{
    if (done || topic != gameTopic || payload.empty())
        return;
    const std::optional<climbfall::net::Message> m = climbfall::net::parseMessage(payload);
    // Only the announcement signed by the key the code was made from counts.
    if (!m || !climbfall::net::fromHostOf(code, {}, *m))
        return;
    done = true;
    if (m->kind == climbfall::net::Kind::End)
        emit failed(tr("This game is over."));
    else if (m->kind == climbfall::net::Kind::Gone)
        emit failed(tr("The host of this game has gone."));
    else
        emit found(m->setup, m->seats);
}
