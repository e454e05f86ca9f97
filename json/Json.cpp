/*
 * Reads one JSON object from text and writes objects field by field. A Reader walks the text with
 * one position and accepts only a narrow form: a single top-level object with unique member names,
 * whose values are strings, whole numbers, booleans or flat arrays of these, and nothing but
 * whitespace after it. Any departure gives no result at all rather than a partial one. Strings
 * must come out as valid UTF-8, which codePointAt and validUtf8 check strictly. Writer appends
 * each field to body with the same escaping that quoted uses.
 */
#include "Json.h"

#include <cstdint>

namespace climbfall::json {

namespace {

// Picks one to four bytes by the range of cp; for example, U+00E9 gives 0xC3 then 0xA9. Here cp
// comes only from string(), where surrogates are paired or rejected, so it never passes 0x10FFFF.
void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Each method leaves pos just past what it consumed; every failure returns nullopt, and the caller
// passes that straight up.
class Reader {
public:
    explicit Reader(std::string_view text) : s(text) {}

    std::optional<Object> object()
    {
        Object members;
        skipSpace();
        if (!eat('{'))
            return std::nullopt;
        skipSpace();
        if (eat('}'))
            return finish(std::move(members));
        for (;;) {
            skipSpace();
            std::optional<std::string> name = string();
            if (!name)
                return std::nullopt;
            // A repeated name rejects the whole text. The scan is linear, so checking every member
            // costs time quadratic in the member count.
            for (const auto& member : members)
                if (member.first == *name)
                    return std::nullopt;
            skipSpace();
            if (!eat(':'))
                return std::nullopt;
            // Arrays are allowed here, at member level only.
            std::optional<Value> v = value(true);
            if (!v)
                return std::nullopt;
            members.emplace_back(std::move(*name), std::move(*v));
            skipSpace();
            if (eat('}'))
                return finish(std::move(members));
            if (!eat(','))
                return std::nullopt;
        }
    }

private:
    // Text after the closing brace, other than whitespace, makes the whole text invalid.
    std::optional<Object> finish(Object members)
    {
        skipSpace();
        if (pos != s.size())
            return std::nullopt;
        return members;
    }

