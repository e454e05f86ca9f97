// climbfall-sim speaks game records: what --record writes, --replay plays
// to the very same trace, --resume carries on from any cut to the trace of
// the whole run, and a record it cannot play is refused whole.
#include <QTemporaryDir>

#include <QBuffer>

#include "RecordFormat.h"
#include "Replay.h"
#include "SimProcess.h"
#include "Simulation.h"

using namespace climbfall::testing;

namespace {

// An unreadable file gives an empty array, so a missing record shows up as a failed comparison
// rather than a failure here.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return only from this helper, so after a failed write the failure is logged
// but the caller carries on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// The header and the first `inputs` input lines: a record cut after an input.
QByteArray cutAfter(const QByteArray& record, int inputs)
{
    // The loop passes inputs + 1 newlines, which is the header plus that many inputs. For example,
    // with "H\nA\nB\nE\n" and inputs = 1, at becomes 2 and then 4, and left(4) is "H\nA\n".
    qsizetype at = 0;
    for (int line = 0; line <= inputs; ++line)
        at = record.indexOf('\n', at) + 1;
    return record.left(at);
}

// Under the sanitizers, where a game runs some twenty times slower, the
// simulator resumes from every few cuts rather than from each, and records
// the games of fewer seeds: every kind of input is still cut after and every
// kind of game recorded, by the same code that reads them all.
#ifdef __SANITIZE_ADDRESS__
constexpr int cutStride = 5;
// With players = 2 + seed % 5, seeds 1 to 5 give 3, 4, 5, 6 and 2 players.
constexpr int seeds = 5;  // one die: two to six players
#else
constexpr int cutStride = 1;
constexpr int seeds = 12;
#endif

// This counts every line except the header and the end line, so it relies on the end line itself
// closing with a newline: ten newlines mean eight inputs.
int inputCount(const QByteArray& record)
{
    return static_cast<int>(record.count('\n')) - 2;  // the header and the end line
}

}  // namespace

// Every test writes its records into the one temporary directory; each row overwrites the same
// file names.
class SimRecordTest : public QObject {
    Q_OBJECT

private slots:
    // init() runs before each test function and each of its data rows, so a missing directory
    // fails every row.
    void init() { QVERIFY(dir.isValid()); }

    // Each seed adds four rows, one per combination of die count and finish rule. The named rows
    // add placed tokens, scripted faces, several games, a throw limit and names with a quote and a
    // non-ASCII letter.
    void replayAndResumeGiveTheRecordedTrace_data()
    {
        QTest::addColumn<QStringList>("arguments");
        for (int seed = 1; seed <= seeds; ++seed) {
            const QString s = QString::number(seed);
            QTest::addRow("one die, seed %d", seed) << QStringList{"--seed", s, "--players", QString::number(2 + seed % 5)};
            QTest::addRow("two dice, seed %d", seed) << QStringList{"--seed", s, "--two-dice"};
            QTest::addRow("exact finish, seed %d", seed) << QStringList{"--seed", s, "--exact-finish", "--players", "3"};
            QTest::addRow("two dice, exact finish, seed %d", seed)
                << QStringList{"--seed", s, "--two-dice", "--exact-finish", "--sound-off"};
        }
        QTest::newRow("placed tokens, first seat chosen")
            << QStringList{"--seed", "4", "--place", "94,97,57", "--next", "3", "--exact-finish"};
        QTest::newRow("rolls, then the seed") << QStringList{"--rolls", "6,6,6,5,1,1", "--seed", "9", "--two-dice"};
        QTest::newRow("several games") << QStringList{"--seed", "21", "--games", "4", "--players", "4"};
        QTest::newRow("several games, placed, two dice")
            << QStringList{"--seed", "8", "--games", "3", "--place", "90,91", "--two-dice", "--exact-finish"};
        QTest::newRow("ended by a throw count") << QStringList{"--seed", "3", "--max-throws", "11", "--games", "5"};
        QTest::newRow("a fast pace, named players")
            << QStringList{"--seed", "6", "--speed", "4", "--names", "Ann,Bob \"B\",Zoë"};
    }

