#!/usr/bin/env bash
# Sets up, builds and runs every test: once as built for play, once more
# under AddressSanitizer and UndefinedBehaviorSanitizer; and, where clang is
# present, a few seconds of each fuzz target on its seeds.
set -euo pipefail
# Beyond building: the fuzz and benchmark tools, a broker and the certificate
# tool for its TLS test, a virtual screen and what takes its picture, and what
# builds and checks the package and the desktop files.
extra_packages=(xvfb xauth libbenchmark-dev clang libclang-rt-14-dev mosquitto openssl
  dpkg-dev lintian desktop-file-utils appstream
  at-spi2-core python3-pyatspi dbus-x11 imagemagick)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" -LE long "$@"

if command -v clang++ >/dev/null; then
  # Only the parsers and the wave reader: no Qt, built in seconds.
  fuzz=${build}-fuzz
  [ -f "$fuzz/CMakeCache.txt" ] ||
    cmake -S "$root/fuzz" -B "$fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCLIMBFALL_FUZZ=ON >/dev/null
  cmake --build "$fuzz" --parallel "$(nproc)"
  ctest --test-dir "$fuzz" --output-on-failure --parallel "$(nproc)"
fi

if [ -z "${CLIMBFALL_NO_SANITIZERS:-}" ]; then
  sanitized=${build}-sanitize
  build_tree "$sanitized" -DCLIMBFALL_SANITIZE=ON
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir "$sanitized" --output-on-failure --parallel "$(nproc)" -LE long "$@"
fi
