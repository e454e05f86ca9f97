// The trace line formatter and the trace port shared by the program and the sim.
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "TraceFormat.h"
#include "TracePort.h"

// Registering GameEvent as a metatype lets it be a QTest data column in everyEventHasItsLine_data.
Q_DECLARE_METATYPE(climbfall::GameEvent)

using namespace climbfall;
using namespace climbfall::trace;

namespace {
// Records each forwarded call as one string, in call order. An event is recorded only by its
// numeric type, so "event 0" in the checks below is a Turn.
struct Recorder : GamePort {
    QStringList calls;
    void playSound(std::string_view file) override { calls << "sound " + QString::fromUtf8(file.data(), file.size()); }
    void rollDie(int die, int face) override { calls << QStringLiteral("roll %1 %2").arg(die).arg(face); }
    void showWinner(const std::string& caption) override { calls << "winner " + QString::fromStdString(caption); }
    void event(const GameEvent& e) override { calls << QStringLiteral("event %1").arg(int(e.type)); }
};
}  // namespace

class TraceFormatTest : public QObject {
    Q_OBJECT

private slots:
    void floatsPrintShortestAndExact_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("whole twips") << 480.0f << QByteArray("480");
        QTest::newRow("negative whole") << -780.0f << QByteArray("-780");
        QTest::newRow("zero") << 0.0f << QByteArray("0");
        // Negative zero prints the same as zero, with no sign.
        QTest::newRow("negative zero") << -0.0f << QByteArray("0");
        QTest::newRow("half") << 8809.5f << QByteArray("8809.5");
        QTest::newRow("a ladder's slope") << -22.63f << QByteArray("-22.63");
        // The expression is evaluated in float. The expected text is the shortest decimal that
        // reads back as that float.
        QTest::newRow("no neat decimal") << 11130.0f - 22.63f * 3 << QByteArray("11062.11");
        // Even a value this large must print as a whole number without an exponent.
        QTest::newRow("large") << 16777216.0f << QByteArray("16777216");
    }

    void floatsPrintShortestAndExact()
    {
        QFETCH(float, value);
        QFETCH(QByteArray, text);
        QCOMPARE(number(value), text);
    }

    // Positions after many ticks of non-decimal amounts must read back bit for bit.
    void accumulatedPositionsReadBackExactly()
    {
        // 200 ticks of amounts with no exact binary form let rounding build up. Each printed value
        // must avoid exponent notation and must read back through strtof to the identical float.
        float left = 4530, top = 11130;
        for (int tick = 0; tick < 200; ++tick) {
            left += 51.43f;
            top -= 22.63f;
            for (float value : {left, top}) {
                const QByteArray text = number(value);
                QVERIFY2(!text.contains('e'), text.constData());
                QCOMPARE(std::strtof(text.constData(), nullptr), value);
            }
        }
        // The double overload also prints the shortest exact text: "0.1" for 0.1, and all sixteen
        // digits for the second value.
        QCOMPARE(number(0.1), QByteArray("0.1"));
        QCOMPARE(number(41.26715972451689), QByteArray("41.26715972451689"));
    }

    void namesAreEscapedAsJson_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("Anna");
        QTest::newRow("quote and backslash") << QStringLiteral("Bo \"the\" \\ Kid");
        QTest::newRow("control characters") << QStringLiteral("tab\there\nnewline\x01");
        QTest::newRow("beyond ASCII") << QStringLiteral("Zoë 李");
    }

    void namesAreEscapedAsJson()
    {
        QFETCH(QString, name);
        const std::string utf8 = name.toStdString();
        // Designated initializers leave the fields not named here at their defaults; the name goes
        // in as UTF-8 text.
        GameEvent e{.type = GameEvent::Type::Win, .player = 2, .text = utf8};
        const QByteArray line = eventLine(1234, e);
        // The output must be exactly one line, with a newline at the end and none inside, so the
        // tab, newline and control characters in the name have to be escaped.
        QVERIFY(line.endsWith('\n'));
        QVERIFY(!line.chopped(1).contains('\n'));
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        // Reading the JSON back must give the original name unchanged, including quotes,
        // backslashes and non-ASCII text.
        QCOMPARE(object.value("name").toString(), name);
        QCOMPARE(object.value("player").toInt(), 2);
    }

    void everyEventHasItsLine_data()
    {
        using Type = GameEvent::Type;
        QTest::addColumn<GameEvent>("event");
        QTest::addColumn<QByteArray>("line");
        // Every expected line carries t 7, because everyEventHasItsLine formats each event with
        // eventLine(7, …).
        QTest::newRow("turn") << GameEvent{.type = Type::Turn, .player = 1, .text = "Anna"}
                              << QByteArray(R"({"t":7,"event":"turn","player":1,"name":"Anna"})");
        // With diceCount 1, only the first die is printed; the unused 0 is left out.
        QTest::newRow("one die") << GameEvent{.type = Type::Throw, .player = 2, .dice = {5, 0}, .diceCount = 1, .total = 5}
                                 << QByteArray(R"({"t":7,"event":"throw","player":2,"dice":[5],"total":5})");
        QTest::newRow("two dice") << GameEvent{.type = Type::Throw, .player = 2, .dice = {4, 2}, .diceCount = 2, .total = 6}
                                  << QByteArray(R"({"t":7,"event":"throw","player":2,"dice":[4,2],"total":6})");
        QTest::newRow("step") << GameEvent{.type = Type::Step, .player = 3, .square = 1, .left = 480, .top = 10920}
                              << QByteArray(R"({"t":7,"event":"step","player":3,"square":1,"left":480,"top":10920})");
        QTest::newRow("effect miss")
            << GameEvent{.type = Type::Effect, .player = 1, .square = 10, .effect = board::Effect::MissTurn}
            << QByteArray(R"({"t":7,"event":"effect","player":1,"square":10,"kind":"miss"})");
        QTest::newRow("effect again")
            << GameEvent{.type = Type::Effect, .player = 1, .square = 35, .effect = board::Effect::PlayAgain}
            << QByteArray(R"({"t":7,"event":"effect","player":1,"square":35,"kind":"again"})");
        QTest::newRow("climb")
            << GameEvent{.type = Type::Climb, .player = 1, .from = 2, .to = 37, .ticks = 60, .left = 4320, .top = 7410}
            << QByteArray(R"({"t":7,"event":"climb","player":1,"from":2,"to":37,"ticks":60,"left":4320,"top":7410})");
        QTest::newRow("slide")
            << GameEvent{.type = Type::Slide, .player = 1, .from = 17, .to = 7, .ticks = 68, .left = 8130, .top = 10972}
            << QByteArray(R"({"t":7,"event":"slide","player":1,"from":17,"to":7,"ticks":68,"left":8130,"top":10972})");
        QTest::newRow("refused") << GameEvent{.type = Type::Refused, .player = 2, .square = 98}
                                 << QByteArray(R"({"t":7,"event":"refused","player":2,"square":98})");
        // The announce line has no player field, even though the event sets player.
        QTest::newRow("announce") << GameEvent{.type = Type::Announce, .player = 1, .text = "Anna wins."}
                                  << QByteArray(R"({"t":7,"event":"announce","text":"Anna wins."})");
    }

    void everyEventHasItsLine()
    {
        QFETCH(GameEvent, event);
        QFETCH(QByteArray, line);
        QCOMPARE(eventLine(7, event), line + '\n');
    }

    void soundLine()
    {
        QCOMPARE(trace::soundLine(3940, "Note1.wav"), QByteArray(R"({"t":3940,"event":"sound","file":"Note1.wav"})"
                                                                 "\n"));
    }

    // The port passes every call on, and writes a line before it does.
    void portForwardsAndWrites()
    {
        Recorder inner;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Millis now = 0;
        // The clock lambda captures now by reference, so each line is stamped with the value now
        // has at the moment of the call.
        TracePort port(inner, buffer, [&now] { return now; });

        now = 10;
        port.event(GameEvent{.type = GameEvent::Type::Turn, .player = 1, .text = "A"});
        now = 20;
        port.playSound("blank.wav");
        // rollDie and showWinner are forwarded but write no line, as the buffer check below shows.
        port.rollDie(1, 6);
        port.showWinner("A wins.");

        // The inner port receives all four calls, in the order they were made.
        QCOMPARE(inner.calls, QStringList({"event 0", "sound blank.wav", "roll 1 6", "winner A wins."}));
        QCOMPARE(buffer.data(), QByteArray(R"({"t":10,"event":"turn","player":1,"name":"A"})"
                                           "\n"
                                           R"({"t":20,"event":"sound","file":"blank.wav"})"
                                           "\n"));
    }

    void traceFileFromTheEnvironment()
    {
        Recorder inner;
        // An unset variable and an empty one both give no session.
        qunsetenv(traceVariable);
        QVERIFY(!openTraceFromEnvironment(inner));
        qputenv(traceVariable, "");
        QVERIFY(!openTraceFromEnvironment(inner));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The folder does not exist, so the file cannot be opened.
        qputenv(traceVariable, dir.filePath("no such folder/trace.jsonl").toUtf8());
        // The expected warning must be declared before the call that emits it; if it is never
        // emitted, the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot write the trace file"));
        QVERIFY(!openTraceFromEnvironment(inner));

        const QString path = dir.filePath("trace.jsonl");
        qputenv(traceVariable, path.toUtf8());
        {
            auto session = openTraceFromEnvironment(inner);
            QVERIFY(session);
            session->port().event(GameEvent{.type = GameEvent::Type::Turn, .player = 1, .text = "A"});
            // Waiting 30 ms makes the second line's time at least 30 after the first.
            QTest::qWait(30);
            session->port().playSound("Note1.wav");
            // Each line is in the file at once, before the session ends.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = file.readAll().split('\n');
            // Two lines, each ending in a newline, split into three parts, the last of them empty.
            QCOMPARE(lines.size(), 3);
            const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
            const QJsonObject second = QJsonDocument::fromJson(lines[1]).object();
            QCOMPARE(first.value("t").toInt(), 0);  // counted from the first line: the first "Start"
            QVERIFY(second.value("t").toInt() >= 30);
            QCOMPARE(second.value("file").toString(), QStringLiteral("Note1.wav"));
        }
        // After the session ends at the closing brace, the inner port has received both calls.
        QCOMPARE(inner.calls, QStringList({"event 0", "sound Note1.wav"}));
        // Unsetting the variable keeps it from reaching later tests in the same process.
        qunsetenv(traceVariable);
    }
};

QTEST_GUILESS_MAIN(TraceFormatTest)
#include "tst_traceformat.moc"
