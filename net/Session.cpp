#include "Session.h"

#include <algorithm>

#include "Secrets.h"
#include "SharedDice.h"
#include "Signing.h"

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

void RefusalLog::refuse(const std::string& what)
{
    const auto known = std::find_if(counted.begin(), counted.end(), [&](const auto& entry) { return entry.first == what; });
    if (known == counted.end())
        counted.emplace_back(what, 1);
    else
        ++known->second;
    poll();
}

void RefusalLog::poll()
{
    if (!counted.empty() && clock() - lastTold >= refusalReportMs)
        tell();
}

void RefusalLog::flush()
{
    if (!counted.empty())
        tell();
}

void RefusalLog::tell()
{
    lastTold = clock();
    std::string line;
    for (const auto& [what, count] : counted) {
        if (!line.empty())
            line += "; ";
        line += what;
        if (count > 1)
            line += " (" + std::to_string(count) + " times)";
    }
    counted.clear();
    if (log)
        log(line);
}

bool fromHostOf(std::string_view code, std::string_view hostKey, const Message& m)
{
    if (!hostKind(m.kind))
        return false;
    const bool namesItsKey = m.kind == Kind::Game || m.kind == Kind::End || m.kind == Kind::Gone;
    if (hostKey.empty()) {
        // Anyone can make a key pair; only the host's hashes to the code.
        if (!namesItsKey || gameCodeOf(m.key) != code)
            return false;
        hostKey = m.key;
    } else if (namesItsKey && m.key != hostKey) {
        return false;
    }
    return signatureHolds(hostKey, signedText(code, m), m.sig);
}

bool signedByItsKey(std::string_view code, const Message& m)
{
    return !hostKind(m.kind) && signatureHolds(m.key, signedText(code, m), m.sig);
}

// ---- host

HostSession::HostSession(Transport& transport, SigningKey signingKey, GameSetup setup, std::vector<int> remoteSeats,
                         WallClock clock, std::int64_t silenceLimitMs, std::string_view topicRoot)
    : transport(transport),
      key(std::move(signingKey)),
      gameCode(key.code()),
      topics(gameCode, topicRoot),
      setup(std::move(setup)),
      remoteSeats(std::move(remoteSeats)),
      clock(std::move(clock)),
      silenceLimit(silenceLimitMs),
      hostId(transport.programId()),
      contribution(newContribution()),
      commitment(commitmentOf(gameCode, contribution))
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
            linkUp();
    });
    transport.subscribe(topics.to(hostId));
    // To notice someone who knows the code writing a game of their own over ours.
    transport.subscribe(topics.game);
    setNextWill();
    if (transport.connected())
        linkUp();
}

void HostSession::linkUp()
{
    ++links;
    // A restarted broker may have forgotten the game; and the number of this
    // connection makes the will of an earlier one stale.
    publishGame();
    // Whatever was published while away is told now.
    aliveAtOnce = true;
    setNextWill();
}

void HostSession::setNextWill()
{
    // In the game's place, so that a program that comes late learns it too;
    // and the host, reading its own will after a break, takes it for its own.
    const std::string will = signedPayload({.kind = Kind::Gone, .key = key.publicKey(), .link = links + 1});
    gamePayloads.insert(will);
    transport.setWill({.topic = topics.game, .payload = will, .retain = true, .expirySeconds = endExpirySeconds});
}

std::string HostSession::signedPayload(Message m) const
{
    m.sig = key.sign(signedText(gameCode, m));
    return encode(m);
}

void HostSession::poll(int timeoutMs)
{
    if (!closed && transport.connected() && aliveHasNews())
        sendAlive();
    if (!closed && !diceSeed)
        dealDice();
    // A holder fallen silent frees its seat: newcomers and the other joined
    // programs learn it from the announcement.
    if (!closed && transport.connected() && openSeats() != announcedSeats)
        publishGame();
    transport.poll(timeoutMs);
    refusals.poll();
}

