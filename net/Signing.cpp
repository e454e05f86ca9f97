/*
 * Makes the host's Ed25519 key, signs text with it, checks signatures and derives the game code
 * from a public key. SigningKey owns one library key. The private constructor reads the key's
 * public half and code once. A move nulls the source's pointer, so only one object ever frees the
 * key. Keys and signatures travel as lowercase hex decoded by fromHex. On bad input gameCodeOf
 * returns an empty code and signatureHolds returns false, and neither throws.
 */
#include "Signing.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Hex.h"
#include "Secrets.h"
#include "Sha256.h"

namespace climbfall::net {

namespace {

constexpr std::size_t rawKeyBytes = 32;
constexpr std::size_t rawSignatureBytes = 64;

struct FreeKey {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct FreeContext {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, FreeKey>;
using ContextPtr = std::unique_ptr<EVP_MD_CTX, FreeContext>;

template <std::size_t N>
std::optional<std::array<unsigned char, N>> fromHex(std::string_view text)
{
    // Both the length and every digit are checked: a 63-digit text, or a digit that lowerHexDigit
    // rejects, yields nullopt.
    if (text.size() != 2 * N)
        return std::nullopt;
    std::array<unsigned char, N> bytes{};
    for (std::size_t k = 0; k < N; ++k) {
        const int high = lowerHexDigit(text[2 * k]);
        const int low = lowerHexDigit(text[2 * k + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[k] = static_cast<unsigned char>(high << 4 | low);
    }
    return bytes;
}

std::string publicKeyOf(EVP_PKEY* key)
{
    std::array<unsigned char, rawKeyBytes> raw{};
    std::size_t size = raw.size();
    // The library reports how many bytes it wrote, and anything other than 32 is refused.
    if (EVP_PKEY_get_raw_public_key(key, raw.data(), &size) != 1 || size != raw.size())
        throw std::runtime_error("cannot read the game's public key");
    return lowerHex(raw.data(), raw.size());
}

}  // namespace

SigningKey SigningKey::generate()
{
    // The private key is 32 bytes of the same source as every other secret
    // here, not of a generator of the library's own.
    std::array<unsigned char, rawKeyBytes> seed{};
    fillRandom(seed.data(), seed.size());
    EVP_PKEY* key = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size());
    // The seed is wiped before the null check, so it is cleared on failure too.
    OPENSSL_cleanse(seed.data(), seed.size());
    if (!key)
        throw std::runtime_error("cannot make the game's signing key");
    return SigningKey(key);
}

SigningKey::SigningKey(evp_pkey_st* k) : key(k)
{
    // If the constructor throws, the destructor never runs, so the key has to be freed here before
    // the exception is rethrown.
    try {
        publicHex = publicKeyOf(key);
    } catch (...) {
        EVP_PKEY_free(key);
        throw;
    }
    gameCode = gameCodeOf(publicHex);
}

SigningKey::SigningKey(SigningKey&& other) noexcept
    : key(std::exchange(other.key, nullptr)), publicHex(std::move(other.publicHex)), gameCode(std::move(other.gameCode))
{
}

SigningKey& SigningKey::operator=(SigningKey&& other) noexcept
{
    // On a self-move the key would otherwise be freed and then taken back as a dangling pointer.
    if (this != &other) {
        EVP_PKEY_free(key);
        key = std::exchange(other.key, nullptr);
        publicHex = std::move(other.publicHex);
        gameCode = std::move(other.gameCode);
    }
    return *this;
}

SigningKey::~SigningKey()
{
    EVP_PKEY_free(key);  // the library wipes the private key as it frees it
}

std::string SigningKey::sign(std::string_view text) const
{
    const ContextPtr context(EVP_MD_CTX_new());
    std::array<unsigned char, rawSignatureBytes> signature{};
    std::size_t size = signature.size();
    // Ed25519 hashes internally, so no digest is named and the whole text goes through a single
    // DigestSign call.
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key) != 1
        || EVP_DigestSign(context.get(), signature.data(), &size, reinterpret_cast<const unsigned char*>(text.data()),
                          text.size())
               != 1
        || size != signature.size())
        throw std::runtime_error("cannot sign a message of the game");
    return lowerHex(signature.data(), signature.size());
}

std::string gameCodeOf(std::string_view publicKeyHex)
{
    const auto raw = fromHex<rawKeyBytes>(publicKeyHex);
    if (!raw)
        return {};
    const Digest digest = sha256(std::string_view(reinterpret_cast<const char*>(raw->data()), raw->size()));
    // The digest's bits from the first byte's highest on, five to a letter.
    std::string code;
    for (std::size_t letter = 0; letter < codeLength; ++letter) {
        unsigned value = 0;
        // Bits are read from the most significant end. Letter 1 takes bits 5 to 9: the low three
        // bits of byte 0, then the top two bits of byte 1. The result is an index from 0 to 31.
        for (std::size_t bit = letter * 5; bit < letter * 5 + 5; ++bit)
            value = value << 1 | ((digest[bit / 8] >> (7 - bit % 8)) & 1u);
        code += codeAlphabet[value];
    }
    return code;
}

bool signatureHolds(std::string_view publicKeyHex, std::string_view text, std::string_view signatureHex)
{
    const auto raw = fromHex<rawKeyBytes>(publicKeyHex);
    const auto signature = fromHex<rawSignatureBytes>(signatureHex);
    if (!raw || !signature)
        return false;
    const KeyPtr key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw->data(), raw->size()));
    const ContextPtr context(EVP_MD_CTX_new());
    // A failure to build the key or the context counts as a signature that does not hold.
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), signature->data(), signature->size(),
                            reinterpret_cast<const unsigned char*>(text.data()), text.size())
        == 1;
}

}  // namespace climbfall::net
