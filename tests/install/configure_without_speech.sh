#!/usr/bin/env bash
# configure_without_speech.sh SOURCE_DIR [CMAKE]: configures the program as
# on a machine where Qt's speech module cannot be loaded (its QML integration
# missing, as when qt6-declarative-dev is not installed). The configuration
# must stop and name the packages, never build the game without its speech.
set -euo pipefail
source=$1
cmake=${2:-cmake}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
"$cmake" -S "$source" -B "$out/build" -G Ninja -DBUILD_TESTING=OFF -DCLIMBFALL_PARTS=access \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6QmlIntegration=ON >"$out/log" 2>&1 || status=$?
if [ "$status" -eq 0 ]; then
  echo "configured without the speech module" >&2
  exit 1
fi
for package in qt6-speech-dev qt6-declarative-dev; do
  grep -q "$package" "$out/log" || { cat "$out/log"; echo "the error does not name $package" >&2; exit 1; }
done
