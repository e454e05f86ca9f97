// Runs the built climbfall-sim and reads what it prints.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QtTest>

namespace climbfall::testing {

// exitCode stays -1, with empty output, when the run timed out or did not exit normally.
struct SimRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline SimRun runSim(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(CLIMBFALL_SIM), arguments);
    SimRun run;
    // Waits up to 120000 ms. A run that hangs or crashes is killed and waited for before
    // returning.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Every line must be one JSON object; an unreadable line fails the test.
inline QList<QJsonObject> jsonLines(const QByteArray& text)
{
    QList<QJsonObject> lines;
    // Blank lines, such as the one after the final newline, are skipped.
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            qWarning("not a JSON object: %s", line.constData());
            // One bad line empties the whole result, so any count check on it fails.
            return {};
        }
        lines.append(document.object());
    }
    return lines;
}

}  // namespace climbfall::testing
