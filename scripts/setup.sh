#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and play, and builds.
# Sourced by play.sh and test.sh (which adds its own tools in
# extra_packages); quick when everything is already there.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/lib.sh"
build=${CLIMBFALL_BUILD_DIR:-$root/build}

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins libgl-dev
  libgif-dev fonts-dejavu-core libqt6sql6-sqlite
  qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libmosquitto-dev libssl-dev
)
packages+=(${extra_packages[@]+"${extra_packages[@]}"})

# build_tree DIR [CMAKE ARGS...]
build_tree() {
  local dir=$1
  shift
  [ -f "$dir/CMakeCache.txt" ] || cmake -S "$root" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}

timed "installs" install_missing_packages "${packages[@]}"
timed "build" build_tree "$build"
