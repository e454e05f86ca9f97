// Loaded into both programs of the two-screen check only (LD_PRELOAD): the
// kernel's random source, as the program asks for it through getrandom(),
// gives a fixed stream instead, one per program (FIXED_RANDOM_SEED). Every
// key, id and share of the dice's seed is then the same on every run, and so
// is the game: the check plays a known, short one. Nothing of the program
// reads that variable; without this library its values are the kernel's.
#include <sys/random.h>
#include <sys/types.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

std::uint64_t state = [] {
    const char* seed = std::getenv("FIXED_RANDOM_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : 0;
}();

// SplitMix64: a small, well-known generator, good enough for a test's stream.
std::uint64_t nextWord()
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned int) noexcept
{
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (size_t done = 0; done < length; done += 8) {
        const std::uint64_t word = nextWord();
        std::memcpy(bytes + done, &word, length - done < 8 ? length - done : 8);
    }
    return static_cast<ssize_t>(length);
}
