/*
 * Turns protocol messages into JSON text and back, and checks every field on the way in.
 * parseMessage parses the object, finds the kind by its wire name and lets readFields hand a
 * Fields reader to one reader per kind. Fields marks each field it takes, so a field left untaken,
 * unknown or repeated, refuses the message. encode writes each kind's fields in one fixed order
 * with `sig` last, and signedText signs that text without `sig`. cleanName, validTopicRoot and
 * Topics shape names and topic strings.
 */
#include "Protocol.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "Hex.h"
#include "Json.h"
#include "Secrets.h"
#include "SharedDice.h"
#include "Signing.h"

namespace climbfall::net {

namespace {

// Pairs a Kind with its name on the wire; nameOf looks up by kind for encode, and parseMessage
// looks up by name.
struct KindName {
    Kind kind;
    std::string_view name;
};
// One entry for each of the 13 Kind values; a kind missing here could be neither written by name
// nor parsed.
constexpr std::array<KindName, 13> kindNames{{
    {Kind::Game, "game"},
    {Kind::Claim, "claim"},
    {Kind::Grant, "grant"},
    {Kind::Input, "input"},
    {Kind::Press, "press"},
    {Kind::Alive, "alive"},
    {Kind::Beat, "beat"},
    {Kind::Sync, "sync"},
    {Kind::Leave, "leave"},
    {Kind::End, "end"},
    {Kind::Deal, "deal"},
    {Kind::Reveal, "reveal"},
    {Kind::Gone, "gone"},
}};

std::string_view whatOf(InputType type)
{
    switch (type) {
    case InputType::Start: return "start";
    case InputType::Throw: return "throw";
    case InputType::Stop: return "stop";
    case InputType::Seed: return "seed";
    }
    // Reached only when `type` holds a value outside the four enumerators.
    return "start";
}

std::string_view nameOf(Kind kind)
{
    for (const auto& k : kindNames)
        if (k.kind == kind)
            return k.name;
    // Reached only for a Kind value with no entry in kindNames.
    return "end";
}

// Reads the fields of one object, each at most once, and knows whether any
// was left unread: a field this program does not know is a refusal.
class Fields {
public:
    // `used` runs parallel to the object's fields, one flag per field, all false until taken.
    explicit Fields(const json::Object& object) : object(object), used(object.size(), false) {}

    // Returns the first field with this key, so a key that appears twice leaves its second copy
    // untaken, and allUsed then refuses the message.
    const json::Value* take(std::string_view key)
    {
        for (std::size_t k = 0; k < object.size(); ++k)
            if (object[k].first == key) {
                used[k] = true;
                return &object[k].second;
            }
        return nullptr;
    }
    bool allUsed() const { return std::all_of(used.begin(), used.end(), [](bool u) { return u; }); }

