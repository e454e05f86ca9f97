// The small, strict JSON the network messages use: one flat object whose
// values are strings, whole numbers, truth values or arrays of those. Anything
// else (nesting, fractions, null, duplicate keys, bad UTF-8, trailing bytes)
// is refused, so a message means exactly one thing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace climbfall::net::json {

struct Value {
    enum class Kind { String, Integer, Bool, Array };
    Kind kind = Kind::String;
    std::string text;
    long long integer = 0;
    bool boolean = false;
    std::vector<Value> items;  // never arrays themselves
};

using Object = std::vector<std::pair<std::string, Value>>;

// Whole numbers beyond this are refused: every reader of the message, in any
// language, reads them exactly.
inline constexpr long long maxInteger = (1LL << 53) - 1;

std::optional<Object> parseObject(std::string_view text);

// True when `text` is well-formed UTF-8 with no surrogates or overlong forms.
bool validUtf8(std::string_view text);

// Builds one compact object, keys in the order they are added.
class Writer {
public:
    Writer& field(std::string_view key, std::string_view text);
    Writer& field(std::string_view key, const char* text) { return field(key, std::string_view(text)); }
    Writer& field(std::string_view key, long long number);
    Writer& field(std::string_view key, int number) { return field(key, static_cast<long long>(number)); }
    Writer& field(std::string_view key, bool value);
    Writer& field(std::string_view key, const std::vector<int>& numbers);
    Writer& field(std::string_view key, const std::vector<std::string>& texts);
    std::string text() const { return body + "}"; }

private:
    void key(std::string_view name);
    std::string body = "{";
};

std::string quoted(std::string_view utf8);

}  // namespace climbfall::net::json