void HostSession::dealDice()
{
    const std::int64_t now = clock();
    if (dealtKeys.empty() && dealtAt < 0) {
        // Not before every joined seat is held: a seat's player must help make the dice it plays by.
        if (!seatsFilled() || !transport.connected())
            return;
        dealtCommits = {commitment};
        for (const int seat : remoteSeats) {
            const Holder& holder = holders.at(seat);
            if (std::find(dealtKeys.begin(), dealtKeys.end(), holder.key) == dealtKeys.end()) {
                dealtKeys.push_back(holder.key);
                dealtCommits.push_back(holder.commit);
            }
        }
        dealtAt = now;
        lastDeal = -1'000'000;
    }
    const bool allRevealed = std::all_of(dealtKeys.begin(), dealtKeys.end(),
                                         [this](const std::string& k) { return revealed.contains(k); });
    if (allRevealed || now - dealtAt > revealLimitMs) {
        fixSeed();
        return;
    }
    // Again now and then, for a holder that missed it.
    if (now - lastDeal >= claimRetryMs) {
        lastDeal = now;
        transport.publish(topics.alive,
                          signedPayload({.kind = Kind::Deal, .commits = dealtCommits, .keys = dealtKeys}));
    }
}

void HostSession::fixSeed()
{
    Input seed{.t = gameTime, .type = InputType::Seed, .commits = dealtCommits, .values = {contribution}};
    bool lostSeats = false;
    for (const std::string& holderKey : dealtKeys) {
        const auto value = revealed.find(holderKey);
        seed.values.push_back(value == revealed.end() ? std::string() : value->second);
        if (value != revealed.end())
            continue;
        // Too late: its seats go to whoever claims them next, the computer meanwhile.
        for (auto& [seat, holder] : holders)
            if (holder.key == holderKey) {
                holder.left = true;
                lostSeats = true;
            }
        if (log)
            log("a joined program did not reveal its share of the dice in time; its seats are free again");
    }
    diceSeed = sharedSeed(gameCode, seed.values);
    publishInput(std::move(seed));
    if (lostSeats)
        publishGame();
}

std::vector<int> HostSession::openSeats() const
{
    std::vector<int> open;
    for (const int seat : remoteSeats)
        if (!seatHeld(seat))
            open.push_back(seat);
    return open;
}

void HostSession::publishGame()
{
    Message m{.kind = Kind::Game,
              .id = hostId,
              .setup = setup,
              .seats = openSeats(),
              .key = key.publicKey(),
              .commit = commitment,
              .link = links};
    announcedSeats = m.seats;
    gamePayload = signedPayload(m);
    gamePayloads.insert(gamePayload);
    transport.publish(topics.game, gamePayload, true);
}

bool HostSession::aliveHasNews() const
{
    if (aliveAtOnce)
        return true;
    if (clock() - lastAlive < beatIntervalMs)
        return false;
    return aliveN != static_cast<long long>(inputs.size()) || (clockRunning && aliveT != gameTime);
}

std::string HostSession::alivePayload() const
{
    return signedPayload(
        {.kind = Kind::Alive, .n = static_cast<long long>(inputs.size()), .t = gameTime, .pace = hostPace});
}

void HostSession::sendAlive()
{
    lastAlive = clock();
    aliveAtOnce = false;
    aliveN = static_cast<long long>(inputs.size());
    aliveT = gameTime;
    transport.publish(topics.alive, alivePayload());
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
    return std::none_of(remoteSeats.begin(), remoteSeats.end(), [this](int seat) { return seatHeld(seat); });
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
    gameTime = input.t;  // the host's game has come that far
    input.n = static_cast<long long>(inputs.size());
    inputs.push_back(std::move(input));
    signedInputs.push_back(signedPayload({.kind = Kind::Input, .input = inputs.back()}));
    pressed.clear();  // a press counts for one input only
    transport.publish(topics.input, signedInputs.back());
    return inputs.back();
}

void HostSession::close()
{
    if (closed)
        return;
    closed = true;
    refusals.flush();
    // In place of the game, so a late program learns it is over. (Removing a
    // retained message takes an empty one, which some brokers refuse.)
    const std::string end = signedPayload({.kind = Kind::End, .key = key.publicKey()});
    transport.publish(topics.game, end, true, endExpirySeconds);
    transport.publish(topics.alive, end);
}

bool HostSession::fresh(const Message& m)
{
    // The cheap checks first: a flood of forgeries costs no signature check.
    const auto last = counters.find(m.key);
    if (last == counters.end() || m.counter <= last->second)
        return false;
    if (!signedByItsKey(gameCode, m))
        return false;
    last->second = m.counter;
    return true;
}

bool HostSession::holds(int seat, const std::string& seatKey) const
{
    const auto h = holders.find(seat);
    return h != holders.end() && !h->second.left && h->second.key == seatKey;
}

bool HostSession::authentic(const Message& m)
{
    if (!fresh(m))
        return false;
    bool any = false;
    for (auto& [seat, holder] : holders)
        if (holds(seat, m.key)) {
            holder.lastHeard = clock();
            any = true;
        }
    return any;
}

