/*
 * Turns a Record into lines of JSON and back. Every line is one object whose last field, "check",
 * is the first 16 characters of hex(sha256()) over the previous line's check followed by the line
 * without its check, so each line is bound to all the lines before it; the header's chain starts
 * from an empty check. Writer keeps that chain and the input count between calls, so header() must
 * come first, then input() for each input in order, then end(). read() splits the text into lines,
 * identifies the first, verifies each check and takes every field through Fields so that no
 * unknown field passes; only after the last line does it compare the board fingerprint and the
 * program version.
 */
#include "RecordFormat.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "Board.h"
#include "Json.h"
#include "Scene.h"
#include "Sha256.h"

namespace climbfall::record {


namespace {

// The seal that ends a line, from the comma before "check" up to the opening quote of its digits,
// is 10 characters long, so sealLength is 10 + 16 + 2 = 28.
constexpr std::string_view checkKey = ",\"check\":\"";
constexpr std::size_t checkDigits = 16;
// ,"check":"<16 digits>"}
constexpr std::size_t sealLength = checkKey.size() + checkDigits + 2;

const char* inputName(InputType type)
{
    switch (type) {
    case InputType::Start: return "start";
    case InputType::Throw: return "throw";
    case InputType::Stop: return "stop";
    case InputType::Close: return "close";
    }
    return "start";
}

std::optional<InputType> inputType(std::string_view name)
{
    // The names come from inputName, so each type reads back as the type that was written; any
    // other word gives nothing.
    for (InputType type : {InputType::Start, InputType::Throw, InputType::Stop, InputType::Close})
        if (name == inputName(type))
            return type;
    return std::nullopt;
}

// Thrown by Fields and the readers below and caught in read(), which adds the line number to make
// a Problem.
struct Refusal {
    Problem::Kind kind;
    std::string detail;
};

// The fields of one line, taken one by one; what is left untaken at the end
// is a field this version does not know.
class Fields {
public:
    explicit Fields(json::Object object) : members(std::move(object)) {}

    bool has(std::string_view key) const { return find(key) != nullptr; }

