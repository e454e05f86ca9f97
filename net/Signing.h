// The host's signature on everything it writes. One key pair per game: the
// public half travels in the game message, and the game code is made from its
// hash, so whoever types the code can tell the real host from anyone else
// who knows the code. The private half never leaves the host's memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace climbfall::net {

// An Ed25519 public key as 64 lowercase hexadecimal digits; a signature as 128.
inline constexpr std::size_t publicKeyHexLength = 64;
inline constexpr std::size_t signatureHexLength = 128;

class SigningKey {
public:
    // A new key pair from the kernel's random source; throws std::runtime_error
    // when there is none or the crypto library refuses.
    static SigningKey generate();

    SigningKey(SigningKey&& other) noexcept;
    SigningKey& operator=(SigningKey&& other) noexcept;
    SigningKey(const SigningKey&) = delete;
    SigningKey& operator=(const SigningKey&) = delete;
    ~SigningKey();

    const std::string& publicKey() const { return publicHex; }
    // The code of the game this key hosts.
    const std::string& code() const { return gameCode; }
    std::string sign(std::string_view text) const;

private:
    explicit SigningKey(evp_pkey_st* key);

    evp_pkey_st* key = nullptr;
    std::string publicHex;
    std::string gameCode;
};

// The game code a public key stands for: the first 50 bits of the SHA-256 of
// its 32 bytes, five bits a letter of the code alphabet. Empty when
// `publicKeyHex` is no key.
std::string gameCodeOf(std::string_view publicKeyHex);

// True only when `signatureHex` is the signature of `text` under the key.
bool signatureHolds(std::string_view publicKeyHex, std::string_view text, std::string_view signatureHex);

}  // namespace climbfall::net
