// Loaded into the game for the AT-SPI check only (LD_PRELOAD): the wall
// clock stands still at STILL_CLOCK_SECONDS, so the dice, which are
// reseeded from it before every throw, fall the same way on every throw of
// every run, and the check knows the game it will hear. The monotonic
// clock, which times the game and its animations, keeps running.
#include <dlfcn.h>
#include <time.h>

#include <cstdlib>

extern "C" int clock_gettime(clockid_t clock, struct timespec* time) noexcept
{
    using Real = int (*)(clockid_t, struct timespec*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "clock_gettime"));
    static const char* const still = std::getenv("STILL_CLOCK_SECONDS");
    if (clock == CLOCK_REALTIME && still) {
        time->tv_sec = static_cast<time_t>(std::strtoll(still, nullptr, 10));
        time->tv_nsec = 0;
        return 0;
    }
    return real(clock, time);
}
