// The program's command line, read before any window system is touched:
// --help and --version answer and end the run, and anything the program and
// the toolkit do not know is an error, all without a display. The toolkit's
// own options (-platform, -style, ...) pass through to it.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLineOutcome {
    bool run = true;   // false: print `output` and end with `exitCode`
    int exitCode = 0;  // 0: `output` goes to standard output, else to standard error
    QString output;
    QString replayFile;  // --replay FILE: a saved game to watch again
};

// `arguments` as the program was given them, its name first.
CommandLineOutcome ParseCommandLine(const QStringList& arguments);
