#!/usr/bin/env bash
# Measures the program as it really runs, under Xvfb, and prints the figures:
#   sound     starts a private PulseAudio server with a null sink, so that the
#             sections after it play every sound through a real sound server,
#             and measures how soon a note is heard after it is asked for
#   fidelity  a real game scripted with xdotool, its trace (CLIMBFALL_TRACE)
#             laid beside climbfall-sim's trace of the same dice: each event's
#             offset from its nominal time, drift; CPU while things move and
#             wakeups while nothing does
#   startup   start to splash painted, against a bare Qt Widgets window built
#             the same way (hyperfine)
#   memory    peak RSS until the main window and the settings dialog are up,
#             against the bare window (/usr/bin/time -v)
#   valgrind  memcheck over a whole scripted game, leaks included
# Benchmarks, not tests: nothing here runs in CI, and the figures depend on
# what else the machine is doing.
#
# Usage: scripts/measure/run.sh [sound] [fidelity] [startup] [memory] [valgrind]   (none: all)
# Environment:
#   CLIMBFALL_MEASURE_BUILD  build directory (default: <repo>/build-measure)
#   MEASURE_THROWS           stop the timed game after this many throws (default: play it out)
#   MEASURE_IDLE_S           seconds of idle measured after that game (default 10)
#   MEASURE_RUNS             hyperfine runs per program and round (default 10)
#   MEASURE_ROUNDS           start-up rounds (default 6)
#   VALGRIND_THROWS          stop the valgrind game after this many throws (default: play it out)
# Results (traces, logs, JSON) are kept in <build>/measure/.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${CLIMBFALL_MEASURE_BUILD:-$root/build-measure}
bin=$build/bin
out=$build/measure
throws=${MEASURE_THROWS:-100000}
idle_s=${MEASURE_IDLE_S:-10}
runs=${MEASURE_RUNS:-10}
rounds=${MEASURE_ROUNDS:-6}
vg_throws=${VALGRIND_THROWS:-100000}

