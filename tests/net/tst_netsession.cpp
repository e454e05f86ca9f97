// The host and joined programs on the in-memory broker, on a clock the test
// moves: claims, presses, catch-up, forgery and a broker that goes away.
#include <QtTest>

#include <memory>

#include "FakeTransport.h"
#include "Secrets.h"
#include "Session.h"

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
    std::string code = newGameCode();
    FakeTransport hostLine{broker};
    HostSession host{hostLine, code, GameSetup{.names = {"Ann", "Bob", "Cy"}}, {2, 3}, clock, silence};
    std::vector<std::string> hostLog;

    // Held by pointer: a session must go before its line, never after.
    struct Guest {
        std::unique_ptr<FakeTransport> line;
        std::unique_ptr<GuestSession> session;
    };
    std::vector<std::unique_ptr<Guest>> guests;

    Table()
    {
        host.log = [this](const std::string& text) { hostLog.push_back(text); };
        hostLine.poll(0);  // connects
        host.open();
    }

    GuestSession& join(std::vector<int> seats)
    {
        auto g = std::make_unique<Guest>(Guest{std::make_unique<FakeTransport>(broker), nullptr});
        g->session = std::make_unique<GuestSession>(*g->line, code, std::move(seats), clock);
        g->line->poll(0);
        g->session->open();
        guests.push_back(std::move(g));
        return *guests.back()->session;
    }

    // Lets every message find its way, `ms` of wall time passing in steps.
    void run(std::int64_t ms = 0, const GuestSession* except = nullptr)
    {
        for (std::int64_t passed = 0;; passed += 100) {
            for (int round = 0; round < 4; ++round) {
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

    // A program that knows the code and writes whatever it likes.
    void inject(const std::string& topic, const std::string& payload)
    {
        FakeTransport stranger(broker);
        stranger.poll(0);
        stranger.publish(topic, payload);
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

        table.host.publishInput({.type = InputType::Start});
        table.host.publishInput(throwOf(1, 0, {3}));
        table.host.publishInput(throwOf(2, 5600, {4, 4, 1}));
        table.run();
        const std::vector<Input> expected(table.host.record().begin(), table.host.record().end());
        QCOMPARE(expected.size(), std::size_t{3});
        QVERIFY(table.taken(two) == expected);
        QVERIFY(table.taken(three) == expected);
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
        QVERIFY(table.taken(two).size() == 1);

        const std::string inbox = "climbfall/v1/" + table.code + "/to/" + table.host.id();
        const auto forged = [&](std::string id, int seat) {
            Message press{.kind = Kind::Press, .id = std::move(id), .secret = newToken(), .seat = seat, .n = 1};
            table.inject(inbox, encode(press));
            table.run();
            return table.host.takePress(seat);
        };
        QVERIFY(!forged(newToken(), 2));
        QVERIFY(!forged(two.id(), 2));  // the holder's id is no secret
        QCOMPARE(std::count_if(table.hostLog.begin(), table.hostLog.end(),
                               [](const std::string& line) { return line.starts_with("ignored a press"); }),
                 2);

        two.press(3);  // a seat it does not hold
        table.run();
        QVERIFY(!table.host.takePress(3));

        two.press(2);
        table.run();
        QVERIFY(table.host.takePress(2));
        QVERIFY(!table.host.takePress(2));

        // Once the input is made, the same press cannot make another.
        table.host.publishInput(throwOf(2, 4000, {5}));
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

        // The old holder's secret no longer moves seat 2.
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
            table.host.publishInput(throwOf(k % 3 + 1, k * 1000LL, {k % 6 + 1}));
        table.run();

        table.guests.erase(table.guests.begin());  // seat 2's program dies
        table.run(silence + 500);
        GuestSession& again = table.join({2});
        table.run(1000);
        QCOMPARE(again.state(), GuestSession::State::Playing);
        const std::vector<Input> record(table.host.record().begin(), table.host.record().end());
        QVERIFY(table.taken(again) == record);
    }

    void inputsNotSignedByTheHostAreIgnored()
    {
        Table table;
        GuestSession& two = table.join({2});
        table.join({3});
        table.run();
        table.host.publishInput({.type = InputType::Start});
        table.run();
        QCOMPARE(table.taken(two).size(), std::size_t{1});

        Message fake{.kind = Kind::Input, .input = throwOf(1, 0, {6}), .mac = std::string(64, '0')};
        fake.input.n = 1;
        table.inject("climbfall/v1/" + table.code + "/input", encode(fake));
        table.run();
        QVERIFY(!two.hasNextInput());

        table.host.publishInput(throwOf(1, 0, {2}));
        table.run();
        const std::vector<Input> taken = table.taken(two);
        QCOMPARE(taken.size(), std::size_t{1});
        QCOMPARE(taken[0].faces, std::vector<int>{2});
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
        table.inject(inbox, q("{'kind':'claim','id':'") + newToken() + q("','seats':[2],'force':true}"));
        // A well-formed claim of a held seat is refused, not granted.
        table.inject(inbox, encode({.kind = Kind::Claim, .id = newToken(), .seats = {2}}));
        table.run();
        QCOMPARE(std::count_if(table.hostLog.begin(), table.hostLog.end(),
                               [](const std::string& line) { return line.starts_with("ignored a malformed"); }),
                 3);
        two.press(2);
        table.host.publishInput({.type = InputType::Start});
        table.run();
        QVERIFY(!table.host.takePress(2));  // made for input 0, which is already taken
        table.taken(two);
        two.press(2);
        table.run(600);
        QVERIFY(table.host.takePress(2));
    }

    // The broker goes away and comes back empty: inputs sent meanwhile are
    // fetched again, and the game is announced again for newcomers.
    void theGameGoesOnAfterTheBrokerReturns()
    {
        Table table;
        GuestSession& two = table.join({2});
        table.run();
        table.host.publishInput({.type = InputType::Start});
        table.run();

        table.broker.setUp(false);
        table.run(300);
        QVERIFY(!table.hostLine.connected());
        table.host.publishInput(throwOf(1, 0, {4}));  // lost
        table.broker.setUp(true);
        table.run(1500);
        QCOMPARE(table.taken(two).size(), std::size_t{2});

        GuestSession& three = table.join({3});
        table.run(1000);
        QCOMPARE(three.state(), GuestSession::State::Playing);
        QCOMPARE(table.taken(three).size(), std::size_t{2});
    }
};

QTEST_GUILESS_MAIN(TestNetSession)
#include "tst_netsession.moc"
