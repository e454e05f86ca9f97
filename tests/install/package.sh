#!/usr/bin/env bash
# package.sh BUILD_DIR [CPACK]: builds the Debian package from the build tree into a
# temporary folder and holds it to lintian (no errors) and to the package
# tools' own dependency list (dpkg-shlibdeps must have run).
set -euo pipefail
build=$1
cpack=${2:-cpack}
for tool in "$cpack" dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/test.sh installs it" >&2; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb=$(echo "$out"/climbfall_*.deb)
[ -f "$deb" ] || { echo "no package made" >&2; cat "$out/cpack.log"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6multimedia6 libc6; do
  [[ $depends == *"$lib"* ]] || { echo "Depends lacks $lib" >&2; exit 1; }
done
# Spoken commentary: its library, and an engine for it to speak through.
[[ $depends == *libqt6texttospeech6* ]] || { echo "Depends lacks libqt6texttospeech6" >&2; exit 1; }
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
[[ $recommends == *qt6-speech-flite-plugin* ]] || { echo "Recommends lacks a speech engine" >&2; exit 1; }
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/climbfall ./usr/share/climbfall/Sounds/Note1.wav ./usr/share/doc/climbfall/copyright \
  ./usr/share/doc/climbfall/changelog.Debian.gz ./usr/share/man/man6/climbfall.6.gz; do
  grep -q " $file\$" <<<"$contents" || { echo "the package lacks $file" >&2; exit 1; }
done

lintian --fail-on error "$deb"