void HostSession::handle(const std::string& topic, std::string_view payload)
{
    if (closed)
        return;
    if (topic == topics.game) {
        // Anything but our latest there hides the game from those who join
        // from now on, so it goes back in its place. An earlier one of ours
        // comes back when the seats changed meanwhile: not worth a word.
        if (payload != gamePayload) {
            if (!gamePayloads.contains(std::string(payload)))
                refusals.refuse("announced the game again over someone else's announcement");
            publishGame();
        }
        return;
    }
    if (topic != topics.to(hostId))
        return;
    const std::optional<Message> m = parseMessage(payload);
    if (!m) {
        refusals.refuse("ignored a malformed message");
        return;
    }
    switch (m->kind) {
    case Kind::Claim:
        handleClaim(*m);
        break;
    case Kind::Press:
        if (!authentic(*m) || !holds(m->seat, m->key)) {
            refusals.refuse("ignored a press for seat " + std::to_string(m->seat) + " not freshly signed by its key");
            break;
        }
        if (m->n == static_cast<long long>(inputs.size()))
            pressed[m->seat] = true;
        else if (m->n > static_cast<long long>(inputs.size()))
            refusals.refuse("ignored a press for seat " + std::to_string(m->seat) + " ahead of the record");
        break;
    case Kind::Beat:
        if (!authentic(*m))
            refusals.refuse("ignored a beat not freshly signed by a seat's key");
        break;
    case Kind::Sync:
        handleSync(*m);
        break;
    case Kind::Reveal:
        handleReveal(*m);
        break;
    case Kind::Leave:
        if (!authentic(*m)) {
            refusals.refuse("ignored a leave not freshly signed by a seat's key");
            break;
        }
        for (auto& [seat, holder] : holders)
            if (holder.key == m->key)
                holder.left = true;
        publishGame();
        break;
    default:
        break;  // not a message for the host
    }
}

void HostSession::handleClaim(const Message& m)
{
    // Only the holder of the key may claim with it, and each claim once.
    const auto last = counters.find(m.key);
    if ((last != counters.end() && m.counter <= last->second)
        || !signedByItsKey(gameCode, m)) {
        refusals.refuse("ignored a claim not freshly signed by its key");
        return;
    }
    if (last != counters.end())
        last->second = m.counter;
    bool grantable = true;
    bool newHolder = false;
    for (const int seat : m.seats) {
        if (!contains(remoteSeats, seat)) {
            grantable = false;
            break;
        }
        if (!seatHeld(seat)) {
            newHolder = true;
            continue;
        }
        if (holders.at(seat).key != m.key) {
            grantable = false;  // held, and its holder is still heard from
            break;
        }
        // Else the grant got lost: the same again.
    }
    Message reply{.kind = Kind::Grant, .id = m.id, .key = m.key};
    if (grantable) {
        for (const int seat : m.seats)
            holders[seat] = Holder{.inbox = m.id, .key = m.key, .commit = m.commit, .lastHeard = clock()};
        counters.emplace(m.key, m.counter);
        reply.seats = m.seats;
        // A claim repeated because its grant got lost changes nothing.
        if (newHolder && log)
            log("seats claimed by a joined program");
    }
    transport.publish(topics.to(m.id), signedPayload(reply));
    if (grantable && newHolder)
        publishGame();
}

void HostSession::handleReveal(const Message& m)
{
    if (!authentic(m)) {
        refusals.refuse("ignored a reveal not freshly signed by a seat's key");
        return;
    }
    const auto dealt = std::find(dealtKeys.begin(), dealtKeys.end(), m.key);
    if (diceSeed || dealt == dealtKeys.end() || revealed.contains(m.key))
        return;  // too early, too late, or again
    const std::size_t at = static_cast<std::size_t>(dealt - dealtKeys.begin()) + 1;
    if (commitmentOf(gameCode, m.value) != dealtCommits[at]) {
        refusals.refuse("ignored a reveal that does not match its commitment");
        return;
    }
    revealed.emplace(m.key, m.value);
}

void HostSession::handleSync(const Message& m)
{
    if (!authentic(m)) {
        refusals.refuse("ignored a catch-up request not freshly signed by a seat's key");
        return;
    }
    if (!syncAllowed(m.key)) {
        // Counted, and told now and then: a flood must not flood the log too.
        ++syncDropped;
        if (log && clock() - lastSyncDropLog >= 10 * syncIntervalMs) {
            lastSyncDropLog = clock();
            log("dropped " + std::to_string(syncDropped) + " catch-up requests that came too often");
            syncDropped = 0;
        }
        return;
    }
    // To the inbox the key claimed with: a request names no other.
    for (const auto& [seat, holder] : holders)
        if (holds(seat, m.key)) {
            sendRecord(holder.inbox, m.n);
            break;
        }
}

