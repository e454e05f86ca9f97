#!/usr/bin/env bash
# Runs check.py against the built game on a virtual screen, with its own
# session and accessibility buses, so nothing of the desktop it runs on is
# touched. Needs xvfb, dbus-x11, at-spi2-core and python3-pyatspi
# (scripts/test.sh installs them); without them it says so and exits 77,
# which ctest reports as skipped.
# Usage: tests/atspi/run.sh [BUILD_DIR | PROGRAM] [DUMP_FILE]
#   (default: build/, and atspi-dump.txt in the build folder)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
target=${1:-$here/../../build}
if [ -d "$target" ]; then
  game=$(cd "$target" && pwd)/bin/climbfall
  dump=${2:-$(cd "$target" && pwd)/atspi-dump.txt}
else
  game=$(cd "$(dirname "$target")" && pwd)/$(basename "$target")
  dump=${2:-$PWD/atspi-dump.txt}
fi

if [ -z "${CLIMBFALL_ATSPI_INNER:-}" ]; then
  missing=()
  for tool in Xvfb dbus-run-session dbus-daemon; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  launcher=
  for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
  done
  [ -n "$launcher" ] || missing+=(at-spi-bus-launcher)
  /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
    missing+=("python3 with Atspi")
  if [ ${#missing[@]} -gt 0 ]; then
    echo "skipped: ${missing[*]} missing (scripts/test.sh installs them)"
    exit 77
  fi
  [ -x "$game" ] || { echo "no program at $game: build it first" >&2; exit 1; }
  export CLIMBFALL_ATSPI_INNER=$launcher
  exec dbus-run-session -- "$0" "$game" "$dump"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The accessibility bus of this session, and a screen on the first free
# display number, which Xvfb itself picks and reports.
"$CLIMBFALL_ATSPI_INNER" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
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
timeout 420 /usr/bin/python3 "$here/check.py" "$game" "$work" "$dump" || status=$?
[ "$status" -eq 0 ] || { echo "--- the program's output:"; cat "$work/program.log" 2>/dev/null || true; }
exit "$status"
