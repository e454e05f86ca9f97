// A game played by two windows through an in-memory broker, on virtual
// time: the host's window runs the game, the joined one replays its inputs.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "AppFixture.h"
#include "ComputerPlayers.h"
#include "FakeTransport.h"
#include "MoveLog.h"
#include "Access.h"
#include "ScriptedRandom.h"

using climbfall::net::FakeBroker;
using climbfall::net::FakeTransport;

namespace {

// Used twice: hostNetworkGame() takes it, and the takeover test waits at most silenceSeconds *
// 1000 + ComputerPlayers::thinkingMs + 2000 ms of virtual time for the computer to throw for seat
// 2.
constexpr int silenceSeconds = 5;

struct NetworkGame {
    // The broker and the host's dice are declared before the fixtures. They are built first and
    // destroyed last, because every window's transport is made on `broker` and the host is handed
    // `&hostDice`.
    FakeBroker broker;
    climbfall::ScriptedRandom hostDice{7};
    MainWindowFixture host{true, &hostDice};
    MainWindowFixture guest;
    // The windows that step() advances and polls. A test can remove one to make it go silent, or
    // append a newcomer.
    std::vector<MainWindowFixture*> screens{&host, &guest};
    QString code;

    NetworkGame()
    {
        // Must come before hostNetworkGame() and joinNetworkGame(), which build their transports
        // through makeTransport.
        useBroker(host);
        useBroker(guest);
        host.window->show();
        host.window->armFirstSettings();
        QTRY_VERIFY(host.options && host.options->isVisible());
        host.options->type({QStringLiteral("Ann"), QStringLiteral("Bob")});
        host.options->ok();
        // The returned code is what join() passes on. Seat 2 is the one the guest plays: the tests
        // expect its throw button on the guest's screen.
        code = host.window->hostNetworkGame({.host = "localhost"}, {2}, silenceSeconds);
        join(guest);
    }

    void useBroker(MainWindowFixture& f)
    {
        // Captures `this`, so every window given this factory must be gone before the NetworkGame
        // is destroyed. Locals declared after `net` in a test meet this.
        f.window->makeTransport = [this](const climbfall::net::BrokerAddress&) {
            return std::make_unique<FakeTransport>(broker);
        };
    }

    void join(MainWindowFixture& f)
    {
        f.window->joinNetworkGame({.host = "localhost"}, code, 2);
        // The result is not checked here. Callers check playing() themselves.
        runUntil([&] { return f.window->networkPlay()->playing(); }, 3000);
    }

    // Both clocks on by `ms`, with the network handled in between.
    void step(climbfall::Millis ms = 20)
    {
        // Each window's clock is advanced and then its network is polled. A fixture whose window
        // was reset is skipped.
        for (MainWindowFixture* f : screens) {
            if (!f->window)
                continue;
            f->advance(ms);
            if (NetworkPlay* net = f->window->networkPlay())
                net->poll();
        }
    }

    // Runs until `done` holds, for at most `ms` of virtual time.
    bool runUntil(const std::function<bool()>& done, climbfall::Millis ms = 20000)
    {
        // Checks `done` before each 20 ms step and once more at the end. With the default 20000
        // ms, that is at most 1000 steps and 1001 checks.
        for (climbfall::Millis t = 0; t < ms; t += 20) {
            if (done())
                return true;
            step();
        }
        return done();
    }

    QPushButton* throwOn(MainWindowFixture& f) { return f.control<QPushButton>("ComDice"); }
    // Starts the game and lets the host's seat 1 throw, up to the joined seat's turn.
    bool upToTheJoinedSeat()
    {
        // Starts on the host, waits for seat 1's throw button, throws, then waits until the
        // guest's button is enabled.
        host.control<QPushButton>("Command1")->click();
        if (!runUntil([&] { return throwOn(host)->isEnabled(); }))
            return false;
        throwOn(host)->click();
        return runUntil([&] { return throwOn(guest)->isEnabled(); });
    }

    QStringList moves(MainWindowFixture& f) { return f.window->access().moveLog()->sentences(); }
};

}  // namespace

