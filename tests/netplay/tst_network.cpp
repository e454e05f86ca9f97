// A game played by two windows through an in-memory broker, on virtual
// time: the host's window runs the game, the joined one replays its inputs.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QStatusBar>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "AppFixture.h"
#include "LiveText.h"
#include "NetworkDialog.h"
#include "NetworkPlay.h"
#include "Broker.h"
#include "ComputerPlayers.h"
#include "FakeTransport.h"
#include "Secrets.h"
#include "Session.h"
#include "Signing.h"
#include "SharedDice.h"
#include "MoveLog.h"
#include "Access.h"
#include "ScriptedRandom.h"
#include "UserOptions.h"

using climbfall::net::FakeBroker;
using climbfall::net::FakeTransport;

namespace {

constexpr int silenceSeconds = 5;

// Options -> Speed, as a player chooses it.
QAction* speedMenu(MainWindowFixture& f)
{
    return f.window->findChild<QMenu*>(QStringLiteral("mnuSpeed"))->menuAction();
}

void chooseSpeed(MainWindowFixture& f, int speed)
{
    f.window->findChild<QAction*>(QStringLiteral("mnuSpeed%1").arg(speed))->trigger();
}

struct HostAndGuest {
    FakeBroker broker;
    climbfall::ScriptedRandom hostDice{7};
    MainWindowFixture host{true, &hostDice};
    MainWindowFixture guest;
    std::vector<MainWindowFixture*> screens{&host, &guest};
    QString code;

    // `names` in the settings dialog's rows; an empty row is left out.
    // `names` in the settings dialog's rows; an empty row is left out. Each
    // program's own pace is chosen before the game is hosted or joined.
    explicit HostAndGuest(const QStringList& names = {QStringLiteral("Ann"), QStringLiteral("Bob")},
                         int hostSpeed = 1, int guestSpeed = 1, std::vector<int> remoteSeats = {2})
    {
        chooseSpeed(host, hostSpeed);
        chooseSpeed(guest, guestSpeed);
        useBroker(host);
        useBroker(guest);
        host.window->show();
        host.window->armFirstSettings();
        QTRY_VERIFY(host.options && host.options->isVisible());
        host.options->type(names);
        host.options->ok();
        code = host.window->hostNetworkGame({.host = "localhost"}, remoteSeats, silenceSeconds);
        join(guest);
        // The seat held, the shares of the dice's seed revealed: the host may start.
        runUntil([&] { return host.window->networkPlay()->mayStart(); }, 3000);
    }

    // The first face the game's shared dice give.
    int firstFace() const
    {
        const std::optional<std::string> seed = host.window->networkPlay()->diceSeed();
        return seed ? climbfall::net::SharedDice(*seed).nextFace() : 0;
    }

    void useBroker(MainWindowFixture& f)
    {
        f.window->setTransportMaker([this](const climbfall::net::BrokerAddress&) {
            return std::make_unique<FakeTransport>(broker);
        });
    }

    void join(MainWindowFixture& f, int seat = 2)
    {
        f.window->joinNetworkGame({.host = "localhost"}, code, seat);
        runUntil([&] { return f.window->networkPlay()->playing(); }, 3000);
    }

    // Both clocks on by `ms`, with the network handled in between.
    void step(climbfall::Millis ms = 20)
    {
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
        host.control<QPushButton>("Command1")->click();
        if (!runUntil([&] { return throwOn(host)->isEnabled(); }))
            return false;
        throwOn(host)->click();
        return runUntil([&] { return throwOn(guest)->isEnabled(); });
    }

    // The game's own sentences in the move log, without those about who
    // plays a seat, which each screen tells its own way.
    QStringList moves(MainWindowFixture& f)
    {
        QStringList game = f.window->access().moveLog()->sentences();
        game.removeIf([](const QString& s) {
            return s.startsWith(QStringLiteral("You have joined")) || s.endsWith(QStringLiteral(" on another computer."))
                   || s.endsWith(QStringLiteral(" plays the seat."));
        });
        return game;
    }
    QStringList wholeLog(MainWindowFixture& f) { return f.window->access().moveLog()->sentences(); }

