// Unguessable values: game codes' keys, program ids and client ids, all
// from the operating system's random source, never from a seeded generator.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace climbfall::net {

// Letters that cannot be mistaken for one another when read out or typed:
// no I, L, O or U.
inline constexpr std::string_view codeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// Ten letters of 32: 50 bits, far beyond guessing at a broker's pace.
inline constexpr std::size_t codeLength = 10;
// 128 bits as 32 lowercase hexadecimal digits.
inline constexpr std::size_t tokenLength = 32;

// Fills `size` bytes from the kernel's random source; throws std::runtime_error
// if it cannot (a predictable secret is worse than no game).
void fillRandom(unsigned char* bytes, std::size_t size);

// A code as a person may type it: case and the look-alike letters forgiven
// (o -> 0, i and l -> 1); empty when it cannot be a code at all.
std::string normalisedGameCode(std::string_view typed);

// A new program id: the name of its inbox.
std::string newToken();
bool isToken(std::string_view text);

}  // namespace climbfall::net