    // The record is written alongside a trace. Replaying it, and resuming it whole, with no other
    // options must give that trace byte for byte.
    void replayAndResumeGiveTheRecordedTrace()
    {
        QFETCH(QStringList, arguments);
        const QString record = dir.filePath(QStringLiteral("game.climbfall"));
        const SimRun recorded = runSim(arguments + QStringList{"--trace", "--record", record});
        QCOMPARE(recorded.exitCode, 0);
        QVERIFY(!recorded.out.isEmpty());
        for (const char* mode : {"--replay", "--resume"}) {
            const SimRun again = runSim({mode, record, "--trace"});
            QVERIFY2(again.exitCode == 0, again.err.constData());
            QVERIFY2(again.out == recorded.out, mode);
        }
        // Without --trace, the summary of the same games.
        if (!arguments.contains(QStringLiteral("--games")))
            return;
        const SimRun summary = runSim(arguments);
        const SimRun replayed = runSim({"--replay", record});
        // Only wins and throws_mean are compared, since elapsed_ms is wall-clock time and differs
        // between runs.
        QCOMPARE(jsonLines(replayed.out).first().value("wins"), jsonLines(summary.out).first().value("wins"));
        QCOMPARE(jsonLines(replayed.out).first().value("throws_mean"), jsonLines(summary.out).first().value("throws_mean"));
    }

