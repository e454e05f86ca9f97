/*
 * Fills buffers from the kernel's random source and turns those bytes into lowercase hex tokens;
 * it also reduces a typed game code to its canonical letters, or to empty.
 */
#include "Secrets.h"

#include "Hex.h"

#include <cerrno>
#include <stdexcept>
#include <sys/random.h>

namespace climbfall::net {

void fillRandom(unsigned char* bytes, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        // getrandom may return fewer bytes than asked, so each call resumes at `done`; a signal
        // (EINTR) simply retries.
        const ssize_t got = getrandom(bytes + done, size - done, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("no random source for a game's keys and ids");
        }
        done += static_cast<std::size_t>(got);
    }
}

std::string normalisedGameCode(std::string_view typed)
{
    std::string code;
    for (char c : typed) {
        if (c == '-' || c == ' ')
            continue;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        // Runs after uppercasing, so a typed 'o' becomes 'O' and then '0'.
        if (c == 'O')
            c = '0';
        if (c == 'I' || c == 'L')
            c = '1';
        if (codeAlphabet.find(c) == std::string_view::npos)
            return {};
        code += c;
    }
    // For example, "abcd-efgh-jk" becomes "ABCDEFGHJK", ten letters, and is kept; nine letters
    // give empty.
    return code.size() == codeLength ? code : std::string{};
}

std::string newToken()
{
    // Half of tokenLength: each byte becomes two hex digits.
    unsigned char bytes[tokenLength / 2];
    fillRandom(bytes, sizeof bytes);
    return lowerHex(bytes, sizeof bytes);
}

bool isToken(std::string_view text)
{
    return isLowerHex(text, tokenLength);
}

}  // namespace climbfall::net
