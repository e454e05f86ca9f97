// The host and joined programs on the in-memory broker, on a clock the test
// moves: claims, presses, catch-up, forgery and a broker that goes away.
#include <QtTest>

#include <memory>

#include "FakeTransport.h"
#include "Secrets.h"
#include "Session.h"
#include "SharedDice.h"
#include "Signing.h"

using namespace climbfall::net;

namespace {

// JSON written with single quotes, to keep the tables readable.
inline std::string q(std::string text)
{
    std::replace(text.begin(), text.end(), '\'', '"');
    return text;
}

constexpr std::int64_t silence = 2000;

// One game: a host whose seat 2 and 3 are for joined programs.
struct Table {
    FakeBroker broker;
    std::int64_t now = 0;
    WallClock clock = [this] { return now; };
    FakeTransport hostLine{broker};
    HostSession host{hostLine, SigningKey::generate(), GameSetup{.names = {"Ann", "Bob", "Cy"}}, {2, 3}, clock, silence};
    std::string code = host.code();
    std::vector<std::string> hostLog, guestLog;

    // Held by pointer: a session must go before its line, never after.
    struct Guest {
        std::unique_ptr<FakeTransport> line;
        std::unique_ptr<GuestSession> session;
    };
    std::vector<std::unique_ptr<Guest>> guests;

    explicit Table(int endExpirySeconds = defaultEndExpirySeconds)
    {
        host.log = [this](const std::string& text) { hostLog.push_back(text); };
        host.endExpirySeconds = endExpirySeconds;
        host.open();
        hostLine.poll(0);  // connects, leaving its will with the broker
    }

    GuestSession& join(std::vector<int> seats)
    {
        auto g = std::make_unique<Guest>(Guest{std::make_unique<FakeTransport>(broker), nullptr});
        g->session = std::make_unique<GuestSession>(*g->line, code, std::move(seats), clock);
        g->session->log = [this](const std::string& text) { guestLog.push_back(text); };
        g->line->poll(0);
        g->session->open();
        guests.push_back(std::move(g));
        return *guests.back()->session;
    }

    // Lets every message find its way, `ms` of wall time passing in steps.
    void run(std::int64_t ms = 0, const GuestSession* except = nullptr)
    {
        for (std::int64_t passed = 0;; passed += 100) {
            for (int round = 0; round < 8; ++round) {
                if (!hostAway)
                    host.poll(0);
                for (const auto& g : guests)
                    if (g->session.get() != except)
                        g->session->poll(0);
            }
            if (passed >= ms)
                break;
            now += 100;
        }
    }

    // The host's program polls no more: killed, or stopped in a debugger.
    bool hostAway = false;

    // The messages of a kind published since the broker's log had `from` entries.
    long long published(Kind kind, std::size_t from) const
    {
        return std::count_if(broker.log.begin() + static_cast<std::ptrdiff_t>(from), broker.log.end(),
                             [&](const auto& entry) {
                                 const auto m = parseMessage(entry.second);
                                 return m && m->kind == kind;
                             });
    }

    // A program that knows the code and writes whatever it likes.
    void inject(const std::string& topic, const std::string& payload, bool retain = false)
    {
        FakeTransport stranger(broker);
        stranger.poll(0);
        stranger.publish(topic, payload, retain);
    }

    std::string topic(const std::string& name) const { return "climbfall/v1/" + code + "/" + name; }

    std::string lastOn(const std::string& where) const
    {
        for (auto entry = broker.log.rbegin(); entry != broker.log.rend(); ++entry)
            if (entry->first == where)
                return entry->second;
        return {};
    }

    std::string hostInbox() const { return topic("to/" + host.id()); }

    // A throw as the host's game draws it: the next faces of the game's shared seed.
    std::optional<SharedDice> dice;
    Input fair(int seat, long long t)
    {
        if (!dice)
            dice.emplace(*host.seed());
        return {.t = t, .type = InputType::Throw, .seat = seat, .faces = dice->throwFaces(false)};
    }

    // The key the host granted a program its seats for, as anyone reading its inbox sees it.
    std::string grantedKeyOf(const GuestSession& guest) const
    {
        for (const auto& [where, payload] : broker.log)
            if (where == topic("to/" + guest.id()))
                if (const auto m = parseMessage(payload); m && m->kind == Kind::Grant && !m->seats.empty())
                    return m->key;
        return {};
    }

