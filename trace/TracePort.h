// A GamePort that passes every call on and writes a trace line for it.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <functional>
#include <memory>

#include "Ports.h"
#include "Scheduler.h"

class QIODevice;

namespace climbfall::trace {

class TracePort : public GamePort {
public:
    using Clock = std::function<Millis()>;

    // `out` and `inner` must outlive the port. With flushEachLine, every line
    // is handed to the operating system at once (a file that must survive a
    // crash); without it, lines are buffered (fast bulk output).
    TracePort(GamePort& inner, QIODevice& out, Clock clock, bool flushEachLine = false);

    void playSound(std::string_view file) override;
    void rollDie(int die, int face) override;
    void showWinner(const std::string& caption) override;
    void event(const GameEvent& e) override;

private:
    void write(const QByteArray& line);

    GamePort& inner;
    QIODevice& out;
    Clock clock;
    bool flushEachLine;
};

// A trace file named by the environment, for the program: it wraps the
// program's own port and stamps each line with real milliseconds of the
// monotonic clock, counted from the first line (the first "Start" press, whose
// turn event is always the first thing a game reports).
class TraceSession {
public:
    TraceSession(GamePort& inner, const QString& fileName);
    bool isOpen() const { return file.isOpen(); }
    QString fileName() const { return file.fileName(); }
    // Give this to the Game instead of the program's own port.
    GamePort& port() { return tracePort; }

private:
    Millis sinceFirstLine();

    QFile file;
    QElapsedTimer clock;
    TracePort tracePort;
};

// The variable that names the trace file.
inline constexpr char traceVariable[] = "CLIMBFALL_TRACE";

// A session writing to the file that CLIMBFALL_TRACE names (truncated first),
// or null when the variable is unset or empty or the file cannot be opened
// (the game then simply runs untraced; a warning goes to the Qt log).
std::unique_ptr<TraceSession> openTraceFromEnvironment(GamePort& inner);

}  // namespace climbfall::trace
