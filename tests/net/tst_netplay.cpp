// Whole games between climbfall-sim processes through a real broker: every
// process must print the very trace that one process alone prints for the
// same seed, whatever happens to a joined program or to the broker.
#include <QtTest>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <mosquitto.h>

#include "Broker.h"
#include "MosquittoTransport.h"
#include "Protocol.h"
#include "Secrets.h"
#include "Signing.h"

using namespace climbfall;
using testing::Broker;
using testing::BrokerSetup;
using testing::TestCertificates;

namespace {

// JSON written with single quotes, to keep the tables readable.
inline std::string q(std::string text)
{
    std::replace(text.begin(), text.end(), '\'', '"');
    return text;
}

QByteArray singleProcessTrace(const QStringList& rules)
{
    QProcess sim;
    sim.start(QStringLiteral(CLIMBFALL_SIM), rules + QStringList{QStringLiteral("--trace")});
    if (!sim.waitForFinished(60000) || sim.exitCode() != 0)
        return {};
    return sim.readAllStandardOutput();
}

QByteArray fileText(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The processes of one game, each writing its trace to a file of its own:
// a pipe nobody reads would stall a process, and with it the whole game.
class Game {
public:
    explicit Game(Broker& broker) : broker(broker) {}
    ~Game()
    {
        for (auto& p : processes) {
            p->kill();
            p->waitForFinished();
        }
    }

    QProcess& start(const QString& name, const QStringList& arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->setStandardOutputFile(trace(name));
        process->setStandardErrorFile(dir.filePath(name + QStringLiteral(".err")));
        process->start(QStringLiteral(CLIMBFALL_SIM),
                       QStringList{QStringLiteral("--net"), broker.url(), QStringLiteral("--trace")} + common + arguments);
        processes.push_back(std::move(process));
        byName[name] = processes.back().get();
        return *processes.back();
    }

    QProcess& process(const QString& name) { return *byName.at(name); }

    // Starts the host and reads the code it prints first.
    bool host(const QStringList& arguments)
    {
        start(QStringLiteral("host"), QStringList{QStringLiteral("--create")} + arguments);
        for (int k = 0; k < 200 && !errors(QStringLiteral("host")).contains('\n'); ++k)
            QTest::qWait(25);
        const QByteArray first = errors(QStringLiteral("host")).split('\n').first();
        if (!first.startsWith("code ") || first.size() != 5 + int(net::codeLength))
            return false;
        code = QString::fromLatin1(first.mid(5));
        return true;
    }

    QProcess& join(const QString& name, const QStringList& arguments)
    {
        return start(name, QStringList{QStringLiteral("--join"), code} + arguments);
    }

    QString trace(const QString& name) const { return dir.filePath(name + QStringLiteral(".trace")); }

    // The dice's seed the host printed, and the trace of the game one process
    // alone plays with it: what every process of the game must print.
    QString diceSeed() const
    {
        for (const QByteArray& line : errors(QStringLiteral("host")).split('\n'))
            if (line.startsWith("climbfall-sim: dice seed "))
                return QString::fromLatin1(line.mid(25));
        return {};
    }
    QByteArray aloneTrace(const QStringList& rules) const
    {
        return singleProcessTrace(rules + QStringList{QStringLiteral("--dice-seed"), diceSeed()});
    }
    QByteArray errors(const QString& name) const { return fileText(dir.filePath(name + QStringLiteral(".err"))); }

    bool running() const
    {
        return std::any_of(processes.begin(), processes.end(),
                           [](const auto& p) { return p->state() != QProcess::NotRunning; });
    }

    // Every process still running ends well.
    bool finish()
    {
        bool ok = true;
        for (auto& p : processes) {
            if (p->state() == QProcess::NotRunning && p->exitStatus() == QProcess::CrashExit)
                continue;  // killed on purpose
            const bool ended = p->state() == QProcess::NotRunning || p->waitForFinished(120000);
            ok = ended && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0 && ok;
        }
        return ok;
    }

    QString code;
    QStringList common;  // for every process, before its own arguments

private:
    Broker& broker;
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> processes;
    std::map<QString, QProcess*> byName;
};

// A joined program's messages signed by a key of the outsider's own.
struct Signer {
    explicit Signer(std::string code) : code(std::move(code)) {}
    std::string sign(net::Message m)
    {
        m.key = key.publicKey();
        m.counter = ++counter;
        m.sig = key.sign(net::signedText(code, m));
        return net::encode(m);
    }
    std::string code;
    net::SigningKey key = net::SigningKey::generate();
    long long counter = 0;
};

// Connections to the broker under client ids of someone else's choosing,
// made anew once a second: a broker drops whoever was connected under the
// same id before.
class Pretenders {
public:
    explicit Pretenders(int port) : port(port) { mosquitto_lib_init(); }
    ~Pretenders() { drop(); }

    void connectUnder(const std::set<std::string>& ids)
    {
        if (since.isValid() && since.elapsed() < 1000)
            return;
        since.start();
        drop();
        ++round;
        for (const std::string& id : ids) {
            mosquitto* client = mosquitto_new(id.c_str(), true, nullptr);
            if (!client)
                continue;
            if (mosquitto_connect(client, "127.0.0.1", port, 10) == MOSQ_ERR_SUCCESS)
                mosquitto_loop(client, 20, 1);
            clients.push_back(client);
        }
    }
    int rounds() const { return round; }

private:
    void drop()
    {
        for (mosquitto* client : std::exchange(clients, {})) {
            mosquitto_disconnect(client);
            mosquitto_destroy(client);
        }
    }

    int port;
    QElapsedTimer since;
    std::vector<mosquitto*> clients;
    int round = 0;
};

// A broker of MQTT 3.1.1 only, on a loopback port: it refuses the first
// CONNECT (whatever its version, as such a broker refuses 5) with "unacceptable
// protocol version", accepts the next, and keeps the first PUBLISH it reads.
class OldBroker {
public:
    struct Connect {
        int level = 0;
        bool will = false, willRetained = false;
    };

    OldBroker()
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 4) != 0
            || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
        serving = std::thread([this] { serve(); });
    }
    ~OldBroker()
    {
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        if (client >= 0)
            ::shutdown(client, SHUT_RDWR);
        if (serving.joinable())
            serving.join();
    }