class TestNetwork : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode together with the cleared settings means no choice saved by an earlier run
        // reaches these windows.
        QStandardPaths::setTestModeEnabled(true);
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Climbfall"), QStringLiteral("Climbfall"))
            .clear();
    }

    // Each seat throws on its own screen only; the whole game shows the same
    // moves and the same winner on both.
    void wholeGameShowsTheSameOnBoth()
    {
        NetworkGame net;
        QVERIFY(net.guest.window->networkPlay()->playing());
        QVERIFY(!net.guest.control<QPushButton>("Command1")->isEnabled());  // only the host starts
        net.host.control<QPushButton>("Command1")->click();
        QVERIFY(net.runUntil([&] { return net.guest.window->game.gameRunning(); }));

        int throws = 0;
        // The cap of 400 throws keeps a game that never ends from looping for ever.
        while (net.host.window->game.winner().empty() && throws < 400) {
            QVERIFY(net.runUntil([&] {
                return !net.host.window->game.winner().empty() || net.throwOn(net.host)->isEnabled()
                       || net.throwOn(net.guest)->isEnabled();
            }));
            if (!net.host.window->game.winner().empty())
                break;
            // The turn is read from the host's engine, which runs the game. The guest's screen
            // only replays it.
            const int seat = net.host.window->game.turn();
            MainWindowFixture& mine = seat == 2 ? net.guest : net.host;
            MainWindowFixture& other = seat == 2 ? net.host : net.guest;
            QVERIFY(net.runUntil([&] { return net.throwOn(mine)->isEnabled(); }));
            QVERIFY2(!net.throwOn(other)->isEnabled(), "a seat throws on its own screen only");
            // The host's Label3 ends with " (online)" exactly when seat 2, the guest, has the
            // turn.
            QCOMPARE(net.host.control<QLabel>("Label3")->text().endsWith(QStringLiteral(" (online)")), seat == 2);
            net.throwOn(mine)->click();
            ++throws;
            // Waits until the throw has finished on the host before the next turn is looked for.
            QVERIFY(net.runUntil([&] { return !net.host.window->game.scene().comDiceEnabled; }));
        }
        QVERIFY(!net.host.window->game.winner().empty());
        QVERIFY(net.runUntil([&] { return !net.guest.window->game.winner().empty(); }));
        QCOMPARE(net.guest.window->game.winner(), net.host.window->game.winner());
        // The guest's move log can lag behind the host's, so the logs are compared only once their
        // sizes match.
        QVERIFY(net.runUntil([&] { return net.moves(net.guest).size() == net.moves(net.host).size(); }, 5000));
        QCOMPARE(net.moves(net.guest), net.moves(net.host));
        // Each throw adds at least one sentence, and turn changes add more, so the log outgrows
        // the throw count.
        QVERIFY(net.moves(net.host).size() > throws);
    }

    // The joined player's click asks the host; its own engine moves only when
    // the host's input comes back.
    void pressCountsOnlyThroughTheHost()
    {
        NetworkGame net;
        QVERIFY(net.upToTheJoinedSeat());
        QCOMPARE(net.host.window->game.turn(), 2);
        QVERIFY(!net.throwOn(net.host)->isEnabled());
        QVERIFY(net.host.control<QLabel>("Label3")->text().endsWith(QStringLiteral(" (online)")));

        net.throwOn(net.guest)->click();
        // Straight after the click the guest's dice are still enabled. Nothing is thrown locally
        // until the host's input comes back.
        QVERIFY(net.guest.window->game.scene().comDiceEnabled);  // not thrown here
        QVERIFY(net.runUntil([&] { return !net.host.window->game.scene().comDiceEnabled; }));
        QVERIFY(net.runUntil([&] { return !net.guest.window->game.scene().comDiceEnabled; }));
        // Equal faces show that the guest replayed the host's throw rather than throwing its own.
        QCOMPARE(net.guest.window->game.scene().dice[0].face, net.host.window->game.scene().dice[0].face);
    }

    void lostBrokerPausesTheGame()
    {
        NetworkGame net;
        net.host.control<QPushButton>("Command1")->click();
        QVERIFY(net.runUntil([&] { return net.host.window->game.turn() == 1 && net.throwOn(net.host)->isEnabled(); }));

        // With the broker down, a single step is enough for the host to show NetTrouble and
        // disable its throw button.
        net.broker.setUp(false);
        net.step();
        auto* trouble = net.host.window->findChild<QMessageBox*>(QStringLiteral("NetTrouble"));
        QVERIFY(trouble && trouble->isVisible());
        QVERIFY(!net.throwOn(net.host)->isEnabled());

        net.broker.setUp(true);
        QVERIFY(net.runUntil([&] { return !trouble->isVisible(); }, 3000));
        QVERIFY(net.throwOn(net.host)->isEnabled());
    }

    void seatWithoutItsProgramIsPlayedByTheComputer_data()
    {
        QTest::addColumn<bool>("leaves");
        QTest::newRow("program ends") << true;
        QTest::newRow("program falls silent") << false;
    }

    // Until the seat is claimed again with the code: the newcomer catches up
    // from the host's record and plays on.
    void seatWithoutItsProgramIsPlayedByTheComputer()
    {
        QFETCH(bool, leaves);
        NetworkGame net;
        QVERIFY(net.upToTheJoinedSeat());
        // Either the guest's window is destroyed, or it is kept but removed from `screens`, so its
        // clock stops and it is never polled again.
        if (leaves)
            net.guest.window.reset();
        else
            std::erase(net.screens, &net.guest);  // heard no more
        // Allows the silence period, then the computer's thinking time, plus 2 s of slack.
        QVERIFY(net.runUntil([&] { return !net.host.window->game.scene().comDiceEnabled; },
                             silenceSeconds * 1000 + ComputerPlayers::thinkingMs + 2000));
        QVERIFY(net.host.window->networkPlay()->takenOver(2));
        QCOMPARE(net.host.window->game.scene().dice[0].face > 0, true);

        // A new window claims seat 2 with the same code. The takeover then ends, and the
        // newcomer's log must catch up to the host's.
        MainWindowFixture again;
        net.useBroker(again);
        net.screens.push_back(&again);
        net.join(again);
        QVERIFY(again.window->networkPlay()->playing());
        QVERIFY(!net.host.window->networkPlay()->takenOver(2));
        QVERIFY(net.runUntil([&] { return net.moves(again) == net.moves(net.host); }, 10000));
        QVERIFY(net.runUntil([&] { return net.throwOn(again)->isEnabled() || net.throwOn(net.host)->isEnabled(); }));
        // If seat 1 has the turn, the host throws, so the turn comes round to the new window.
        if (net.throwOn(net.host)->isEnabled())
            net.throwOn(net.host)->click();
        QVERIFY(net.runUntil([&] { return net.throwOn(again)->isEnabled(); }));
        QVERIFY(!net.host.control<QLabel>("Label3")->text().endsWith(QStringLiteral(" (computer)")));
    }
};

QTEST_MAIN(TestNetwork)
#include "tst_network.moc"
