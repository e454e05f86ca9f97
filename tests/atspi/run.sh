#!/usr/bin/env bash
# Runs the built game on a virtual screen with its own session and
# accessibility buses, and lets check.py play it through AT-SPI.
# Needs xvfb, at-spi2-core, python3-pyatspi and dbus (scripts/test.sh installs them).
# Usage: tests/atspi/run.sh [BUILD_DIR] [TURNS]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-$here/../../build}
turns=${2:-4}
game=$build/bin/climbfall
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -z "${CLIMBFALL_ATSPI_INNER:-}" ]; then
  export CLIMBFALL_ATSPI_INNER=1
  exec dbus-run-session -- "$0" "$build" "$turns"
fi

for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$launcher" ] && break
done
"$launcher" --launch-immediately &
bus=$!
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
trap 'kill $bus $xvfb ${app:-} 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

# The program's own configuration and its choices stay in the scratch folder.
export DISPLAY=$display XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
CLIMBFALL_TRACE=$work/trace.jsonl "$game" &
app=$!
/usr/bin/python3 "$here/check.py" "$work/trace.jsonl" "$turns"