    bool listening() const { return port != 0; }
    std::vector<Connect> connects()
    {
        std::lock_guard lock(mutex);
        return seen;
    }
    QByteArray published()
    {
        std::lock_guard lock(mutex);
        return publish;
    }

    int port = 0;

private:
    // One whole packet: its first byte, its length, and what follows.
    static std::optional<QByteArray> readPacket(int fd)
    {
        const auto readBytes = [fd](char* into, std::size_t count) {
            for (std::size_t done = 0; done < count;) {
                const ssize_t got = ::recv(fd, into + done, count - done, 0);
                if (got <= 0)
                    return false;
                done += static_cast<std::size_t>(got);
            }
            return true;
        };
        QByteArray packet(1, '\0');
        if (!readBytes(packet.data(), 1))
            return std::nullopt;
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            char byte = 0;
            if (!readBytes(&byte, 1))
                return std::nullopt;
            packet.append(byte);
            length |= static_cast<std::size_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                break;
        }
        const qsizetype header = packet.size();
        packet.resize(header + static_cast<qsizetype>(length));
        if (!readBytes(packet.data() + header, length))
            return std::nullopt;
        return packet;
    }

    void serve()
    {
        for (int k = 0; k < 2; ++k) {
            client = ::accept(listener, nullptr, nullptr);
            if (client < 0)
                return;
            const auto connect = readPacket(client);
            if (!connect || (static_cast<unsigned char>(connect->at(0)) >> 4) != 1)
                return;
            // Fixed header of two bytes here; then "\0\4MQTT", the level and the flags.
            const auto flags = static_cast<unsigned char>(connect->at(9));
            {
                std::lock_guard lock(mutex);
                seen.push_back({connect->at(8), (flags & 0x04) != 0, (flags & 0x20) != 0});
            }
            const char refused[] = {0x20, 0x02, 0x00, 0x01}, accepted[] = {0x20, 0x02, 0x00, 0x00};
            ::send(client, k == 0 ? refused : accepted, 4, MSG_NOSIGNAL);
            if (k == 0) {
                ::close(client.exchange(-1));
                continue;
            }
            while (const auto packet = readPacket(client)) {
                if ((static_cast<unsigned char>(packet->at(0)) >> 4) != 3)
                    continue;
                std::lock_guard lock(mutex);
                if (publish.isEmpty())
                    publish = *packet;
            }
            ::close(client.exchange(-1));
        }
    }

    int listener = -1;
    std::atomic<int> client = -1;
    std::thread serving;
    std::mutex mutex;
    std::vector<Connect> seen;
    QByteArray publish;
};

}  // namespace

