// SHA-256 through OpenSSL's digest: a game's code is made of its host's
// public key with it, and a record's check digits of its text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace climbfall {

using Digest = std::array<std::uint8_t, 32>;

Digest sha256(std::string_view data);
// Lowercase, two digits a byte.
std::string hex(const Digest& digest);

}  // namespace climbfall

namespace climbfall::net {
using climbfall::Digest;
using climbfall::hex;
using climbfall::sha256;
}  // namespace climbfall::net