    std::optional<long long> integer(std::string_view key, long long low, long long high)
    {
        const json::Value* v = take(key);
        // Both bounds are inclusive, and a missing field, a wrong type and a value out of range
        // all come back as the same nullopt.
        if (!v || v->kind != json::Value::Kind::Integer || v->integer < low || v->integer > high)
            return std::nullopt;
        return v->integer;
    }
    std::optional<bool> boolean(std::string_view key)
    {
        const json::Value* v = take(key);
        if (!v || v->kind != json::Value::Kind::Bool)
            return std::nullopt;
        return v->boolean;
    }
    std::optional<std::string> token(std::string_view key)
    {
        const json::Value* v = take(key);
        // The text must also pass isToken, or it is refused like a missing field.
        if (!v || v->kind != json::Value::Kind::String || !isToken(v->text))
            return std::nullopt;
        return v->text;
    }
    // The message's place in its key's sequence: from 1 on.
    std::optional<long long> counter() { return integer("c", 1, json::maxInteger); }
    std::optional<std::string> text(std::string_view key)
    {
        const json::Value* v = take(key);
        if (!v || v->kind != json::Value::Kind::String)
            return std::nullopt;
        return v->text;
    }
    // Whole numbers from low to high, between minCount and maxCount of them.
    std::optional<std::vector<int>> numbers(std::string_view key, int low, int high, std::size_t minCount,
                                            std::size_t maxCount, bool distinct)
    {
        const json::Value* v = take(key);
        // The item count is checked before any item is read; e.g. with minCount 2 a one-item array
        // is refused at once.
        if (!v || v->kind != json::Value::Kind::Array || v->items.size() < minCount || v->items.size() > maxCount)
            return std::nullopt;
        std::vector<int> list;
        for (const json::Value& item : v->items) {
            if (item.kind != json::Value::Kind::Integer || item.integer < low || item.integer > high)
                return std::nullopt;
            // The cast cannot narrow, since the item already lies between two int bounds.
            const int n = static_cast<int>(item.integer);
            // A linear search, enough for lists of at most maxSeats items; e.g. [2,2] with
            // `distinct` is refused.
            if (distinct && std::find(list.begin(), list.end(), n) != list.end())
                return std::nullopt;
            list.push_back(n);
        }
        return list;
    }
    std::optional<std::vector<std::string>> texts(std::string_view key, std::size_t minCount, std::size_t maxCount)
    {
        const json::Value* v = take(key);
        if (!v || v->kind != json::Value::Kind::Array || v->items.size() < minCount || v->items.size() > maxCount)
            return std::nullopt;
        std::vector<std::string> list;
        for (const json::Value& item : v->items) {
            if (item.kind != json::Value::Kind::String)
                return std::nullopt;
            list.push_back(item.text);
        }
        return list;
    }

private:
    const json::Object& object;
    std::vector<bool> used;
};

bool readHex(Fields& f, std::string_view key, std::size_t length, std::string& into)
{
    auto value = f.text(key);
    // The text must pass isLowerHex for exactly `length`; `into` is left as it was on refusal.
    if (!value || !isLowerHex(*value, length))
        return false;
    into = std::move(*value);
    return true;
}

// A list of 64-digit hexadecimal values; with `emptyAllowed`, "" stands for one left out.
bool readHexList(Fields& f, std::string_view key, std::size_t minCount, std::size_t maxCount, bool emptyAllowed,
                 std::vector<std::string>& into)
{
    auto list = f.texts(key, minCount, maxCount);
    if (!list)
        return false;
    for (const std::string& item : *list)
        if (!(emptyAllowed && item.empty()) && !isLowerHex(item, valueHexLength))
            return false;
    into = std::move(*list);
    return true;
}

bool readGame(Fields& f, Message& m)
{
    if (!readHex(f, "key", publicKeyHexLength, m.key))
        return false;
    auto host = f.token("inbox");
    auto names = f.texts("names", 2, maxSeats);
    auto twoDice = f.boolean("two_dice");
    auto exactFinish = f.boolean("exact_finish");
    auto sound = f.boolean("sound");
    auto open = f.numbers("open", 1, maxSeats, 0, maxSeats, true);
    auto colours = f.numbers("colours", 1, maxSeats, 2, maxSeats, true);
    auto link = f.integer("link", 1, maxLinks);
    // Every field is taken before this check, so none of them is left unused; "commit" sits inside
    // the chain and is only read once the others passed.
    if (!host || !names || !twoDice || !exactFinish || !sound || !open || !colours
        || colours->size() != names->size() || !readHex(f, "commit", valueHexLength, m.commit) || !link)
        return false;
    m.id = *host;
    m.link = *link;
    // A name that cleans down to nothing refuses the whole announcement, not just that seat.
    for (const std::string& raw : *names) {
        std::string name = cleanName(raw);
        if (name.empty())
            return false;
        m.setup.names.push_back(std::move(name));
    }
    m.setup.rules = {.soundOn = *sound, .twoDice = *twoDice, .exactFinish = *exactFinish};
    // An open seat must name an existing player: with 3 names, an open list [4] is refused.
    for (const int seat : *open)
        if (seat > static_cast<int>(m.setup.names.size()))
            return false;
    m.seats = *open;
    m.setup.colours = *colours;
    return true;
}

bool readInput(Fields& f, Message& m)
{
    auto n = f.integer("n", 0, maxInputs);
    auto t = f.integer("t", 0, json::maxInteger);
    auto what = f.text("what");
    if (!n || !t || !what)
        return false;
    m.input.n = *n;
    m.input.t = *t;
    // A start and a stop belong to no seat and draw no dice.
    if (*what == "start" || *what == "stop") {
        m.input.type = *what == "start" ? InputType::Start : InputType::Stop;
        return true;
    }
    // The seed comes first, and once: every commitment with the value behind it.
    if (*what == "seed") {
        m.input.type = InputType::Seed;
        // The seed must be input 0, have as many values as commitments, and carry the host's
        // value, which comes first and is never left empty.
        return m.input.n == 0 && readHexList(f, "commits", 1, maxSeats, false, m.input.commits)
            && readHexList(f, "values", 1, maxSeats, true, m.input.values)
            && m.input.values.size() == m.input.commits.size() && !m.input.values.front().empty();
    }
    if (*what != "throw")
        return false;
    m.input.type = InputType::Throw;
    auto seat = f.integer("seat", 1, maxSeats);
    // One die, two, or two with the second drawn again.
    auto faces = f.numbers("faces", 1, 6, 1, 3, false);
    if (!seat || !faces)
        return false;
    m.input.seat = static_cast<int>(*seat);
    m.input.faces = *faces;
    return true;
}

// The seats' key and the message's counter, which every message of a joined program carries.
bool readSigner(Fields& f, Message& m)
{
    auto counter = f.counter();
    if (!readHex(f, "key", publicKeyHexLength, m.key) || !counter)
        return false;
    m.counter = *counter;
    return true;
}

// Each case takes exactly its kind's fields; whatever else the object holds stays untaken and is
// refused later by allUsed.
bool readFields(Kind kind, Fields& f, Message& m)
{
    switch (kind) {
    case Kind::Game:
        return readGame(f, m);
    case Kind::Claim: {
        auto id = f.token("inbox");
        // A claim asks for at least one seat, while a grant below may list none, which is how a
        // refusal is sent.
        auto seats = f.numbers("seats", 1, maxSeats, 1, maxSeats, true);
        if (!id || !seats || !readSigner(f, m) || !readHex(f, "commit", valueHexLength, m.commit))
            return false;
        m.id = *id;
        m.seats = *seats;
        return true;
    }
    case Kind::Grant: {
        // A refusal names the key it refuses, so that its claimant knows it.
        auto id = f.token("inbox");
        auto seats = f.numbers("seats", 1, maxSeats, 0, maxSeats, true);
        if (!id || !seats || !readHex(f, "key", publicKeyHexLength, m.key))
            return false;
        m.id = *id;
        m.seats = *seats;
        return true;
    }
    case Kind::Input:
        return readInput(f, m);
    case Kind::Press: {
        auto seat = f.integer("seat", 1, maxSeats);
        auto n = f.integer("n", 0, maxInputs);
        if (!readSigner(f, m) || !seat || !n)
            return false;
        m.seat = static_cast<int>(*seat);
        m.n = *n;
        return true;
    }
    case Kind::Alive: {
        auto n = f.integer("n", 0, maxInputs);
        auto t = f.integer("t", 0, json::maxInteger);
        auto pace = f.integer("pace", 1, maxPace);
        if (!n || !t || !pace)
            return false;
        m.n = *n;
        m.t = *t;
        m.pace = static_cast<int>(*pace);
        return true;
    }
    case Kind::Beat:
    case Kind::Leave:
        return readSigner(f, m);
    case Kind::Sync: {
        auto from = f.integer("from", 0, maxInputs);
        if (!readSigner(f, m) || !from)
            return false;
        m.n = *from;
        return true;
    }
    case Kind::End:
        return readHex(f, "key", publicKeyHexLength, m.key);
    case Kind::Deal:
        // Each joined program's key beside its commitment; the host's comes first, without one.
        return readHexList(f, "commits", 1, maxSeats, false, m.commits)
            && readHexList(f, "keys", 0, maxSeats - 1, false, m.keys) && m.keys.size() + 1 == m.commits.size();
    case Kind::Reveal:
        return readSigner(f, m) && readHex(f, "value", valueHexLength, m.value);
    case Kind::Gone: {
        auto link = f.integer("link", 1, maxLinks);
        if (!readHex(f, "key", publicKeyHexLength, m.key) || !link)
            return false;
        m.link = *link;
        return true;
    }
    }
    // Reached only for a Kind value outside the enumerators.
    return false;
}

// Code point 0, which cleanName falls back to, counts as a control here and is dropped.
bool isControl(std::uint32_t cp)
{
    // C0, DEL, C1, and the marks that turn text around or hide it.
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || (cp >= 0x200B && cp <= 0x200F)
        || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

}  // namespace

std::string cleanName(std::string_view utf8)
{
    // Invalid UTF-8 gives an empty name, which readGame treats as a refusal.
    if (!json::validUtf8(utf8))
        return {};
    std::string kept;
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        // The length of each code point is read from the text, so a multi-byte character is kept
        // or dropped whole.
        const std::uint32_t cp = json::codePointAt(utf8, i, length).value_or(0);  // the text is valid
        if (!isControl(cp)) {
            // Counts kept code points, not bytes, and stops at the first one past the limit;
            // controls after that point need no checking.
            if (count == maxNameLength)
                break;
            kept.append(utf8.substr(i, length));
            ++count;
        }
        i += length;
    }
    // Trimming comes after the cut, so "  Ann\t" becomes "Ann", and a name of 25 characters with
    // leading blanks ends up shorter than 25.
    const auto first = kept.find_first_not_of(' ');
    // Text of blanks only, or nothing at all, gives an empty name.
    if (first == std::string::npos)
        return {};
    const auto last = kept.find_last_not_of(' ');
    return kept.substr(first, last - first + 1);
}

bool hostKind(Kind kind)
{
    // The seven kinds signed by the game's key; every other kind is signed by the key of the
    // sender's seats.
    return kind == Kind::Game || kind == Kind::Grant || kind == Kind::Input || kind == Kind::Alive || kind == Kind::End
        || kind == Kind::Deal || kind == Kind::Gone;
}

std::string signedText(std::string_view code, const Message& message)
{
    // A copy with `sig` cleared, so encode leaves `sig` out and a message gives the same text
    // whether or not it has been signed yet.
    Message unsigned_ = message;
    unsigned_.sig.clear();
    // The game's code between fixed prefixes ties the signature to one game: with code "K7" the
    // text begins "climbfall/v1|K7|".
    return "climbfall/v1|" + std::string(code) + "|" + encode(unsigned_);
}

// Verifying re-encodes a parsed message, so every field a reader takes must also be written here
// in its one spelling, or the signature will not match.
std::string encode(const Message& m)
{
    json::Writer w;
    w.field("kind", nameOf(m.kind));
    switch (m.kind) {
    case Kind::Game:
        w.field("key", m.key)
            .field("inbox", m.id)
            .field("names", m.setup.names)
            .field("two_dice", m.setup.rules.twoDice)
            .field("exact_finish", m.setup.rules.exactFinish)
            .field("sound", m.setup.rules.soundOn)
            .field("open", m.seats)
            .field("colours", m.setup.colours)
            .field("commit", m.commit)
            .field("link", m.link);
        break;
    case Kind::Claim:
        w.field("inbox", m.id).field("seats", m.seats).field("key", m.key).field("c", m.counter).field("commit", m.commit);
        break;
    case Kind::Grant:
        w.field("inbox", m.id).field("seats", m.seats).field("key", m.key);
        break;
    case Kind::Input:
        w.field("n", m.input.n).field("t", m.input.t);
        w.field("what", whatOf(m.input.type));
        // Seat and faces go out only for a throw, and commitments and values only for the seed, as
        // readInput refuses them anywhere else.
        if (m.input.type == InputType::Throw)
            w.field("seat", m.input.seat).field("faces", m.input.faces);
        if (m.input.type == InputType::Seed)
            w.field("commits", m.input.commits).field("values", m.input.values);
        break;
    case Kind::Press:
        w.field("key", m.key).field("c", m.counter).field("seat", m.seat).field("n", m.n);
        break;
    case Kind::Alive:
        w.field("n", m.n).field("t", m.t).field("pace", m.pace);
        break;
    case Kind::Beat:
    case Kind::Leave:
        w.field("key", m.key).field("c", m.counter);
        break;
    case Kind::Sync:
        w.field("key", m.key).field("c", m.counter).field("from", m.n);
        break;
    case Kind::End:
        w.field("key", m.key);
        break;
    case Kind::Deal:
        w.field("commits", m.commits).field("keys", m.keys);
        break;
    case Kind::Reveal:
        w.field("key", m.key).field("c", m.counter).field("value", m.value);
        break;
    case Kind::Gone:
        w.field("key", m.key).field("link", m.link);
        break;
    }
    // Last, after whatever fields the kind has, so signing needs to know none of them.
    if (!m.sig.empty())
        w.field("sig", m.sig);
    return w.text();
}

std::optional<Message> parseMessage(std::string_view payload)
{
    // Oversize text is refused before any parsing is done.
    if (payload.size() > maxMessageBytes)
        return std::nullopt;
    const std::optional<json::Object> object = json::parseObject(payload);
    if (!object)
        return std::nullopt;
    Fields fields(*object);
    const std::optional<std::string> kindName = fields.text("kind");
    if (!kindName)
        return std::nullopt;
    Message m;
    const auto known = std::find_if(kindNames.begin(), kindNames.end(),
                                    [&](const KindName& k) { return k.name == *kindName; });
    if (known == kindNames.end())
        return std::nullopt;
    m.kind = known->kind;
    // The kind's own fields are read before `sig`, so a message whose kind fields fail is refused
    // without its signature being looked at.
    if (!readFields(m.kind, fields, m))
        return std::nullopt;
    // A missing `sig` refuses the message too, so a message of any kind must carry a signature of
    // full length.
    if (!readHex(fields, "sig", signatureHexLength, m.sig))
        return std::nullopt;
    // Last of all, so an unknown field, or a second copy of a known one, refuses an otherwise good
    // message.
    if (!fields.allUsed())
        return std::nullopt;
    return m;
}

bool validTopicRoot(std::string_view root)
{
    if (root.empty() || root.size() > maxTopicRootLength || root.front() == '/' || root.back() == '/')
        return false;
    // A '$' first is the broker's; '+' and '#' would make every game's topic a wildcard.
    for (std::size_t k = 0; k < root.size(); ++k) {
        const char c = root[k];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
            || c == '-' || c == '.';
        // A '/' is accepted only after a character that is not '/', so "a//b" is refused; k is
        // never 0 here, since a leading '/' was refused above.
        if (!plain && !(c == '/' && root[k - 1] != '/'))
            return false;
    }
    return true;
}

// Each topic is the root, the game's code, then a fixed last level; e.g. code "K7" with the
// default root gives "climbfall/v1/K7/game".
Topics::Topics(std::string code, std::string_view root)
    : game(std::string(root) + "/" + code + "/game"),
      input(std::string(root) + "/" + code + "/input"),
      alive(std::string(root) + "/" + code + "/alive"),
      prefix(std::string(root) + "/" + code + "/")
{
}

std::string Topics::to(std::string_view id) const
{
    // `prefix` already ends in '/', so an id "abc" gives "<root>/<code>/to/abc".
    return prefix + "to/" + std::string(id);
}

}  // namespace climbfall::net
