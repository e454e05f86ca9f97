#!/usr/bin/env bash
# Sets up, builds and runs every test: the everyday suite and the whole-game
# checks as built for play, the same suite once more under AddressSanitizer
# and UndefinedBehaviorSanitizer, and, where clang is present, a few seconds
# of each fuzz target on its seeds. Says how long each stage took.
set -euo pipefail
# Beyond building: the fuzz and benchmark tools, a broker and the certificate
# tool for its TLS test, a virtual screen and what takes its picture, and what
# builds and checks the package and the desktop files.
extra_packages=(xvfb xauth libbenchmark-dev clang libclang-rt-14-dev mosquitto openssl
  dpkg-dev lintian desktop-file-utils appstream
  at-spi2-core python3-pyatspi dbus-x11 imagemagick)
CLIMBFALL_TIMINGS=1
trap print_timings EXIT
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
# The everyday suite, then what it leaves out for time but the test command
# still runs: the whole games played on virtual screens, the package check.
# The suite's longest tests wait on the broker more than they compute, so it
# runs twice as many tests at a time as there are processors.
timed "tests" ctest --test-dir "$build" --output-on-failure --parallel "$((2 * jobs))" -LE long "$@"
timed "tests: thorough" ctest --test-dir "$build" --output-on-failure --parallel "$jobs" -L thorough "$@"

if command -v clang++ >/dev/null; then
  # Only the parsers and the wave reader: no Qt, built in seconds.
  fuzz=${build}-fuzz
  [ -f "$fuzz/CMakeCache.txt" ] ||
    cmake -S "$root/fuzz" -B "$fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCLIMBFALL_FUZZ=ON >/dev/null
  timed "build: fuzz targets" cmake --build "$fuzz" --parallel "$jobs"
  timed "fuzzing" ctest --test-dir "$fuzz" --output-on-failure --parallel "$jobs"
fi

if [ -z "${CLIMBFALL_NO_SANITIZERS:-}" ]; then
  sanitized=${build}-sanitize
  # Every test of the program's code; not the checks of the generated art's
  # files, which run no code of the program (the art generator itself runs
  # under the sanitizers as this tree is built).
  timed "build: sanitized" build_tree "$sanitized" -DCLIMBFALL_SANITIZE=ON \
    "-DCLIMBFALL_TEST_GROUPS=shell;settingsfile;sound;setup;help;options;access;scores;netplay;engine;install;net;sim;soak"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  timed "tests: sanitized" ctest --test-dir "$sanitized" --output-on-failure --parallel "$jobs" -LE long "$@"
fi