    std::optional<Value> value(bool arrayAllowed)
    {
        skipSpace();
        if (pos >= s.size())
            return std::nullopt;
        Value v;
        const char c = s[pos];
        if (c == '"') {
            std::optional<std::string> text = string();
            if (!text)
                return std::nullopt;
            v.kind = Value::Kind::String;
            v.text = std::move(*text);
            return v;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::optional<long long> n = integer();
            if (!n)
                return std::nullopt;
            v.kind = Value::Kind::Integer;
            v.integer = *n;
            return v;
        }
        // substr clamps at the end of the text, so a short tail such as "tr" simply fails to
        // match.
        if (s.substr(pos, 4) == "true" || s.substr(pos, 5) == "false") {
            v.kind = Value::Kind::Bool;
            v.boolean = s[pos] == 't';
            pos += v.boolean ? 4 : 5;
            return v;
        }
        // Items are read with value(false), so an array inside an array is rejected. Objects and
        // null are never accepted as values.
        if (c == '[' && arrayAllowed) {
            ++pos;
            v.kind = Value::Kind::Array;
            skipSpace();
            if (eat(']'))
                return v;
            for (;;) {
                std::optional<Value> item = value(false);
                if (!item)
                    return std::nullopt;
                v.items.push_back(std::move(*item));
                skipSpace();
                if (eat(']'))
                    return v;
                if (!eat(','))
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // The check before the multiply and the one after the add keep n at or below maxInteger, so it
    // never overflows. "0" is accepted, while "01" and a bare "-" are rejected. "-0" gives 0, and
    // "-12" gives -12. A negative number can reach only -maxInteger.
    std::optional<long long> integer()
    {
        const bool negative = eat('-');
        const std::size_t start = pos;
        long long n = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            if (n > maxInteger / 10)
                return std::nullopt;
            n = n * 10 + (s[pos] - '0');
            if (n > maxInteger)
                return std::nullopt;
            ++pos;
        }
        const std::size_t digits = pos - start;
        if (digits == 0 || (digits > 1 && s[start] == '0'))
            return std::nullopt;
        // A fraction or an exponent is not a whole number, whatever its value.
        if (pos < s.size() && (s[pos] == '.' || s[pos] == 'e' || s[pos] == 'E'))
            return std::nullopt;
        return negative ? -n : n;
    }

    // Accepts digits of either case. pos moves past each digit as it is read, even when a later
    // digit fails.
    std::optional<std::uint32_t> hex4()
    {
        if (pos + 4 > s.size())
            return std::nullopt;
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s[pos++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return v;
    }

    std::optional<std::string> string()
    {
        if (!eat('"'))
            return std::nullopt;
        std::string out;
        for (;;) {
            if (pos >= s.size())
                return std::nullopt;
            const auto c = static_cast<unsigned char>(s[pos++]);
            if (c == '"')
                break;
            // Raw control bytes must be escaped to be accepted.
            if (c < 0x20)
                return std::nullopt;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (pos >= s.size())
                return std::nullopt;
            const char e = s[pos++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::optional<std::uint32_t> cp = hex4();
                if (!cp)
                    return std::nullopt;
                if (*cp >= 0xDC00 && *cp <= 0xDFFF)
                    return std::nullopt;
                if (*cp >= 0xD800 && *cp <= 0xDBFF) {
                    if (!eat('\\') || !eat('u'))
                        return std::nullopt;
                    std::optional<std::uint32_t> low = hex4();
                    if (!low || *low < 0xDC00 || *low > 0xDFFF)
                        return std::nullopt;
                    *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
                }
                appendUtf8(out, *cp);
                break;
            }
            default:
                return std::nullopt;
            }
        }
        // Unescaped bytes were copied unchanged, so only this check catches malformed UTF-8 in
        // them.
        if (!validUtf8(out))
            return std::nullopt;
        return out;
    }

    void skipSpace()
    {
        while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\n' || s[pos] == '\r'))
            ++pos;
    }

    bool eat(char c)
    {
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }

    std::string_view s;
    std::size_t pos = 0;
};

}  // namespace

std::optional<Object> parseObject(std::string_view text)
{
    return Reader(text).object();
}

// Needs at < text.size(). length stays 1 on failure. Lead bytes 0xC0, 0xC1 and anything from 0xF5
// up are refused at once.
std::optional<std::uint32_t> codePointAt(std::string_view text, std::size_t at, std::size_t& length)
{
    const auto c = static_cast<unsigned char>(text[at]);
    length = 1;
    if (c < 0x80)
        return c;
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return std::nullopt;
    }
    // A sequence cut short by the end of the text fails here.
    if (at + extra >= text.size())
        return std::nullopt;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // These checks refuse overlong forms (E0 80 80 decodes to 0, below 0x800), values above
    // 0x10FFFF and surrogates.
    const std::uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    length = 1 + extra;
    return cp;
}

bool validUtf8(std::string_view text)
{
    // Each step advances by the length codePointAt reports. Empty text passes.
    for (std::size_t i = 0, length = 1; i < text.size(); i += length)
        if (!codePointAt(text, i, length))
            return false;
    return true;
}

std::string quoted(std::string_view utf8)
{
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

void Writer::key(std::string_view name)
{
    // Adds a comma before every key once body holds more than one character, so the first field
    // gets none.
    if (body.size() > 1)
        body += ',';
    body += quoted(name);
    body += ':';
}

Writer& Writer::field(std::string_view name, std::string_view text)
{
    key(name);
    body += quoted(text);
    return *this;
}

Writer& Writer::field(std::string_view name, long long number)
{
    key(name);
    body += std::to_string(number);
    return *this;
}

Writer& Writer::field(std::string_view name, bool value)
{
    key(name);
    body += value ? "true" : "false";
    return *this;
}

Writer& Writer::field(std::string_view name, const std::vector<int>& numbers)
{
    key(name);
    body += '[';
    for (std::size_t k = 0; k < numbers.size(); ++k)
        body += (k ? "," : "") + std::to_string(numbers[k]);
    body += ']';
    return *this;
}

Writer& Writer::field(std::string_view name, const std::vector<std::string>& texts)
{
    key(name);
    body += '[';
    for (std::size_t k = 0; k < texts.size(); ++k)
        body += (k ? "," : "") + quoted(texts[k]);
    body += ']';
    return *this;
}

}  // namespace climbfall::json