    // Marks key as taken even when it is missing, then refuses anything but an integer within
    // [low, high]; for example, pace 3 passes integer("pace", 1, 4) and is refused afterwards by
    // its caller.
    long long integer(std::string_view key, long long low, long long high)
    {
        const json::Value* v = take(key);
        if (!v || v->kind != json::Value::Kind::Integer || v->integer < low || v->integer > high)
            throw damaged(key, "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
        return v->integer;
    }

    bool boolean(std::string_view key)
    {
        const json::Value* v = take(key);
        if (!v || v->kind != json::Value::Kind::Bool)
            throw damaged(key, "true or false");
        return v->boolean;
    }

    std::string text(std::string_view key)
    {
        const json::Value* v = take(key);
        if (!v || v->kind != json::Value::Kind::String)
            throw damaged(key, "a text");
        return v->text;
    }

    // At most `most` items, each an integer in [low, high]; one item out of range refuses the
    // whole field.
    std::vector<int> integers(std::string_view key, int low, int high, std::size_t most)
    {
        const json::Value* v = take(key);
        const std::string wanted = "a list of at most " + std::to_string(most) + " whole numbers from "
                                   + std::to_string(low) + " to " + std::to_string(high);
        if (!v || v->kind != json::Value::Kind::Array || v->items.size() > most)
            throw damaged(key, wanted);
        std::vector<int> values;
        for (const json::Value& item : v->items) {
            if (item.kind != json::Value::Kind::Integer || item.integer < low || item.integer > high)
                throw damaged(key, wanted);
            values.push_back(static_cast<int>(item.integer));
        }
        return values;
    }

    std::vector<std::string> texts(std::string_view key, std::size_t most)
    {
        const json::Value* v = take(key);
        const std::string wanted = "a list of at most " + std::to_string(most) + " texts";
        if (!v || v->kind != json::Value::Kind::Array || v->items.size() > most)
            throw damaged(key, wanted);
        std::vector<std::string> values;
        for (const json::Value& item : v->items) {
            if (item.kind != json::Value::Kind::String)
                throw damaged(key, wanted);
            values.push_back(item.text);
        }
        return values;
    }

    void takeCheck() { take("check"); }

    void noneLeft() const
    {
        for (const auto& [key, value] : members)
            if (!taken.contains(key))
                throw Refusal{Problem::Kind::Damaged, "it has a field \"" + key + "\" that records do not have"};
    }

private:
    const json::Value* find(std::string_view key) const
    {
        for (const auto& [name, value] : members)
            if (name == key)
                return &value;
        return nullptr;
    }

    // has() marks nothing, so an optional field is taken only when a reader goes on to read it.
    const json::Value* take(std::string_view key)
    {
        taken.insert(std::string(key));
        return find(key);
    }

    static Refusal damaged(std::string_view key, const std::string& wanted)
    {
        return {Problem::Kind::Damaged, "its field \"" + std::string(key) + "\" is missing or not " + wanted};
    }

    json::Object members;
    std::set<std::string, std::less<>> taken;
};

// A name as the settings dialog lets it be typed: 1 to 25 characters, none
// of them a control character.
bool fitName(std::string_view name)
{
    // validUtf8 comes first, so the byte scan below may count every byte that is not 10xxxxxx as
    // the start of one character: "Zoë" is Z, o, C3 AB, three characters.
    if (name.empty() || !json::validUtf8(name))
        return false;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if ((c & 0xC0) != 0x80)
            ++characters;
        if (c < 0x20 || c == 0x7F)
            return false;
        // U+0080..U+009F, the second set of control characters: C2 80..C2 9F.
        if (c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0)
            return false;
    }
    return characters <= maxNameLength;
}

std::optional<std::uint64_t> decimal(std::string_view text)
{
    // Only the form std::to_string writes is accepted: no sign, no leading zero ("007") and at
    // most 20 digits; from_chars then refuses anything above 18446744073709551615 as out of range.
    if (text.empty() || text.size() > 20 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

Header readHeader(Fields& f)
{
    Header h;
    f.text("format");
    h.version = static_cast<int>(f.integer("version", 1, formatVersion));
    h.program = f.text("program");
    if (h.program.size() > 64 || !json::validUtf8(h.program))
        throw Refusal{Problem::Kind::Damaged, "its program version is not a short text"};
    h.board = f.text("board");
    // names are read before any field whose range depends on how many players there are: next,
    // place, miss and, in readInput, seat.
    const std::vector<std::string> names = f.texts("names", maxPlayers);
    const std::vector<int> colours = f.integers("colours", 1, maxPlayers, maxPlayers);
    if (names.size() < 2)
        throw Refusal{Problem::Kind::Damaged, "a game needs at least two players"};
    if (colours.size() != names.size())
        throw Refusal{Problem::Kind::Damaged, "it does not give one colour for each player"};
    for (std::size_t p = 0; p < names.size(); ++p) {
        if (!fitName(names[p]))
            throw Refusal{Problem::Kind::Damaged, "player " + std::to_string(p + 1) + " has no name a player could type"};
        // Counting each colour across the whole list refuses any repeat, such as colours [2, 5,
        // 2].
        if (std::count(colours.begin(), colours.end(), colours[p]) > 1)
            throw Refusal{Problem::Kind::Damaged, "two players have the same colour"};
        h.players.push_back({names[p], colours[p]});
    }
    const int players = static_cast<int>(names.size());
    h.rules.soundOn = f.boolean("sound");
    h.rules.twoDice = f.boolean("two_dice");
    h.rules.exactFinish = f.boolean("exact_finish");
    h.turn = static_cast<int>(f.integer("turn", 0, maxPlayers));
    // The range admits any value from 3500 to 4000; the test below keeps only the two ends.
    h.firstWaitMs = static_cast<int>(f.integer("first_wait", 3500, 4000));
    if (h.firstWaitMs != 3500 && h.firstWaitMs != 4000)
        throw Refusal{Problem::Kind::Damaged, "its first wait is neither 3500 nor 4000 ms"};
    const std::string dice = f.text("dice");
    if (dice == "seeded") {
        h.dice.kind = Dice::Kind::Seeded;
        // The seed is kept as text because a 64-bit unsigned seed can exceed what a long long, and
        // so integer(), can hold.
        const std::optional<std::uint64_t> seed = decimal(f.text("seed"));
        if (!seed)
            throw Refusal{Problem::Kind::Damaged, "its seed is not a whole number from 0 to 18446744073709551615"};
        h.dice.seed = *seed;
        h.dice.rolls = f.integers("rolls", 1, 6, 100'000);
        h.dice.drawn = f.integer("drawn", 0, maxDrawnBefore);
    } else if (dice != "clock") {
        throw Refusal{Problem::Kind::Damaged, "its dice are neither \"clock\" nor \"seeded\""};
    }
    h.pace = static_cast<int>(f.integer("pace", 1, 4));
    if (h.pace == 3)
        throw Refusal{Problem::Kind::Damaged, "its pace is not 1, 2 or 4"};
    // Each optional field is read only if it is present; a missing one keeps the Header's default:
    // no next, empty place and miss, one game, no throw limit.
    if (f.has("next"))
        h.next = static_cast<int>(f.integer("next", 1, players));
    if (f.has("place")) {
        h.place = f.integers("place", 0, 99, maxPlayers);
        if (static_cast<int>(h.place.size()) != players)
            throw Refusal{Problem::Kind::Damaged, "it does not place every player's token"};
    }
    if (f.has("miss")) {
        h.miss = f.integers("miss", 1, players, maxPlayers);
        for (int seat : h.miss)
            if (std::count(h.miss.begin(), h.miss.end(), seat) > 1)
                throw Refusal{Problem::Kind::Damaged, "it names a seat twice among those that miss a turn"};
    }
    if (f.has("games"))
        h.games = f.integer("games", 1, maxGames);
    if (f.has("max_throws"))
        h.maxThrows = f.integer("max_throws", 1, json::maxInteger);
    return h;
}

bool fitFaces(const std::vector<int>& faces, bool twoDice)
{
    // With one die a throw is one face. With two dice, {3, 5} is a throw and {3, 3, 5} is a double
    // with the second die drawn again, while {3, 3} or {3, 5, 2} is refused.
    if (!twoDice)
        return faces.size() == 1;
    // A double of the first two draws the second die again, and only then.
    if (faces.size() == 2)
        return faces[0] != faces[1];
    return faces.size() == 3 && faces[0] == faces[1];
}

Input readInput(Fields& f, const Header& h, long long n, long long earliest)
{
    // n must equal the number of inputs already read, so the inputs are numbered 0, 1, 2 and so on
    // with no gap.
    if (f.integer("n", 0, maxInputs) != n)
        throw Refusal{Problem::Kind::Damaged, "it is not input " + std::to_string(n)};
    Input input;
    input.t = f.integer("t", 0, json::maxInteger);
    // earliest is the previous input's time, so equal times pass and only a time that goes
    // backwards is refused.
    if (input.t < earliest)
        throw Refusal{Problem::Kind::Damaged, "its time is earlier than the input before it"};
    const std::optional<InputType> type = inputType(f.text("what"));
    if (!type)
        throw Refusal{Problem::Kind::Damaged, "its field \"what\" is not start, throw, stop or close"};
    input.type = *type;
    if (n == 0 && input.type != InputType::Start)
        throw Refusal{Problem::Kind::Damaged, "the first input is not a start"};
    if (input.type == InputType::Throw) {
        // seat and faces are taken only for a throw, so on any other input they are left over and
        // noneLeft refuses the line.
        input.seat = static_cast<int>(f.integer("seat", 1, static_cast<long long>(h.players.size())));
        input.faces = f.integers("faces", 1, 6, 3);
        if (!fitFaces(input.faces, h.rules.twoDice))
            throw Refusal{Problem::Kind::Damaged, "its faces are not what a throw of these dice draws"};
    }
    return input;
}

// The line without its check, and whether the check holds.
std::optional<std::string> unsealed(std::string_view line, const std::string& previousCheck, std::string& check)
{
    // The line must end in the seal: at least 30 characters in all, with the closing "} last and
    // checkKey 28 characters from the end.
    if (line.size() < sealLength + 2 || line.substr(line.size() - 2) != "\"}"
        || line.substr(line.size() - sealLength, checkKey.size()) != checkKey)
        return std::nullopt;
    // For {"n":0,"t":0,"what":"start","check":"<16 digits>"} the digits are cut out and the body
    // becomes {"n":0,"t":0,"what":"start"}, which is the text the writer hashed.
    check = std::string(line.substr(line.size() - checkDigits - 2, checkDigits));
    std::string body(line.substr(0, line.size() - sealLength));
    body += '}';
    // check holds this line's digits whether or not they match, and read() uses them as the
    // previous check for the next line.
    if (lineCheck(previousCheck, body) != check)
        return std::nullopt;
    return body;
}

// What the first line says it is, read before its check: a later version
// may check its lines another way.
std::optional<Refusal> identify(std::string_view line)
{
    const std::optional<json::Object> object = json::parseObject(line);
    const std::string marker = std::string("\"format\":\"") + formatName + "\"";
    if (!object) {
        if (line.find(marker) == std::string_view::npos)
            return Refusal{Problem::Kind::Foreign, "it is not a Climbfall game record"};
        // Perhaps a later version that writes more than this one reads.
        const std::size_t at = line.find("\"version\":");
        long long version = 0;
        if (at != std::string_view::npos) {
            // 10 is the length of "version":, so first points at the number; when no number
            // follows, from_chars leaves version at 0 and the line is taken as damaged.
            const char* first = line.data() + at + 10;
            std::from_chars(first, line.data() + line.size(), version);
        }
        if (version > formatVersion)
            return Refusal{Problem::Kind::Newer, "it was written by a newer version of Climbfall (record version "
                                                     + std::to_string(version) + ")"};
        return Refusal{Problem::Kind::Damaged, "its first line does not read"};
    }
    const json::Value* format = nullptr;
    const json::Value* version = nullptr;
    for (const auto& [key, value] : *object) {
        if (key == "format")
            format = &value;
        else if (key == "version")
            version = &value;
    }
    if (!format || format->kind != json::Value::Kind::String || format->text != formatName)
        return Refusal{Problem::Kind::Foreign, "it is not a Climbfall game record"};
    if (version && version->kind == json::Value::Kind::Integer && version->integer > formatVersion)
        return Refusal{Problem::Kind::Newer, "it was written by a newer version of Climbfall (record version "
                                                 + std::to_string(version->integer) + ")"};
    return std::nullopt;
}

}  // namespace

std::string describe(const Problem& problem)
{
    if (problem.line > 0)
        return "line " + std::to_string(problem.line) + ": " + problem.detail;
    return problem.detail;
}

// The header's check is lineCheck("", header body), and the next line's check is lineCheck(that
// check, its body).
std::string lineCheck(std::string_view previousCheck, std::string_view body)
{
    std::string text(previousCheck);
    text += body;
    return hex(sha256(text)).substr(0, checkDigits);
}

std::string boardFingerprint()
{
    // Each square's effect kind and number go into the table as "square:kind:number;", so a change
    // to any square changes the fingerprint.
    std::string table;
    for (int square = 1; square <= board::squareCount; ++square) {
        const board::SquareEffect effect = board::effectOf(square);
        table += std::to_string(square) + ':' + std::to_string(static_cast<int>(effect.kind)) + ':'
                 + std::to_string(effect.number) + ';';
    }
    return hex(sha256(table)).substr(0, checkDigits);
}

// Seals each line anew, chaining from an empty check. A seal already on a line is cut off first,
// then every line longer than two characters that ends in '}' is sealed. Other lines are copied as
// they are and do not move the chain on, and the newlines stay where they were.
std::string sealLines(std::string_view text)
{
    std::string out;
    std::string check;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t newline = text.find('\n', at);
        std::string line(text.substr(at, newline == std::string_view::npos ? text.npos : newline - at));
        at = newline == std::string_view::npos ? text.size() : newline + 1;
        // An old seal is recognised by checkKey at its place and by the closing "}; its digits are
        // not checked, because they are replaced.
        const std::size_t sealAt = line.size() >= sealLength ? line.size() - sealLength : std::string::npos;
        if (sealAt != std::string::npos && line.compare(sealAt, checkKey.size(), checkKey) == 0 && line.ends_with("\"}"))
            line = line.substr(0, sealAt) + "}";
        if (line.size() > 2 && line.ends_with('}')) {
            check = lineCheck(check, line);
            line.pop_back();
            line += std::string(checkKey) + check + "\"}";
        }
        out += line;
        if (newline != std::string_view::npos)
            out += '\n';
    }
    return out;
}

std::string Writer::seal(std::string body)
{
    // lastCheck is hashed over body while body still has its closing brace, and that last
    // character then gives way to the seal; read() puts the brace back before checking.
    lastCheck = lineCheck(lastCheck, body);
    body.pop_back();
    body += checkKey;
    body += lastCheck;
    body += "\"}\n";
    return body;
}

std::string Writer::header(const Header& h)
{
    json::Writer w;
    std::vector<std::string> names;
    std::vector<int> colours;
    for (const Player& player : h.players) {
        names.push_back(player.name);
        colours.push_back(player.colourIndex);
    }
    w.field("format", formatName)
        .field("version", h.version)
        .field("program", h.program)
        .field("board", h.board)
        .field("names", names)
        .field("colours", colours)
        .field("sound", h.rules.soundOn)
        .field("two_dice", h.rules.twoDice)
        .field("exact_finish", h.rules.exactFinish)
        .field("turn", h.turn)
        .field("first_wait", h.firstWaitMs);
    if (h.dice.kind == Dice::Kind::Seeded)
        w.field("dice", "seeded")
            .field("seed", std::to_string(h.dice.seed))
            .field("rolls", h.dice.rolls)
            .field("drawn", h.dice.drawn);
    else
        w.field("dice", "clock");
    w.field("pace", h.pace);
    if (h.next)
        w.field("next", *h.next);
    if (!h.place.empty())
        w.field("place", h.place);
    if (!h.miss.empty())
        w.field("miss", h.miss);
    // games is left out at its default of 1, which readHeader restores when the field is missing.
    if (h.games != 1)
        w.field("games", h.games);
    if (h.maxThrows)
        w.field("max_throws", *h.maxThrows);
    // Reset here so that each header starts a new chain from an empty check and a new count from
    // 0, as read() expects.
    lastCheck.clear();
    count = 0;
    return seal(w.text());
}

std::string Writer::input(const Input& input)
{
    json::Writer w;
    // count++ numbers the inputs from 0 in the order they are written, and readInput checks that
    // number as n.
    w.field("n", count++).field("t", input.t).field("what", inputName(input.type));
    if (input.type == InputType::Throw)
        w.field("seat", input.seat).field("faces", input.faces);
    return seal(w.text());
}

std::string Writer::end()
{
    // inputs is the number of inputs written since header(), which read() compares with the number
    // it has read.
    return seal(json::Writer().field("end", true).field("inputs", count).text());
}

std::string write(const Record& record)
{
    Writer writer;
    std::string text = writer.header(record.header);
    for (const Input& input : record.inputs)
        text += writer.input(input);
    // An incomplete record has no end line and reads back with complete false, as a journal does.
    if (record.complete)
        text += writer.end();
    return text;
}

ReadResult read(std::string_view text, Reading how, std::string_view program)
{
    long long lineNumber = 0;
    // refuse() captures lineNumber by reference, so each Problem carries the line being read at
    // the moment the Problem is made.
    const auto refuse = [&](Problem::Kind kind, std::string detail) {
        return ReadResult{std::nullopt, Problem{kind, lineNumber, std::move(detail)}};
    };
    if (text.empty())
        return refuse(Problem::Kind::Truncated, "the file is empty");
    if (text.size() > maxRecordBytes)
        return refuse(Problem::Kind::Unreadable, "the file is larger than any game record");

    Record record;
    std::string check;
    std::size_t at = 0;
    while (at < text.size()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n', at);
        const std::string_view line = text.substr(at, newline == std::string_view::npos ? text.npos : newline - at);
        at = newline == std::string_view::npos ? text.size() : newline + 1;
        // identify sees at most the first 4096 bytes; a longer first line is refused further on
        // because of its length.
        if (lineNumber == 1)
            if (std::optional<Refusal> what = identify(line.substr(0, maxLineBytes))) {
                // A first line that does not read and has no newline was cut off rather than
                // damaged.
                if (what->kind == Problem::Kind::Damaged && newline == std::string_view::npos)
                    return refuse(Problem::Kind::Truncated, "the record was cut off in its first line");
                return refuse(what->kind, what->detail);
            }
        // Every line the writer makes ends in a newline, so a last line without one was never
        // finished.
        if (newline == std::string_view::npos) {
            // Written part-way when the program was stopped: that input never counted.
            if (how == Reading::Journal && lineNumber > 1)
                break;
            return refuse(Problem::Kind::Truncated, "the record was cut off in the middle of a line");
        }
        if (record.complete)
            return refuse(Problem::Kind::Damaged, "there is more after the end of the record");
        if (line.size() > maxLineBytes)
            return refuse(Problem::Kind::Damaged, "the line is longer than any line of a record");
        // previous is copied because unsealed() overwrites check with this line's digits.
        const std::string previous = check;
        const std::optional<std::string> body = unsealed(line, previous, check);
        const std::optional<json::Object> object = json::parseObject(line);
        if (!body || !object)
            return refuse(Problem::Kind::Damaged, "the line is damaged: its check does not match");
        try {
            Fields fields(*object);
            fields.takeCheck();
            if (lineNumber == 1) {
                record.header = readHeader(fields);
            } else if (fields.has("end")) {
                if (!fields.boolean("end"))
                    throw Refusal{Problem::Kind::Damaged, "its field \"end\" is not true"};
                if (fields.integer("inputs", 0, maxInputs) != static_cast<long long>(record.inputs.size()))
                    throw Refusal{Problem::Kind::Damaged, "it does not count the inputs before it"};
                record.complete = true;
            } else {
                const long long n = static_cast<long long>(record.inputs.size());
                if (n >= maxInputs)
                    throw Refusal{Problem::Kind::Damaged, "it holds more inputs than any record"};
                record.inputs.push_back(readInput(fields, record.header, n, n ? record.inputs.back().t : 0));
            }
            fields.noneLeft();
        } catch (const Refusal& refusal) {
            return refuse(refusal.kind, refusal.detail);
        }
    }

    // Set to 0 so that the problems below are about the file as a whole, which describe() shows
    // without a line number.
    lineNumber = 0;
    if (record.header.board != boardFingerprint())
        return refuse(Problem::Kind::OtherBoard, "it was played on a board unlike this one");
    // An empty program skips the version comparison, so a record from any version is read.
    if (!program.empty() && record.header.program != program)
        return refuse(Problem::Kind::OtherProgram, "it was written by Climbfall " + record.header.program
                                                       + ", not by this version (" + std::string(program) + ")");
    // Only Reading::Whole needs the end line; a journal stops at its last full line.
    if (how == Reading::Whole && !record.complete)
        return refuse(Problem::Kind::Truncated, "the record ends before its end line: it was cut short");
    return {std::move(record), {}};
}

}  // namespace climbfall::record