bool HostSession::syncAllowed(const std::string& seatKey)
{
    const std::int64_t now = clock();
    // Only holders get here, and a holder replaced by another is forgotten.
    std::erase_if(lastSyncAnswer, [now](const auto& entry) { return now - entry.second >= syncIntervalMs; });
    if (lastSyncAnswer.contains(seatKey))
        return false;
    lastSyncAnswer[seatKey] = now;
    return true;
}

void HostSession::sendRecord(const std::string& id, long long from)
{
    const auto size = static_cast<long long>(signedInputs.size());
    for (long long n = from; n < size && n < from + recordChunk; ++n)
        transport.publish(topics.to(id), signedInputs[static_cast<std::size_t>(n)]);
    // How long the record is, so that a program asks for the rest.
    transport.publish(topics.to(id), alivePayload());
}

// ---- joined program

GuestSession::GuestSession(Transport& transport, std::string code, std::vector<int> seats, WallClock clock,
                           std::string_view topicRoot)
    : transport(transport),
      gameCode(std::move(code)),
      topics(gameCode, topicRoot),
      seats(std::move(seats)),
      clock(std::move(clock)),
      myId(transport.programId()),
      contribution(newContribution()),
      commitment(commitmentOf(gameCode, contribution))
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
        // What the host sent while this program was away is lost: asked for at once.
        if (up && current == State::Playing)
            sendSync();
    });
    transport.subscribe(topics.game);
    transport.subscribe(topics.input);
    transport.subscribe(topics.alive);
    transport.subscribe(topics.to(myId));
}

void GuestSession::send(Message m)
{
    m.key = seatKey.publicKey();
    m.counter = ++sent;
    m.sig = seatKey.sign(signedText(gameCode, m));
    transport.publish(topics.to(hostId), encode(m));
}

void GuestSession::sendClaim()
{
    lastClaim = clock();
    send({.kind = Kind::Claim, .id = myId, .seats = seats, .commit = commitment});
}

long long GuestSession::firstMissing() const
{
    long long have = taken;
    while (arrived.contains(have))
        ++have;
    return have;
}

void GuestSession::sendSync()
{
    lastSync = clock();
    send({.kind = Kind::Sync, .n = firstMissing()});
}

void GuestSession::poll(int timeoutMs)
{
    // What is due goes out before the wait, so a press never sits out a poll.
    sendDue();
    transport.poll(timeoutMs);
    sendDue();
    refusals.poll();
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
        send({.kind = Kind::Beat});
    }
    if (firstMissing() < hostRecord && now - lastSync >= retryMs)
        sendSync();
    if (pressSeat && now - lastPress >= retryMs) {
        lastPress = now;
        send({.kind = Kind::Press, .seat = pressSeat, .n = taken});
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
    if (next == arrived.end() || cheated)
        return std::nullopt;
    Input input = next->second;
    if (!diceHold(input)) {
        cheated = true;
        if (log)
            log("the host's dice do not match the game's shared seed (input " + std::to_string(input.n) + ")");
        return std::nullopt;
    }
    arrived.erase(next);
    ++taken;
    pressSeat = 0;
    return input;
}

bool GuestSession::diceHold(const Input& input)
{
    if (input.type == InputType::Seed)
        return seedHolds(input);
    if (input.type != InputType::Throw)
        return true;
    // Every face must be the next of the shared seed's, as the engine draws them.
    return dice && game && dice->throwFaces(game->rules.twoDice) == input.faces;
}

bool seedHolds(const SeedCheck& check, const Input& seed)
{
    if (seed.type != InputType::Seed || seed.commits.empty() || seed.commits.size() != seed.values.size()
        || seed.commits.front() != check.hostCommit || seed.values.front().empty())
        return false;
    for (std::size_t k = 0; k < seed.values.size(); ++k)
        if (!seed.values[k].empty() && commitmentOf(check.code, seed.values[k]) != seed.commits[k])
            return false;
    if (check.dealt.empty())
        return true;
    // The commitments this program revealed against, and its own value among them.
    if (seed.commits != check.dealt)
        return false;
    const auto mine = std::find(check.dealt.begin() + 1, check.dealt.end(), check.commitment);
    return mine != check.dealt.end()
        && seed.values[static_cast<std::size_t>(mine - check.dealt.begin())] == check.contribution;
}