class TestNetPlay : public QObject {
    Q_OBJECT

    // Plays the game with the host and one process per entry of `joiners`
    // (their seats), and compares every trace with the single process's.
    void playWholeGame(Game& game, const QStringList& rules, const QString& hostSeats, const QStringList& joiners)
    {
        QVERIFY(game.host(rules + QStringList{"--seats", hostSeats}));
        for (int k = 0; k < joiners.size(); ++k)
            game.join(QString::number(k), {"--seats", joiners[k]});
        checkWholeGame(game, rules, joiners);
    }

    void checkWholeGame(Game& game, const QStringList& rules, const QStringList& joiners)
    {
        QVERIFY2(game.finish(), game.errors("host") + game.errors("0") + game.errors("1"));
        const QByteArray expected = game.aloneTrace(rules);
        QVERIFY(expected.count('\n') > 50);
        QCOMPARE(fileText(game.trace("host")), expected);
        for (int k = 0; k < joiners.size(); ++k)
            QCOMPARE(fileText(game.trace(QString::number(k))), expected);
    }

private slots:
    void initTestCase() { QVERIFY2(!Broker::program().isEmpty(), "mosquitto is not installed (scripts/test.sh installs it)"); }

    void wholeGames_data()
    {
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<QString>("hostSeats");
        QTest::addColumn<QStringList>("joiners");  // the seats of each joined process
        QTest::newRow("two processes") << QStringList{"--names", "Ann,Bob"} << "1" << QStringList{"2"};
        QTest::newRow("three processes, two dice, exact finish")
            << QStringList{"--names", "Ann,Bob,Cy,Di", "--two-dice", "--exact-finish", "--sound-off"}
            << "1,4" << QStringList{"2", "3"};
        // Doubles are drawn again (in about one throw of six): three faces travel for one throw.
        QTest::newRow("a joined process with two seats, two dice")
            << QStringList{"--names", "Ann,Bob,Cy", "--two-dice"} << "2" << QStringList{"3,1"};
    }

    void wholeGames()
    {
        QFETCH(QStringList, rules);
        QFETCH(QString, hostSeats);
        QFETCH(QStringList, joiners);
        Broker broker;
        QVERIFY(broker.start());
        Game game(broker);
        playWholeGame(game, rules, hostSeats, joiners);
    }

    // On a broker without any limit, an outsider reads every message of the
    // game (`#`): each seat's key, counter and signature, every inbox. It
    // plays each of the joined programs' messages again, changed, signed
    // anew by a key of its own, and in a holder's name; and every message
    // of the host again. Nothing it sends counts: every trace is still that
    // of one process alone.
    void anOutsiderReadingEverythingActsForNoSeat()
    {
        Broker broker;
        QVERIFY(broker.start());
        Game game(broker);
        const QStringList rules{"--names", "Ann,Bob,Cy"};
        QVERIFY(game.host(rules + QStringList{"--seats", "1", "--think", "15", "--silence", "3000"}));

        net::MosquittoTransport outsider(*net::parseBrokerUrl(broker.url().toStdString()));
        const std::string code = game.code.toStdString();
        const net::Topics topics(code);
        Signer own(code);
        int read = 0, fromSeats = 0;
        std::vector<std::pair<std::string, std::string>> toSend;
        std::set<std::string> seen;  // once each, its own copies included
        bool seatsOpen = true;  // claiming an open seat is every program's right: only held ones are attacked
        outsider.setMessageHandler([&](const std::string& topic, std::string_view payload) {
            ++read;
            if (!seen.insert(std::string(payload)).second)
                return;
            const auto m = net::parseMessage(payload);
            if (!m || topic.rfind(topics.prefix, 0) != 0)
                return;
            if (m->kind == net::Kind::Game && topic == topics.game)
                seatsOpen = !m->seats.empty();
            toSend.emplace_back(topic, std::string(payload));  // played again
            if (net::hostKind(m->kind))
                return;
            ++fromSeats;
            for (const int seat : {1, 2, 3}) {
                net::Message changed = *m;
                changed.seat = seat;
                changed.seats = {seat};
                changed.n += 1;
                changed.counter += 1;
                toSend.emplace_back(topic, net::encode(changed));
                if (changed.kind != net::Kind::Claim || !seatsOpen)
                    toSend.emplace_back(topic, own.sign(changed));
                auto posing = *net::parseMessage(own.sign(changed));
                posing.key = m->key;
                toSend.emplace_back(topic, net::encode(posing));
            }
        });
        outsider.subscribe("#");
        for (int k = 0; k < 200 && read == 0; ++k)
            outsider.poll(25);
        QVERIFY(read > 0);

        const QStringList joiners{"2", "3"};
        for (int k = 0; k < joiners.size(); ++k)
            game.join(QString::number(k), {"--seats", joiners[k]});
        QElapsedTimer clock;
        clock.start();
        while (game.running() && clock.elapsed() < 120000) {
            outsider.poll(20);
            for (const auto& [topic, payload] : std::exchange(toSend, {}))
                if (seen.insert(payload).second)
                    outsider.publish(topic, payload);
            QCoreApplication::processEvents();  // where a process's end is noticed
        }
        QVERIFY2(!game.running(), game.errors("host") + game.errors("0") + game.errors("1"));
        checkWholeGame(game, rules, joiners);
        QVERIFY2(fromSeats > 20, qPrintable(QString::number(fromSeats)));  // it did read the joined programs' messages
        QVERIFY(game.errors("host").contains("ignored a press for seat"));
    }

