// climbfall-sim: the game engine without a window, on virtual time.
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "NetPlay.h"
#include "Odds.h"
#include "RecordFormat.h"
#include "Replay.h"
#include "SimOptions.h"
#include "Simulation.h"
#include "TraceFormat.h"

using namespace climbfall;

namespace {

// The exit status of a record that --replay or --resume refuses.
constexpr int refusedRecord = 3;

// Each element goes through trace::number, so list entries are spelled like every other trace
// number; an empty vector gives "[]", and {1, 0.5} gives "[1,0.5]".
template <typename Number>
QByteArray numberList(const std::vector<Number>& values)
{
    QByteArray list = "[";
    for (std::size_t k = 0; k < values.size(); ++k)
        list += (k ? "," : "") + trace::number(values[k]);
    return list + "]";
}

// The chances from a position part-way through a game: every token where
// --place puts it, no turn to be missed, --next to throw.
QByteArray positionOddsLine(const sim::SimOptions& options)
{
    Position position;
    // Without --place, every player's token starts on square 0, with one entry per player.
    position.squares = options.place.empty() ? std::vector<int>(options.players(), 0) : options.place;
    // Without --next, the next thrower defaults to 1.
    position.next = options.next.value_or(1);
    return trace::ObjectWriter()
        .field("players", options.players())
        .field("two_dice", options.rules.twoDice)
        .field("exact_finish", options.rules.exactFinish)
        .field("place", numberList(position.squares))
        .field("next", position.next)
        .field("wins", numberList(winningChances(position, options.rules)))
        .line();
}

QByteArray oddsLine(const sim::SimOptions& options)
{
    // Giving either --place or --next is enough to switch to the odds from a position; otherwise
    // the whole-game odds come from exactOdds, with its means.
    if (!options.place.empty() || options.next)
        return positionOddsLine(options);
    const Odds odds = exactOdds(options.players(), options.rules);
    return trace::ObjectWriter()
        .field("players", options.players())
        .field("two_dice", options.rules.twoDice)
        .field("exact_finish", options.rules.exactFinish)
        .field("throws_mean", odds.throwsMean)
        .field("rounds_mean", odds.roundsMean)
        .field("wins", numberList(odds.seatChance))
        .field("game_throws_mean", odds.gameThrowsMean)
        .line();
}

// Output that never arrived is a failure: a script reading the numbers must
// not take a cut-off run for a whole one.
int finish(QFile& out)
{
    // Checking error() as well as the flush also catches a failure left by an earlier write, not
    // only one from the flush itself.
    if (out.flush() && out.error() == QFileDevice::NoError)
        return 0;
    std::fprintf(stderr, "climbfall-sim: cannot write the output: %s\n", qUtf8Printable(out.errorString()));
    return 1;
}

// The record --replay or --resume names, read and played through before
// anything is printed, so that a record that cannot be played is refused
// whole and never half shown.
std::optional<record::Record> readRecord(const sim::SimOptions& options)
{
    const QString name = QString::fromStdString(options.replayFile);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "climbfall-sim: cannot read %s: %s\n", qUtf8Printable(name), qUtf8Printable(file.errorString()));
        return std::nullopt;
    }
    // Reading one byte past maxRecordBytes shows that a file is over the limit without loading all
    // of it.
    const QByteArray text = file.read(static_cast<qint64>(record::maxRecordBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "climbfall-sim: cannot read %s: %s\n", qUtf8Printable(name), qUtf8Printable(file.errorString()));
        return std::nullopt;
    }
    // --resume reads the record in Cut mode and --replay reads it in Whole mode.
    record::ReadResult read = record::read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                           options.resume ? record::Reading::Cut : record::Reading::Whole);
    std::optional<record::Problem> problem;
    // A record that parses must still pass checkPlayable; a problem from either step refuses it
    // with the same single message.
    if (!read.record)
        problem = read.problem;
    else
        problem = record::checkPlayable(*read.record);
    if (problem) {
        std::fprintf(stderr, "climbfall-sim: %s is refused: %s\n", qUtf8Printable(name), record::describe(*problem).c_str());
        return std::nullopt;
    }
    return std::move(read.record);
}

