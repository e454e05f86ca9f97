// Game records as files: what is written reads back the same, and every way
// a file can be wrong (damaged, cut, foreign, newer, of another board, with
// an input the game would not take) is told apart and refused.
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "DurableFile.h"
#include "RecordFormat.h"
#include "Replay.h"

using namespace climbfall;
using namespace climbfall::record;

// Registers the three types with Qt's metatype system, which QTest::addColumn and QFETCH need to
// carry them as data-driven test columns.
Q_DECLARE_METATYPE(climbfall::record::Header)
Q_DECLARE_METATYPE(climbfall::record::Problem::Kind)
Q_DECLARE_METATYPE(climbfall::record::Reading)

namespace {

// A GamePort with no sound or animation; `won` is the only state it keeps, and played() stops its
// loop on it.
class Quiet : public GamePort {
public:
    bool won = false;
    void playSound(std::string_view) override {}
    void rollDie(int, int) override {}
    void showWinner(const std::string&) override { won = true; }
};

// Seats 1..players are named "Player N" with colour N in seat order, so three players give colours
// [1,2,3]. The board is the current fingerprint, so reading does not refuse it as another board.
Header headerFor(int players, Rules rules, Dice dice)
{
    Header h;
    h.program = "test";
    h.board = boardFingerprint();
    for (int p = 1; p <= players; ++p)
        h.players.push_back({"Player " + std::to_string(p), p});
    h.rules = rules;
    h.dice = dice;
    return h;
}

// A game played as a player who throws the moment he may, recorded: whole
// when won, or cut after `maxThrows` throws.
Record played(const Header& header, int maxThrows = 1000)
{
    Record record{.header = header};
    ScriptedRandom scripted(99);
    // When seededDice gives no dice, the tap draws from the scripted source instead. Its drawn
    // count lets a header that has drawn before go on from there.
    std::optional<ScriptedRandom> seeded = seededDice(header.dice, header.dice.drawn);
    // The first take() empties whatever was drawn before the throw, so the take() after throwDice
    // holds only that throw's faces.
    FaceTap tap(seeded ? *seeded : scripted);
    Quiet port;
    Game game(port, tap);
    setUp(game, header);
    // The Start input is recorded at time 0, before pressStart acts on it, as the first input of
    // every record.
    record.inputs.push_back({.t = 0, .type = InputType::Start});
    pressStart(game, header);
    int throws = 0;
    while (!port.won && throws < maxThrows) {
        if (game.scene().comDiceEnabled) {
            // The seat is read before throwDice, which may hand the turn to the next player.
            const int seat = game.turn();
            tap.take();
            game.throwDice();
            record.inputs.push_back({.t = game.now(), .type = InputType::Throw, .seat = seat, .faces = tap.take()});
            ++throws;
        } else {
            // Nothing can be thrown yet, so virtual time jumps straight to the next scheduled
            // event instead of waiting.
            game.scheduler().advanceTo(game.scheduler().nextDue());
        }
    }
    // A game stopped by maxThrows is left incomplete; only a won game is written as whole.
    record.complete = port.won;
    return record;
}

Dice seededWith(std::uint64_t seed, std::vector<int> rolls = {}, long long drawn = 0)
{
    return {.kind = Dice::Kind::Seeded, .seed = seed, .rolls = std::move(rolls), .drawn = drawn};
}

// Three players, two dice, seed 5, played to the win and written. Every edited text below starts
// from it.
std::string sample()
{
    return write(played(headerFor(3, {.twoDice = true}, seededWith(5))));
}

// Splits after each '\n' and leaves that newline out; joined() puts one back after every line. So
// joined(linesOf(t)) gives back t for the newline-ended text that write() makes.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t newline = text.find('\n', at);
        lines.push_back(text.substr(at, newline - at));
        at = newline + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

// The text with one line changed by `change`, its checks made good again
// when `reseal` (the fault is then in what the line says, not in its check).
std::string changed(const std::string& text, std::size_t line, const std::function<void(std::string&)>& change,
                    bool reseal = true)
{
    std::vector<std::string> lines = linesOf(text);
    change(lines[line]);
    const std::string edited = joined(lines);
    // sealLines makes each line's check match again, so the reader gets past the checks and judges
    // what the line says. With reseal false, the edited line keeps its old check.
    return reseal ? sealLines(edited) : edited;
}

void replaceIn(std::string& line, const std::string& from, const std::string& to)
{
    const std::size_t at = line.find(from);
    // On a missing `from`, the failure is recorded and the line is left as it was.
    QVERIFY2(at != std::string::npos, (line + " has no " + from).c_str());
    line.replace(at, from.size(), to);
}

}  // namespace