bool GuestSession::seedHolds(const Input& seed)
{
    if (dice || !net::seedHolds({gameCode, hostCommit, dealt, commitment, contribution}, seed))
        return false;
    diceSeed = sharedSeed(gameCode, seed.values);
    dice = std::make_unique<SharedDice>(*diceSeed);
    return true;
}

void GuestSession::handleDeal(const Message& m)
{
    if (current != State::Playing || dice)
        return;
    const auto mine = std::find(m.keys.begin(), m.keys.end(), seatKey.publicKey());
    if (mine == m.keys.end() || m.commits[static_cast<std::size_t>(mine - m.keys.begin()) + 1] != commitment)
        return;  // dealt without this program: it came too late, or the host left it out
    if (dealt.empty())
        dealt = m.commits;
    else if (dealt != m.commits)
        return;  // the first deal stands: the seed must match it
    send({.kind = Kind::Reveal, .value = contribution});
}

void GuestSession::leave()
{
    if (current == State::Playing)
        send({.kind = Kind::Leave});
    current = State::Ended;
    refusals.flush();
}

void GuestSession::accept(const Input& input)
{
    if (input.n < taken)
        return;
    const auto known = arrived.find(input.n);
    if (known == arrived.end()) {
        arrived.emplace(input.n, input);
        hostRecord = std::max(hostRecord, input.n + 1);
    } else if (!(known->second == input)) {
        refusals.refuse("ignored a second, different input " + std::to_string(input.n));
    }
}

void GuestSession::handleGameTopic(const Message& m)
{
    if (m.kind != Kind::Game && m.kind != Kind::End && m.kind != Kind::Gone)
        return;
    if (!fromHostOf(gameCode, hostKey, m)) {
        refusals.refuse("ignored a game announcement the code's owner did not sign");
        return;
    }
    if (m.kind == Kind::Gone) {
        // The will of a connection older than the one the host announced
        // last is stale: the host has come back since (and someone plays
        // it again, or it came late).
        if (m.link >= hostLink && m.link > goneLink) {
            goneLink = m.link;
            if (log)
                log("the host has gone: its connection to the broker ended");
        }
        return;
    }
    if (m.kind == Kind::Game) {
        announcedOpen = m.seats;
        hostLink = std::max(hostLink, m.link);
        if (goneLink && hostLink > goneLink) {
            goneLink = 0;
            if (log)
                log("the host is back");
        }
    }
    // Whatever this program was doing: nothing more will come.
    if (m.kind == Kind::End) {
        ended = true;
        return;
    }
    if (current != State::LookingForGame)
        return;
    hostKey = m.key;
    hostCommit = m.commit;
    game = m.setup;
    hostId = m.id;
    current = State::Claiming;
    sendClaim();
}

void GuestSession::handle(const std::string& topic, std::string_view payload)
{
    if (payload.empty())
        return;  // a retained message being removed
    const std::optional<Message> m = parseMessage(payload);
    if (!m) {
        refusals.refuse("ignored a malformed message");
        return;
    }
    if (topic == topics.game) {
        handleGameTopic(*m);
        return;
    }
    if (hostKey.empty() || !hostKind(m->kind))
        return;
    if (!fromHostOf(gameCode, hostKey, *m)) {
        refusals.refuse("ignored a message the host did not sign");
        return;
    }
    if (topic == topics.to(myId) && m->kind == Kind::Grant) {
        if (current != State::Claiming || m->id != myId || m->key != seatKey.publicKey())
            return;
        if (m->seats.empty() || !sameSeats(m->seats, seats)) {
            wasRefused = true;
            return;
        }
        current = State::Playing;
        sendSync();  // whatever happened before this program came
        return;
    }
    if ((topic == topics.to(myId) || topic == topics.input) && m->kind == Kind::Input) {
        accept(m->input);
        return;
    }
    if (topic == topics.alive && m->kind == Kind::Deal) {
        handleDeal(*m);
        return;
    }
    if ((topic == topics.alive || topic == topics.to(myId)) && m->kind == Kind::Alive) {
        hostRecord = std::max(hostRecord, m->n);
        if (m->t >= aliveSaid.t)
            aliveSaid = {.heard = true, .records = m->n, .t = m->t, .pace = m->pace};
    } else if (topic == topics.alive && m->kind == Kind::End && current != State::Ended)
        ended = true;
}

}  // namespace climbfall::net