sections=("$@")
[ ${#sections[@]} -eq 0 ] && sections=(sound fidelity startup memory valgrind)
wants() { local s; for s in "${sections[@]}"; do [ "$s" = "$1" ] && return 0; done; return 1; }

# ---------------------------------------------------------------- tools

packages=(cmake ninja-build g++ xvfb xauth xdotool x11-utils hyperfine time linux-perf strace valgrind python3)
source "$root/scripts/lib.sh"
wants sound && packages+=(pulseaudio pulseaudio-utils)
install_missing_packages "${packages[@]}"

# The bare window lives in bench/, outside the default build.
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j2 --target climbfall climbfall-sim climbfall_bare_window >/dev/null
mkdir -p "$out"

# ---------------------------------------------------------------- X server

display=""
xvfb_pid=""
game_pid=""
pulse_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

for n in $(seq 90 120); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # Up only once it answers; a busy machine may take seconds.
  for _ in $(seq 300); do
    DISPLAY=:$n xdotool getdisplaygeometry >/dev/null 2>&1 && { display=:$n; break; }
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$display" ] && break
  kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
[ -n "$display" ] || { echo "no free display for Xvfb" >&2; exit 1; }
export DISPLAY=$display
export QT_QPA_PLATFORM=xcb
unset CLIMBFALL_TRACE CLIMBFALL_QUIT_WHEN_SHOWN
echo "Xvfb on $DISPLAY; build $build; results in $out"
echo "Load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

# A throw's die faces, in the order they were thrown, from a trace.
faces_of() {
  python3 -c '
import json, sys
print(",".join(str(d) for line in open(sys.argv[1]) if line.strip()
               for e in [json.loads(line)] if e["event"] == "throw" for d in e["dice"]))' "$1"
}
throws_in() { grep -c '"event":"throw"' "$1" || true; }

# ---------------------------------------------------------------- 0. sound

if wants sound; then
  echo
  echo "== Sound: through a private PulseAudio server with a null sink =="
  # Its own runtime folder: nothing of a desktop session's sound is touched,
  # and Qt finds the server there.
  export XDG_RUNTIME_DIR=$out/runtime
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=null" -L module-native-protocol-unix >"$out/pulse.log" 2>&1 &
  pulse_pid=$!
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || { echo "the sound server did not start (see $out/pulse.log)" >&2; exit 1; }
  cmake --build "$build" -j2 --target climbfall_sound_latency >/dev/null
  echo "notes heard out one by one (1020 ms apart, as steps are):"
  "$bin/climbfall_sound_latency" "$bin/Sounds" 20 1020 | tail -2
  echo "notes cutting each other off (200 ms apart):"
  "$bin/climbfall_sound_latency" "$bin/Sounds" 20 200 | tail -2
fi

# ---------------------------------------------------------------- 1. fidelity and CPU

if wants fidelity; then
  echo
  echo "== Timing fidelity and CPU: one scripted game (names Ann, Bob; one die) =="
  real=$out/real.jsonl sim=$out/sim.jsonl log=$out/autoplay.json
  rm -f "$real"
  CLIMBFALL_TRACE=$real "$bin/climbfall" >"$out/game.log" 2>&1 &
  game_pid=$!
  python3 "$here/autoplay.py" --pid "$game_pid" --trace "$real" --max-throws "$throws" \
    --idle "$idle_s" --perf --exit --log "$log" || true
  wait "$game_pid" || echo "climbfall exited with $?"
  game_pid=""
  n=$(throws_in "$real")
  # Same names and dice; a game cut short stops at the same turn.
  "$bin/climbfall-sim" --names Ann,Bob --rolls "$(faces_of "$real")" --max-throws "$n" --trace >"$sim"
  echo "replay: climbfall-sim --names Ann,Bob --rolls $(faces_of "$real") --max-throws $n --trace"
  python3 "$here/analyse.py" --real "$real" --sim "$sim" --log "$log" --json "$out/fidelity.json"
fi

# ---------------------------------------------------------------- 2. start-up

if wants startup; then
  echo
  echo "== Start-up: start to first paint of the splash, against a bare window =="
  # Rounds, each timing every program, in turns and in alternating order:
  # what else the machine does drifts over a minute, and one long block per
  # program would charge the drift to whichever ran in the worse part.
  rm -f "$out"/startup-*.json
  programs=(
    bare "env CLIMBFALL_QUIT_WHEN_SHOWN=1 $bin/climbfall_bare_window"
    bare-with-text "env CLIMBFALL_QUIT_WHEN_SHOWN=1 $bin/climbfall_bare_window --text"
    climbfall "env CLIMBFALL_QUIT_WHEN_SHOWN=Start $bin/climbfall"
  )
  for round in $(seq "$rounds"); do
    args=()
    for i in 0 2 4; do
      [ $((round % 2)) -eq 0 ] && i=$((4 - i))
      args+=(-n "${programs[$i]}" "${programs[$((i + 1))]}")
    done
    hyperfine -N --warmup 3 --runs "$runs" --export-json "$out/startup-$round.json" "${args[@]}" >/dev/null 2>&1
  done
  python3 - "$out"/startup-*.json <<'EOF'
import json, statistics, sys
rounds = [{x["command"]: x for x in json.load(open(path))["results"]} for path in sys.argv[1:]]
def ratios(a, b, key):
    return sorted(r[a][key] / r[b][key] for r in rounds)
def times(name):
    return [t for r in rounds for t in r[name]["times"]]
for name in ("bare", "bare-with-text", "climbfall"):
    t = times(name)
    print("%-15s mean %.1f ms, median %.1f ms over %d runs" % (name, statistics.mean(t) * 1e3, statistics.median(t) * 1e3, len(t)))
for other, what in (("bare", "the bare window"), ("bare-with-text", "the bare window drawing a 42 pt caption too")):
    m = ratios("climbfall", other, "median")
    print("start to splash shown, against %s: median of the rounds' ratios %.2fx (rounds %s)"
          % (what, statistics.median(m), ", ".join("%.2f" % x for x in m)))
cpu = sorted((r["climbfall"]["user"] + r["climbfall"]["system"]) / (r["bare"]["user"] + r["bare"]["system"]) for r in rounds)
print("CPU (user+sys) against the bare window: median ratio %.2fx; goal for the time: <= 1.2x" % statistics.median(cpu))
EOF
fi

# ---------------------------------------------------------------- 3. memory

if wants memory; then
  echo
  echo "== Peak memory (max RSS), median of 5 runs =="
  max_rss() {  # command... -> median max RSS in KiB
    local i rss=()
    for i in 1 2 3 4 5; do
      rss+=("$(/usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}')")
    done
    printf '%s\n' "${rss[@]}" | sort -n | sed -n 3p
  }
  bare=$(max_rss env CLIMBFALL_QUIT_WHEN_SHOWN=1 "$bin/climbfall_bare_window")
  big=$(max_rss env CLIMBFALL_QUIT_WHEN_SHOWN=1 "$bin/climbfall_bare_window" --size 1200x877)
  splash=$(max_rss env CLIMBFALL_QUIT_WHEN_SHOWN=Start "$bin/climbfall")
  dialog=$(max_rss env CLIMBFALL_QUIT_WHEN_SHOWN=SnakeOptions "$bin/climbfall")
  python3 - "$bare" "$big" "$splash" "$dialog" <<'EOF'
import sys
bare, big, splash, dialog = map(int, sys.argv[1:])
print("bare window painted:                 %6d KiB" % bare)
print("bare window, main window's size:     %6d KiB (%.2fx)" % (big, big / bare))
print("climbfall, splash painted:           %6d KiB (%.2fx)" % (splash, splash / bare))
print("climbfall, main window + settings:   %6d KiB (%.2fx), goal <= 1.5x" % (dialog, dialog / bare))
EOF
fi

# ---------------------------------------------------------------- 4. valgrind

if wants valgrind; then
  echo
  echo "== Valgrind memcheck over a scripted game (slow: the game keeps real time, the program lags) =="
  vtrace=$out/valgrind-trace.jsonl vlog=$out/valgrind.log
  rm -f "$vtrace"
  CLIMBFALL_TRACE=$vtrace valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect,possible \
    --errors-for-leak-kinds=definite --num-callers=40 --child-silent-after-fork=yes --suppressions="$here/valgrind.supp" \
    --gen-suppressions=all --log-file="$vlog" "$bin/climbfall" >"$out/valgrind-game.log" 2>&1 &
  game_pid=$!
  python3 "$here/autoplay.py" --pid "$game_pid" --trace "$vtrace" --max-throws "$vg_throws" \
    --slow 10 --think 0.5 --exit --log "$out/valgrind-autoplay.json" || true
  wait "$game_pid" || echo "climbfall under valgrind exited with $?"
  game_pid=""
  echo "throws played: $(throws_in "$vtrace"); winner: $(grep -o '"event":"announce","text":"[^"]*"' "$vtrace" | cut -d'"' -f8 || true)"
  grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|suppressed:" "$vlog" | sed 's/^==[0-9]*== //'
  echo "(full log: $vlog)"
fi