class RecordFormatTest : public QObject {
    Q_OBJECT

private slots:
    // Between them, the rows cover every rule flag, the clock's dice, the largest 64-bit seed with
    // preset rolls, a game cut short, a header with placed tokens, and names that must be escaped.
    void writtenRecordsReadBackTheSame_data()
    {
        QTest::addColumn<Header>("header");
        QTest::addColumn<int>("maxThrows");
        QTest::newRow("one die, seeded") << headerFor(2, {}, seededWith(1)) << 1000;
        QTest::newRow("two dice, exact finish, sound off")
            << headerFor(4, {.soundOn = false, .twoDice = true, .exactFinish = true}, seededWith(77)) << 1000;
        QTest::newRow("the clock's dice") << headerFor(2, {.twoDice = true}, Dice{}) << 1000;
        QTest::newRow("rolls first, draws before") << headerFor(3, {}, seededWith(18446744073709551615ULL, {6, 6, 1}, 5))
                                                   << 1000;
        // Cut after 7 throws at most; if not yet won, it is written incomplete and read back as
        // Cut.
        QTest::newRow("unfinished") << headerFor(6, {.exactFinish = true}, seededWith(3)) << 7;
        Header placed = headerFor(3, {.twoDice = true}, seededWith(12));
        placed.place = {94, 0, 57};
        placed.next = 2;
        placed.miss = {3};
        placed.turn = 5;
        placed.firstWaitMs = 4000;
        placed.pace = 4;
        placed.games = 3;
        placed.maxThrows = 40;
        QTest::newRow("placed tokens and the simulator's run") << placed << 1000;
        Header named = headerFor(2, {}, seededWith(2));
        // Quotes, a backslash, accented letters, CJK and an emoji must all survive the writer's
        // escaping.
        named.players = {{"Zoë \"Z\" \\ Ünal", 6}, {"李小龍 🐉 and a long n", 2}};
        QTest::newRow("names that need escaping") << named << 1000;
    }

    void writtenRecordsReadBackTheSame()
    {
        QFETCH(Header, header);
        QFETCH(int, maxThrows);
        const Record record = played(header, maxThrows);
        const std::string text = write(record);
        // A won record is read as Whole and a cut one as Cut, matching how it was written.
        const ReadResult read = climbfall::record::read(text, record.complete ? Reading::Whole : Reading::Cut);
        QVERIFY2(read.record, describe(read.problem).c_str());
        QVERIFY(*read.record == record);
        // A record the game itself produced must replay without any problem.
        QVERIFY(!checkPlayable(record));
        // Every prefix that ends after an input is a record to continue.
        for (std::size_t kept = 1; kept < record.inputs.size(); kept += 5) {
            Record cut = record;
            cut.inputs.resize(kept);
            cut.complete = false;
            const ReadResult prefix = climbfall::record::read(write(cut), Reading::Cut);
            QVERIFY(prefix.record && *prefix.record == cut);
        }
    }

