#include "Session.h"

#include <algorithm>

#include "Secrets.h"

namespace climbfall::net {

namespace {

// A joined program that missed something asks again this often, not more.
constexpr std::int64_t retryMs = 500;
constexpr std::int64_t claimRetryMs = 1000;
// Inputs per catch-up reply: a long record goes out in a few rounds.
constexpr long long recordChunk = 400;

bool sameSeats(std::vector<int> a, std::vector<int> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

bool contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ---- host

HostSession::HostSession(Transport& transport, std::string code, GameSetup setup, std::vector<int> remoteSeats,
                         WallClock clock, std::int64_t silenceLimitMs)
    : transport(transport),
      gameCode(std::move(code)),
      topics(gameCode),
      setup(std::move(setup)),
      remoteSeats(std::move(remoteSeats)),
      clock(std::move(clock)),
      silenceLimit(silenceLimitMs),
      hostId(newToken()),
      inputKey(newToken())
{
    if (this->setup.colours.empty())
        for (int seat = 1; seat <= static_cast<int>(this->setup.names.size()); ++seat)
            this->setup.colours.push_back(seat);
}

HostSession::~HostSession()
{
    transport.setMessageHandler(nullptr);
    transport.setConnectionHandler(nullptr);
}

void HostSession::open()
{
    transport.setMessageHandler([this](const std::string& topic, std::string_view payload) { handle(topic, payload); });
    transport.setConnectionHandler([this](bool up) {
        if (log)
            log(up ? "connected to the broker" : "lost the broker; the game waits for it");
        if (up && !closed)
            publishGame();  // a restarted broker may have forgotten it
    });
    transport.subscribe(topics.to(hostId));
    if (transport.connected())
        publishGame();
}

void HostSession::poll(int timeoutMs)
{
    if (!closed && clock() - lastAlive >= beatIntervalMs)
        sendAlive();
    transport.poll(timeoutMs);
}

void HostSession::publishGame()
{
    Message m{.kind = Kind::Game, .id = hostId, .setup = setup};
    for (const int seat : remoteSeats) {
        const auto h = holders.find(seat);
        if (h == holders.end() || h->second.left || silent(h->second))
            m.seats.push_back(seat);
    }
    transport.publish(topics.game, encode(m), true);
}

void HostSession::sendAlive()
{
    lastAlive = clock();
    transport.publish(topics.alive,
                      encode({.kind = Kind::Alive, .n = static_cast<long long>(inputs.size()), .t = gameTime, .pace = hostPace}));
}

bool HostSession::silent(const Holder& h) const
{
    return clock() - h.lastHeard > silenceLimit;
}

bool HostSession::seatHeld(int seat) const
{
    const auto h = holders.find(seat);
    return h != holders.end() && !h->second.left && !silent(h->second);
}

bool HostSession::seatsFilled() const
{
    return std::all_of(remoteSeats.begin(), remoteSeats.end(), [this](int seat) { return seatHeld(seat); });
}

bool HostSession::guestsDone() const
{
    return std::none_of(remoteSeats.begin(), remoteSeats.end(), [this](int seat) {
        const auto h = holders.find(seat);
        return h != holders.end() && !h->second.left && !silent(h->second);
    });
}

bool HostSession::takePress(int seat)
{
    const auto p = pressed.find(seat);
    if (p == pressed.end() || !p->second)
        return false;
    p->second = false;
    return true;
}

const Input& HostSession::publishInput(Input input)
{
    input.n = static_cast<long long>(inputs.size());
    inputs.push_back(std::move(input));
    pressed.clear();  // a press counts for one input only
    transport.publish(topics.input, encode(inputMessage(inputs.back())));
    return inputs.back();
}

void HostSession::close()
{
    if (closed)
        return;
    closed = true;
    // In place of the game, so a late program learns it is over. (Removing a
    // retained message takes an empty one, which some brokers refuse.)
    transport.publish(topics.game, encode({.kind = Kind::End}), true);
    transport.publish(topics.alive, encode({.kind = Kind::End}));
}

HostSession::Holder* HostSession::holderFor(int seat, const Message& m)
{
    const auto h = holders.find(seat);
    if (h == holders.end() || h->second.left || h->second.id != m.id || !sameToken(h->second.secret, m.secret))
        return nullptr;
    return &h->second;
}

bool HostSession::authentic(const Message& m)
{
    bool any = false;
    for (auto& [seat, holder] : holders)
        if (holderFor(seat, m)) {
            holder.lastHeard = clock();
            any = true;
        }
    return any;
}

void HostSession::handle(const std::string& topic, std::string_view payload)
{
    if (topic != topics.to(hostId) || closed)
        return;
    const std::optional<Message> m = parseMessage(payload);
    if (!m) {
        if (log)
            log("ignored a malformed message of " + std::to_string(payload.size()) + " bytes");
        return;
    }
    switch (m->kind) {
    case Kind::Claim:
        handleClaim(*m);
        break;
    case Kind::Press:
        if (!authentic(*m) || !holderFor(m->seat, *m)) {
            if (log)
                log("ignored a press for seat " + std::to_string(m->seat) + " without its secret");
            break;
        }
        if (m->n == static_cast<long long>(inputs.size()))
            pressed[m->seat] = true;
        else if (log && m->n > static_cast<long long>(inputs.size()))
            log("ignored a press for seat " + std::to_string(m->seat) + " ahead of the record");
        break;
    case Kind::Beat:
        authentic(*m);
        break;
    case Kind::Sync:
        sendRecord(m->id, m->n);
        break;
    case Kind::Leave:
        if (authentic(*m)) {
            for (auto& [seat, holder] : holders)
                if (holder.id == m->id)
                    holder.left = true;
            publishGame();
        }
        break;
    default:
        break;  // not a message for the host
    }
}

void HostSession::handleClaim(const Message& m)
{
    std::string secret;
    bool grantable = true;
    for (const int seat : m.seats) {
        if (!contains(remoteSeats, seat)) {
            grantable = false;
            break;
        }
        const auto h = holders.find(seat);
        if (h == holders.end() || h->second.left || silent(h->second))
            continue;
        if (h->second.id != m.id) {
            grantable = false;  // held, and its holder is still heard from
            break;
        }
        secret = h->second.secret;  // the grant got lost: the same again
    }
    Message reply{.kind = Kind::Grant};
    if (grantable) {
        if (secret.empty())
            secret = newToken();
        for (const int seat : m.seats)
            holders[seat] = Holder{.id = m.id, .secret = secret, .lastHeard = clock()};
        reply.seats = m.seats;
        reply.secret = secret;
        reply.key = inputKey;
        if (log)
            log("seats claimed by a joined program");
    }
    transport.publish(topics.to(m.id), encode(reply));
    if (grantable)
        publishGame();
}

void HostSession::sendRecord(const std::string& id, long long from)
{
    const auto size = static_cast<long long>(inputs.size());
    for (long long n = from; n < size && n < from + recordChunk; ++n)
        transport.publish(topics.to(id), encode(inputMessage(inputs[static_cast<std::size_t>(n)])));
}

Message HostSession::inputMessage(const Input& input) const
{
    return {.kind = Kind::Input, .input = input, .mac = inputMac(inputKey, gameCode, input)};
}

// ---- joined program

GuestSession::GuestSession(Transport& transport, std::string code, std::vector<int> seats, WallClock clock)
    : transport(transport),
      gameCode(std::move(code)),
      topics(gameCode),
      seats(std::move(seats)),
      clock(std::move(clock)),
      myId(newToken())
{
}

GuestSession::~GuestSession()
{
    transport.setMessageHandler(nullptr);
    transport.setConnectionHandler(nullptr);
}

void GuestSession::open()
{
    transport.setMessageHandler([this](const std::string& topic, std::string_view payload) { handle(topic, payload); });
    transport.setConnectionHandler([this](bool up) {
        if (log)
            log(up ? "connected to the broker" : "lost the broker; the game waits for it");
    });
    transport.subscribe(topics.game);
    transport.subscribe(topics.input);
    transport.subscribe(topics.alive);
    transport.subscribe(topics.to(myId));
}

void GuestSession::send(const Message& m)
{
    transport.publish(topics.to(hostId), encode(m));
}

void GuestSession::sendClaim()
{
    lastClaim = clock();
    send({.kind = Kind::Claim, .id = myId, .seats = seats});
}

void GuestSession::sendSync()
{
    lastSync = clock();
    long long have = taken;
    while (arrived.contains(have))
        ++have;
    send({.kind = Kind::Sync, .id = myId, .n = have});
}

void GuestSession::poll(int timeoutMs)
{
    // What is due goes out before the wait, so a press never sits out a poll.
    sendDue();
    transport.poll(timeoutMs);
    sendDue();
}

void GuestSession::sendDue()
{
    const std::int64_t now = clock();
    if (current == State::Claiming && now - lastClaim >= claimRetryMs)
        sendClaim();
    if (current != State::Playing)
        return;
    if (now - lastBeat >= beatIntervalMs) {
        lastBeat = now;
        send({.kind = Kind::Beat, .id = myId, .secret = secret});
    }
    long long have = taken;
    while (arrived.contains(have))
        ++have;
    if (have < hostRecord && now - lastSync >= retryMs)
        sendSync();
    if (pressSeat && now - lastPress >= retryMs) {
        lastPress = now;
        send({.kind = Kind::Press, .id = myId, .secret = secret, .seat = pressSeat, .n = taken});
    }
}

void GuestSession::press(int seat)
{
    pressSeat = seat;
    lastPress = -1'000'000;
}

std::optional<Input> GuestSession::nextInput()
{
    const auto next = arrived.find(taken);
    if (next == arrived.end())
        return std::nullopt;
    Input input = next->second;
    arrived.erase(next);
    ++taken;
    pressSeat = 0;
    return input;
}

void GuestSession::leave()
{
    if (current == State::Playing)
        send({.kind = Kind::Leave, .id = myId, .secret = secret});
    current = State::Ended;
}

void GuestSession::accept(const Input& input)
{
    if (input.n < taken)
        return;
    const auto known = arrived.find(input.n);
    if (known == arrived.end()) {
        arrived.emplace(input.n, input);
        hostRecord = std::max(hostRecord, input.n + 1);
    } else if (!(known->second == input) && log) {
        log("ignored a second, different input " + std::to_string(input.n));
    }
}

void GuestSession::handle(const std::string& topic, std::string_view payload)
{
    if (payload.empty())
        return;  // a retained message being removed
    const std::optional<Message> m = parseMessage(payload);
    if (!m) {
        if (log)
            log("ignored a malformed message of " + std::to_string(payload.size()) + " bytes");
        return;
    }
    if (topic == topics.game && m->kind == Kind::End && current == State::LookingForGame) {
        ended = true;
        return;
    }
    if (topic == topics.game && m->kind == Kind::Game) {
        if (current == State::LookingForGame) {
            game = m->setup;
            hostId = m->id;
            current = State::Claiming;
            sendClaim();
        }
        return;
    }
    if (hostId.empty())
        return;
    if (topic == topics.to(myId) && m->kind == Kind::Grant) {
        if (current != State::Claiming)
            return;
        if (m->seats.empty() || !sameSeats(m->seats, seats)) {
            wasRefused = true;
            return;
        }
        secret = m->secret;
        inputKey = m->key;
        current = State::Playing;
        sendSync();  // whatever happened before this program came
        return;
    }
    if ((topic == topics.to(myId) || topic == topics.input) && m->kind == Kind::Input) {
        // Before the grant there is no key to check with; the catch-up brings it all again.
        if (inputKey.empty())
            return;
        if (!sameToken(m->mac, inputMac(inputKey, gameCode, m->input))) {
            if (log)
                log("ignored an input the host did not sign");
            return;
        }
        accept(m->input);
        return;
    }
    if (topic == topics.alive && m->kind == Kind::Alive) {
        hostRecord = std::max(hostRecord, m->n);
        if (m->t >= aliveSaid.t)
            aliveSaid = {.heard = true, .records = m->n, .t = m->t, .pace = m->pace};
    }
    else if (topic == topics.alive && m->kind == Kind::End && current != State::Ended)
        ended = true;
}

}  // namespace climbfall::net