    // The programs' client ids at the broker are random, at most 23
    // characters, and never on the wire: connecting under every id the
    // outsider can read there, again and again, takes nobody off the game.
    void connectingUnderEveryIdOnTheWireTakesNoOneOff()
    {
        Broker broker;
        QVERIFY(broker.start());
        Game game(broker);
        const QStringList rules{"--names", "Ann,Bob"};
        QVERIFY(game.host(rules + QStringList{"--seats", "1", "--think", "15"}));
        net::MosquittoTransport outsider(*net::parseBrokerUrl(broker.url().toStdString()));
        std::set<std::string> ids;
        outsider.setMessageHandler([&](const std::string& topic, std::string_view payload) {
            // Every value that could name a program: the topic's levels, inboxes, keys.
            for (const QString& level : QString::fromStdString(topic).split('/'))
                ids.insert(level.toStdString());
            if (const auto m = net::parseMessage(payload))
                for (const std::string& value : {m->id, m->key})
                    if (!value.empty()) {
                        ids.insert(value);
                        ids.insert(value.substr(0, 23));  // as long as a client id must be allowed
                    }
        });
        outsider.subscribe("#");
        game.join("0", {"--seats", "2", "--think", "200"});  // a few seconds: several rounds of pretenders

        Pretenders pretenders(broker.port);
        QElapsedTimer clock;
        clock.start();
        while (game.running() && clock.elapsed() < 120000) {
            outsider.poll(20);
            pretenders.connectUnder(ids);  // each id again, once a second
            QCoreApplication::processEvents();
        }
        QVERIFY2(!game.running(), game.errors("host") + game.errors("0"));
        QVERIFY2(pretenders.rounds() >= 3 && ids.size() >= 4, qPrintable(QString::number(pretenders.rounds())));
        checkWholeGame(game, rules, {"2"});
        QVERIFY(!game.errors("host").contains("lost the broker"));
        QVERIFY(!game.errors("0").contains("lost the broker"));
        const QByteArray log = broker.log();
        for (const QByteArray& line : log.split('\n'))
            if (line.contains("New client connected") && line.contains(" as ")) {
                const QByteArray id = line.mid(line.indexOf(" as ") + 4).split(' ').first();
                if (!ids.contains(id.toStdString()))  // one of the game's, not a pretender
                    QVERIFY2(id.size() <= 23, line.constData());
            }
    }

    void overTls_data()
    {
        QTest::addColumn<bool>("rightAuthority");
        QTest::newRow("the broker's authority") << true;
        QTest::newRow("another authority") << false;
    }

