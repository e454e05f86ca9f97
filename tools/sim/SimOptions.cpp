/*
 * Turns the climbfall-sim command line into SimOptions or into a message for the user.
 * parseArguments declares every option on a QCommandLineParser and lets Qt parse the arguments. It
 * answers help and version before any value is checked. It then calls read, which checks each
 * value and each combination of options and throws a Failure at the first problem; that Failure's
 * message becomes an Error result. read settles the players and names before anything else,
 * because --place, --next and the network seats are all checked against that count.
 */
#include "SimOptions.h"

#include <QCommandLineParser>

#include <algorithm>

#include "Hex.h"
#include "Secrets.h"
#include "SharedDice.h"
#include "Transport.h"

namespace climbfall::sim {

namespace {
// Shown above the option list by --help; parseArguments converts it with fromLatin1, so any byte
// outside Latin-1 would be shown wrongly.
const char* description =
    "climbfall-sim runs the game engine headless on virtual time: no window, no sound device.\n"
    "It behaves as the program would from its start, with a user who presses \"Start\" at once\n"
    "and presses \"Throw the dice\" at the very moment it is enabled.\n"
    "Without --trace it prints a summary as one JSON object:\n"
    "  {\"games\":N,\"throws_mean\":x,\"wins\":[w1,...],\"virtual_ms_mean\":x,\"elapsed_ms\":x}\n"
    "With --odds it prints the exact odds of the board for the chosen players and rules.\n"
    "A record that --replay or --resume cannot play (damaged, cut off, not a record, from a newer version,\n"
    "of another board, or with an input the game would not take) is refused with a message and exit status 3.";

// Thrown by every check below and caught only in parseArguments. Nothing after the throw runs, so
// the first bad option found is the only one reported.
struct Failure {
    QString message;
};

// Parses a whole number and checks that it lies in the closed range low..high. For example,
// --players 7 against 2..6 throws "--players needs a whole number from 2 to 6, not "7"". Text that
// is not a number fails the same way, because toLongLong then reports ok as false.
long long wholeNumber(const QString& option, const QString& text, long long low, long long high)
{
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    if (!ok || value < low || value > high)
        throw Failure{QStringLiteral("--%1 needs a whole number from %2 to %3, not \"%4\"")
                          .arg(option)
                          .arg(low)
                          .arg(high)
                          .arg(text)};
    return value;
}

std::vector<int> numberList(const QString& option, const QString& text, int low, int high)
{
    std::vector<int> values;
    // Splits on every comma, so "1,,3" or a trailing comma gives an empty item, which is refused
    // here with its own message. Each remaining item is range-checked on its own; --seats 2,5
    // gives {2, 5}. Repeated values are left to the caller.
    for (const QString& item : text.split(u',')) {
        if (item.trimmed().isEmpty())
            throw Failure{QStringLiteral("--%1 has an empty entry in \"%2\"").arg(option, text)};
        values.push_back(static_cast<int>(wholeNumber(option, item, low, high)));
    }
    return values;
}

// Checks and stores the network options. It reads o.players(), so read calls it only after the
// players are settled. Without --net, every option that only makes sense with it is refused, and
// o.net is left unset.
void readNet(const QCommandLineParser& parser, SimOptions& o)
{
    const bool create = parser.isSet("create");
    const bool join = parser.isSet("join");
    if (!parser.isSet("net")) {
        for (const char* option : {"create", "join", "seats", "silence", "user", "cafile", "net-wait", "think",
                                   "topic-root", "end-expiry"})
            if (parser.isSet(option))
                throw Failure{QStringLiteral("--%1 needs --net").arg(option)};
        return;
    }
    NetOptions net;
    net.url = parser.value("net").toStdString();
    if (!net::parseBrokerUrl(net.url))
        throw Failure{QStringLiteral("--net needs mqtt://host:port or mqtts://host:port, not \"%1\"")
                          .arg(parser.value("net"))};
    // Both flags or neither is refused: a process must be exactly one of host or joiner.
    if (create == join)
        throw Failure{QStringLiteral("--net needs either --create or --join CODE")};
    net.create = create;
    if (join) {
        // An empty result stands for a code that could not be normalised into a game code.
        net.code = net::normalisedGameCode(parser.value("join").toStdString());
        if (net.code.empty())
            throw Failure{QStringLiteral("--join needs a game code of %1 letters and digits, not \"%2\"")
                              .arg(net::codeLength)
                              .arg(parser.value("join"))};
        // The host decides the game.
        for (const char* option : {"players", "names", "two-dice", "exact-finish", "sound-off", "rolls", "seed",
                                   "silence", "end-expiry"})
            if (parser.isSet(option))
                throw Failure{QStringLiteral("--%1 is the host's to choose: not with --join").arg(option)};
    }
    // What the messages do not carry cannot be played alike everywhere.
    for (const char* option : {"place", "next", "games", "max-throws", "speed", "odds"})
        if (parser.isSet(option))
            throw Failure{QStringLiteral("--%1 cannot be combined with --net").arg(option)};
    // Refused for the host as well, whose faces come from the shared seed that the session builds.
    for (const char* option : {"seed", "dice-seed"})
        if (parser.isSet(option))
            throw Failure{QStringLiteral("--%1 cannot be combined with --net: the dice come from the game's shared seed")
                              .arg(option)};
    if (!parser.isSet("seats"))
        throw Failure{QStringLiteral("--net needs --seats, the seats this process plays")};
    net.seats = numberList("seats", parser.value("seats"), 1, 6);
    // Counts each entry across the whole list, so --seats 1,2,1 fails at its first entry with
    // "names seat 1 twice".
    for (std::size_t k = 0; k < net.seats.size(); ++k)
        if (std::count(net.seats.begin(), net.seats.end(), net.seats[k]) > 1)
            throw Failure{QStringLiteral("--seats names seat %1 twice").arg(net.seats[k])};
    // Only a host knows the player count at this point. A joining process gets the count from the
    // host's setup, so its seats are only range-checked 1..6.
    if (create)
        for (const int seat : net.seats)
            if (seat > o.players())
                throw Failure{QStringLiteral("--seats: there is no seat %1 among %2 players").arg(seat).arg(o.players())};
    // Options that are not given keep the defaults that NetOptions starts with.
    if (parser.isSet("silence"))
        net.silenceMs =
            static_cast<int>(wholeNumber("silence", parser.value("silence"), net::minSilenceMs, 3'600'000));
    if (parser.isSet("end-expiry"))
        net.endExpirySeconds = static_cast<int>(wholeNumber("end-expiry", parser.value("end-expiry"), 1, 86'400));
    if (parser.isSet("topic-root")) {
        net.topicRoot = parser.value("topic-root").toStdString();
        if (!net::validTopicRoot(net.topicRoot))
            throw Failure{QStringLiteral("--topic-root needs levels of letters, digits, '_', '-' and '.' joined by "
                                         "'/' (at most %1 characters), not \"%2\"")
                              .arg(net::maxTopicRootLength)
                              .arg(parser.value("topic-root"))};
    }
    if (parser.isSet("think"))
        net.thinkMs = static_cast<int>(wholeNumber("think", parser.value("think"), 0, 600'000));
    if (parser.isSet("net-wait"))
        net.waitMs = static_cast<int>(wholeNumber("net-wait", parser.value("net-wait"), 100, 86'400'000));
    // value() returns an empty string for an option that was not given, so both of these are empty
    // then.
    net.user = parser.value("user").toStdString();
    net.caFile = parser.value("cafile").toStdString();
    // Stored only after every check above has passed.
    o.net = std::move(net);
}

// --replay and --resume play a record: the record decides the game.
void readRecordOptions(const QCommandLineParser& parser, SimOptions& o)
{
    // Read before the checks. An unset --record leaves recordFile empty, while --record given with
    // an empty value is refused.
    o.recordFile = parser.value("record").toStdString();
    if (parser.isSet("record") && o.recordFile.empty())
        throw Failure{QStringLiteral("--record needs a file name")};
    const bool replay = parser.isSet("replay");
    const bool resume = parser.isSet("resume");
    // A record says its dice by a seed of the simulator's own source or by the faces of a window's game.
    for (const char* option : {"net", "odds", "dice-seed"})
        if (parser.isSet("record") && parser.isSet(option))
            throw Failure{QStringLiteral("--record cannot be combined with --%1").arg(option)};
    // Without a record to play, only --record's own combinations needed checking.
    if (!replay && !resume)
        return;
    if (replay && resume)
        throw Failure{QStringLiteral("--replay cannot be combined with --resume")};
    // The option's own name, used both to fetch its file and in the messages.
    const char* mode = replay ? "replay" : "resume";
    o.replayFile = parser.value(mode).toStdString();
    o.resume = resume;
    if (o.replayFile.empty())
        throw Failure{QStringLiteral("--%1 needs a file name").arg(mode)};
    // Only --replay refuses --seed below. With --resume, --seed gives the faces after the record's
    // last throw when the record's dice were the clock's.
    for (const char* option : {"players", "names", "two-dice", "exact-finish", "sound-off", "place", "rolls", "next",
                               "games", "max-throws", "speed", "odds", "net", "dice-seed"})
        if (parser.isSet(option))
            throw Failure{QStringLiteral("--%1 is the record's to say: not with --%2").arg(option, mode)};
    // The record's own dice, unless they were the clock's: then the seed
    // gives the dice after its last throw.
    if (replay && parser.isSet("seed"))
        throw Failure{QStringLiteral("--seed is the record's to say: not with --replay")};
}

// The order of steps matters here. Players and names come first, then rules and the run options.
// readNet and readRecordOptions come last, because they check combinations against all of these.
SimOptions read(const QCommandLineParser& parser)
{
    SimOptions o;
    if (!parser.positionalArguments().isEmpty())
        throw Failure{QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first())};

    // The count stays 2 unless --players, --names or --place says otherwise.
    const bool hasPlayers = parser.isSet("players");
    int players = 2;
    if (hasPlayers)
        players = static_cast<int>(wholeNumber("players", parser.value("players"), 2, 6));
    if (parser.isSet("names")) {
        const QStringList names = parser.value("names").split(u',');
        // Names are split on commas but not trimmed. So " " passes as a name, while "A,,B" is
        // refused as having an empty name.
        if (names.size() < 2 || names.size() > 6)
            throw Failure{QStringLiteral("--names needs 2 to 6 names, not %1").arg(names.size())};
        for (const QString& name : names)
            if (name.isEmpty())
                throw Failure{QStringLiteral("--names has an empty name")};
        if (hasPlayers && names.size() != players)
            throw Failure{QStringLiteral("--players %1 disagrees with the %2 names of --names")
                              .arg(players)
                              .arg(names.size())};
        o.names.clear();
        for (const QString& name : names)
            o.names.push_back(name.toStdString());
    } else {
        // Without a count, the squares of --place give it.
        if (!hasPlayers && parser.isSet("place"))
            players = static_cast<int>(std::clamp<qsizetype>(parser.value("place").split(u',').size(), 2, 6));
        o.seatPlayers(players);
    }

    o.rules.twoDice = parser.isSet("two-dice");
    o.rules.exactFinish = parser.isSet("exact-finish");
    o.rules.soundOn = !parser.isSet("sound-off");
    // --place 7 without --players or --names gives 2 players through the clamp above, so this
    // check refuses it with "not 1". --place 5,10,20 on its own gives 3 players and passes.
    if (parser.isSet("place")) {
        o.place = numberList("place", parser.value("place"), 0, 99);
        if (static_cast<int>(o.place.size()) != o.players())
            throw Failure{QStringLiteral("--place needs one square for each of the %1 players, not %2")
                              .arg(o.players())
                              .arg(o.place.size())};
    }
    if (parser.isSet("rolls"))
        o.rolls = numberList("rolls", parser.value("rolls"), 1, 6);
    // When --seed is absent, o.seed is filled in later by parseArguments with the clock's seed.
    if (parser.isSet("seed")) {
        bool ok = false;
        o.seed = parser.value("seed").toULongLong(&ok);
        if (!ok)
            throw Failure{QStringLiteral("--seed needs a whole number from 0 to 18446744073709551615, not \"%1\"")
                              .arg(parser.value("seed"))};
    }
    if (parser.isSet("dice-seed")) {
        o.diceSeed = parser.value("dice-seed").toStdString();
        // Both the length and the lowercase digits are enforced by isLowerHex; the message states
        // the length as 64.
        if (!net::isLowerHex(o.diceSeed, net::valueHexLength))
            throw Failure{QStringLiteral("--dice-seed needs 64 lowercase hexadecimal digits, not \"%1\"")
                              .arg(parser.value("dice-seed"))};
        // Both options would name the source of the faces.
        if (parser.isSet("rolls"))
            throw Failure{QStringLiteral("--dice-seed cannot be combined with --rolls")};
    }
    if (parser.isSet("max-throws"))
        o.maxThrows = wholeNumber("max-throws", parser.value("max-throws"), 1, 1'000'000'000'000LL);
    if (parser.isSet("games"))
        o.games = wholeNumber("games", parser.value("games"), 1, 1'000'000'000LL);
    // Compared as text, so only the exact strings 1, 2 and 4 pass; "02" and "4.0" are refused.
    if (parser.isSet("speed")) {
        const QString speed = parser.value("speed");
        if (speed != "1" && speed != "2" && speed != "4")
            throw Failure{QStringLiteral("--speed needs 1, 2 or 4, not \"%1\"").arg(speed)};
        o.speed = speed.toInt();
    }
    o.trace = parser.isSet("trace");
    o.odds = parser.isSet("odds");
    o.diceReport = parser.isSet("dice-report");
    // Lines of their own after the summary: not among a trace's, nor with odds or a game of several processes.
    for (const char* option : {"trace", "odds", "net"})
        if (o.diceReport && parser.isSet(option))
            throw Failure{QStringLiteral("--dice-report cannot be combined with --%1").arg(option)};
    // The upper bound is the player count settled above; --next 3 with two players fails.
    if (parser.isSet("next"))
        o.next = static_cast<int>(wholeNumber("next", parser.value("next"), 1, o.players()));
    // There is no run to trace.
    if (o.odds && o.trace)
        throw Failure{QStringLiteral("--odds cannot be combined with --trace")};
    // readNet needs o.players(), and both functions refuse combinations with options read above.
    readNet(parser, o);
    readRecordOptions(parser, o);
    return o;
}
}  // namespace

// Builds the parser, lets Qt parse the arguments, and turns the result into Error, Exit, or filled
// options. clockSeed is used only when --seed is absent.
ParseResult parseArguments(const QStringList& arguments, std::uint64_t clockSeed)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(description));
    // Not addHelpOption(): its --help-all would list the toolkit's options,
    // which a program without a window has none of.
    const QCommandLineOption help({"h", "help", "?"}, "Displays help on commandline options.");
    parser.addOption(help);
    // Kept so that isSet can test it after parsing.
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({
        {"players", "2..6 players named \"Player 1\"..\"Player N\" (default 2); colour index = seat.", "N"},
        {"names", "Player names instead (2..6 names; the count sets the players).", "A,B,..."},
        {"two-dice", "twoDice on (default off)."},
        {"exact-finish", "exactFinish on (default off)."},
        {"sound-off", "soundOn off (default on)."},
        {"place",
         "At every \"Start\", each player's token is put on that square (0..99) at its resting position, "
         "with no shared-square offset, instead of square 0 (one value per player; without --players or "
         "--names, the number of squares is the number of players); it counts as standing there.",
         "S1,S2,..."},
        {"rolls",
         "The die faces (1..6) that the random source gives, in the order they are drawn (a second-die redraw "
         "takes one too); when they run out, the seeded random source takes over. With --net --create, the host "
         "draws them before the shared seed's faces: a host whose dice the joined processes must refuse.",
         "D,D,..."},
        {"seed", "Seed of the random source (default: from the clock).", "N"},
        {"dice-seed",
         "Draw every face from this shared seed, as a network game does (each --net process prints its game's as "
         "\"dice seed HEX\" on standard error): the dice of that game, to replay or check it.",
         "HEX"},
        {"max-throws",
         "End the run once N throws have played out: at the next enabling of \"Throw the dice\" (its turn event "
         "is still printed), or at the announcement of a win, whichever comes first.",
         "N"},
        {"games",
         "Play N games in a row (after a win: close the winner's box as soon as it shows, which runs \"Stop\", "
         "and press \"Start\" again at once); default 1; a single game ends at its announcement.",
         "N"},
        {"next",
         "The player (1..N) who throws first in every game, instead of the one after the last game's "
         "winner; with --odds, the player to throw next from the --place squares (default 1).",
         "P"},
        {"speed",
         "The game's pace: 1 (normal, default), 2 (fast) or 4 (very fast). Every time of the run, in the trace "
         "and the summary, is its normal time divided by this; the moves are the same.",
         "K"},
        {"trace", "Print the events of the run as JSON Lines on standard output."},
        {"net",
         "Play one game with other processes through the MQTT broker at URL (mqtt://host:port, or mqtts://host:port "
         "for TLS). The password for --user is read from the environment variable CLIMBFALL_MQTT_PASSWORD.",
         "URL"},
        {"create",
         "With --net: host a new game with the names and rules given here; prints \"code XXXXXXXXXX\" as the first "
         "line on standard error and waits until the seats not in --seats are claimed."},
        {"join", "With --net: join the game with this code; the host's names and rules apply.", "CODE"},
        {"seats", "With --net: the seats (1..6) this process plays.", "S,S,..."},
        {"silence",
         "With --create: milliseconds after which a joined seat that is not heard from may be claimed again "
         "(3000 or more; default 10000).",
         "MS"},
        {"net-wait",
         "With --net: milliseconds to wait for the game, its players and the host before giving up with exit status 3 "
         "(default 120000): a joined process also gives up once the host has ended the game, or has gone (the broker "
         "tells at once) and not come back within MS, a hosting one once a joined seat has had no player for MS.",
         "MS"},
        {"topic-root",
         "With --net: the topics' root, under which every game lies as ROOT/CODE/... (default climbfall/v1); "
         "every process of a game must name the same.",
         "ROOT"},
        {"end-expiry",
         "With --create: seconds after which a broker that speaks MQTT 5 forgets the game's last announcement once "
         "it is over (default 300).",
         "S"},
        {"think",
         "With --net: wait MS real milliseconds before each press of \"Throw the dice\" for this process's seats, "
         "as a person would (default 0).",
         "MS"},
        {"user", "With --net: the broker's user name.", "NAME"},
        {"cafile", "With --net and mqtts://: the certificate authority file (default: the system's).", "FILE"},
        {"record",
         "Write the record of the run to FILE: its players, rules and dice, and every input (\"Start\", each "
         "throw with its faces, the winner's box closed) with its game time, as JSON Lines (docs/records.md).",
         "FILE"},
        {"replay",
         "Play the game record in FILE again, every input at its game time, up to where it leaves off; with "
         "--trace the trace is the one its run printed. The record decides the players, rules, dice and pace.",
         "FILE"},
        {"resume",
         "As --replay, then carry on as the run that wrote the record would have: a record cut after any input "
         "ends as the whole one did. For a record whose dice were the clock's, the dice after its last throw come "
         "from --seed.",
         "FILE"},
        {"dice-report",
         "After the summary line, print for each player and then for all (\"all\") how often each face came up on "
         "the dice (\"faces\", ones first), with Pearson's chi-square test of fairness: \"chi_square\", "
         "\"p_value\" and a \"verdict\" (\"nothing unusual\", \"unusually uneven\" below p = 0.01, or \"too few "
         "dice to tell\" below 30 dice), one JSON line each."},
        {"odds", "Print the exact odds (expected throws and rounds from square 0, each seat's chance) as JSON; "
                 "with --place or --next, each player's chance from those squares instead."},
    });

    ParseResult result;
    // Unknown options and missing option values end here, with Qt's own error text.
    if (!parser.parse(arguments)) {
        result.outcome = ParseResult::Outcome::Error;
        result.message = parser.errorText();
        return result;
    }
    // Help is checked before any value is, so --help still prints help alongside otherwise bad
    // options. It also wins over --version.
    if (parser.isSet(help)) {
        result.outcome = ParseResult::Outcome::Exit;
        result.message = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.outcome = ParseResult::Outcome::Exit;
        result.message = QStringLiteral("climbfall-sim %1\n"
                                        "Copyright 2026 Climbfall developers\n"
                                        "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                                        "This is free software: you are free to change and redistribute it.\n"
                                        "There is NO WARRANTY, to the extent permitted by law.\n")
                             .arg(QStringLiteral(CLIMBFALL_VERSION));
        return result;
    }
    // On a Failure, options stay as ParseResult starts them; only the outcome and the message
    // change.
    try {
        result.options = read(parser);
        // Set after read, so a given --seed is never overwritten. A --resume run without --seed
        // gets the clock's seed here.
        if (!parser.isSet("seed"))
            result.options.seed = clockSeed;
    } catch (const Failure& failure) {
        result.outcome = ParseResult::Outcome::Error;
        result.message = failure.message;
    }
    return result;
}

}  // namespace climbfall::sim
