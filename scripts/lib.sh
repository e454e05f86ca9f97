#!/usr/bin/env bash
# Helpers that the setup and measurement scripts share. Source it.

# install_missing_packages PACKAGE...: installs, from Debian's packages, those
# not yet installed (through sudo when not root); quiet when none is missing.
install_missing_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# timed NAME COMMAND...: runs the command. With CLIMBFALL_TIMINGS set, says
# how long it took, and keeps the line for print_timings; a failure is
# timed too, and passed on.
stage_times=()
timed() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  record_stage "$name" $((SECONDS - start)) "$status"
  return "$status"
}

# record_stage NAME SECONDS STATUS: what timed says and keeps of a stage,
# for one that ran in the background.
record_stage() {
  [ -n "${CLIMBFALL_TIMINGS:-}" ] || return 0
  local line
  line=$(printf '%-22s %5d s%s' "$1" "$2" "$([ "$3" -eq 0 ] || echo "  (failed: $3)")")
  echo "== $line"
  stage_times+=("$line")
}

# print_timings: every timed stage so far, and the whole run's time.
print_timings() {
  [ -n "${CLIMBFALL_TIMINGS:-}" ] && [ ${#stage_times[@]} -gt 0 ] || return 0
  echo
  echo "== How long each stage took =="
  printf '%s\n' "${stage_times[@]}"
  printf '%-22s %5d s\n' "all" "$SECONDS"
}
