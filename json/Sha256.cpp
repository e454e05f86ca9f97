/*
 * Hashes bytes with OpenSSL's one-shot SHA-256 and spells a digest as lowercase hex.
 */
#include "Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "Hex.h"

namespace climbfall {

Digest sha256(std::string_view data)
{
    Digest digest{};
    unsigned int size = 0;
    // A failed call, or a written size other than 32, throws.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1
        || size != digest.size())
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

std::string hex(const Digest& digest)
{
    return lowerHex(digest.data(), digest.size());
}

}  // namespace climbfall
