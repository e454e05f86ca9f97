/*
 * Turns game events and sound cues into one compact JSON line each, for the trace. number spells
 * floats in fixed notation and integers through Qt, quoted lets Qt's JSON writer escape strings,
 * and ObjectWriter joins key and value pairs in the order its field calls arrive. eventLine picks
 * the keys for each event type, always starting with "t" and then "event", and soundLine does the
 * same for a sound.
 */
#include "TraceFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <charconv>

namespace climbfall::trace {

// Plain and any value the switch does not list both end in "plain".
const char* effectName(board::Effect effect)
{
    using board::Effect;
    switch (effect) {
    case Effect::Ladder:
        return "ladder";
    case Effect::Snake:
        return "snake";
    case Effect::Back:
        return "back";
    case Effect::Forward:
        return "forward";
    case Effect::MissTurn:
        return "miss";
    case Effect::PlayAgain:
        return "again";
    case Effect::Plain:
        break;
    }
    return "plain";
}

namespace {
// to_chars with a format but no precision gives the shortest text that reads back as the same
// value, so 480.0f becomes "480" and 0.1 becomes "0.1".
template <typename Real>
QByteArray shortest(Real value)
{
    // Adding zero turns -0 into 0. Fixed notation: positions are a few
    // thousand twips, and exponents would only make the lines harder to read.
    value += Real(0);
    // 400 characters leave room for any finite double in fixed notation, whose largest value has
    // 309 digits before the point.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return "null";  // not finite: JSON has no spelling for it
    return QByteArray(buffer, end - buffer);
}
}  // namespace

QByteArray number(float value) { return shortest(value); }
QByteArray number(double value) { return shortest(value); }
QByteArray number(long long value) { return QByteArray::number(value); }

QByteArray quoted(std::string_view utf8)
{
    // Let Qt's writer do the escaping: a one-element array, brackets dropped.
    const QByteArray json = QJsonDocument(QJsonArray{QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))})
                                .toJson(QJsonDocument::Compact);
    // The compact output is exactly the array brackets around the one string, so dropping the
    // first and last byte leaves the quoted literal; for example, a"b comes back as "a\"b" with
    // its quotes.
    return json.mid(1, json.size() - 2);
}

// The first field opens the object and every later one adds a comma. The key is copied unescaped,
// so it must be plain JSON-safe text, and rawJson is trusted to be valid JSON already.
ObjectWriter& ObjectWriter::field(const char* key, const QByteArray& rawJson)
{
    body += body.isEmpty() ? "{\"" : ",\"";
    body += key;
    body += "\":";
    body += rawJson;
    return *this;
}

QByteArray ObjectWriter::line() const
{
    // A writer with no fields still gives a valid empty object, "{}\n".
    return (body.isEmpty() ? QByteArray("{") : body) + "}\n";
}

QByteArray array(std::initializer_list<QByteArray> items)
{
    QByteArray out = "[";
    for (const QByteArray& item : items) {
        // A size above 1 means something already follows the opening bracket, so a comma goes
        // before every item but the first.
        if (out.size() > 1)
            out += ',';
        out += item;
    }
    return out + "]";
}

QByteArray eventLine(Millis t, const GameEvent& e)
{
    using Type = GameEvent::Type;
    ObjectWriter w;
    // The time comes first in every line so that lines can be ordered or compared by their leading
    // key.
    w.field("t", static_cast<long long>(t));
    switch (e.type) {
    case Type::Turn:
        w.field("event", "turn").field("player", e.player).field("name", e.text);
        break;
    case Type::Throw: {
        // Only a two-dice throw lists both faces; any other diceCount lists only the first face.
        const QByteArray dice = e.diceCount == 2 ? array({number(e.dice[0]), number(e.dice[1])})
                                                 : array({number(e.dice[0])});
        w.field("event", "throw").field("player", e.player).field("dice", dice).field("total", e.total);
        break;
    }
    case Type::Step:
        w.field("event", "step").field("player", e.player).field("square", e.square).field("left", e.left).field(
            "top", e.top);
        break;
    case Type::Effect:
        w.field("event", "effect").field("player", e.player).field("square", e.square).field(
            "kind", effectName(e.effect));
        break;
    case Type::Climb:
    case Type::Slide:
        // Climb and slide share one set of keys and differ only in the event name.
        w.field("event", e.type == Type::Climb ? "climb" : "slide")
            .field("player", e.player)
            .field("from", e.from)
            .field("to", e.to)
            .field("ticks", e.ticks)
            .field("left", e.left)
            .field("top", e.top);
        break;
    case Type::Refused:
        w.field("event", "refused").field("player", e.player).field("square", e.square);
        break;
    case Type::Win:
        w.field("event", "win").field("player", e.player).field("name", e.text);
        break;
    case Type::Announce:
        w.field("event", "announce").field("text", e.text);
        break;
    }
    return w.line();
}

QByteArray soundLine(Millis t, std::string_view file)
{
    return ObjectWriter().field("t", static_cast<long long>(t)).field("event", "sound").field("file", file).line();
}

}  // namespace climbfall::trace