    // A throwaway authority signs the broker's certificate; a program that
    // trusts another one says why it cannot connect, within its wait.
    void overTls()
    {
        QFETCH(bool, rightAuthority);
        QVERIFY2(!TestCertificates::program().isEmpty(), "openssl is not installed (scripts/test.sh installs it)");
        TestCertificates certificates;
        QVERIFY(certificates.make());
        Broker broker(BrokerSetup{.certFile = certificates.cert(), .keyFile = certificates.key()});
        QVERIFY(broker.start());
        QVERIFY(broker.url().startsWith("mqtts://"));
        Game game(broker);
        game.common = QStringList{"--cafile", certificates.ca()};
        const QStringList rules{"--names", "Ann,Bob", "--two-dice"};
        if (rightAuthority) {
            playWholeGame(game, rules, "1", {"2"});
            return;
        }
        game.common = QStringList{"--cafile", certificates.otherCa(), "--net-wait", "2000"};
        QElapsedTimer clock;
        clock.start();
        QProcess& lost = game.start("lost", QStringList{"--create", "--seats", "1"} + rules);
        QVERIFY(lost.waitForFinished(20000));
        QVERIFY(clock.elapsed() < 15000);
        QCOMPARE(lost.exitCode(), 3);
        const QByteArray errors = game.errors("lost");
        QVERIFY2(errors.contains("no connection to the broker") && errors.contains("certificate verify failed"),
                 errors.constData());
        QVERIFY(fileText(game.trace("lost")).isEmpty());
    }

    // Killed without a word, the program comes back with the code, gets its
    // seat again once the host has stopped hearing from it, and catches up.
    void aJoinedProgramKilledAndRestarted()
    {
        const QStringList rules{"--names", "Ann,Bob,Cy"};
        Broker broker;
        QVERIFY(broker.start());
        Game game(broker);
        QVERIFY(game.host(rules + QStringList{"--seats", "1", "--silence", "3000", "--think", "20"}));
        game.join("three", {"--seats", "3"});
        QProcess& doomed = game.join("doomed", {"--seats", "2", "--think", "50"});
        QTest::qWait(700);
        QCOMPARE(doomed.state(), QProcess::Running);  // mid-game
        doomed.kill();
        doomed.waitForFinished();
        game.join("two", {"--seats", "2"});
        QVERIFY2(game.finish(), game.errors("host") + game.errors("0") + game.errors("1"));
        const QByteArray expected = game.aloneTrace(rules);
        QCOMPARE(fileText(game.trace("host")), expected);
        QCOMPARE(fileText(game.trace("three")), expected);
        QCOMPARE(fileText(game.trace("two")), expected);
        QVERIFY(game.errors("two").contains("the host refused") == false);
    }

    void theBrokerRestartedMidGame()
    {
        const QStringList rules{"--names", "Ann,Bob", "--two-dice", "--exact-finish"};
        Broker broker;
        QVERIFY(broker.start());
        Game game(broker);
        QVERIFY(game.host(rules + QStringList{"--seats", "1", "--think", "30"}));
        QProcess& joiner = game.join("two", {"--seats", "2", "--think", "30"});
        QTest::qWait(700);
        QCOMPARE(joiner.state(), QProcess::Running);
        broker.stop();
        QTest::qWait(1000);
        QVERIFY(broker.start());
        QVERIFY(game.finish());
        QVERIFY(game.errors("host").contains("lost the broker"));
        const QByteArray expected = game.aloneTrace(rules);
        QCOMPARE(fileText(game.trace("host")), expected);
        QCOMPARE(fileText(game.trace("two")), expected);
    }

