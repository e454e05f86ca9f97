/*
 * Reads the program's arguments into a CommandLineOutcome without starting anything. Help and
 * version set their text and stop the run. An error also stops it, with exit code 2 and one line
 * pointing at --help. Otherwise the replay file is passed on, empty when none was asked for. The
 * toolkit's own options are declared but hidden, so arguments meant for QApplication are not
 * refused here.
 */
#include "CommandLine.h"

#include <QCommandLineParser>

namespace {

// The toolkit's own options, taken by QApplication itself: known here only
// so they are not errors. Both spellings work, -style and --style.
void acceptToolkitOptions(QCommandLineParser& parser)
{
    // These take a value, so "-style fusion" is read as one option and its value, not as an option
    // followed by a stray argument.
    const char* const withValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry",
                                     "geometry", "qwindowtitle",       "title",         "qwindowicon", "icon",
                                     "session",  "display",            "name",          "visual",      "style",
                                     "stylesheet", "qmljsdebugger"};
    const char* const flags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}  // namespace

CommandLineOutcome ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // As the toolkit spells its options: -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Climbfall: a board game of ladders and snakes for two to six players on one computer.\n"
                       "The usual Qt options (-platform, -style, -reverse, ...) are accepted too."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption replay(QStringLiteral("replay"),
                                    QStringLiteral("Watch the game saved in FILE (Options -> Save the game as...) "
                                                   "again, as it was played."),
                                    QStringLiteral("FILE"));
    parser.addOption(replay);
    acceptToolkitOptions(parser);

    CommandLineOutcome outcome;
    const auto fail = [&outcome](const QString& message) {
        // Every failure gets the same exit code and message frame, with only the reason changing.
        outcome.run = false;
        outcome.exitCode = 2;
        outcome.output = QStringLiteral("climbfall: %1 Try 'climbfall --help'.\n").arg(message);
    };
    // Unknown options and missing values fail here, with the parser's own message.
    if (!parser.parse(arguments)) {
        fail(parser.errorText());
    } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        outcome.run = false;
        // No application object yet, so the parser cannot name the program.
        outcome.output = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("climbfall"));
    } else if (parser.isSet(version)) {
        outcome.run = false;
        outcome.output = QStringLiteral("climbfall %1\n").arg(QStringLiteral(CLIMBFALL_VERSION));
    } else if (!parser.positionalArguments().isEmpty()) {
        // Only the first stray argument is named, for example "Unexpected argument 'foo'."
        fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    } else if (parser.isSet(replay) && parser.value(replay).isEmpty()) {
        // An empty value given outright, as in --replay "", is refused here. A value left out
        // altogether already fails the parse.
        fail(QStringLiteral("--replay needs the name of a saved game."));
    } else {
        // Empty when --replay is absent.
        outcome.replayFile = parser.value(replay);
    }
    return outcome;
}