    void faultsAreToldApart_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<Problem::Kind>("kind");
        QTest::addColumn<int>("line");  // -1: any
        using K = Problem::Kind;
        const std::string good = sample();
        const auto row = [](const char* name, const std::string& text, Reading reading, K kind, int line) {
            QTest::newRow(name) << QByteArray::fromStdString(text) << reading << kind << line;
        };
        row("an empty file", "", Reading::Whole, K::Truncated, 0);
        row("a picture", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", Reading::Whole, K::Foreign, 1);
        row("a trace", "{\"t\":0,\"event\":\"turn\",\"player\":1,\"name\":\"Ann\"}\n", Reading::Whole, K::Foreign, 1);
        row("a newer version", changed(good, 0, [](std::string& l) { replaceIn(l, "\"version\":1", "\"version\":2"); }),
            Reading::Whole, K::Newer, 1);
        // Newer is told from the version alone, even when the rest of the header has a shape this
        // reader does not know, and even under Cut.
        row("a newer version laid out otherwise",
            "{\"format\":\"climbfall-record\",\"version\":3,\"game\":{\"names\":[\"A\",\"B\"]}}\n", Reading::Cut,
            K::Newer, 1);
        // Not resealed, so the line's check no longer matches its text: Damaged at the fourth
        // line.
        row("a face changed", changed(good, 3, [](std::string& l) { replaceIn(l, "\"faces\":[", "\"faces\":[1"); }, false),
            Reading::Whole, K::Damaged, 4);
        // Each line keeps its own check, yet dropping a line, or swapping two, breaks the
        // sequence.
        std::vector<std::string> shorter = linesOf(good);
        shorter.erase(shorter.begin() + 2);
        row("a line left out", joined(shorter), Reading::Whole, K::Damaged, 3);
        std::vector<std::string> swapped = linesOf(good);
        std::swap(swapped[3], swapped[4]);
        row("two lines swapped", joined(swapped), Reading::Whole, K::Damaged, 4);
        // Cuts 7 characters before the first newline past the middle, so the text ends inside a
        // line.
        row("cut in the middle of a line", good.substr(0, good.find('\n', good.size() / 2) - 7), Reading::Cut,
            K::Truncated, -1);
        // `good` ends in '\n', so searching back from size-2 finds the newline before the last
        // line. Keeping text up to it drops only the end line.
        row("no end line", good.substr(0, good.rfind('\n', good.size() - 2) + 1), Reading::Whole, K::Truncated, 0);
        row("more after the end", good + linesOf(good)[1] + '\n', Reading::Whole, K::Damaged, -1);
        std::string crlf = good;
        // Each '\r' goes in before its '\n', moving that '\n' one place on; the next search starts
        // at at+2, past it.
        for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2))
            crlf.insert(at, "\r");
        row("carriage returns", crlf, Reading::Whole, K::Damaged, 1);
        row("another board", changed(good, 0, [](std::string& l) { replaceIn(l, "\"board\":\"", "\"board\":\"0"); }),
            Reading::Whole, K::OtherBoard, 0);
        row("an unknown field", changed(good, 0, [](std::string& l) { replaceIn(l, "\"turn\"", "\"mood\":1,\"turn\""); }),
            Reading::Whole, K::Damaged, 1);
        // The same game as sample(), edited as a Record and written afresh, so every check is
        // valid and only the content is wrong.
        const Record base = played(headerFor(3, {.twoDice = true}, seededWith(5)));
        const auto edited = [&](const std::function<void(Record&)>& edit) {
            Record copy = base;
            edit(copy);
            return write(copy);
        };
        // inputs[0] is the Start, so inputs[1] is the first throw, on the third line.
        row("a double not drawn again", edited([](Record& r) { r.inputs[1].faces = {3, 3}; }), Reading::Whole,
            K::Damaged, 3);
        row("one die's face with two dice", edited([](Record& r) { r.inputs[1].faces = {3}; }), Reading::Whole,
            K::Damaged, 3);
        row("time running backwards", edited([](Record& r) { r.inputs[3].t = r.inputs[2].t - 1; }), Reading::Whole,
            K::Damaged, 5);
        row("a throw before any start", edited([](Record& r) { r.inputs[0] = r.inputs[1]; }), Reading::Whole, K::Damaged, 2);
        row("inputs misnumbered", changed(good, 3, [](std::string& l) { replaceIn(l, "\"n\":2", "\"n\":7"); }),
            Reading::Whole, K::Damaged, 4);
        row("a seat beyond the players", edited([](Record& r) { r.inputs[1].seat = 4; }), Reading::Whole, K::Damaged, 3);
        row("a control character in a name", changed(good, 0, [](std::string& l) { replaceIn(l, "Player 2", "Play\\u0007r"); }),
            Reading::Whole, K::Damaged, 1);
        row("a name too long", changed(good, 0, [](std::string& l) { replaceIn(l, "Player 2", std::string(26, 'x')); }),
            Reading::Whole, K::Damaged, 1);
        row("two players of one colour", changed(good, 0, [](std::string& l) { replaceIn(l, "[1,2,3]", "[1,2,1]"); }),
            Reading::Whole, K::Damaged, 1);
        // The seed is written as a quoted decimal string. The same value with a leading zero is
        // refused.
        row("a seed that is no number", changed(good, 0, [](std::string& l) { replaceIn(l, "\"seed\":\"5\"", "\"seed\":\"05\""); }),
            Reading::Whole, K::Damaged, 1);
        row("too many draws before", changed(good, 0, [](std::string& l) { replaceIn(l, "\"drawn\":0", "\"drawn\":99999999999"); }),
            Reading::Whole, K::Damaged, 1);
    }

    // Every row must be refused, with the expected kind, at the expected line unless that is -1,
    // and with a detail to show.
    void faultsAreToldApart()
    {
        QFETCH(QByteArray, text);
        QFETCH(Reading, reading);
        QFETCH(Problem::Kind, kind);
        QFETCH(int, line);
        const ReadResult read = climbfall::record::read(text.toStdString(), reading);
        QVERIFY2(!read.record, "the record was taken");
        QVERIFY2(read.problem.kind == kind, describe(read.problem).c_str());
        if (line >= 0)
            QCOMPARE(read.problem.line, line);
        QVERIFY(!read.problem.detail.empty());
    }

    // Dropping the end line and adding half an input line gives a journal as a kill mid-append
    // leaves it. Journal reading drops the partial line and keeps every whole input.
    void aJournalDropsTheLineItWasKilledWriting()
    {
        const std::string good = sample();
        const std::string cut = good.substr(0, good.rfind('\n', good.size() - 2) + 1);
        const std::string torn = cut + "{\"n\":99,\"t\":12";
        const ReadResult journal = climbfall::record::read(torn, Reading::Journal);
        QVERIFY2(journal.record, describe(journal.problem).c_str());
        const ReadResult whole = climbfall::record::read(good, Reading::Whole);
        QCOMPARE(journal.record->inputs.size(), whole.record->inputs.size());
        QVERIFY(!journal.record->complete);
        // Anything handed in is refused when cut off so.
        QVERIFY(climbfall::record::read(torn, Reading::Cut).problem.kind == Problem::Kind::Truncated);
        // Only the last line can be half-written.
        std::string damaged = torn + "\n" + linesOf(good)[2] + "\n";
        // Once a full line follows it, the partial line is no longer last, and the text is
        // Damaged.
        QVERIFY(climbfall::record::read(damaged, Reading::Journal).problem.kind == Problem::Kind::Damaged);
    }

    void aJournalOfAnotherProgramVersionIsRefused()
    {
        const std::string text = sample();
        // The third argument matches the header's program, which headerFor sets to "test". Any
        // other name gives OtherProgram.
        QVERIFY(climbfall::record::read(text, Reading::Journal, "test").record);
        const ReadResult other = climbfall::record::read(text, Reading::Journal, "2.0.0");
        QVERIFY(!other.record);
        QVERIFY(other.problem.kind == Problem::Kind::OtherProgram);
    }

    // Every edited text is well-formed and reads as Whole; only replaying finds the problem, on
    // line input+2.
    void unplayableInputsAreFound_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        const Record base = played(headerFor(3, {.twoDice = true}, seededWith(5)));
        const auto row = [&](const char* name, std::size_t input, const std::function<void(Input&)>& edit) {
            Record copy = base;
            edit(copy.inputs[input]);
            QTest::newRow(name) << QByteArray::fromStdString(write(copy)) << static_cast<int>(input) + 2;
        };
        // seat % 3 + 1 maps 1→2, 2→3, 3→1, so it always names a seat of the three other than the
        // one on turn.
        row("a throw for the seat not on turn", 2, [](Input& in) { in.seat = in.seat % 3 + 1; });
        row("a throw before the dice could be thrown again", 2, [&](Input& in) { in.t = base.inputs[1].t; });
        row("a start while the game runs", 3, [](Input& in) { in = {.t = in.t, .type = InputType::Start}; });
        row("a close with no winner shown", 3, [](Input& in) { in = {.t = in.t, .type = InputType::Close}; });
        // Still a throw of two dice, but not what seed 5 gives.
        row("faces the seeded dice do not give", 1,
            [](Input& in) { in.faces = in.faces == std::vector<int>{1, 2} ? std::vector<int>{2, 1} : std::vector<int>{1, 2}; });
    }

    void unplayableInputsAreFound()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        const ReadResult read = climbfall::record::read(text.toStdString(), Reading::Whole);
        QVERIFY2(read.record, describe(read.problem).c_str());
        const std::optional<Problem> problem = checkPlayable(*read.record);
        QVERIFY(problem);
        QVERIFY2(problem->kind == Problem::Kind::Unplayable, describe(*problem).c_str());
        QCOMPARE(problem->line, line);
    }

    // drawn counts every next() call, rolls included. Continuing from that count must give the
    // same next 50 faces.
    void seededDiceGoOnWhereTheyLeftOff()
    {
        GameDice first;
        first.useSeed(31, {4, 4});
        for (int k = 0; k < 17; ++k)
            first.next();
        const Dice state = first.state();
        QCOMPARE(state.drawn, 17);
        GameDice resumed;
        resumed.continueFrom(state, state.drawn);
        for (int k = 0; k < 50; ++k)
            QCOMPARE(resumed.next(), first.next());
        // The clock's dice say so, whatever they gave.
        GameDice clock;
        clock.reseed();
        clock.next();
        // Dice from a reseeded clock cannot be replayed, so their state reads as Dice{}.
        QVERIFY(clock.state() == Dice{});
    }

    void durableFileKeepsEveryAppend()
    {
        QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("journal.climbfall")).toStdString();
        DurableFile file;
        QVERIFY(file.open(path, true));
        QVERIFY(file.append("one\n"));
        QVERIFY(file.append("two\n"));
        file.close();
        // Opening with false keeps what is in the file and appends after it.
        QVERIFY(file.open(path, false));
        QVERIFY(file.append("three\n"));
        file.close();
        QFile written(QString::fromStdString(path));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("one\ntwo\nthree\n"));
        // Neither group nor others may read the journal.
        QCOMPARE(written.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        QVERIFY(!file.append("closed\n"));
        // A missing folder is not created; open fails.
        QVERIFY(!file.open(dir.filePath(QStringLiteral("no/such/folder/j")).toStdString(), true));
    }
};

// Builds main() on a QCoreApplication; none of these tests needs widgets.
QTEST_GUILESS_MAIN(RecordFormatTest)
#include "tst_recordformat.moc"
