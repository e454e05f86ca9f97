#!/usr/bin/env bash
# Runs check.py against the built game on a virtual screen, with its own
# session and accessibility buses, so nothing of the desktop it runs on is
# touched. Needs xvfb, dbus-x11, at-spi2-core and python3-pyatspi
# (scripts/test.sh installs them); without them it says so and exits 77,
# which ctest reports as skipped.
# Usage: tests/atspi/run.sh [BUILD_DIR]   (default: build/)
# The dump is BUILD_DIR/tests/atspi/atspi-dump.txt.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
game=$build/bin/climbfall
clock=$build/tests/atspi/libstill_clock.so
dump=$build/tests/atspi/atspi-dump.txt

if [ -z "${CLIMBFALL_ATSPI_INNER:-}" ]; then
  missing=()
  for tool in Xvfb dbus-run-session dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  [ -f /usr/share/dbus-1/services/org.a11y.Bus.service ] || missing+=(at-spi2-core)
  /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
    missing+=("python3 with Atspi")
  if [ ${#missing[@]} -gt 0 ]; then
    echo "skipped: ${missing[*]} missing (scripts/test.sh installs them)"
    exit 77
  fi
  for file in "$game" "$clock"; do
    [ -f "$file" ] || { echo "no $file: build it first" >&2; exit 1; }
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # The accessibility bus puts its socket in the runtime folder (or, without
  # one, in a folder of the user's shared by every run): a folder of our own
  # keeps another run of this or any such check from taking it over.
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export CLIMBFALL_ATSPI_INNER=$work
  # The desktop's own accessibility bus, if it names one, is not ours.
  unset AT_SPI_BUS_ADDRESS
  status=0
  dbus-run-session -- "$0" "$build" || status=$?
  exit "$status"
fi

work=$CLIMBFALL_ATSPI_INNER
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# The accessibility bus of this session, started through its D-Bus service
# and ready once it tells its address; it ends with the session.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >"$work/bus.log" 2>&1 ||
  { echo "no accessibility bus:" >&2; cat "$work/bus.log" >&2; exit 1; }
# A screen on the first free display number, which Xvfb itself picks.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
unset CLIMBFALL_ATSPI_INNER

status=0
timeout 240 /usr/bin/python3 "$here/check.py" "$game" "$clock" "$work" "$dump" || status=$?
[ "$status" -eq 0 ] || { echo "--- the program's output:"; cat "$work/program.log" 2>/dev/null || true; }
exit "$status"
