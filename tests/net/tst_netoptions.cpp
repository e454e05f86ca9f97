// climbfall-sim's network options: what a host and a joined process may be
// told, and what they must refuse because the messages do not carry it.
#include <QtTest>

#include "SimOptions.h"

using namespace climbfall::sim;

class TestNetOptions : public QObject {
    Q_OBJECT

private slots:
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");  // empty: accepted
        const QStringList net{"--net", "mqtt://127.0.0.1:1883"};
        QTest::newRow("host") << net + QStringList{"--create", "--names", "A,B,C", "--seats", "1,3", "--silence", "3000"} << "";
        QTest::newRow("joiner, code as typed") << net + QStringList{"--join", "ab12-cd34-ef", "--seats", "2"} << "";
        QTest::newRow("TLS with a user") << QStringList{"--net", "mqtts://broker.example", "--user", "ann", "--join", "AB12CD34EF", "--seats", "2"} << "";
        QTest::newRow("neither create nor join") << net + QStringList{"--seats", "1"} << "either --create or --join";
        QTest::newRow("both") << net + QStringList{"--create", "--join", "AB12CD34EF", "--seats", "1"} << "either --create or --join";
        QTest::newRow("no seats") << net + QStringList{"--create"} << "--net needs --seats";
        QTest::newRow("seat twice") << net + QStringList{"--create", "--seats", "1,1"} << "seat 1 twice";
        QTest::newRow("seat beyond the players") << net + QStringList{"--create", "--seats", "3"} << "no seat 3";
        QTest::newRow("bad code") << net + QStringList{"--join", "AB12", "--seats", "2"} << "--join needs a game code";
        QTest::newRow("joiner chooses rules") << net + QStringList{"--join", "AB12CD34EF", "--seats", "2", "--two-dice"} << "host's to choose";
        QTest::newRow("joiner chooses names") << net + QStringList{"--join", "AB12CD34EF", "--seats", "2", "--names", "A,B"} << "host's to choose";
        QTest::newRow("not carried: --place") << net + QStringList{"--create", "--seats", "1", "--place", "5,5"} << "cannot be combined with --net";
        QTest::newRow("not carried: --games") << net + QStringList{"--create", "--seats", "1", "--games", "2"} << "cannot be combined with --net";
        QTest::newRow("not carried: --speed") << net + QStringList{"--create", "--seats", "1", "--speed", "2"} << "cannot be combined with --net";
        QTest::newRow("password in the address") << QStringList{"--net", "mqtt://ann:secret@host:1883", "--create", "--seats", "1"} << "--net needs mqtt://";
        QTest::newRow("other scheme") << QStringList{"--net", "tcp://host:1883", "--create", "--seats", "1"} << "--net needs mqtt://";
        QTest::newRow("seats without --net") << QStringList{"--seats", "1"} << "--seats needs --net";
        QTest::newRow("silence shorter than three beats") << net + QStringList{"--create", "--seats", "1", "--silence", "2999"} << "--silence";
        QTest::newRow("a topic root of its own") << net + QStringList{"--join", "AB12CD34EF", "--seats", "2", "--topic-root", "club/ladders_2.x"} << "";
        QTest::newRow("topic root: a wildcard") << net + QStringList{"--join", "AB12CD34EF", "--seats", "2", "--topic-root", "club/#"} << "--topic-root";
        QTest::newRow("topic root: the broker's own") << net + QStringList{"--create", "--seats", "1", "--topic-root", "$SYS/x"} << "--topic-root";
        QTest::newRow("topic root: an empty level") << net + QStringList{"--create", "--seats", "1", "--topic-root", "club//x"} << "--topic-root";
        QTest::newRow("topic root: too long") << net + QStringList{"--create", "--seats", "1", "--topic-root", QString(101, 'a')} << "--topic-root";
        QTest::newRow("topic root without --net") << QStringList{"--topic-root", "club"} << "--topic-root needs --net";
        QTest::newRow("end expiry") << net + QStringList{"--create", "--seats", "1", "--end-expiry", "2"} << "";
        QTest::newRow("end expiry: 0") << net + QStringList{"--create", "--seats", "1", "--end-expiry", "0"} << "--end-expiry";
        QTest::newRow("no dice report of a network game") << net + QStringList{"--create", "--seats", "1", "--dice-report"} << "--dice-report";
        QTest::newRow("end expiry is the host's") << net + QStringList{"--join", "AB12CD34EF", "--seats", "2", "--end-expiry", "2"} << "host's to choose";
        // The dice of a network game come from everyone's shares of its seed.
        QTest::newRow("host picks the seed") << net + QStringList{"--create", "--seats", "1", "--seed", "7"} << "the game's shared seed";
        QTest::newRow("host picks the shared seed") << net + QStringList{"--create", "--seats", "1", "--dice-seed", QString(64, 'a')} << "the game's shared seed";
    }

    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const ParseResult result = parseArguments(QStringList{"climbfall-sim"} + arguments, 1);
        if (error.isEmpty()) {
            QCOMPARE(result.message, QString());
            QCOMPARE(result.outcome, ParseResult::Outcome::Run);
            QVERIFY(result.options.net.has_value());
            QVERIFY(result.options.net->code.empty() || result.options.net->code == "AB12CD34EF");
            return;
        }
        QCOMPARE(result.outcome, ParseResult::Outcome::Error);
        QVERIFY2(result.message.contains(error), qPrintable(result.message));
    }
};

QTEST_GUILESS_MAIN(TestNetOptions)
#include "tst_netoptions.moc"
