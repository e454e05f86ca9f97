// The small, strict JSON the network messages and the game records use: one
// flat object whose values are strings, whole numbers, truth values or arrays
// of those. Anything else (nesting, fractions, null, duplicate keys, bad
// UTF-8, trailing bytes) is refused, so a message means exactly one thing.
// With it, the program's one reader of UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace climbfall::json {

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

// The code point whose UTF-8 sequence begins at `at`, and the sequence's
// length in bytes; nothing for a sequence that is cut short, overlong, a
// surrogate or beyond U+10FFFF.
std::optional<std::uint32_t> codePointAt(std::string_view text, std::size_t at, std::size_t& length);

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

}  // namespace climbfall::json

namespace climbfall::net {
namespace json = climbfall::json;
}
