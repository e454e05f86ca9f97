/*
 * Turns each seat's random value into a game seed and draws die faces from that seed. commitmentOf
 * and sharedSeed hash the values together with the game code. SharedDice decodes the seed into a
 * ChaCha20 key and reads the keystream a few blocks at a time. Every face therefore depends on how
 * many bytes earlier draws consumed, so two programs with one seed agree only when they draw in
 * the same order.
 */
#include "SharedDice.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "Hex.h"
#include "Secrets.h"
#include "Sha256.h"

namespace climbfall::net {

namespace {

// One ChaCha20 block is 64 bytes; the block counter advances in these units.
constexpr std::size_t blockBytes = 64;
// Of 256 byte values, the 252 that divide evenly into six faces.
constexpr unsigned evenBytes = 252;

struct FreeCipher {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

std::string digestHex(std::string_view text)
{
    return hex(sha256(text));
}

}  // namespace

std::string newContribution()
{
    // valueHexLength / 2 gives 32 random bytes, which lowerHex turns back into 64 digits.
    unsigned char bytes[valueHexLength / 2];
    fillRandom(bytes, sizeof bytes);
    return lowerHex(bytes, sizeof bytes);
}

std::string commitmentOf(std::string_view code, std::string_view valueHex)
{
    return digestHex("climbfall/v1|" + std::string(code) + "|commit|" + std::string(valueHex));
}

std::string sharedSeed(std::string_view code, const std::vector<std::string>& values)
{
    // With code ABC and values a and b, the text is climbfall/v1|ABC|dice|a|b. An empty value
    // still adds its separator, so where it stands changes the seed.
    std::string text = "climbfall/v1|" + std::string(code) + "|dice";
    for (const std::string& value : values)
        text += "|" + value;
    return digestHex(text);
}

std::vector<std::uint8_t> SharedDice::keystream(const std::uint8_t (&key)[32], const std::uint8_t (&nonce)[12],
                                                std::uint32_t counter, std::size_t bytes)
{
    // The library takes the counter, little-endian, and the nonce as one 16-byte "IV".
    std::uint8_t iv[16];
    // Counter 1 gives the bytes 01 00 00 00, and the nonce fills bytes 4 to 15.
    for (int k = 0; k < 4; ++k)
        iv[k] = static_cast<std::uint8_t>(counter >> (8 * k));
    std::copy(std::begin(nonce), std::end(nonce), iv + 4);
    const std::unique_ptr<EVP_CIPHER_CTX, FreeCipher> context(EVP_CIPHER_CTX_new());
    // ChaCha20 XORs its keystream onto the input, so encrypting zeros yields the keystream itself.
    std::vector<std::uint8_t> zeros(bytes, 0), out(bytes, 0);
    int written = 0;
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_chacha20(), nullptr, key, iv) != 1
        || EVP_EncryptUpdate(context.get(), out.data(), &written, zeros.data(), static_cast<int>(bytes)) != 1
        || written != static_cast<int>(bytes))
        throw std::runtime_error("cannot draw the game's dice");
    return out;
}

SharedDice::SharedDice(std::string_view seedHex)
{
    if (!isLowerHex(seedHex, valueHexLength))
        throw std::invalid_argument("a shared seed is 64 lowercase hexadecimal digits");
    // Each pair of digits makes one byte, the first digit being the high half: "a3" gives 0xa3.
    for (std::size_t k = 0; k < sizeof key; ++k)
        key[k] = static_cast<std::uint8_t>(lowerHexDigit(seedHex[2 * k]) << 4 | lowerHexDigit(seedHex[2 * k + 1]));
}

void SharedDice::refill()
{
    // A few blocks at a time: a whole game draws some hundred faces.
    static constexpr std::uint8_t zeroNonce[12]{};
    constexpr std::uint32_t blocks = 4;
    buffered = keystream(key, zeroNonce, block, blocks * blockBytes);
    // The counter moves past the blocks just drawn, so the next refill never repeats keystream.
    block += blocks;
    used = 0;
}

int SharedDice::nextFace()
{
    for (;;) {
        if (used == buffered.size())
            refill();
        const unsigned byte = buffered[used++];
        // Bytes 252 to 255 are skipped because 252 = 6 × 42, which leaves each face exactly 42
        // byte values. For example, byte 251 gives 251 % 6 + 1 = 6.
        if (byte < evenBytes)
            return static_cast<int>(byte % 6) + 1;
    }
}

std::vector<int> SharedDice::throwFaces(bool twoDice)
{
    std::vector<int> faces{nextFace()};
    if (twoDice) {
        faces.push_back(nextFace());
        if (faces[1] == faces[0])
            faces.push_back(nextFace());
    }
    return faces;
}

}  // namespace climbfall::net
