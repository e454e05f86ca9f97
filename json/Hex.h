// Lowercase hexadecimal: the one spelling of every id, secret, key and
// signature of the protocol, so that a signed text has exactly one form.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace climbfall {

inline std::string lowerHex(const unsigned char* bytes, std::size_t size)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * size);
    for (std::size_t k = 0; k < size; ++k) {
        text += digits[bytes[k] >> 4];
        text += digits[bytes[k] & 15];
    }
    return text;
}

// The digit's value, or -1 for anything else (capitals included).
inline int lowerHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

inline bool isLowerHex(std::string_view text, std::size_t length)
{
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) { return lowerHexDigit(c) >= 0; });
}

}  // namespace climbfall

namespace climbfall::net {
using climbfall::isLowerHex;
using climbfall::lowerHex;
using climbfall::lowerHexDigit;
}  // namespace climbfall::net
