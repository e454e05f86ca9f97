#!/usr/bin/env bash
# Runs play.py: two programs on two virtual screens, joined through a broker
# of their own, play one whole game. Each program has its own fresh
# configuration; both share this run's private session and accessibility
# buses, so nothing of the desktop it runs on is touched. Needs xvfb,
# dbus-x11, at-spi2-core, python3-pyatspi, mosquitto and imagemagick
# (scripts/test.sh installs them); without them it says so and exits 77,
# which ctest reports as skipped.
# Usage: tests/twoscreens/run.sh [BUILD_DIR] [FIXED_RANDOM_LIBRARY]
# The screenshots and logs land in BUILD_DIR/tests/twoscreens/.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
random=${2:-$build/tests/twoscreens/libfixed_random.so}
game=$build/bin/climbfall
out=$build/tests/twoscreens

if [ -z "${CLIMBFALL_TWOSCREENS_INNER:-}" ]; then
  missing=()
  for tool in Xvfb dbus-run-session dbus-daemon dbus-send import; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  command -v mosquitto >/dev/null || [ -x /usr/sbin/mosquitto ] || missing+=(mosquitto)
  [ -f /usr/share/dbus-1/services/org.a11y.Bus.service ] || missing+=(at-spi2-core)
  /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
    missing+=("python3 with Atspi")
  if [ ${#missing[@]} -gt 0 ]; then
    echo "skipped: ${missing[*]} missing (scripts/test.sh installs them)"
    exit 77
  fi
  for file in "$game" "$random"; do
    [ -f "$file" ] || { echo "no $file: build it first" >&2; exit 1; }
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # The accessibility bus puts its socket in the runtime folder (or, without
  # one, in a folder of the user's shared by every run): a folder of our own
  # keeps another run of this or any such check from taking it over.
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export CLIMBFALL_TWOSCREENS_INNER=$work
  # The desktop's own accessibility bus, if it names one, is not ours.
  unset AT_SPI_BUS_ADDRESS
  status=0
  dbus-run-session -- "$0" "$build" "$random" || status=$?
  exit "$status"
fi
work=$CLIMBFALL_TWOSCREENS_INNER
unset CLIMBFALL_TWOSCREENS_INNER
mkdir -p "$out"

# The accessibility bus of this session, started through its D-Bus service
# and ready once it tells its address; it ends with the session.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >"$work/bus.log" 2>&1 ||
  { echo "no accessibility bus:" >&2; cat "$work/bus.log" >&2; exit 1; }

status=0
PATH=$PATH:/usr/sbin timeout 400 /usr/bin/python3 "$here/play.py" "$game" "$random" "$work" "$out" || status=$?
[ "$status" -ne 124 ] || echo "PROBLEM: the check itself ran out of time (400 s)"
exit "$status"
