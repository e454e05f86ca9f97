/*
 * Reads the command line with a QCommandLineParser that describe() fills: the help and version
 * options, --replay FILE, and the toolkit's own options. ParseCommandLine tries the outcomes in a
 * fixed order: a parse error, --help-all, --help, --version, a stray argument, an empty --replay,
 * and otherwise a run. Only parse() is used, never process(), so nothing is printed and nothing
 * exits here; the caller prints the output. The help texts come from a second parser built the
 * same way, so --help-all can list the toolkit's options that stay hidden during the real parse.
 */
#include "CommandLine.h"

#include <QCommandLineParser>

namespace {

// Each row becomes one QCommandLineOption in acceptToolkitOptions, so adding a row is enough for
// the parser to accept that option.
struct ToolkitOption {
    const char* name;
    const char* value;  // nullptr: a flag
    const char* description;
};

// The toolkit's own options, taken by QApplication itself: known here so
// they are not errors, and described by --help-all. Both spellings work,
// -style and --style.
constexpr ToolkitOption toolkitOptions[] = {
    {"platform", "name[:options]", "The platform plugin to use (xcb, wayland, offscreen, ...)."},
    {"platformpluginpath", "path", "A folder to look for platform plugins in."},
    {"platformtheme", "name", "The platform theme to use."},
    {"plugin", "name", "An additional plugin to load (may be given more than once)."},
    {"qwindowgeometry", "geometry", "The main window's geometry, as WxH+X+Y."},
    {"geometry", "geometry", "The same as -qwindowgeometry (X11)."},
    {"qwindowtitle", "title", "The main window's title."},
    {"title", "title", "The same as -qwindowtitle (X11)."},
    {"qwindowicon", "file", "The main window's icon."},
    {"icon", "file", "The same as -qwindowicon (X11)."},
    {"session", "id", "Restore the program from an earlier desktop session."},
    {"display", "name", "The X server to show the windows on (X11)."},
    {"name", "name", "The program's resource name (X11)."},
    {"visual", "TrueColor", "Use a TrueColor visual on an 8-bit display (X11)."},
    {"style", "style", "The widget style (Fusion, Windows, ...)."},
    {"stylesheet", "file", "A style sheet to apply to every window."},
    {"qmljsdebugger", "port", "Accepted for the toolkit; the program has no QML to debug."},
    {"reverse", nullptr, "Lay the windows out from right to left."},
    {"widgetcount", nullptr, "Print how many widgets were made and destroyed, at the end."},
    {"testability", nullptr, "Load the toolkit's testability plugin."},
    {"nograb", nullptr, "Never grab the mouse or the keyboard (X11)."},
    {"dograb", nullptr, "Grab the mouse and the keyboard even under a debugger (X11)."},
    {"sync", nullptr, "Talk to the X server synchronously, for debugging (X11)."},
};

// Hidden from --help, listed by --help-all.
void acceptToolkitOptions(QCommandLineParser& parser, bool listed)
{
    for (const ToolkitOption& known : toolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(known.name), QString::fromLatin1(known.description));
        // With a value name the option takes the next word, so "-style Fusion" uses up "Fusion";
        // without one "Fusion" would be left as a positional argument and rejected as unexpected.
        if (known.value)
            option.setValueName(QString::fromLatin1(known.value));
        if (!listed)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Kept after describe() returns, so that isSet() and value() can be asked of the same objects once
// parsing is done.
struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption replay;
};

Options describe(QCommandLineParser& parser, bool listToolkitOptions)
{
    // As the toolkit spells its options: -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Climbfall: a board game of ladders and snakes for two to six players on one computer.\n"
                       "The usual Qt options (-platform, -style, -reverse, ...) are accepted too: --help-all lists "
                       "them."));
    Options options{parser.addHelpOption(), parser.addVersionOption(),
                    QCommandLineOption(QStringLiteral("replay"),
                                       QStringLiteral("Watch the game saved in FILE (Options -> Save the game as...) "
                                                      "again, as it was played."),
                                       QStringLiteral("FILE"))};
    // Help and version were already added by their add calls; replay is only built in the
    // initializer and must be added here.
    parser.addOption(options.replay);
    acceptToolkitOptions(parser, listToolkitOptions);
    return options;
}

QString helpText(bool withToolkitOptions)
{
    // A parser of its own, described just as the real one, so the help text matches what
    // ParseCommandLine accepts; only whether the toolkit's options are listed differs.
    QCommandLineParser parser;
    describe(parser, withToolkitOptions);
    // No application object yet, so the parser cannot name the program.
    return parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("climbfall"));
}

QString versionText()
{
    return QStringLiteral("climbfall %1\n"
                          "Copyright 2026 Climbfall developers\n"
                          "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(QStringLiteral(CLIMBFALL_VERSION));
}

}  // namespace

CommandLineOutcome ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // The toolkit's options are accepted but hidden; whether they are listed changes only the help
    // text, not what parses.
    const Options options = describe(parser, false);

    CommandLineOutcome outcome;
    // Exit code 2 sends the text to standard error. For example, "climbfall foo" gives "climbfall:
    // Unexpected argument 'foo'. Try 'climbfall --help'.".
    const auto fail = [&outcome](const QString& message) {
        outcome.run = false;
        outcome.exitCode = 2;
        outcome.output = QStringLiteral("climbfall: %1 Try 'climbfall --help'.\n").arg(message);
    };
    // An unknown option such as --bogus, or --replay given no value at all, fails here, and
    // errorText() names the problem.
    if (!parser.parse(arguments)) {
        fail(parser.errorText());
    } else if (parser.isSet(QStringLiteral("help-all"))) {
        outcome.run = false;
        outcome.output = helpText(true);
    } else if (parser.isSet(options.help)) {
        outcome.run = false;
        outcome.output = helpText(false);
    } else if (parser.isSet(options.version)) {
        outcome.run = false;
        outcome.output = versionText();
    } else if (!parser.positionalArguments().isEmpty()) {
        fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    } else if (parser.isSet(options.replay) && parser.value(options.replay).isEmpty()) {
        fail(QStringLiteral("--replay needs the name of a saved game."));
    } else {
        // When --replay is not given the value is empty, so the run goes ahead with no replay.
        outcome.replayFile = parser.value(options.replay);
    }
    return outcome;
}
