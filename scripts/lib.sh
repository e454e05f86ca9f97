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
  if [ -n "${CLIMBFALL_TIMINGS:-}" ]; then
    local line
    line=$(printf '%-22s %5d s%s' "$name" $((SECONDS - start)) "$([ "$status" -eq 0 ] || echo "  (failed: $status)")")
    echo "== $line"
    stage_times+=("$line")
  fi
  return "$status"
}

# print_timings: every timed stage so far, and the whole run's time.
print_timings() {
  [ -n "${CLIMBFALL_TIMINGS:-}" ] && [ ${#stage_times[@]} -gt 0 ] || return 0
  echo
  echo "== How long each stage took =="
  printf '%s\n' "${stage_times[@]}"
  printf '%-22s %5d s\n' "all" "$SECONDS"
}