    // Inputs the host sent to one inbox so far.
    long long repliesTo(const std::string& inbox) const
    {
        return std::count_if(broker.log.begin(), broker.log.end(), [&](const auto& entry) {
            const auto m = parseMessage(entry.second);
            return entry.first == topic("to/" + inbox) && m && m->kind == Kind::Input;
        });
    }

    // How many times the log told something starting with `start`, the
    // counts of its once-a-second summaries ("...; what (12 times); ...") included.
    static long long linesLike(const std::vector<std::string>& log, const std::string& start)
    {
        long long total = 0;
        for (const std::string& line : log) {
            for (std::size_t from = 0; from < line.size();) {
                std::size_t to = line.find("; ", from);
                if (to == std::string::npos)
                    to = line.size();
                const std::string told = line.substr(from, to - from);
                if (told.starts_with(start)) {
                    const std::size_t open = told.rfind(" (");
                    total += told.ends_with(" times)") && open != std::string::npos
                                 ? std::stoll(told.substr(open + 2))
                                 : 1;
                }
                from = to + 2;
            }
        }
        return total;
    }

    std::vector<Input> taken(GuestSession& guest)
    {
        std::vector<Input> inputs;
        while (auto input = guest.nextInput())
            inputs.push_back(*input);
        return inputs;
    }
};

Input throwOf(int seat, long long t, std::vector<int> faces)
{
    return {.t = t, .type = InputType::Throw, .seat = seat, .faces = std::move(faces)};
}

// A joined program's messages made by hand: a key of its own, a counter of
// its own, and whatever it cares to sign.
struct Hand {
    std::string code;
    SigningKey key = SigningKey::generate();
    std::string inbox = newToken();
    long long counter = 0;
    std::string value = newContribution();

    std::string sign(Message m)
    {
        m.key = key.publicKey();
        m.counter = ++counter;
        m.sig = key.sign(signedText(code, m));
        return encode(m);
    }
    std::string claim(std::vector<int> seats)
    {
        return sign({.kind = Kind::Claim, .id = inbox, .seats = std::move(seats), .commit = commitmentOf(code, value)});
    }
};

}  // namespace

class TestNetSession : public QObject {
    Q_OBJECT

private slots:
    void joinedProgramsGetTheGameAndEveryInputInOrder()
    {
        Table table;
        GuestSession& two = table.join({2});
        GuestSession& three = table.join({3});
        table.run();
        QCOMPARE(two.state(), GuestSession::State::Playing);
        QCOMPARE(three.state(), GuestSession::State::Playing);
        QVERIFY(table.host.seatsFilled());
        QCOMPARE(two.setup()->names, (std::vector<std::string>{"Ann", "Bob", "Cy"}));
        QVERIFY(table.host.seed());  // every seat held: the dice dealt, revealed, the seed made

        table.host.publishInput({.type = InputType::Start});
        table.host.publishInput(table.fair(1, 0));
        table.host.publishInput(table.fair(2, 5600));
        table.run();
        const std::vector<Input> expected(table.host.record().begin(), table.host.record().end());
        QCOMPARE(expected.size(), std::size_t{4});
        QCOMPARE(expected[0].type, InputType::Seed);
        QVERIFY(table.taken(two) == expected);
        QVERIFY(table.taken(three) == expected);
    }

    // No face before every joined seat's holder has helped make the seed:
    // the commitments are dealt once all seats are held, then revealed.
    void theDiceComeFromEverySeatHoldersShare()
    {
        Table table;
        GuestSession& two = table.join({2});
        table.run(1000);
        QVERIFY(!table.host.seed());
        GuestSession& three = table.join({3});
        table.run();
        QVERIFY(table.host.seed());

        const std::vector<Input> twos = table.taken(two);
        QCOMPARE(twos.size(), std::size_t{1});
        const Input& seed = twos[0];
        QCOMPARE(seed.type, InputType::Seed);
        QCOMPARE(seed.values.size(), std::size_t{3});  // the host's and each program's
        for (std::size_t k = 0; k < seed.values.size(); ++k)
            QCOMPARE(commitmentOf(table.code, seed.values[k]), seed.commits[k]);
        QCOMPARE(sharedSeed(table.code, seed.values), *table.host.seed());
        QCOMPARE(table.taken(three).size(), std::size_t{1});
        QCOMPARE(two.seed(), table.host.seed());
        QCOMPARE(three.seed(), table.host.seed());

        table.host.publishInput({.type = InputType::Start});
        for (int k = 0; k < 20; ++k)
            table.host.publishInput(table.fair(k % 3 + 1, 1000LL * k));
        table.run();
        QCOMPARE(table.taken(two).size(), std::size_t{21});
        QVERIFY(!two.hostCheated());
    }