int finishRecord(QFile& file)
{
    // Without --record the file was never opened, and that counts as success.
    if (!file.isOpen() || (file.flush() && file.error() == QFileDevice::NoError))
        return 0;
    std::fprintf(stderr, "climbfall-sim: cannot write the record %s: %s\n", qUtf8Printable(file.fileName()),
                 qUtf8Printable(file.errorString()));
    return 1;
}

// Messages that parsing ends on are written with stdio, not through a QFile, so errno gives the
// reason for a failure.
int finishText()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    std::fprintf(stderr, "climbfall-sim: cannot write the output: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A reader that has gone away is a write error to report, not a signal to die of.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("climbfall-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CLIMBFALL_VERSION));

    const auto clockSeed = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    const sim::ParseResult parsed = sim::parseArguments(QCoreApplication::arguments(), clockSeed);
    // Bad arguments exit with 2, a refused record with 3, and write failures with 1.
    switch (parsed.outcome) {
    case sim::ParseResult::Outcome::Error:
        std::fprintf(stderr, "climbfall-sim: %s\nTry 'climbfall-sim --help'.\n", qUtf8Printable(parsed.message));
        return 2;
    case sim::ParseResult::Outcome::Exit:
        std::fputs(qUtf8Printable(parsed.message), stdout);
        return finishText();
    case sim::ParseResult::Outcome::Run:
        break;
    }
    sim::SimOptions options = parsed.options;
    std::optional<record::Record> played;
    if (!options.replayFile.empty()) {
        played = readRecord(options);
        if (!played)
            return refusedRecord;
        // From here on, the options are rebuilt from the record's header together with the parsed
        // ones, so later steps see the settings that optionsFor gives.
        options = sim::optionsFor(played->header, options);
    }

    QFile out;
    // All later output goes through this one device, which finish flushes and checks at the end.
    if (!out.open(stdout, QIODevice::WriteOnly)) {
        std::fprintf(stderr, "climbfall-sim: cannot write to standard output\n");
        return 1;
    }
    // --odds prints one line and plays no game.
    if (options.odds) {
        out.write(oddsLine(options));
        return finish(out);
    }

    if (options.net) {
        const int status = sim::playOverNetwork(options, out);
        const int written = finish(out);
        // The network game's own status takes precedence over a failure to write its output.
        return status ? status : written;
    }

    QFile recordFile(QString::fromStdString(options.recordFile));
    // The record file is truncated and opened before any game runs, so a path that cannot be
    // written stops the run early.
    if (!options.recordFile.empty() && !recordFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "climbfall-sim: cannot write the record %s: %s\n", qUtf8Printable(recordFile.fileName()),
                     qUtf8Printable(recordFile.errorString()));
        return 1;
    }

    QElapsedTimer elapsed;
    // The timer starts before the Simulation is built, so the reported time covers both
    // construction and the run.
    elapsed.start();
    // Trace lines share standard output with everything else. When tracing, the summary line is
    // left out, so the output holds only trace lines and any dice report.
    QIODevice* traceOut = options.trace ? &out : nullptr;
    std::unique_ptr<sim::Simulation> simulation =
        played ? std::make_unique<sim::Simulation>(options, *played, options.resume, traceOut)
               : std::make_unique<sim::Simulation>(options, traceOut);
    if (recordFile.isOpen())
        simulation->recordTo(recordFile);
    const sim::RunResult result = simulation->run();
    if (!options.trace)
        out.write(sim::summaryLine(result, options.players(), static_cast<double>(elapsed.nsecsElapsed()) / 1e6));
    if (options.diceReport)
        out.write(sim::diceReport(result, options.names));
    // Both files are flushed before returning, whichever one fails; a failure on standard output
    // decides the status ahead of one on the record.
    const int recorded = finishRecord(recordFile);
    const int written = finish(out);
    return written ? written : recorded;
}