    // Clicks each seat's button on its own screen until the host has a winner.
    bool playToTheEnd()
    {
        for (int throws = 0; host.window->game().winner().empty(); ++throws) {
            if (throws > 400 || !runUntil([&] {
                    return !host.window->game().winner().empty() || throwOn(host)->isEnabled()
                           || throwOn(guest)->isEnabled();
                }))
                return false;
            if (host.window->game().winner().empty())
                (throwOn(host)->isEnabled() ? throwOn(host) : throwOn(guest))->click();
        }
        return runUntil([&] { return !guest.window->game().winner().empty(); });
    }
};

// What a player sees of the game, as far as a stop and a start change it.
// A game whose first throw shows at least `face`. The players' shares of
// the seed decide the dice, so a few games may be made to find one.
std::unique_ptr<HostAndGuest> gameOpeningWithAtLeast(int face, int guestSpeed = 1)
{
    for (;;) {
        auto game = std::make_unique<HostAndGuest>(QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")}, 1, guestSpeed);
        if (game->firstFace() >= face)
            return game;
    }
}

QString board(const climbfall::Game& game)
{
    const climbfall::Scene& scene = game.scene();
    QString text = QStringLiteral("running %1 start %2 stop %3 throw %4 banner %5 turn %6 |")
                       .arg(game.gameRunning())
                       .arg(scene.startEnabled)
                       .arg(scene.stopVisible)
                       .arg(scene.comDiceEnabled)
                       .arg(scene.banner.visible)
                       .arg(game.turn());
    for (int i = 1; i <= climbfall::maxPlayers; ++i)
        text += QStringLiteral(" %1:%2@%3,%4").arg(i).arg(scene.tokens[i].visible).arg(scene.tokens[i].left).arg(scene.tokens[i].top);
    return text;
}



#ifdef CLIMBFALL_SIM
// One game through a real broker between any two of the programs: the
// window (of this process, on a clock the test turns) and climbfall-sim.
// Each keeps a trace (the window's in real milliseconds, so only its events
// are compared).
class PairedGame {
    // First, so that they outlast the programs that use them.
    climbfall::testing::Broker broker;
    QTemporaryDir dir;
    climbfall::ScriptedRandom hostDice{7};  // its own dice; a network game's come from the shared seed

public:
    static QStringList names() { return {QStringLiteral("Ann"), QStringLiteral("Bob")}; }

    PairedGame(bool windowHosts, bool windowJoins) : windowHosts(windowHosts), windowJoins(windowJoins) {}
    ~PairedGame()
    {
        for (auto* sim : {hostSim.get(), guestSim.get()})
            if (sim && sim->state() != QProcess::NotRunning) {
                sim->kill();
                sim->waitForFinished();
            }
    }

    bool play()
    {
        if (!broker.start() || !(windowHosts ? hostInWindow() : hostInSim()))
            return false;
        windowJoins ? joinInWindow() : joinInSim();
        QElapsedTimer real;
        real.start();
        climbfall::Millis lastReal = 0;
        while (real.elapsed() < 120000) {
            QTest::qWait(5);
            const climbfall::Millis passed = real.elapsed() - lastReal;
            lastReal += passed;
            if (host)
                stepHost();
            if (guest)
                stepGuest(passed);
            for (MainWindowFixture* f : {host.get(), guest.get()})
                if (f && f->window->networkPlay() && f->window->networkPlay()->diceSeed())
                    seenSeed = QString::fromStdString(*f->window->networkPlay()->diceSeed());
            if (done())
                return true;
            for (const auto& sim : {hostSim.get(), guestSim.get()})
                if (sim && sim->state() == QProcess::NotRunning && sim->exitCode() != 0)
                    return false;
        }
        return false;
    }

    QByteArray trace(const QString& who) const
    {
        QFile file(dir.filePath(who + QStringLiteral(".trace")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray errors(const QString& who) const
    {
        QFile file(dir.filePath(who + QStringLiteral(".err")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The dice's seed of the game, as a window or a simulator told it.
    QString diceSeed() const
    {
        if (!seenSeed.isEmpty())
            return seenSeed;
        for (const QString who : {"host", "guest"})
            for (const QByteArray& line : errors(who).split('\n'))
                if (line.startsWith("climbfall-sim: dice seed "))
                    return QString::fromLatin1(line.mid(25));
        return {};
    }

    QByteArray whatWentWrong() const { return "host: " + errors("host") + "\nguest: " + errors("guest"); }

    const bool windowHosts, windowJoins;
    std::unique_ptr<MainWindowFixture> host, guest;  // the windows among the two
    std::unique_ptr<QProcess> hostSim, guestSim;

private:
    climbfall::net::BrokerAddress address() const { return {.host = "127.0.0.1", .port = broker.port}; }

    std::unique_ptr<MainWindowFixture> window(const QString& who, climbfall::RandomSource* dice = nullptr)
    {
        qputenv("CLIMBFALL_TRACE", dir.filePath(who + QStringLiteral(".trace")).toLocal8Bit());
        auto made = std::make_unique<MainWindowFixture>(true, dice);
        qunsetenv("CLIMBFALL_TRACE");
        return made;
    }

    std::unique_ptr<QProcess> sim(const QString& who, const QStringList& arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->setStandardOutputFile(dir.filePath(who + QStringLiteral(".trace")));
        process->setStandardErrorFile(dir.filePath(who + QStringLiteral(".err")));
        process->start(QStringLiteral(CLIMBFALL_SIM),
                       QStringList{QStringLiteral("--net"), broker.url(), QStringLiteral("--trace")} + arguments);
        return process;
    }

    bool hostInWindow()
    {
        host = window(QStringLiteral("host"), &hostDice);
        host->advance(30000);  // open for half a minute: its game clock is not at 0
        host->window->show();
        host->window->armFirstSettings();
        if (!QTest::qWaitFor([&] { return host->options && host->options->isVisible(); }))
            return false;
        host->options->type(names());
        host->options->ok();
        code = host->window->hostNetworkGame(address(), {2}, 10);
        return !code.isEmpty();
    }

    bool hostInSim()
    {
        // It thinks a moment before each of its own throws, and its game
        // runs on virtual time: its throw comes while a screen that follows
        // in real time still shows the move before.
        hostSim = sim(QStringLiteral("host"), {"--create", "--names", names().join(','), "--seats", "1", "--think", "20"});
        if (!QTest::qWaitFor([&] { return errors("host").contains('\n'); }, 10000))
            return false;
        const QByteArray first = errors("host").split('\n').first();
        code = QString::fromLatin1(first.mid(5));
        return first.startsWith("code ");
    }

    void joinInWindow()
    {
        guest = window(QStringLiteral("guest"));
        // A program that has run for a minute: its game clock is far
        // ahead of the host's.
        guest->advance(60000);
        guest->window->joinNetworkGame(address(), code, 2);
    }

    void joinInSim() { guestSim = sim(QStringLiteral("guest"), {"--join", code, "--seats", "2"}); }

    QPushButton* throwButton(MainWindowFixture& f) const { return f.control<QPushButton>("ComDice"); }

    // The host's window plays its seat the moment "Throw the dice" is
    // enabled, and its clock stands still while it waits for the other
    // seat: its game times are those of one program alone.
    void stepHost()
    {
        NetworkPlay* net = host->window->networkPlay();
        net->poll();
        const climbfall::Game& game = host->window->game();
        if (!hostStarted) {
            if (net->mayStart()) {
                host->control<QPushButton>("Command1")->click();
                hostStarted = true;
            }
            return;
        }
        if (game.scene().comDiceEnabled) {
            if (game.turn() == 1)
                throwButton(*host)->click();
            return;
        }
        // The whole move at once, tick by tick: nothing of another program's lies in between.
        for (climbfall::Millis due = game.scheduler().nextDue(); due != climbfall::Scheduler::never && !game.scene().comDiceEnabled;
             due = game.scheduler().nextDue()) {
            host->advance(due - game.scheduler().now());
            if (over(*host))
                break;
        }
    }

    // The joined window runs a hundred times as fast as real time, behind a
    // host that plays at once.
    void stepGuest(climbfall::Millis passed)
    {
        guest->advance(passed * 100);
        if (NetworkPlay* net = guest->window->networkPlay())
            net->poll();
        if (throwButton(*guest)->isEnabled())
            throwButton(*guest)->click();
        // Once the game is over, it leaves, so that the host need not wait for its silence.
        if (over(*guest) && guest->window->networkPlay())
            guest->window->leaveNetworkGame();
    }

    // Won, and the win announced.
    static bool over(const MainWindowFixture& f)
    {
        return !f.window->game().winner().empty() && f.window->game().scheduler().nextDue() == climbfall::Scheduler::never;
    }

    bool done() const
    {
        const auto ended = [](const std::unique_ptr<QProcess>& p) { return !p || p->state() == QProcess::NotRunning; };
        return ended(hostSim) && ended(guestSim) && (!host || over(*host)) && (!guest || !guest->window->networkPlay());
    }

    QString code;
    QString seenSeed;
    bool hostStarted = false;
};

// A trace without its times, up to the winner's announcement: where a
// simulator's run ends, while a window's game goes on behind its winner's box.
QByteArray events(const QByteArray& trace)
{
    static const QRegularExpression time(QStringLiteral("^\\{\"t\":\\d+,"), QRegularExpression::MultilineOption);
    QByteArray events = QString::fromUtf8(trace).replace(time, QStringLiteral("{")).toUtf8();
    const qsizetype announced = events.indexOf("\"event\":\"announce\"");
    if (announced >= 0)
        events.truncate(events.indexOf('\n', announced) + 1);
    return events;
}
#endif

}  // namespace

class TestNetwork : public QObject {
    Q_OBJECT

private slots:
    // Every window starts from the same options, whatever a test chose.
    void init()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Climbfall"), QStringLiteral("Climbfall"))
            .clear();
    }

    // Each seat throws on its own screen only; the whole game shows the same
    // moves and the same winner on both.
    void wholeGameShowsTheSameOnBoth()
    {
        HostAndGuest net;
        QVERIFY(net.guest.window->networkPlay()->playing());
        QVERIFY(!net.guest.control<QPushButton>("Command1")->isEnabled());  // only the host starts
        net.host.control<QPushButton>("Command1")->click();
        QVERIFY(net.runUntil([&] { return net.guest.window->game().gameRunning(); }));

        int throws = 0;
        while (net.host.window->game().winner().empty() && throws < 400) {
            QVERIFY(net.runUntil([&] {
                return !net.host.window->game().winner().empty() || net.throwOn(net.host)->isEnabled()
                       || net.throwOn(net.guest)->isEnabled();
            }));
            if (!net.host.window->game().winner().empty())
                break;
            const int seat = net.host.window->game().turn();
            MainWindowFixture& mine = seat == 2 ? net.guest : net.host;
            MainWindowFixture& other = seat == 2 ? net.host : net.guest;
            QVERIFY(net.runUntil([&] { return net.throwOn(mine)->isEnabled(); }));
            QVERIFY2(!net.throwOn(other)->isEnabled(), "a seat throws on its own screen only");
            QCOMPARE(net.host.control<QLabel>("Label3")->text().endsWith(QStringLiteral(" (online)")), seat == 2);
            net.throwOn(mine)->click();
            ++throws;
            QVERIFY(net.runUntil([&] { return !net.host.window->game().scene().comDiceEnabled; }));
        }
        QVERIFY(!net.host.window->game().winner().empty());
        QVERIFY(net.runUntil([&] { return !net.guest.window->game().winner().empty(); }));
        QCOMPARE(net.guest.window->game().winner(), net.host.window->game().winner());
        QVERIFY(net.runUntil([&] { return net.moves(net.guest).size() == net.moves(net.host).size(); }, 5000));
        QCOMPARE(net.moves(net.guest), net.moves(net.host));
        QVERIFY(net.moves(net.host).size() > throws);
    }

    // The joined player's click asks the host; its own engine moves only when
    // the host's input comes back.
    void pressCountsOnlyThroughTheHost()
    {
        HostAndGuest net;
        QVERIFY(net.upToTheJoinedSeat());
        QCOMPARE(net.host.window->game().turn(), 2);
        QVERIFY(!net.throwOn(net.host)->isEnabled());
        QVERIFY(net.host.control<QLabel>("Label3")->text().endsWith(QStringLiteral(" (online)")));

        net.throwOn(net.guest)->click();
        QVERIFY(net.guest.window->game().scene().comDiceEnabled);  // not thrown here
        QVERIFY(net.runUntil([&] { return !net.host.window->game().scene().comDiceEnabled; }));
        QVERIFY(net.runUntil([&] { return !net.guest.window->game().scene().comDiceEnabled; }));
        QCOMPARE(net.guest.window->game().scene().dice[0].face, net.host.window->game().scene().dice[0].face);
    }

    void lostBrokerPausesTheGame()
    {
        HostAndGuest net;
        net.host.control<QPushButton>("Command1")->click();
        QVERIFY(net.runUntil([&] { return net.host.window->game().turn() == 1 && net.throwOn(net.host)->isEnabled(); }));

        net.host.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(net.host.window.get()));
        QCOMPARE(QApplication::focusWidget(), net.throwOn(net.host));

        net.broker.setUp(false);
        net.step();
        auto* trouble = net.host.window->findChild<QMessageBox*>(QStringLiteral("NetTrouble"));
        QVERIFY(trouble && trouble->isVisible());
        QVERIFY(!net.throwOn(net.host)->isEnabled());

        net.broker.setUp(true);
        QVERIFY(net.runUntil([&] { return !trouble->isVisible(); }, 3000));
        QVERIFY(net.throwOn(net.host)->isEnabled());
        // The player goes on with Enter or Space, as before the broker left.
        net.host.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(net.host.window.get()));
        QCOMPARE(QApplication::focusWidget(), net.throwOn(net.host));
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
        HostAndGuest net;
        QVERIFY(net.upToTheJoinedSeat());
        if (leaves)
            net.guest.window.reset();
        else
            std::erase(net.screens, &net.guest);  // heard no more
        QVERIFY(net.runUntil([&] { return !net.host.window->game().scene().comDiceEnabled; },
                             silenceSeconds * 1000 + ComputerPlayers::thinkingMs + 2000));
        QVERIFY(net.host.window->networkPlay()->takenOver(2));
        QCOMPARE(net.host.window->game().scene().dice[0].face > 0, true);

        MainWindowFixture again;
        net.useBroker(again);
        net.screens.push_back(&again);
        net.join(again);
        QVERIFY(again.window->networkPlay()->playing());
        QVERIFY(!net.host.window->networkPlay()->takenOver(2));
        QVERIFY(net.runUntil([&] { return net.moves(again) == net.moves(net.host); }, 10000));
        QVERIFY(net.runUntil([&] { return net.throwOn(again)->isEnabled() || net.throwOn(net.host)->isEnabled(); }));
        if (net.throwOn(net.host)->isEnabled())
            net.throwOn(net.host)->click();
        QVERIFY(net.runUntil([&] { return net.throwOn(again)->isEnabled(); }));
        QVERIFY(!net.host.control<QLabel>("Label3")->text().endsWith(QStringLiteral(" (computer)")));
    }

    // Who plays each seat, told on every screen as it changes: in the status
    // line and as the game's own sentences (move log, screen reader).
    void seatChangesAreToldOnEveryScreen()
    {
        HostAndGuest net({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")}, 1, 1, {2, 3});
        const auto told = [&](MainWindowFixture& f, const QString& sentence) {
            return net.runUntil([&] { return net.wholeLog(f).contains(sentence); }, 8000)
                   && f.window->access().liveText()->text() == sentence
                   && f.window->statusBar()->currentMessage() == sentence;
        };
        QVERIFY(told(net.guest, QStringLiteral("You have joined the game as Bob (blue).")));
        auto* joined = net.guest.window->findChild<QMessageBox*>(QStringLiteral("NetJoinedBox"));
        QVERIFY(joined && joined->isVisible());
        QVERIFY(joined->text().contains(QStringLiteral("Bob (blue)")));
        QVERIFY(told(net.host, QStringLiteral("Bob (blue) now plays on another computer.")));

        MainWindowFixture third;
        net.useBroker(third);
        net.screens.push_back(&third);
        net.join(third, 3);
        const QString cyJoined = QStringLiteral("Cy (magenta) now plays on another computer.");
        QVERIFY(told(net.host, cyJoined));
        QVERIFY(told(net.guest, cyJoined));
        QVERIFY(told(third, QStringLiteral("You have joined the game as Cy (magenta).")));
        QVERIFY(!net.wholeLog(third).contains(cyJoined));  // its own seat, told its own way

        std::erase(net.screens, &third);  // heard no more
        const QString cyGone = QStringLiteral("Cy (magenta) has left or gone silent: the host's computer plays the seat.");
        QVERIFY(told(net.host, cyGone));
        QVERIFY(told(net.guest, cyGone));
        QVERIFY(net.host.window->networkPlay()->takenOver(3));
        QCOMPARE(net.wholeLog(net.host).count(cyGone), 1);  // once, not at every poll
    }

    // Joining through the dialog: the game is found by its code, and the
    // player picks one of its open seats by name and colour.
    void joinerPicksAnOpenSeatByName()
    {
        HostAndGuest net({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")}, 1, 1, {2, 3});
        MainWindowFixture third;
        net.useBroker(third);
        net.screens.push_back(&third);
        third.window->show();
        third.window->findChild<QAction*>(QStringLiteral("mnuNetwork"))->trigger();
        auto* dialog = third.window->findChild<NetworkDialog*>();
        QTRY_VERIFY(dialog && dialog->isVisible());
        const auto labelled = [dialog](const QString& text) {
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->text() == text)
                    return label->isVisible();
            return false;
        };
        QVERIFY(labelled(QStringLiteral("Seats played elsewhere")));
        QVERIFY(!labelled(QStringLiteral("Game code")));
        dialog->findChild<QRadioButton*>(QStringLiteral("NetJoin"))->click();
        // Each way shows its own rows, each with its label; no seat number to know.
        QVERIFY(!labelled(QStringLiteral("Seats played elsewhere")));
        QVERIFY(!labelled(QStringLiteral("Silent seat after")));
        QVERIFY(labelled(QStringLiteral("Game code")));
        QVERIFY(!dialog->findChild<QSpinBox*>(QStringLiteral("NetSeat")));
        for (QCheckBox* seat : dialog->findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^NetRemote_"))))
            QVERIFY(!seat->isVisible());
        dialog->findChild<QLineEdit*>(QStringLiteral("NetAddress"))->setText(QStringLiteral("localhost"));
        dialog->findChild<QLineEdit*>(QStringLiteral("NetCode"))->setText(net.code);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

        // Found through the broker on the programs' own timers.
        SeatChoiceDialog* seats = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((seats = third.window->findChild<SeatChoiceDialog*>()) && seats->isVisible(), 5000);
        QStringList offered;
        for (QRadioButton* seat : seats->findChildren<QRadioButton*>())
            offered << seat->objectName() + u':' + seat->text();
        QCOMPARE(offered, QStringList{QStringLiteral("NetSeat_3:Cy (magenta)")});  // Bob's is taken
        seats->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(net.runUntil([&] { return third.window->networkPlay() && third.window->networkPlay()->playing(); }, 3000));
        QVERIFY(net.runUntil([&] { return !net.host.window->networkPlay()->playedElsewhere(1)
                                           && net.host.window->networkPlay()->playedElsewhere(3); }));
    }

    // The topic root is chosen in the dialog's advanced part and kept with
    // the other network choices; a game hosted under it lies wholly there,
    // and a program with the same root joins it. A root that would be a
    // wildcard, or the broker's own, cannot be chosen.
    void aGameUnderATopicRootOfThePlayersChoosing()
    {
        FakeBroker broker;
        MainWindowFixture host;
        MainWindowFixture guest;
        for (MainWindowFixture* f : {&host, &guest})
            f->window->setTransportMaker([&](const climbfall::net::BrokerAddress&) {
                return std::make_unique<FakeTransport>(broker);
            });
        host.window->show();
        host.window->armFirstSettings();
        QTRY_VERIFY(host.options && host.options->isVisible());
        host.options->type({QStringLiteral("Ann"), QStringLiteral("Bob")});
        host.options->ok();
        host.window->findChild<QAction*>(QStringLiteral("mnuNetwork"))->trigger();
        auto* dialog = host.window->findChild<NetworkDialog*>();
        QTRY_VERIFY(dialog && dialog->isVisible());
        auto* root = dialog->findChild<QLineEdit*>(QStringLiteral("NetTopicRoot"));
        QVERIFY(!root->isVisible());
        dialog->findChild<QToolButton*>(QStringLiteral("NetAdvanced"))->click();
        QVERIFY(root->isVisible());
        QCOMPARE(root->text(), QStringLiteral("climbfall/v1"));
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        for (const char* refused : {"club/#", "club/+/x", "$SYS/x", "club//x", "/club", ""}) {
            root->setText(QString::fromLatin1(refused));
            QVERIFY2(!ok->isEnabled(), refused);
        }
        root->setText(QStringLiteral("club/ladders-2"));
        QVERIFY(ok->isEnabled());
        ok->click();
        QCOMPARE(host.window->userOptions().network().topicRoot, QStringLiteral("club/ladders-2"));
        QVERIFY(host.window->networkPlay());
        const QString code = host.window->networkPlay()->code();

        // The choice is the user's, kept for every window: the joiner's too.
        guest.window->joinNetworkGame({.host = "localhost"}, code, 2);
        for (int k = 0; k < 200 && !guest.window->networkPlay()->playing(); ++k)
            for (MainWindowFixture* f : {&host, &guest}) {
                f->advance(20);
                f->window->networkPlay()->poll();
            }
        QVERIFY(guest.window->networkPlay()->playing());
        QVERIFY(!broker.log.empty());
        for (const auto& [topic, payload] : broker.log)
            QVERIFY2(QString::fromStdString(topic).startsWith(QStringLiteral("club/ladders-2/") + code + u'/'),
                     topic.c_str());

        // Seen again in the dialog, open at its advanced part so that it is not overlooked.
        host.window->leaveNetworkGame();
        host.window->findChild<QAction*>(QStringLiteral("mnuNetwork"))->trigger();
        NetworkDialog* again = nullptr;
        QTRY_VERIFY((again = host.window->findChild<NetworkDialog*>()) && again != dialog && again->isVisible());
        QVERIFY(again->findChild<QLineEdit*>(QStringLiteral("NetTopicRoot"))->isVisible());
        again->reject();

        // A root the protocol does not allow, written into the configuration
        // by hand, is never used: the dialog offers the usual one.
        UserOptions::Network edited = host.window->userOptions().network();
        edited.topicRoot = QStringLiteral("club/#");
        host.window->userOptions().setNetwork(edited);
        host.window->findChild<QAction*>(QStringLiteral("mnuNetwork"))->trigger();
        NetworkDialog* third = nullptr;
        QTRY_VERIFY((third = host.window->findChild<NetworkDialog*>()) && third != again && third->isVisible());
        auto* thirdRoot = third->findChild<QLineEdit*>(QStringLiteral("NetTopicRoot"));
        QCOMPARE(thirdRoot->text(), QStringLiteral("climbfall/v1"));
        QVERIFY(!thirdRoot->isVisible());
    }

    // The broker tells a joined screen at once that the host's program has
    // gone (its will): the screen says so and the game waits; should the
    // host come back, it goes on. An end from the host leaves the network
    // game, saying why.
    void aJoinedScreenIsToldWhenTheHostHasGone()
    {
        FakeBroker broker;
        FakeTransport hostLine(broker);
        climbfall::Millis now = 0;
        bool hostAway = false;
        auto host = std::make_unique<climbfall::net::HostSession>(
            hostLine, climbfall::net::SigningKey::generate(), climbfall::net::GameSetup{.names = {"Ann", "Bob"}},
            std::vector<int>{2}, [&] { return now; }, 5000);
        host->open();
        MainWindowFixture guest;
        guest.window->setTransportMaker([&](const climbfall::net::BrokerAddress&) { return std::make_unique<FakeTransport>(broker); });
        guest.window->joinNetworkGame({.host = "localhost"}, QString::fromStdString(host->code()), 2);
        const auto step = [&] {
            now += 20;
            guest.advance(20);
            if (!hostAway)
                host->poll(0);
            if (NetworkPlay* net = guest.window->networkPlay())
                net->poll();
            QCoreApplication::processEvents();
        };
        for (int k = 0; k < 200 && !host->seed(); ++k)
            step();
        QVERIFY(guest.window->networkPlay()->playing());
        const auto goneBox = [&] { return guest.window->findChild<QMessageBox*>(QStringLiteral("NetHostGone")); };
        QVERIFY(!goneBox() || !goneBox()->isVisible());

        hostAway = true;
        hostLine.cut();
        step();
        QVERIFY(goneBox() && goneBox()->isVisible());
        QCOMPARE(goneBox()->text(), QStringLiteral("The host's program has gone. The game waits for it to come back."));
        QCOMPARE(guest.window->statusBar()->currentMessage(), goneBox()->text());
        QVERIFY(guest.window->networkPlay());  // still in the game

        hostAway = false;  // connects again
        step();
        QVERIFY(!goneBox()->isVisible());
        QCOMPARE(guest.window->statusBar()->currentMessage(), QStringLiteral("The host is back."));

        host->close();
        for (int k = 0; k < 10 && guest.window->networkPlay(); ++k)
            step();
        QVERIFY(!guest.window->networkPlay());
        auto* ended = guest.window->findChild<QMessageBox*>(QStringLiteral("NetEnded"));
        QVERIFY(ended && ended->isVisible());
        QCOMPARE(ended->text(), QStringLiteral("The host has ended the network game."));
    }

    // Waiting for the host's Start, or for a player to throw, a network game
    // costs the broker a beat a second from each joined screen and nothing
    // more: the host tells its game time only while its game moves.
    void anIdleGameCostsTheBrokerOnlyBeats()
    {
        HostAndGuest net;
        const auto count = [&](std::size_t from, climbfall::net::Kind kind) {
            return std::count_if(net.broker.log.begin() + static_cast<std::ptrdiff_t>(from), net.broker.log.end(),
                                 [&](const auto& entry) {
                                     const auto m = climbfall::net::parseMessage(entry.second);
                                     return m && m->kind == kind;
                                 });
        };
        net.runUntil([] { return false; }, 1000);
        std::size_t from = net.broker.log.size();
        net.runUntil([] { return false; }, 10000);  // before the Start
        QCOMPARE(count(from, climbfall::net::Kind::Alive), 0);
        QVERIFY(count(from, climbfall::net::Kind::Beat) <= 11);

        QVERIFY(net.upToTheJoinedSeat());
        net.runUntil([] { return false; }, 1000);
        from = net.broker.log.size();
        net.runUntil([] { return false; }, 10000);  // the joined player thinks
        QCOMPARE(count(from, climbfall::net::Kind::Alive), 0);
        QVERIFY(count(from, climbfall::net::Kind::Beat) <= 11);
    }

    // The host's box with the game's code: the code to copy, and the title whole.
    void gameCodeBoxShowsItsTitle()
    {
        HostAndGuest net;
        net.host.window->findChild<QAction*>(QStringLiteral("mnuNetwork"))->trigger();
        QDialog* box = nullptr;
        QTRY_VERIFY((box = net.host.window->findChild<QDialog*>(QStringLiteral("NetCodeBox"))) && box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("Play over the network"));
        bool shown = false;
        for (QLabel* label : box->findChildren<QLabel*>())
            shown = shown || label->text() == QStringLiteral("Game code: ") + net.code;
        QVERIFY(shown);
        // The window system draws the title in its own, often bold, type,
        // with an icon and three buttons beside it.
        QFont title = QApplication::font();
        title.setBold(true);
        QVERIFY2(box->width() >= QFontMetrics(title).horizontalAdvance(box->windowTitle()) + 120,
                 qPrintable(QString::number(box->width())));
        box->findChild<QPushButton*>(QStringLiteral("NetCodeCopy"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), net.code);
    }

    // The host's players sat in the dialog's rows 2 and 5: the joined screen
    // colours their tokens, turn discs and icons the same.
    void joinedScreenShowsTheHostsColours()
    {
        HostAndGuest net({QString(), QStringLiteral("Ann"), QString(), QString(), QStringLiteral("Bob")});
        QCOMPARE(net.host.window->game().colourOf(2), 5);
        QCOMPARE(net.guest.window->game().colourOf(1), 2);
        QCOMPARE(net.guest.window->game().colourOf(2), 5);
        QVERIFY(net.upToTheJoinedSeat());
        const climbfall::Scene& host = net.host.window->game().scene();
        const climbfall::Scene& guest = net.guest.window->game().scene();
        for (int i = 1; i <= 2; ++i) {
            QCOMPARE(guest.tokens[i].colourIndex, host.tokens[i].colourIndex);
            QCOMPARE(guest.icons[i].colourIndex, host.icons[i].colourIndex);
        }
        QCOMPARE(guest.banner.shapeColourIndex, host.banner.shapeColourIndex);
        QCOMPARE(guest.tokens[2].colourIndex, 5);
    }

    void hostsStopIsPlayedOnTheJoinedScreen_data()
    {
        QTest::addColumn<int>("guestSpeed");  // the joined program's own choice
        QTest::newRow("same pace") << 1;
        QTest::newRow("joined screen set four times as fast") << 4;
    }

    // Stopped in the middle of a move, at the host's game time; the next
    // Start goes on from there, and a program that joins later replays both.
    void hostsStopIsPlayedOnTheJoinedScreen()
    {
        QFETCH(int, guestSpeed);
        const auto made = gameOpeningWithAtLeast(4, guestSpeed);  // the move goes past square 3
        HostAndGuest& net = *made;
        net.host.control<QPushButton>("Command1")->click();
        QVERIFY(net.runUntil([&] { return net.throwOn(net.host)->isEnabled(); }));
        net.throwOn(net.host)->click();
        const climbfall::Game& game = net.host.window->game();
        // Mid-move: a screen ahead of the host's time would have seen more of it.
        QVERIFY(net.runUntil([&] { return game.squareOf(1) == 3; }));
        QCOMPARE(net.moves(net.host).size(), 1);  // the throw is told once the token lands
        net.host.control<QPushButton>("Command2")->click();
        QVERIFY(!game.gameRunning());

        QVERIFY(net.runUntil([&] { return !net.guest.window->game().gameRunning(); }, 2000));
        net.step(1000);
        QCOMPARE(board(net.guest.window->game()), board(game));
        QCOMPARE(net.moves(net.guest), net.moves(net.host));
        QVERIFY(!net.guest.control<QPushButton>("Command1")->isEnabled());  // only the host starts
        QVERIFY(net.host.control<QPushButton>("Command1")->isEnabled());

        net.host.control<QPushButton>("Command1")->click();
        QVERIFY(net.runUntil([&] { return net.guest.window->game().gameRunning(); }));
        net.step(1000);
        QCOMPARE(board(net.guest.window->game()), board(game));

        net.guest.window.reset();
        MainWindowFixture late;
        net.useBroker(late);
        net.screens.push_back(&late);
        net.join(late);
        QVERIFY(net.runUntil([&] { return late.window->game().gameRunning(); }, 3000));
        QCOMPARE(board(late.window->game()), board(game));
        QCOMPARE(net.moves(late), net.moves(net.host));
    }

    // The winner's box closed on the host and a new game started there: the
    // joined screen, whose box is still open, gives way to the new game.
    void aNewGameAfterAWinStartsOnTheJoinedScreen()
    {
        HostAndGuest net;
        net.host.control<QPushButton>("Command1")->click();
        QVERIFY(net.playToTheEnd());
        auto* hostBox = net.host.window->findChild<QDialog*>(QStringLiteral("WinGame"));
        auto* guestBox = net.guest.window->findChild<QDialog*>(QStringLiteral("WinGame"));
        QVERIFY(net.runUntil([&] { return hostBox->isVisible() && guestBox->isVisible(); }, 3000));
        QTest::mouseClick(hostBox->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        net.host.control<QPushButton>("Command1")->click();

        QVERIFY(net.runUntil([&] { return net.guest.window->game().winner().empty(); }, 3000));
        QVERIFY(net.guest.window->game().gameRunning());
        QVERIFY(!guestBox->isVisible());
        net.step(1000);
        QCOMPARE(board(net.guest.window->game()), board(net.host.window->game()));
    }

    void joinedScreenRunsAtTheHostsPace_data()
    {
        QTest::addColumn<int>("hostSpeed");
        QTest::addColumn<int>("guestSpeed");
        QTest::newRow("joined screen set faster") << 1 << 4;
        QTest::newRow("joined screen set slower") << 4 << 1;
    }

    // Its own choice comes back when it leaves, untouched meanwhile.
    void joinedScreenRunsAtTheHostsPace()
    {
        QFETCH(int, hostSpeed);
        QFETCH(int, guestSpeed);
        HostAndGuest net({QStringLiteral("Ann"), QStringLiteral("Bob")}, hostSpeed, guestSpeed);
        QVERIFY(!speedMenu(net.guest)->isEnabled());
        QVERIFY(speedMenu(net.host)->isEnabled());
        QVERIFY(net.runUntil([&] { return net.guest.window->driver().speed() == hostSpeed; }, 2000));

        net.host.control<QPushButton>("Command1")->click();
        QVERIFY(net.playToTheEnd());
        QCOMPARE(net.guest.window->game().winner(), net.host.window->game().winner());
        QVERIFY(net.runUntil([&] { return net.moves(net.guest).size() == net.moves(net.host).size(); }, 5000));
        QCOMPARE(net.moves(net.guest), net.moves(net.host));
        QCOMPARE(net.guest.window->driver().speed(), hostSpeed);

        net.guest.window->leaveNetworkGame();
        QCOMPARE(net.guest.window->driver().speed(), guestSpeed);
        QVERIFY(speedMenu(net.guest)->isEnabled());
        QCOMPARE(net.guest.window->userOptions().speed(), guestSpeed);
    }

    void everyPairOfProgramsPlaysTheSameGame_data()
    {
        QTest::addColumn<bool>("windowHosts");
        QTest::addColumn<bool>("windowJoins");
        QTest::newRow("window and window") << true << true;
        QTest::newRow("window hosts, simulator joins") << true << false;
        QTest::newRow("simulator hosts, window joins") << false << true;
        QTest::newRow("simulator and simulator") << false << false;
    }

    // Whatever each program's clock said when the game started, and however
    // far a joined window lags behind its host, every input is played at
    // its game time: every trace is that of one program alone.
    void everyPairOfProgramsPlaysTheSameGame()
    {
#ifndef CLIMBFALL_SIM
        QSKIP("this build has no climbfall-sim");
#else
        QFETCH(bool, windowHosts);
        QFETCH(bool, windowJoins);
        QVERIFY2(!climbfall::testing::Broker::program().isEmpty(), "mosquitto is not installed (scripts/test.sh installs it)");

        PairedGame game(windowHosts, windowJoins);
        QVERIFY2(game.play(), game.whatWentWrong());
        const QString seed = game.diceSeed();
        QVERIFY2(!seed.isEmpty(), game.whatWentWrong());
        QProcess alone;
        alone.start(QStringLiteral(CLIMBFALL_SIM), {"--names", PairedGame::names().join(','), "--dice-seed", seed, "--trace"});
        QVERIFY(alone.waitForFinished(30000));
        const QByteArray expected = alone.readAllStandardOutput();
        QVERIFY(expected.count('\n') > 50);
        for (QProcess* sim : {game.hostSim.get(), game.guestSim.get()})
            if (sim) {
                QVERIFY(sim->state() == QProcess::NotRunning || sim->waitForFinished(10000));
                QVERIFY2(sim->exitStatus() == QProcess::NormalExit && sim->exitCode() == 0, game.whatWentWrong());
            }
        for (const QString who : {"host", "guest"}) {
            const bool window = who == "host" ? windowHosts : windowJoins;
            if (window)
                QCOMPARE(events(game.trace(who)), events(expected));
            else
                QCOMPARE(game.trace(who), expected);
        }
#endif
    }

    // A host (a test double here) whose face is not the shared seed's: the
    // joined screen says so, and its game stops there.
    void aHostsDiceNotOfTheSharedSeedStopTheJoinedGame()
    {
        FakeBroker broker;
        FakeTransport line(broker);
        climbfall::Millis now = 0;
        climbfall::net::HostSession host(line, climbfall::net::SigningKey::generate(),
                                         {.names = {"Ann", "Bob"}}, {2}, [&] { return now; }, 5000);
        line.poll(0);
        host.open();
        MainWindowFixture guest;
        guest.window->setTransportMaker([&](const climbfall::net::BrokerAddress&) { return std::make_unique<FakeTransport>(broker); });
        guest.window->joinNetworkGame({.host = "localhost"}, QString::fromStdString(host.code()), 2);
        const auto step = [&] {
            now += 20;
            guest.advance(20);
            host.poll(0);
            if (NetworkPlay* net = guest.window->networkPlay())
                net->poll();
        };
        for (int k = 0; k < 200 && !host.seed(); ++k)
            step();
        QVERIFY(host.seed());

        climbfall::net::SharedDice dice(*host.seed());
        host.publishInput({.t = 0, .type = climbfall::net::InputType::Start});
        const int fair = dice.nextFace();
        host.publishInput({.t = 0, .type = climbfall::net::InputType::Throw, .seat = 1, .faces = {fair % 6 + 1}});
        for (int k = 0; k < 100 && guest.window->networkPlay(); ++k) {
            step();
            QCoreApplication::processEvents();  // where the stop is queued
        }
        QVERIFY(!guest.window->networkPlay());  // left the game
        auto* box = guest.window->findChild<QMessageBox*>(QStringLiteral("NetCheat"));
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("The host's dice do not match the game's shared seed."));
        QVERIFY(!guest.window->game().gameRunning());
        QVERIFY(!guest.window->game().scene().dice[0].rolling);  // the altered face was never thrown here
    }

    // A program that claims a seat and keeps beating, but never reveals its
    // share of the dice's seed: once the time for it is up the dice are made
    // without it, and the host's computer plays its seat.
    void aSeatWhoseShareIsNeverRevealedIsPlayedByTheComputer()
    {
        using namespace climbfall::net;
        FakeBroker broker;
        climbfall::ScriptedRandom hostDice{7};
        MainWindowFixture host{true, &hostDice};
        host.window->setTransportMaker([&](const BrokerAddress&) { return std::make_unique<FakeTransport>(broker); });
        host.window->show();
        host.window->armFirstSettings();
        QTRY_VERIFY(host.options && host.options->isVisible());
        host.options->type({QStringLiteral("Ann"), QStringLiteral("Bob")});
        host.options->ok();
        const std::string code = host.window->hostNetworkGame({.host = "localhost"}, {2}, silenceSeconds).toStdString();

        const Topics topics(code);
        FakeTransport line(broker);
        std::string hostInbox;
        line.setMessageHandler([&](const std::string& topic, std::string_view payload) {
            if (const auto m = parseMessage(payload); m && topic == topics.game && m->kind == Kind::Game)
                hostInbox = topics.to(m->id);
        });
        line.subscribe(topics.game);
        const SigningKey key = SigningKey::generate();
        long long counter = 0;
        const auto send = [&](Message m) {
            m.key = key.publicKey();
            m.counter = ++counter;
            m.sig = key.sign(signedText(code, m));
            line.publish(hostInbox, encode(m));
        };
        climbfall::Millis sinceBeat = 0;
        const auto step = [&] {
            host.advance(20);
            host.window->networkPlay()->poll();
            line.poll(0);
            if ((sinceBeat += 20) >= 1000 && counter > 0) {
                sinceBeat = 0;
                send({.kind = Kind::Beat});
            }
        };
        const auto runUntil = [&](const std::function<bool()>& done, climbfall::Millis ms) {
            for (climbfall::Millis t = 0; t < ms && !done(); t += 20)
                step();
            return done();
        };
        QVERIFY(runUntil([&] { return !hostInbox.empty(); }, 1000));
        send({.kind = Kind::Claim, .id = newToken(), .seats = {2}, .commit = commitmentOf(code, newContribution())});
        NetworkPlay& net = *host.window->networkPlay();
        QVERIFY(runUntil([&] { return net.seatsFilled(); }, 1000));
        QVERIFY(!net.mayStart());  // the dice wait for its share
        QVERIFY(runUntil([&] { return net.mayStart(); }, revealLimitMs + 1000));
        QVERIFY(net.takenOver(2));

        host.control<QPushButton>("Command1")->click();
        QPushButton* throwButton = host.control<QPushButton>("ComDice");
        QVERIFY(runUntil([&] { return throwButton->isEnabled(); }, 20000));
        throwButton->click();
        QVERIFY(runUntil([&] { return host.window->game().turn() == 2; }, 20000));
        QVERIFY(host.control<QLabel>("Label3")->text().endsWith(QStringLiteral(" (computer)")));
        // Its throw made by the computer, the turn comes back to this screen's player.
        QVERIFY(runUntil([&] { return host.window->game().turn() == 1 && throwButton->isEnabled(); },
                         ComputerPlayers::thinkingMs + 20000));
    }

    // A joined program that stood still (a busy computer, a debugger) while
    // the host's move went on is back at the host's time with the host's
    // next word of its time (once a second while a move is under way), not
    // at the next throw.
    void stalledJoinedScreenCatchesUp()
    {
        const auto made = gameOpeningWithAtLeast(4);  // a move long enough to stall in
        HostAndGuest& net = *made;
        net.host.control<QPushButton>("Command1")->click();
        QVERIFY(net.runUntil([&] { return net.throwOn(net.host)->isEnabled(); }));
        net.throwOn(net.host)->click();
        const climbfall::Game& host = net.host.window->game();
        const climbfall::Game& guest = net.guest.window->game();
        QVERIFY(net.runUntil([&] { return guest.scheduler().nextDue() != climbfall::Scheduler::never; }));

        std::erase(net.screens, &net.guest);
        for (int k = 0; k < 75; ++k)
            net.step();
        net.screens.push_back(&net.guest);
        QVERIFY(host.scheduler().nextDue() != climbfall::Scheduler::never);  // still moving there
        QVERIFY(host.scheduler().now() - guest.scheduler().now() > NetworkPlay::catchUpMs);

        for (int k = 0; k < (climbfall::net::beatIntervalMs + 200) / 20; ++k)
            net.step();
        QVERIFY(host.scheduler().now() - guest.scheduler().now() < 400);
    }
};

QTEST_MAIN(TestNetwork)
#include "tst_network.moc"