    // A holder that does not reveal its share in time loses its seats; the
    // seed is made of the others'.
    void aShareNotRevealedInTimeIsLeftOut()
    {
        Table table;
        GuestSession& two = table.join({2});
        Hand silent{table.code};
        table.inject(table.hostInbox(), silent.claim({3}));
        table.run();
        QVERIFY(table.host.seatsFilled());
        QVERIFY(!table.host.seed());
        table.run(revealLimitMs + 500);
        QVERIFY(table.host.seed());
        QVERIFY(!table.host.seatHeld(3));
        const Input seed = table.host.record().front();
        QCOMPARE(seed.values.size(), std::size_t{3});
        QCOMPARE(std::count(seed.values.begin(), seed.values.end(), std::string()), 1);
        QCOMPARE(table.taken(two).size(), std::size_t{1});
        QVERIFY(!two.hostCheated());
        QCOMPARE(two.seed(), table.host.seed());
    }

    void seedsThatDoNotHold_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("as dealt") << "";
        QTest::newRow("the host's value changed") << "host value";
        QTest::newRow("the host's commitment changed") << "host commitment";
        QTest::newRow("another's value changed") << "other value";
        QTest::newRow("this program's value left out") << "mine out";
        QTest::newRow("another's value left out") << "other out";
        QTest::newRow("commitments other than those dealt") << "redealt";
        QTest::newRow("a late program: nothing revealed, another's left out") << "late";
    }

    // What a joined program checks of the record's first input before any
    // face counts; and each face after it.
    void seedsThatDoNotHold()
    {
        QFETCH(QString, change);
        const std::string code = "AB12CD34EF";
        const std::vector<std::string> values{newContribution(), newContribution(), newContribution()};
        Input seed{.type = InputType::Seed, .values = values};
        for (const std::string& v : values)
            seed.commits.push_back(commitmentOf(code, v));
        SeedCheck check{code, seed.commits[0], seed.commits, seed.commits[1], values[1]};
        bool holds = change.isEmpty();
        if (change == "host value")
            seed.values[0] = newContribution();
        else if (change == "host commitment") {
            seed.values[0] = newContribution();
            seed.commits[0] = commitmentOf(code, seed.values[0]);
        } else if (change == "other value")
            seed.values[2] = newContribution();
        else if (change == "mine out")
            seed.values[1].clear();
        else if (change == "other out")
            holds = true, seed.values[2].clear();  // that holder did not reveal: its seat is lost
        else if (change == "redealt") {
            seed.values[2] = newContribution();
            seed.commits[2] = commitmentOf(code, seed.values[2]);
        } else if (change == "late") {
            check.dealt.clear();
            seed.values[1].clear();
            holds = true;
        }
        QCOMPARE(seedHolds(check, seed), holds);
    }

    // The host draws a face of its own: every joined program stops there.
    void aFaceNotOfTheSharedSeedStopsTheGame()
    {
        Table table;
        GuestSession& two = table.join({2});
        GuestSession& three = table.join({3});
        table.run();
        table.host.publishInput({.type = InputType::Start});
        table.host.publishInput(table.fair(1, 0));
        Input altered = table.fair(2, 4000);
        altered.faces[0] = altered.faces[0] % 6 + 1;
        table.host.publishInput(altered);
        table.host.publishInput(table.fair(3, 8000));
        table.run();
        for (GuestSession* guest : {&two, &three}) {
            QCOMPARE(table.taken(*guest).size(), std::size_t{3});  // the seed, the start, the fair throw
            QVERIFY(guest->hostCheated());
            QVERIFY(!guest->hasNextInput());
        }
        QVERIFY(table.linesLike(table.guestLog, "the host's dice do not match the game's shared seed") >= 2);
    }

    // A joined screen at the old, faster pace runs ahead of a host that slowed
    // down until it hears of it: the host tells at once, not at its next beat.
    void aChangeOfPaceIsToldAtOnce()
    {
        Table table;
        GuestSession& two = table.join({2});
        table.run(1000);
        QCOMPARE(two.hostClock().pace, 1);
        table.host.setPace(4);
        table.run();  // no time passes
        QCOMPARE(two.hostClock().pace, 4);
    }

    // A joined program beats once a second; the host says "alive" only when
    // it has news: a longer record, a new pace, or its game time while its
    // game's timers run. An idle game costs the broker a beat a second for
    // each joined program, nothing more.
    void beatsOnceASecondAndAliveOnlyWithNews()
    {
        Table table;
        table.join({2});
        table.join({3});
        table.run();
        table.host.publishInput({.type = InputType::Start});
        table.run(2000);

        std::size_t from = table.broker.log.size();
        table.run(10000);  // nothing happens
        QVERIFY2(table.published(Kind::Beat, from) <= 2 * 11, qPrintable(QString::number(table.published(Kind::Beat, from))));
        QVERIFY(table.published(Kind::Beat, from) >= 2 * 9);
        QCOMPARE(table.published(Kind::Alive, from), 0);

        from = table.broker.log.size();
        table.host.setGameTime(5000, false);  // a clock that runs on, nothing due
        table.run(3000);
        QCOMPARE(table.published(Kind::Alive, from), 0);
        for (long long t = 6000; t < 16000; t += 100) {  // a move under way: its time, once a second
            table.host.setGameTime(t, true);
            table.run(100);
        }
        QVERIFY2(table.published(Kind::Alive, from) >= 9 && table.published(Kind::Alive, from) <= 11,
                 qPrintable(QString::number(table.published(Kind::Alive, from))));

        table.host.setGameTime(16000, false);
        table.run(1000);
        from = table.broker.log.size();
        table.host.publishInput(table.fair(1, 16000));
        table.run(1000);
        QCOMPARE(table.published(Kind::Alive, from), 1);  // the record's new length
    }

    // The broker publishes the host's will the moment its connection ends
    // without a word: every joined program knows at once that the host has
    // gone, and so does one that comes later (the will is retained, for as
    // long as a game's end). A host that connects again is back; its old
    // will, played again, is stale.
    void theHostsWillTellsEveryoneItHasGone()
    {
        Table table(7);
        GuestSession& two = table.join({2});
        GuestSession& three = table.join({3});
        table.run();
        table.host.publishInput({.type = InputType::Start});
        table.run();
        QVERIFY(!two.hostGone());

        table.hostAway = true;
        table.hostLine.cut();
        table.run();  // no time passes
        QVERIFY(two.hostGone());
        QVERIFY(three.hostGone());
        QVERIFY(!two.hostEnded());  // it may come back
        const FakeBroker::Kept will = table.broker.retainedMessages().at(table.topic("game"));
        QCOMPARE(parseMessage(will.payload)->kind, Kind::Gone);
        QCOMPARE(will.expirySeconds, 7);
        GuestSession& late = table.join({3});
        table.run();
        QVERIFY(late.hostGone());

        table.hostAway = false;  // its next poll connects again
        table.run();
        QVERIFY(!two.hostGone());
        QVERIFY(!three.hostGone());
        table.inject(table.topic("game"), will.payload, true);
        table.run();
        QVERIFY(!two.hostGone());
        QVERIFY(!three.hostGone());
        QVERIFY(table.host.seatsFilled());

        // Its end, too, is kept only for a while.
        table.host.close();
        const FakeBroker::Kept end = table.broker.retainedMessages().at(table.topic("game"));
        QCOMPARE(parseMessage(end.payload)->kind, Kind::End);
        QCOMPARE(end.expirySeconds, 7);
    }

    // A joined program whose connection broke asks for what it missed as
    // soon as it is back, without waiting for the host's next news.
    void aJoinedProgramBackOnTheBrokerCatchesUpAtOnce()
    {
        Table table;
        GuestSession& two = table.join({2});
        table.join({3});
        table.run();
        table.host.publishInput({.type = InputType::Start});
        table.run(1500);  // the host told its record's length a moment ago
        QCOMPARE(table.taken(two).size(), std::size_t{2});

        table.guests.front()->line->cut();
        table.host.publishInput(table.fair(1, 0));  // lost on the way to seat 2's program
        table.host.publishInput(table.fair(2, 4000));
        table.run();  // no time passes: no alive yet
        QCOMPARE(table.taken(two).size(), std::size_t{2});
    }

    // Only the holder's press counts, once, and only at the point of the game it was made for.
    void aPressCountsOnlyFromItsSeatsHolder()
    {
        Table table;
        GuestSession& two = table.join({2});
        table.join({3});
        table.run();
        table.host.publishInput({.type = InputType::Start});
        table.run();
        QCOMPARE(table.taken(two).size(), std::size_t{2});  // the seed and the start

        const auto forged = [&](bool holdersKey, int seat) {
            Hand other{table.code};
            Message press{.kind = Kind::Press, .seat = seat, .n = 1};
            std::string payload = other.sign(press);
            if (holdersKey) {  // the holder's public key, known to all, with a signature of another key
                auto m = *parseMessage(payload);
                m.key = table.grantedKeyOf(two);
                payload = encode(m);
            }
            table.inject(table.hostInbox(), payload);
            table.run();
            return table.host.takePress(seat);
        };
        QVERIFY(!forged(false, 2));
        QVERIFY(!forged(true, 2));
        table.run(refusalReportMs);
        QCOMPARE(table.linesLike(table.hostLog, "ignored a press"), 2);

        two.press(3);  // a seat it does not hold
        table.run();
        QVERIFY(!table.host.takePress(3));

        two.press(2);
        table.run();
        QVERIFY(table.host.takePress(2));
        QVERIFY(!table.host.takePress(2));

        // Once the input is made, the same press cannot make another.
        table.host.publishInput(table.fair(2, 4000));
        table.run(600);
        QVERIFY(!table.host.takePress(2));
    }

    void aHeldSeatIsGivenAgainOnlyOnceItsHolderFallsSilent()
    {
        Table table;
        GuestSession& first = table.join({2, 3});
        table.run();
        QCOMPARE(first.state(), GuestSession::State::Playing);

        GuestSession& second = table.join({2});
        table.run(silence / 2);
        QVERIFY(second.refused());
        QCOMPARE(second.state(), GuestSession::State::Claiming);

        // The first holder is heard no more (killed); the second asks again.
        table.run(silence + 1500, &first);
        QCOMPARE(second.state(), GuestSession::State::Playing);
        // Seat 3 went silent with it: not filled until someone claims it.
        QVERIFY(!table.host.seatsFilled());

        // The old holder's key no longer moves seat 2.
        first.press(2);
        table.run(600);
        QVERIFY(!table.host.takePress(2));
    }

    // A program that comes late, or comes back, gets the whole record first.
    void aLateProgramCatchesUpFromTheRecord()
    {
        Table table;
        table.join({2});
        table.join({3});
        table.run();
        table.host.publishInput({.type = InputType::Start});
        for (int k = 1; k <= 30; ++k)
            table.host.publishInput(table.fair(k % 3 + 1, k * 1000LL));
        table.run();

        table.guests.erase(table.guests.begin());  // seat 2's program dies
        table.run(silence + 500);
        GuestSession& again = table.join({2});
        table.run(1000);
        QCOMPARE(again.state(), GuestSession::State::Playing);
        const std::vector<Input> record(table.host.record().begin(), table.host.record().end());
        QVERIFY(table.taken(again) == record);
    }

    // Whoever reads every message (a broker with no limit on reading) sees
    // each seat's key, counter and signature. Played again, changed, or
    // signed anew by a key of its own, nothing it sends counts for a seat;
    // and beats played again do not keep a silent holder's seat.
    void nothingReadOnTheWireActsForASeat()
    {
        Table table;
        GuestSession& two = table.join({2});
        GuestSession& three = table.join({3});
        table.run();
        table.host.publishInput({.type = InputType::Start});
        table.run();
        table.taken(two);
        table.taken(three);
        two.press(2);
        table.run(600);
        QVERIFY(table.host.takePress(2));
        table.host.publishInput(table.fair(2, 1000));
        table.run(600);
        table.taken(two);
        table.taken(three);

        Hand outsider{table.code};
        // A claim of its own for a seat that is free is every program's right: only while both are held.
        const auto attack = [&](const std::vector<std::pair<std::string, std::string>>& wire, bool ownClaims) {
            for (const auto& [where, payload] : wire) {
                const auto m = parseMessage(payload);
                if (!m || hostKind(m->kind))
                    continue;
                table.inject(table.hostInbox(), payload);  // played again
                for (const int seat : {2, 3}) {
                    Message changed = *m;
                    changed.seat = seat;
                    changed.n = static_cast<long long>(table.host.record().size());
                    changed.counter += 1000;
                    changed.seats = {seat};
                    table.inject(table.hostInbox(), encode(changed));
                    if (ownClaims || changed.kind != Kind::Claim)
                        table.inject(table.hostInbox(), outsider.sign(changed));  // with a key of its own
                    auto posing = *parseMessage(outsider.sign(changed));
                    posing.key = m->key;  // in the holder's name
                    table.inject(table.hostInbox(), encode(posing));
                }
            }
        };
        const long long repliesBefore = table.repliesTo(two.id()) + table.repliesTo(three.id());
        const auto genuine = table.broker.log;  // a copy: the attack adds to the log
        attack(genuine, true);
        table.run();
        QVERIFY(!table.host.takePress(2));
        QVERIFY(!table.host.takePress(3));
        QCOMPARE(table.repliesTo(two.id()) + table.repliesTo(three.id()), repliesBefore);
        QVERIFY(table.host.seatsFilled());
        // The holders' own counters were not disturbed: their presses still count.
        three.press(3);
        table.run(600);
        QVERIFY(table.host.takePress(3));

        // Seat 2's program goes silent; its old beats, played again, keep nothing.
        for (std::int64_t passed = 0; passed <= silence + 500; passed += 500) {
            attack(genuine, false);
            table.run(500, &two);
        }
        QVERIFY(!table.host.seatHeld(2));
        QVERIFY(table.host.seatHeld(3));
    }

    // A long record is sent a chunk of 400 inputs at a time, one chunk for
    // each request: never thousands into one inbox at once.
    void aLongRecordComesInChunks()
    {
        Table table;
        table.join({2});
        table.join({3});
        table.run();
        table.host.publishInput({.type = InputType::Start});
        for (int k = 1; k < 1000; ++k)
            table.host.publishInput(table.fair(k % 3 + 1, k * 1000LL));
        table.run();
        const auto recordSize = static_cast<long long>(table.host.record().size());

        table.guests.pop_back();  // seat 3's program dies, and comes back
        table.run(silence + 500);
        GuestSession& late = table.join({3});
        table.run();  // the grant, and the first request
        QCOMPARE(late.state(), GuestSession::State::Playing);
        QCOMPARE(table.repliesTo(late.id()), 400);
        for (long long answered = 400; answered < recordSize;) {
            table.run(syncIntervalMs);
            const long long now = table.repliesTo(late.id());
            QVERIFY2(now - answered <= 400, qPrintable(QString::number(now - answered)));
            QVERIFY(now > answered);
            answered = now;
        }
        QCOMPARE(table.repliesTo(late.id()), recordSize);  // nothing sent twice
        const std::vector<Input> record(table.host.record().begin(), table.host.record().end());
        QVERIFY(table.taken(late) == record);
    }

    // Every seat holder knows the code and the host's id, and may sign with
    // a key of its own: the others still play only what the host signed.
    void inputsNotSignedByTheHostAreIgnored_data()
    {
        QTest::addColumn<QString>("signer");
        QTest::newRow("a seat holder's own key") << "other";
        QTest::newRow("the host's signature of another input") << "replayed";
        QTest::newRow("no signature that holds") << "zeros";
    }

    void inputsNotSignedByTheHostAreIgnored()
    {
        QFETCH(QString, signer);
        Table table;
        GuestSession& two = table.join({2});
        table.join({3});
        table.run();
        table.host.publishInput({.type = InputType::Start});
        table.run();
        QCOMPARE(table.taken(two).size(), std::size_t{2});

        const Input fair = table.fair(1, 0);
        Message fake{.kind = Kind::Input, .input = throwOf(1, 0, {fair.faces[0] % 6 + 1})};
        fake.input.n = 2;
        if (signer == "other")
            fake.sig = SigningKey::generate().sign(signedText(table.code, fake));
        else if (signer == "replayed")
            fake.sig = parseMessage(table.lastOn(table.topic("input")))->sig;  // of input 1
        else
            fake.sig = std::string(signatureHexLength, '0');
        QVERIFY(fake.sig.size() == signatureHexLength);
        table.inject(table.topic("input"), encode(fake));
        table.run();
        QVERIFY(!two.hasNextInput());
        QVERIFY(table.linesLike(table.guestLog, "ignored a message the host did not sign") >= 1);

        table.host.publishInput(fair);
        table.run();
        const std::vector<Input> taken = table.taken(two);
        QCOMPARE(taken.size(), std::size_t{1});
        QCOMPARE(taken[0].faces, fair.faces);
    }

    // Whoever knows the code can write the retained game announcement: with a
    // key of its own (which does not hash to the code) or with the host's key
    // and a signature of its own. Newcomers pass it by, and the host puts its
    // own back, so they still find the real game.
    void aForgedAnnouncementLeadsNoOneAway_data()
    {
        QTest::addColumn<bool>("hostsKey");
        QTest::newRow("its own key") << false;
        QTest::newRow("the host's key") << true;
    }

    void aForgedAnnouncementLeadsNoOneAway()
    {
        QFETCH(bool, hostsKey);
        Table table;
        table.run();
        const SigningKey forger = SigningKey::generate();
        FakeTransport forgerLine(table.broker);
        forgerLine.poll(0);
        forgerLine.subscribe(table.topic("to/" + forgerLine.programId()));
        bool claimReached = false;
        forgerLine.setMessageHandler([&](const std::string&, std::string_view) { claimReached = true; });
        Message game{.kind = Kind::Game,
                     .id = forgerLine.programId(),
                     .setup = {.names = {"Mallory", "Bob", "Cy"}, .colours = {1, 2, 3}},
                     .seats = {2, 3},
                     .key = hostsKey ? parseMessage(table.lastOn(table.topic("game")))->key : forger.publicKey(),
                     .commit = commitmentOf(table.code, newContribution()),
                     .link = 1};
        game.sig = forger.sign(signedText(table.code, game));
        forgerLine.publish(table.topic("game"), encode(game), true);

        GuestSession& two = table.join({2});  // finds the forged one retained
        table.run(500);
        forgerLine.poll(0);
        QCOMPARE(two.state(), GuestSession::State::Playing);
        QCOMPARE(two.setup()->names[0], std::string("Ann"));
        QVERIFY(table.host.seatHeld(2));
        QVERIFY(!claimReached);
        QCOMPARE(table.linesLike(table.guestLog, "ignored a game announcement"), 1);
        QCOMPARE(table.linesLike(table.hostLog, "announced the game again over someone else's announcement"), 1);

        GuestSession& three = table.join({3});  // comes after the host put its own back
        table.run(500);
        QCOMPARE(three.state(), GuestSession::State::Playing);
    }

    // Only a seat's holder is sent the record, at most once a second: a
    // catch-up costs the host hundreds of messages.
    void catchUpRequestsAreRateLimited()
    {
        Table table;
        Hand two{table.code};
        table.inject(table.hostInbox(), two.claim({2}));
        table.run();
        QVERIFY(table.host.seatHeld(2));
        table.host.publishInput({.type = InputType::Start});
        for (int k = 1; k < 10; ++k)
            table.host.publishInput(throwOf(k % 3 + 1, k * 1000LL, {k % 6 + 1}));
        table.run();
        const long long before = table.repliesTo(two.inbox);

        std::string first;
        for (int k = 0; k < 50; ++k) {
            const std::string sync = two.sign({.kind = Kind::Sync, .n = 0});
            if (k == 0)
                first = sync;
            table.inject(table.hostInbox(), sync);
        }
        table.run();
        QCOMPARE(table.repliesTo(two.inbox) - before, 10);  // one answer, the whole record
        QCOMPARE(table.linesLike(table.hostLog, "dropped "), 1);  // told once, not 49 times

        table.now += syncIntervalMs;
        table.inject(table.hostInbox(), first);  // played again: not the holder's newest
        table.run();
        QCOMPARE(table.repliesTo(two.inbox) - before, 10);
        table.inject(table.hostInbox(), two.sign({.kind = Kind::Sync, .n = 0}));
        table.run();
        QCOMPARE(table.repliesTo(two.inbox) - before, 20);

        // Without a seat's key, nobody is answered, however new its own.
        table.now += syncIntervalMs;
        for (int k = 0; k < 20; ++k)
            table.inject(table.hostInbox(), Hand{table.code}.sign({.kind = Kind::Sync, .n = 0}));
        const auto sent = table.broker.log.size();
        table.run(refusalReportMs);
        QVERIFY(std::none_of(table.broker.log.begin() + static_cast<std::ptrdiff_t>(sent), table.broker.log.end(),
                             [](const auto& entry) { return entry.first.find("/to/") != std::string::npos
                                                         && entry.second.find("\"input\"") != std::string::npos; }));
        QCOMPARE(table.linesLike(table.hostLog, "ignored a catch-up request not freshly signed by a seat's key"), 21);
    }

    void junkToTheHostChangesNothing()
    {
        Table table;
        GuestSession& two = table.join({2});
        table.join({3});
        table.run();
        const std::string inbox = "climbfall/v1/" + table.code + "/to/" + table.host.id();
        table.inject(inbox, "{\"kind\":\"claim\"");
        table.inject(inbox, std::string(100000, '{'));
        table.inject(inbox, q("{'kind':'claim','inbox':'") + newToken() + q("','seats':[2],'force':true}"));
        // A well-formed claim of a held seat is refused, not granted.
        table.inject(inbox, Hand{table.code}.claim({2}));
        table.run(refusalReportMs);
        QCOMPARE(table.linesLike(table.hostLog, "ignored a malformed"), 3);
        two.press(2);
        table.host.publishInput({.type = InputType::Start});
        table.run();
        QVERIFY(!table.host.takePress(2));  // made for input 0, which is already taken
        table.taken(two);
        two.press(2);
        table.run(600);
        QVERIFY(table.host.takePress(2));
    }

    // Ten thousand hostile messages to the host's inbox and the game's
    // inputs, over a few seconds: each is counted, and each program's log
    // tells them in a line a second at most.
    void aFloodOfRefusedMessagesIsToldOnceASecond()
    {
        Table table;
        GuestSession& two = table.join({2});
        table.run();
        QCOMPARE(two.state(), GuestSession::State::Playing);
        table.host.publishInput({.type = InputType::Start});
        table.run();
        QCOMPARE(table.taken(two).size(), std::size_t{1});
        const std::size_t hostLines = table.hostLog.size(), guestLines = table.guestLog.size();

        FakeTransport stranger(table.broker);
        stranger.poll(0);
        const std::string inbox = table.topic("to/" + table.host.id());
        Message fake{.kind = Kind::Input, .input = throwOf(1, 0, {6}), .sig = std::string(signatureHexLength, '0')};
        fake.input.n = 1;
        const std::string forgedInput = encode(fake);
        const std::string forgedPress = Hand{table.code}.sign({.kind = Kind::Press, .seat = 2, .n = 1});
        const std::int64_t began = table.now;
        constexpr int flood = 10'000;
        for (int k = 0; k < flood; ++k) {
            if (k % 2)
                stranger.publish(inbox, "{\"kind\":\"press\"");
            else
                stranger.publish(inbox, forgedPress);
            stranger.publish(table.topic("input"), forgedInput);
            if (k % 500 == 499)
                table.run(100);
        }
        table.run(refusalReportMs);
        const std::int64_t seconds = (table.now - began) / refusalReportMs + 1;

        QCOMPARE(table.linesLike(table.hostLog, "ignored a malformed message"), flood / 2);
        QCOMPARE(table.linesLike(table.hostLog, "ignored a press for seat 2 not freshly signed by its key"), flood / 2);
        QCOMPARE(table.linesLike(table.guestLog, "ignored a message the host did not sign"), flood);
        QVERIFY2(std::int64_t(table.hostLog.size() - hostLines) <= seconds, std::to_string(table.hostLog.size()).c_str());
        QVERIFY2(std::int64_t(table.guestLog.size() - guestLines) <= seconds, std::to_string(table.guestLog.size()).c_str());
        QVERIFY(!two.hasNextInput());
    }

    // The broker goes away and comes back empty: inputs sent meanwhile are
    // fetched again, and the game is announced again for newcomers.
    void theGameGoesOnAfterTheBrokerReturns()
    {
        Table table;
        GuestSession& two = table.join({2});
        table.join({3});
        table.run();
        table.host.publishInput({.type = InputType::Start});
        table.run();

        table.broker.setUp(false);
        table.run(300);
        QVERIFY(!table.hostLine.connected());
        table.host.publishInput(table.fair(1, 0));  // lost
        table.broker.setUp(true);
        table.run(1500);
        QCOMPARE(table.taken(two).size(), std::size_t{3});

        // Seat 3's program dies; a newcomer finds the game announced again.
        table.guests.erase(table.guests.begin() + 1);
        table.run(silence + 500);
        GuestSession& three = table.join({3});
        table.run(1000);
        QCOMPARE(three.state(), GuestSession::State::Playing);
        QCOMPARE(table.taken(three).size(), std::size_t{3});
    }
};

QTEST_GUILESS_MAIN(TestNetSession)
#include "tst_netsession.moc"