    void aJoinedProgramEndsOnceItsHostHasGone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the host gives up waiting for a seat") << "gives up";
        QTest::newRow("the host gives up; two joiners claimed the same seat") << "overlap";
        QTest::newRow("the host is killed mid-game") << "killed";
    }

    // A joined program never waits for ever: once its host has ended the
    // game, or been silent for as long as it waits, it says so and exits 3.
    void aJoinedProgramEndsOnceItsHostHasGone()
    {
        QFETCH(QString, how);
        Broker broker;
        QVERIFY(broker.start());
        Game game(broker);
        QStringList joiners{"three"};
        if (how == "killed") {
            QVERIFY(game.host({"--names", "A,B", "--seats", "1", "--think", "300"}));
            game.join("three", {"--seats", "2", "--net-wait", "2000"});
            QVERIFY(QTest::qWaitFor([&] { return game.errors("host").contains("seats claimed"); }, 20000));
            QTest::qWait(1000);  // mid-game: the host thinks 300 ms before each of its throws
            QCOMPARE(game.process("three").state(), QProcess::Running);
            game.process("host").kill();  // SIGKILL: not a word from it
            // The broker publishes its will at once.
            QElapsedTimer sinceKilled;
            sinceKilled.start();
            QVERIFY(QTest::qWaitFor([&] { return game.errors("three").contains("the host has gone"); }, 5000));
            QVERIFY2(sinceKilled.elapsed() < 2000, qPrintable(QString::number(sinceKilled.elapsed())));
        } else {
            // Seat 2 is never claimed (in "overlap", its claimant also wants seat 3, which is held).
            QVERIFY(game.host({"--names", "A,B,C", "--seats", "1", "--net-wait", "3000"}));
            game.join("three", {"--seats", "3", "--net-wait", "600000"});
            if (how == "overlap") {
                QTest::qWait(500);
                game.join("both", {"--seats", "2,3", "--net-wait", "600000"});
                joiners << "both";
            }
            QProcess& host = game.process("host");
            QVERIFY(host.waitForFinished(20000));
            QCOMPARE(host.exitCode(), 3);
        }
        QElapsedTimer sinceTheHost;
        sinceTheHost.start();
        for (const QString& name : joiners) {
            QProcess& joiner = game.process(name);
            QVERIFY2(joiner.waitForFinished(15000), qPrintable(name + " still waits: " + game.errors(name)));
            QCOMPARE(joiner.exitStatus(), QProcess::NormalExit);
            QCOMPARE(joiner.exitCode(), 3);
            const QByteArray errors = game.errors(name);
            QVERIFY2(errors.contains(how == "killed" ? "the host has not come back" : "ended the game")
                         || (name == "both" && errors.contains("this game is over")),
                     errors.constData());
        }
        QVERIFY(sinceTheHost.elapsed() < 10000);
    }

    // A host that draws faces of its own (--rolls, before the shared seed's)
    // is caught by every joined process, which stops there and says why.
    void aHostWhoseDiceDifferIsCaughtEverywhere()
    {
        Broker broker;
        QVERIFY(broker.start());
        Game game(broker);
        QVERIFY(game.host({"--names", "A,B,C", "--seats", "1", "--rolls", "6", "--think", "20", "--net-wait", "3000"}));
        const QStringList joiners{"2", "3"};
        for (const QString& seat : joiners)
            game.join(seat, {"--seats", seat});
        for (const QString& name : joiners) {
            QProcess& joiner = game.process(name);
            QVERIFY2(joiner.waitForFinished(30000), game.errors(name).constData());
            QCOMPARE(joiner.exitCode(), 5);
            QVERIFY2(game.errors(name).contains("The host's dice do not match the game's shared seed."),
                     game.errors(name).constData());
        }
        QVERIFY(fileText(game.trace("2")) == fileText(game.trace("3")));  // stopped at the same throw
    }

    void theBrokerKeepsNothingOfAGameOnceItIsOver_data()
    {
        QTest::addColumn<bool>("hostKilled");
        QTest::newRow("the game played to its end") << false;
        QTest::newRow("the host killed mid-game") << true;
    }

    // The game's last word on the broker, its end or the host's will, is
    // retained for late comers, but only for --end-expiry seconds: then the
    // broker holds nothing of the game. Everything lies under the chosen
    // topic root, and every program speaks MQTT 5 to a broker that does.
    void theBrokerKeepsNothingOfAGameOnceItIsOver()
    {
        QFETCH(bool, hostKilled);
        constexpr int expirySeconds = 3;
        const std::string root = "club/ladders.test";
        Broker broker;
        QVERIFY(broker.start());
        const auto address = *net::parseBrokerUrl(broker.url().toStdString());
        // What a fresh subscriber to everything receives within a second: once
        // every program of the game has ended, retained messages only.
        const auto retainedNow = [&] {
            net::MosquittoTransport reader(address);
            std::vector<std::pair<std::string, std::string>> got;
            reader.setMessageHandler([&](const std::string& topic, std::string_view payload) {
                got.emplace_back(topic, std::string(payload));
            });
            reader.subscribe("#");
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 1000)
                reader.poll(20);
            return got;
        };

        Game game(broker);
        game.common = QStringList{"--topic-root", QString::fromStdString(root)};
        QVERIFY(game.host({"--names", "A,B", "--seats", "1", "--think", hostKilled ? "300" : "10", "--end-expiry",
                           QString::number(expirySeconds)}));
        net::MosquittoTransport watcher(address);
        std::set<std::string> topics;
        QElapsedTimer sinceLastWord;
        std::string lastWord;
        const net::Topics gameTopics(game.code.toStdString(), root);
        watcher.setMessageHandler([&](const std::string& topic, std::string_view payload) {
            topics.insert(topic);
            const auto m = net::parseMessage(payload);
            if (topic == gameTopics.game && m && (m->kind == net::Kind::End || m->kind == net::Kind::Gone)) {
                lastWord = std::string(payload);
                sinceLastWord.start();
            }
        });
        watcher.subscribe("#");
        QProcess& joiner = game.join("two", {"--seats", "2", "--net-wait", "3000"});
        if (hostKilled) {
            QVERIFY(QTest::qWaitFor([&] { watcher.poll(0); return game.errors("host").contains("seats claimed"); }, 20000));
            QTest::qWait(1000);
            game.process("host").kill();
        }
        QVERIFY(QTest::qWaitFor([&] { watcher.poll(0); return !lastWord.empty(); }, 60000));
        QCOMPARE(net::parseMessage(lastWord)->kind, hostKilled ? net::Kind::Gone : net::Kind::End);
        // A late comer still learns the game is over (a joined program may still beat, elsewhere).
        auto soon = retainedNow();
        std::erase_if(soon, [&](const auto& entry) { return entry.first != gameTopics.game; });
        QVERIFY2(soon.size() == 1 && soon.front().second == lastWord, qPrintable(QString::number(soon.size())));
        QVERIFY(sinceLastWord.elapsed() < expirySeconds * 1000);

        QVERIFY(joiner.waitForFinished(30000));
        QTest::qWait(std::max<qint64>(0, (expirySeconds + 1) * 1000 - sinceLastWord.elapsed()));
        const auto later = retainedNow();
        QVERIFY2(later.empty(), later.empty() ? "" : later.front().second.c_str());

        for (const std::string& topic : topics)
            QVERIFY2(topic.rfind(root + "/" + game.code.toStdString() + "/", 0) == 0, topic.c_str());
        int clients = 0;
        for (const QByteArray& line : broker.log().split('\n'))
            if (line.contains("New client connected") && line.contains(" as ")) {
                ++clients;
                QVERIFY2(line.contains("(p5,"), line.constData());
            }
        QVERIFY(clients >= 4);  // the host, the joined process, the watcher, the readers
    }

    // A broker that speaks only MQTT 3.1.1 refuses a connection in MQTT 5;
    // the program asks again in 3.1.1, with its will, and publishes what
    // that version carries: no expiry, which only MQTT 5 has.
    void aBrokerOfMqtt311IsSpokenToInIts()
    {
        OldBroker old;
        QVERIFY(old.listening());
        net::MosquittoTransport transport({.host = "127.0.0.1", .port = old.port});
        transport.setWill({.topic = "t/game", .payload = "gone", .retain = true, .expirySeconds = 60});
        QElapsedTimer clock;
        clock.start();
        while (!transport.connected() && clock.elapsed() < 10000)
            transport.poll(20);
        QVERIFY2(transport.connected(), transport.lastError().c_str());
        QVERIFY(!transport.speaksMqtt5());
        QVERIFY(transport.publish("t/game", "end", true, 60));
        while (old.published().isEmpty() && clock.elapsed() < 10000)
            transport.poll(20);
        const std::vector<OldBroker::Connect> connects = old.connects();
        QCOMPARE(connects.size(), std::size_t{2});
        QCOMPARE(connects[0].level, 5);
        QCOMPARE(connects[1].level, 4);
        QVERIFY(connects[1].will);
        QVERIFY(connects[1].willRetained);
        // QoS 1, retained; the topic, the packet id, and the payload right after it: no properties.
        const QByteArray publish = old.published();
        QCOMPARE(static_cast<unsigned char>(publish.at(0)), 0x33);
        QCOMPARE(publish.mid(2), QByteArray("\0\x06t/game", 8) + publish.mid(10, 2) + "end");
    }

    // Nor does a host wait for ever for a seat that nobody plays any more.
    void aHostEndsOnceAJoinedSeatHasNoPlayer()
    {
        Broker broker;
        QVERIFY(broker.start());
        Game game(broker);
        QVERIFY(game.host({"--names", "A,B", "--seats", "1", "--silence", "3000", "--net-wait", "2000"}));
        QProcess& joiner = game.join("two", {"--seats", "2", "--think", "300"});
        QVERIFY(QTest::qWaitFor([&] { return game.errors("host").contains("seats claimed"); }, 20000));
        QTest::qWait(1000);
        joiner.kill();
        joiner.waitForFinished();
        QProcess& host = game.process("host");
        QVERIFY2(host.waitForFinished(15000), game.errors("host").constData());
        QCOMPARE(host.exitCode(), 3);
        QVERIFY2(game.errors("host").contains("nobody has played seat 2"), game.errors("host").constData());
    }

    // Anyone who knows the code can write to the game's topics: malformed,
    // oversized and forged messages must change nothing.
    void forgedAndMalformedMessagesChangeNothing()
    {
        const QStringList rules{"--names", "Ann,Bob"};
        Broker broker;
        QVERIFY(broker.start());
        Game game(broker);
        QVERIFY(game.host(rules + QStringList{"--seats", "1", "--think", "15"}));

        net::MosquittoTransport stranger(*net::parseBrokerUrl(broker.url().toStdString()));
        const net::Topics topics(game.code.toStdString());
        const std::string me = stranger.programId();
        std::string hostId;
        bool seatsTaken = false;
        bool refused = false;
        stranger.setMessageHandler([&](const std::string& topic, std::string_view payload) {
            const auto m = net::parseMessage(payload);
            if (m && m->kind == net::Kind::Game) {
                hostId = m->id;
                seatsTaken = m->seats.empty();
            }
            if (m && topic == topics.to(me) && m->kind == net::Kind::Grant && m->seats.empty())
                refused = true;
        });
        stranger.subscribe(topics.game);
        stranger.subscribe(topics.to(me));
        for (int k = 0; k < 200 && hostId.empty(); ++k)
            stranger.poll(25);
        QVERIFY(!hostId.empty());

        // Once seat 2 is held, the stranger tries to take it, to move it and to speak for the host.
        QProcess& joiner = game.join("two", {"--seats", "2", "--think", "15"});
        for (int k = 0; k < 400 && !seatsTaken; ++k)
            stranger.poll(25);
        QVERIFY(seatsTaken);
        const std::string inbox = topics.to(hostId);
        Signer own(game.code.toStdString());
        for (long long n = 0; n < 60 && joiner.state() != QProcess::NotRunning; ++n) {
            stranger.publish(inbox, "{\"kind\":\"press\"");
            stranger.publish(inbox, std::string(net::maxMessageBytes + 1, ' '));
            stranger.publish(inbox, q("{'kind':'sync','key':'") + own.key.publicKey() + q("','c':1,'from':0,'all':true,'sig':'")
                                        + std::string(net::signatureHexLength, 'a') + q("'}"));
            stranger.publish(inbox, own.sign({.kind = net::Kind::Press, .seat = 2, .n = n}));
            stranger.publish(inbox, own.sign({.kind = net::Kind::Claim, .id = me, .seats = {2}, .commit = std::string(64, '0')}));
            net::Message fake{.kind = net::Kind::Input, .sig = std::string(net::signatureHexLength, 'f')};
            fake.input = {.n = n, .t = 0, .type = net::InputType::Throw, .seat = 2, .faces = {6}};
            stranger.publish(topics.input, net::encode(fake));
            stranger.poll(20);
        }
        for (int k = 0; k < 100 && !refused; ++k)
            stranger.poll(20);
        QVERIFY(refused);
        QVERIFY2(game.finish(), game.errors("host") + game.errors("0") + game.errors("1"));
        const QByteArray expected = game.aloneTrace(rules);
        QCOMPARE(fileText(game.trace("host")), expected);
        QCOMPARE(fileText(game.trace("two")), expected);
        QVERIFY(game.errors("host").contains("ignored a malformed message"));
        QVERIFY(game.errors("host").contains("ignored a press for seat 2 not freshly signed by its key"));
        QVERIFY(game.errors("two").contains("ignored a message the host did not sign"));
    }
};

QTEST_GUILESS_MAIN(TestNetPlay)
#include "tst_netplay.moc"
