// The dice of a network game, which no one can bias, the host included.
// Before the game every seat holder, the host among them, draws a random
// value and publishes only its commitment; once every commitment is known,
// the values are revealed and the game's seed is made of them all. Every
// face then comes from that seed by a standard generator, so every joined
// program can check each face the host publishes. docs/network.md gives the
// exact recipe for anyone who writes another program for these games.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Ports.h"

namespace climbfall::net {

// A value, a commitment and a seed are 32 bytes as 64 lowercase hex digits.
inline constexpr std::size_t valueHexLength = 64;

// A new value from the kernel's random source.
std::string newContribution();

// SHA-256 of "climbfall/v1|<code>|commit|<value>": binds the value to this
// game and hides it until it is revealed.
std::string commitmentOf(std::string_view code, std::string_view valueHex);

// SHA-256 of "climbfall/v1|<code>|dice|<v0>|<v1>|...", the values in the
// order of the commitments (the host's first), one left out as empty.
std::string sharedSeed(std::string_view code, const std::vector<std::string>& values);

// The ChaCha20 keystream (RFC 8439) under the seed as key, with a nonce of
// twelve zero bytes and the block counter from 0. Each byte below 252 gives
// the face byte % 6 + 1; the others are passed over, so every face is
// equally likely.
class SharedDice : public RandomSource {
public:
    explicit SharedDice(std::string_view seedHex);

    int nextFace();
    // The faces one throw draws: one die; or two, and a third when the
    // second doubles the first (the engine draws the second die again).
    std::vector<int> throwFaces(bool twoDice);

    void reseed() override {}  // the seed stands for the whole game
    double next() override { return valueOf(nextFace()); }

    // The raw keystream, for checking against the standard's examples.
    static std::vector<std::uint8_t> keystream(const std::uint8_t (&key)[32], const std::uint8_t (&nonce)[12],
                                               std::uint32_t counter, std::size_t bytes);

private:
    void refill();

    std::uint8_t key[32]{};
    std::uint32_t block = 0;
    std::vector<std::uint8_t> buffered;
    std::size_t used = 0;
};

}  // namespace climbfall::net
