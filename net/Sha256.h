// SHA-256, which makes a game's code of its host's public key. Small and
// dependency-free, checked against the published test vectors.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace climbfall::net {

using Digest = std::array<std::uint8_t, 32>;

Digest sha256(std::string_view data);
std::string hex(const Digest& digest);

}  // namespace climbfall::net
