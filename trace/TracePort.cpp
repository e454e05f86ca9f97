#include "TracePort.h"

#include <QtDebug>

#include "TraceFormat.h"

namespace climbfall::trace {

TracePort::TracePort(GamePort& inner, QIODevice& out, Clock clock, bool flushEachLine)
    : inner(inner), out(out), clock(std::move(clock)), flushEachLine(flushEachLine)
{
}

// Each line is written before the call is passed on, so whatever the inner
// port sets off in turn appears after its cause.
void TracePort::playSound(std::string_view file)
{
    write(soundLine(clock(), file));
    inner.playSound(file);
}

void TracePort::rollDie(int die, int face)
{
    inner.rollDie(die, face);  // the throw event already names the faces
}

void TracePort::showWinner(const std::string& caption)
{
    inner.showWinner(caption);  // the announce event comes just before
}

void TracePort::event(const GameEvent& e)
{
    write(eventLine(clock(), e));
    inner.event(e);
}

void TracePort::write(const QByteArray& line)
{
    out.write(line);
    if (flushEachLine)
        if (auto* file = qobject_cast<QFileDevice*>(&out))
            file->flush();
}

TraceSession::TraceSession(GamePort& inner, const QString& fileName)
    : file(fileName), tracePort(inner, file, [this] { return sinceFirstLine(); }, true)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qWarning("Cannot write the trace file %s: %s", qUtf8Printable(fileName), qUtf8Printable(file.errorString()));
}

Millis TraceSession::sinceFirstLine()
{
    if (!clock.isValid())
        clock.start();  // QElapsedTimer is monotonic where the platform has such a clock
    return clock.elapsed();
}

std::unique_ptr<TraceSession> openTraceFromEnvironment(GamePort& inner)
{
    const QString name = qEnvironmentVariable(traceVariable);
    if (name.isEmpty())
        return nullptr;
    auto session = std::make_unique<TraceSession>(inner, name);
    if (!session->isOpen())
        return nullptr;
    return session;
}

}  // namespace climbfall::trace
