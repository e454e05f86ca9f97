// SHA-256 and HMAC-SHA-256, enough to sign the host's inputs with a key that
// only the seat holders get. Small and dependency-free, checked against the
// published test vectors.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace climbfall::net {

using Digest = std::array<std::uint8_t, 32>;

Digest sha256(std::string_view data);
Digest hmacSha256(std::string_view key, std::string_view message);
std::string hex(const Digest& digest);

}  // namespace climbfall::net