    void aRecordCutAfterAnyInputResumesToTheWholeTrace_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("one die") << QStringList{"--seed", "12", "--players", "3"};
        QTest::newRow("two dice, exact finish, placed")
            << QStringList{"--seed", "2", "--two-dice", "--exact-finish", "--place", "70,88"};
        QTest::newRow("two games") << QStringList{"--seed", "30", "--games", "2", "--exact-finish"};
    }

    // Every kept cut is read in-process as a cut record, must pass the playability check, and must
    // then resume to both the whole trace and the whole record, byte for byte. Cuts with inputs %
    // 9 == 4 also go through the command line, where --replay must refuse them.
    void aRecordCutAfterAnyInputResumesToTheWholeTrace()
    {
        QFETCH(QStringList, arguments);
        const QString whole = dir.filePath(QStringLiteral("whole.climbfall"));
        const SimRun recorded = runSim(arguments + QStringList{"--trace", "--record", whole});
        QCOMPARE(recorded.exitCode, 0);
        const QByteArray record = contentOf(whole);
        const QString cut = dir.filePath(QStringLiteral("cut.climbfall"));
        for (int inputs = 0; inputs <= inputCount(record); ++inputs) {
            // Cuts are kept when they are a multiple of the stride, leave remainder 4 modulo 9, or
            // are the last one. With a stride of 5 that gives 0, 4, 5, 10, 13, 15 and so on.
            if (inputs % cutStride != 0 && inputs % 9 != 4 && inputs != inputCount(record))
                continue;
            const QByteArray cutRecord = cutAfter(record, inputs);
            const QString where = QStringLiteral("cut after %1 inputs").arg(inputs);
            // Every cut in the simulator's own code, some through its command line.
            const climbfall::record::ReadResult read =
                climbfall::record::read(cutRecord.toStdString(), climbfall::record::Reading::Cut);
            QVERIFY2(read.record, qPrintable(where));
            QVERIFY2(!climbfall::record::checkPlayable(*read.record), qPrintable(where));
            QBuffer trace, rewritten;
            trace.open(QIODevice::WriteOnly);
            rewritten.open(QIODevice::WriteOnly);
            climbfall::sim::Simulation resumed(climbfall::sim::optionsFor(read.record->header, {}), *read.record, true,
                                               &trace);
            // Attached before run(), the rewritten record receives the cut's inputs together with
            // everything the resumed run adds.
            resumed.recordTo(rewritten);
            resumed.run();
            QVERIFY2(trace.data() == recorded.out, qPrintable(where));
            QVERIFY2(rewritten.data() == record, qPrintable(where));
            if (inputs % 9 != 4)
                continue;
            writeFile(cut, cutRecord);
            const SimRun run = runSim({"--resume", cut, "--trace"});
            QVERIFY2(run.exitCode == 0, run.err.constData());
            QVERIFY2(run.out == recorded.out, qPrintable(where));
            // --replay wants the whole record.
            QCOMPARE(runSim({"--replay", cut}).exitCode, 3);
        }
    }

    // The bad records are built from one good record. The newer-version and bad-seat copies are
    // resealed with sealLines, so each fails only for its intended reason; the flipped copy is
    // left unsealed so that it reads as damaged.
    void recordsItCannotPlayAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("says");
        const QString record = dir.filePath(QStringLiteral("sample.climbfall"));
        const SimRun recorded = runSim({"--seed", "5", "--two-dice", "--trace", "--record", record});
        const QByteArray good = contentOf(record);
        QByteArray flipped = good;
        // The 9 is the length of "\"faces\":[", so this toggles the first character after the
        // first faces list opens between '1' and '2'.
        flipped[good.indexOf("\"faces\":[") + 9] = flipped[good.indexOf("\"faces\":[") + 9] == '1' ? '2' : '1';
        QByteArray newer = good;
        newer.replace("\"version\":1", "\"version\":2");
        newer = QByteArray::fromStdString(climbfall::record::sealLines(newer.toStdString()));
        QByteArray unplayable = good;
        const qsizetype second = unplayable.indexOf("\"n\":2,");
        // Replacing 8 characters covers the 7 of "\"seat\":" plus a one-digit seat, which becomes
        // seat 1 in the input numbered 2.
        unplayable.replace(unplayable.indexOf("\"seat\":", second), 8, "\"seat\":1");
        unplayable = QByteArray::fromStdString(climbfall::record::sealLines(unplayable.toStdString()));
        for (const QString mode : {"--replay", "--resume"}) {
            QTest::addRow("damaged, %s", qPrintable(mode)) << flipped << mode << "damaged";
            QTest::addRow("cut off mid-line, %s", qPrintable(mode)) << good.left(good.size() / 2) << mode << "cut off";
            QTest::addRow("a trace, not a record, %s", qPrintable(mode)) << recorded.out << mode << "not a Climbfall game record";
            QTest::addRow("a newer version, %s", qPrintable(mode)) << newer << mode << "newer version";
            QTest::addRow("an input the game would not take, %s", qPrintable(mode)) << unplayable << mode << "input 2";
            QTest::addRow("empty, %s", qPrintable(mode)) << QByteArray() << mode << "empty";
        }
        // A record with its end line cut off can still be resumed (see the cut test above), so
        // only --replay refuses it.
        QTest::newRow("without its end line, --replay") << cutAfter(good, 3) << "--replay" << "cut short";
    }

    // Each refusal must give status 3, play nothing, and name both the problem and the file; a
    // file that does not exist also gives 3.
    void recordsItCannotPlayAreRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, mode);
        QFETCH(QString, says);
        const QString file = dir.filePath(QStringLiteral("refused.climbfall"));
        writeFile(file, content);
        const SimRun run = runSim({mode, file, "--trace"});
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.out.isEmpty(), "nothing of a refused record is played");
        QVERIFY2(QString::fromUtf8(run.err).contains(says), run.err.constData());
        QVERIFY(run.err.contains(file.toUtf8()));
        QCOMPARE(runSim({mode, dir.filePath(QStringLiteral("missing.climbfall"))}).exitCode, 3);
    }

    // The clock's dice (the program's own) are only their recorded faces:
    // after the last, --seed gives the rest.
    void aRecordOfTheClocksDiceGoesOnWithTheSeed()
    {
        // Six throws leave the game unfinished, so the recorded faces run out before anyone wins.
        const QString record = dir.filePath(QStringLiteral("clock.climbfall"));
        QVERIFY(runSim({"--seed", "14", "--max-throws", "6", "--record", record}).exitCode == 0);
        QByteArray text = contentOf(record);
        const qsizetype from = text.indexOf("\"dice\":\"seeded\"");
        // This swaps everything from the seeded-dice field up to "pace" for a clock dice entry,
        // and removes the throw limit so that resuming can play on to a win.
        text.replace(from, text.indexOf("\"pace\"") - from, "\"dice\":\"clock\",");
        text.replace("\"max_throws\":6,", "");
        writeFile(record, QByteArray::fromStdString(climbfall::record::sealLines(text.toStdString())));
        const SimRun replay = runSim({"--replay", record, "--trace"});
        QVERIFY2(replay.exitCode == 0, replay.err.constData());
        // For a clock record, --seed is accepted next to --resume and supplies the faces after the
        // recorded ones; the same seed twice must give the same trace.
        const SimRun first = runSim({"--resume", record, "--trace", "--seed", "1"});
        const SimRun again = runSim({"--resume", record, "--trace", "--seed", "1"});
        QCOMPARE(first.exitCode, 0);
        QVERIFY(first.out.startsWith(replay.out));
        QVERIFY(first.out.size() > replay.out.size());
        QCOMPARE(again.out, first.out);
        QVERIFY(first.out.contains("\"event\":\"win\""));
    }

private:
    // The temporary directory and all of its records are deleted when the test object is
    // destroyed.
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(SimRecordTest)
#include "tst_simrecord.moc"
