// One line of JSON per game event. Key order is fixed and numbers are written
// the same way every time, so two runs of the same game give the same bytes.
#pragma once

#include <QByteArray>
#include <initializer_list>
#include <string_view>

#include "Ports.h"
#include "Scheduler.h"

namespace climbfall::trace {

// The effect names a trace uses: ladder, snake, back, forward, miss, again, plain.
const char* effectName(board::Effect effect);

// Shortest text that reads back as the same float; whole numbers without a
// fraction ("480", not "480.0").
QByteArray number(float value);
// Shortest text that reads back as the same double.
QByteArray number(double value);
QByteArray number(long long value);
inline QByteArray number(int value) { return number(static_cast<long long>(value)); }

// A JSON string literal, quotes included.
QByteArray quoted(std::string_view utf8);

// Builds one compact JSON object, keys in the order they are added.
class ObjectWriter {
public:
    ObjectWriter& field(const char* key, const QByteArray& rawJson);
    ObjectWriter& field(const char* key, int value) { return field(key, number(value)); }
    ObjectWriter& field(const char* key, long long value) { return field(key, number(value)); }
    ObjectWriter& field(const char* key, float value) { return field(key, number(value)); }
    ObjectWriter& field(const char* key, double value) { return field(key, number(value)); }
    ObjectWriter& field(const char* key, bool value) { return field(key, QByteArray(value ? "true" : "false")); }
    ObjectWriter& field(const char* key, std::string_view text) { return field(key, quoted(text)); }
    ObjectWriter& field(const char* key, const char* text) { return field(key, quoted(text)); }
    // The whole object and a newline.
    QByteArray line() const;

private:
    QByteArray body;
};

// A JSON array of raw JSON values.
QByteArray array(std::initializer_list<QByteArray> items);

QByteArray eventLine(Millis t, const GameEvent& event);
QByteArray soundLine(Millis t, std::string_view file);

}  // namespace climbfall::trace
