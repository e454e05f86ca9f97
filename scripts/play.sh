#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: run it on a desktop, or under Xvfb (apt-get install xvfb) with: xvfb-run -s '-screen 0 1280x1024x24' $0" >&2
  exit 1
fi
exec "$build/bin/climbfall" "$@"
