#!/usr/bin/env bash
# Measures the program as players get it, under Xvfb, and prints the figures.
# It first builds the whole program, the generated pictures and sounds beside
# it included, and checks that every file the program asks for is there and
# readable: a program that lacks its board or beeps instead of a note is not
# the one players get, so nothing is measured from it. Then:
#   sound     starts a private PulseAudio server with a null sink, so that the
#             sections after it play every sound through a real sound server,
#             and measures how soon a note is heard after it is asked for
#   fidelity  a real game scripted with xdotool, its trace (CLIMBFALL_TRACE)
#             laid beside climbfall-sim's trace of the same dice: each event's
#             offset from its nominal time, drift; CPU while things move and
#             wakeups while nothing does
#   startup   start to splash painted (hyperfine), against two floors built the
#             same way: a bare Qt Widgets window, and a bare window of the main
#             window's size showing the board's picture (the least any program
#             of this shape costs), so that what is left is the game's own
#   memory    peak RSS until the splash, and until the main window and the
#             settings dialog, are up, against the same two floors
#             (/usr/bin/time -v)
#   valgrind  memcheck over a whole scripted game, leaks included
# Benchmarks, not tests: nothing here runs in CI, and the figures depend on
# what else the machine is doing.
#
# Every program measured here runs on a D-Bus session bus of the script's
# own (dbus-run-session), never the desktop's: without any, the desktop
# libraries in the program would start a bus daemon of their own, which
# outlives the program and holds strace -f (and anyone waiting for the
# program's children) for ever. Every step has a time limit (timeout): one
# that hangs stops the run with a message.
#
# Usage: scripts/measure/run.sh [sound] [fidelity] [startup] [memory] [valgrind]   (none: all)
# Environment:
#   CLIMBFALL_MEASURE_BUILD  build directory (default: <repo>/build-measure)
#   CLIMBFALL_MEASURE_NO_BUILD=1  measure that build as it stands, unbuilt
#                            (the check of the art still runs)
#   MEASURE_THROWS           stop the timed game after this many throws (default: play it out)
#   MEASURE_IDLE_S           seconds of idle measured after that game (default 10)
#   MEASURE_RUNS             hyperfine runs per program and round (default 10)
#   MEASURE_ROUNDS           start-up rounds (default 6)
#   VALGRIND_THROWS          stop the valgrind game after this many throws (default: play it out)
#   MEASURE_GAME_LIMIT_S     the longest a scripted game may take (default 3600; valgrind's 10 times that)
# Results (traces, logs, JSON) are kept in <build>/measure/.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${CLIMBFALL_MEASURE_BUILD:-$root/build-measure}
out=$build/measure
throws=${MEASURE_THROWS:-100000}
idle_s=${MEASURE_IDLE_S:-10}
runs=${MEASURE_RUNS:-10}
rounds=${MEASURE_ROUNDS:-6}
vg_throws=${VALGRIND_THROWS:-100000}
main_size=1200x877  # the main window's client area, in pixels

game_limit=${MEASURE_GAME_LIMIT_S:-3600}

sections=("$@")
[ ${#sections[@]} -eq 0 ] && sections=(sound fidelity startup memory valgrind)
wants() { local s; for s in "${sections[@]}"; do [ "$s" = "$1" ] && return 0; done; return 1; }

# ---------------------------------------------------------------- tools

packages=(cmake ninja-build g++ xvfb xauth xdotool x11-utils hyperfine time linux-perf strace valgrind python3
  libbenchmark-dev dbus-daemon)

# limit SECONDS COMMAND...: the command, ended (and, 10 s on, killed) once
# its time is up; says so on standard error, and returns 124 then.
limit() {
  local seconds=$1 rc=0
  shift
  timeout --kill-after=10 "$seconds" "$@" || rc=$?
  if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
    echo "timed out after ${seconds} s: $*" >&2
  fi
  return "$rc"
}

# wait_for PID SECONDS: waits for a program started in the background, which
# `timeout` cannot wrap without hiding its pid from the window search, and
# ends it once its time is up; returns its status (124 when it was ended).
wait_for() {
  local pid=$1 tenths=$(($2 * 10)) rc=0
  while kill -0 "$pid" 2>/dev/null && [ "$tenths" -gt 0 ]; do
    sleep 0.1
    tenths=$((tenths - 1))
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "timed out after $2 s: process $pid" >&2
    kill "$pid" 2>/dev/null || true
    sleep 2
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 124
  fi
  wait "$pid" || rc=$?
  return "$rc"
}

install_packages() {
  limit 1800 bash -c 'source "$1" && shift && install_missing_packages "$@"' _ "$root/scripts/lib.sh" "$@"
}
install_packages "${packages[@]}"
# Without them the sound section says so and skips; the rest goes on.
if wants sound; then
  install_packages pulseaudio pulseaudio-utils || true
fi

# The rest runs on a session bus of its own, ended with the run.
if [ -z "${CLIMBFALL_MEASURE_OWN_BUS:-}" ]; then
  export CLIMBFALL_MEASURE_OWN_BUS=1
  exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

# ---------------------------------------------------------------- build

# The default build is the whole program: the art is generated there, beside
# the executable. The yardsticks and the art check live in bench/, outside it.
# A build folder of the script's own needs no tests.
bench_targets=(climbfall_bare_window climbfall_art_check)
wants sound && bench_targets+=(climbfall_sound_latency)
if [ "${CLIMBFALL_MEASURE_NO_BUILD:-}" != 1 ]; then
  [ -f "$build/CMakeCache.txt" ] || limit 600 cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=OFF >/dev/null
  build_log=$build/measure-build.log
  echo "Building the program, its art and the yardsticks in $build (log: $build_log)"
  if ! { limit 7200 cmake --build "$build" -j2 && limit 3600 cmake --build "$build" -j2 --target "${bench_targets[@]}"; } \
    >"$build_log" 2>&1; then
    tail -20 "$build_log" >&2
    echo "the build failed: nothing measured (log: $build_log)" >&2
    exit 1
  fi
fi
for program in climbfall climbfall-sim "${bench_targets[@]}"; do
  [ -x "$build/bin/$program" ] || { echo "$build/bin/$program is not built: nothing measured" >&2; exit 1; }
done
# As the program sees its own folder (links resolved), so that the paths it
# looks for can be matched below.
bin=$(cd "$build/bin" && pwd -P)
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

# ---------------------------------------------------------------- the art

# Every file the program may ask for beside it, by its path under the folder:
#   - what a start up to the settings dialog looks for (splash pictures,
#     window icons, board, resting die), as strace sees it;
#   - every sound the engine plays, from the simulator's traces of a few
#     hundred games with two dice and with the exact finish (seeded: the same
#     games each time; between them they play every sound);
#   - what only a game in play loads: each face's die and each colour's
#     token icon, named as the main window names them.
# Any of them missing or unreadable stops the run, naming the files.
echo
echo "== The program's art: every picture and sound it asks for =="
opened=$out/art-opened.log
# The program has its own limit inside strace, so that it is ended, not left
# running, should strace be stopped.
if ! CLIMBFALL_QUIT_WHEN_SHOWN=SnakeOptions limit 330 strace -f -qq -s 4096 -e trace=%file -o "$opened" \
    timeout 300 "$bin/climbfall" >"$out/art-run.log" 2>&1; then
  echo "climbfall did not reach its settings dialog under strace (see $out/art-run.log): nothing measured" >&2
  exit 1
fi
{
  limit 60 python3 "$here/opened_files.py" "$bin" "$opened"
  for rule in --two-dice --exact-finish; do
    limit 120 "$bin/climbfall-sim" --players 6 --games 200 --seed 1 "$rule" --trace
  done | grep -o '"event":"sound","file":"[^"]*"' | cut -d'"' -f8 | sed 's|^|Sounds/|'
  for i in 1 2 3 4 5 6; do printf 'Images/Dice%d.gif\nImages/TwoTokens%d.ico\n' "$i" "$i"; done
} | sort -u >"$out/art-files.txt"
mapfile -t art <"$out/art-files.txt"
[ -d "$bin/Data" ] || { echo "$bin/Data, where the program keeps its settings, is missing: nothing measured" >&2; exit 1; }
if ! faults=$(limit 120 "$bin/climbfall_art_check" "$bin" "${art[@]}"); then
  printf '%s\n' "$faults" >&2
  echo "climbfall is not whole: it would show an empty place or beep instead, so nothing is measured" >&2
  exit 1
fi
echo "all ${#art[@]} there and readable: $(printf '%s\n' "${art[@]}" | grep -c '^Images/') pictures, $(printf '%s\n' "${art[@]}" | grep -c '^Sounds/') sounds"

# A throw's die faces, in the order they were thrown, from a trace.
faces_of() {
  limit 60 python3 -c '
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
  runtime=$out/runtime
  mkdir -p "$runtime" && chmod 700 "$runtime"
  if command -v pulseaudio >/dev/null && command -v pactl >/dev/null && command -v parec >/dev/null; then
    XDG_RUNTIME_DIR=$runtime pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
      -L "module-null-sink sink_name=null" -L module-native-protocol-unix >"$out/pulse.log" 2>&1 &
    pulse_pid=$!
    for _ in $(seq 100); do
      XDG_RUNTIME_DIR=$runtime limit 5 pactl info >/dev/null 2>&1 && break
      kill -0 "$pulse_pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  if [ -n "$pulse_pid" ] && XDG_RUNTIME_DIR=$runtime limit 5 pactl info >/dev/null 2>&1; then
    export XDG_RUNTIME_DIR=$runtime
    latency() {  # ms between notes -> its figures; a note the game would beep for stops the run
      local rc=0
      limit 600 "$bin/climbfall_sound_latency" "$bin/Sounds" 20 "$1" >"$out/sound-$1.log" || rc=$?
      [ "$rc" -eq 3 ] && exit 1  # it has said which note
      tail -2 "$out/sound-$1.log"
      [ "$rc" -eq 0 ] || echo "(not every note was heard on the output: $out/sound-$1.log)"
    }
    echo "notes heard out one by one (1020 ms apart, as steps are):"
    latency 1020
    echo "notes cutting each other off (200 ms apart):"
    latency 200
  else
    echo "no sound server could be started (pulseaudio, pulseaudio-utils; log: $out/pulse.log): sound figures skipped"
    [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null || true
    pulse_pid=""
  fi
fi

# ---------------------------------------------------------------- 1. fidelity and CPU

if wants fidelity; then
  echo
  echo "== Timing fidelity and CPU: one scripted game (names Ann, Bob; one die) =="
  real=$out/real.jsonl sim=$out/sim.jsonl log=$out/autoplay.json places=$out/places.jsonl
  rm -f "$real" "$places"
  CLIMBFALL_TRACE=$real CLIMBFALL_WIDGET_PLACES=$places "$bin/climbfall" >"$out/game.log" 2>&1 &
  game_pid=$!
  limit "$game_limit" python3 "$here/autoplay.py" --pid "$game_pid" --trace "$real" --places "$places" \
    --max-throws "$throws" --idle "$idle_s" --perf --exit --log "$log" || true
  wait_for "$game_pid" 60 || echo "climbfall exited with $?"
  game_pid=""
  n=$(throws_in "$real")
  # Same names and dice; a game cut short stops at the same turn.
  limit 120 "$bin/climbfall-sim" --names Ann,Bob --rolls "$(faces_of "$real")" --max-throws "$n" --trace >"$sim"
  echo "replay: climbfall-sim --names Ann,Bob --rolls $(faces_of "$real") --max-throws $n --trace"
  limit 300 python3 "$here/analyse.py" --real "$real" --sim "$sim" --log "$log" --json "$out/fidelity.json"
fi

# ---------------------------------------------------------------- 2. start-up

if wants startup; then
  echo
  echo "== Start-up: start to first paint of the splash, against two floors =="
  # Rounds, each timing every program, in turns and in alternating order:
  # what else the machine does drifts over a minute, and one long block per
  # program would charge the drift to whichever ran in the worse part.
  rm -f "$out"/startup-*.json
  programs=(
    bare "env CLIMBFALL_QUIT_WHEN_SHOWN=1 $bin/climbfall_bare_window"
    bare-with-text "env CLIMBFALL_QUIT_WHEN_SHOWN=1 $bin/climbfall_bare_window --text"
    board-window "env CLIMBFALL_QUIT_WHEN_SHOWN=1 $bin/climbfall_bare_window --size $main_size --picture $bin/Images/Board.png"
    climbfall "env CLIMBFALL_QUIT_WHEN_SHOWN=Start $bin/climbfall"
  )
  count=$((${#programs[@]} / 2))
  for round in $(seq "$rounds"); do
    args=()
    for k in $(seq 0 $((count - 1))); do
      [ $((round % 2)) -eq 0 ] && k=$((count - 1 - k))
      args+=(-n "${programs[$((2 * k))]}" "${programs[$((2 * k + 1))]}")
    done
    limit 1800 hyperfine -N --warmup 3 --runs "$runs" --export-json "$out/startup-$round.json" "${args[@]}" >"$out/hyperfine.log" 2>&1 \
      || { tail -5 "$out/hyperfine.log" >&2; echo "a start-up run failed: no start-up figures" >&2; exit 1; }
  done
  limit 60 python3 - "$out"/startup-*.json <<'EOF'
import json, statistics, sys
rounds = [{x["command"]: x for x in json.load(open(path))["results"]} for path in sys.argv[1:]]
def ratios(a, b, key):
    return sorted(r[a][key] / r[b][key] for r in rounds)
def times(name):
    return [t for r in rounds for t in r[name]["times"]]
def cpu(r, name):
    return r[name]["user"] + r[name]["system"]
for name in ("bare", "bare-with-text", "board-window", "climbfall"):
    t = times(name)
    print("%-15s mean %.1f ms, median %.1f ms over %d runs" % (name, statistics.mean(t) * 1e3, statistics.median(t) * 1e3, len(t)))
floors = (("bare", "the bare window"),
          ("bare-with-text", "the bare window drawing a 42 pt caption too"),
          ("board-window", "a bare window of the main window's size showing the board"))
for other, what in floors:
    m = ratios("climbfall", other, "median")
    print("start to splash shown, against %s: median of the rounds' ratios %.2fx (rounds %s)"
          % (what, statistics.median(m), ", ".join("%.2f" % x for x in m)))
for other, what in (floors[0], floors[2]):
    c = sorted(cpu(r, "climbfall") / cpu(r, other) for r in rounds)
    print("CPU (user+sys) against %s: median ratio %.2fx" % (what, statistics.median(c)))
print("goal for the time against the bare window: <= 1.2x")
EOF
fi

# ---------------------------------------------------------------- 3. memory

if wants memory; then
  echo
  echo "== Peak memory (max RSS), median of 5 runs =="
  max_rss() {  # command... -> median max RSS in KiB; a run that fails stops the script
    local i report rss=()
    for i in 1 2 3 4 5; do
      report=$(limit 120 /usr/bin/time -v "$@" 2>&1 >/dev/null) || { printf '%s\n' "$report" | head -5 >&2; echo "failed: $*" >&2; return 1; }
      rss+=("$(printf '%s\n' "$report" | awk -F': ' '/Maximum resident set size/ {print $2}')")
    done
    printf '%s\n' "${rss[@]}" | sort -n | sed -n 3p
  }
  bare=$(max_rss env CLIMBFALL_QUIT_WHEN_SHOWN=1 "$bin/climbfall_bare_window")
  board=$(max_rss env CLIMBFALL_QUIT_WHEN_SHOWN=1 "$bin/climbfall_bare_window" --size "$main_size" --picture "$bin/Images/Board.png")
  splash=$(max_rss env CLIMBFALL_QUIT_WHEN_SHOWN=Start "$bin/climbfall")
  dialog=$(max_rss env CLIMBFALL_QUIT_WHEN_SHOWN=SnakeOptions "$bin/climbfall")
  limit 60 python3 - "$bare" "$board" "$splash" "$dialog" <<'EOF'
import sys
bare, board, splash, dialog = map(int, sys.argv[1:])
print("                                               against: bare window  board window")
print("bare window painted:                 %6d KiB" % bare)
print("bare window of the main window's size")
print("  showing the board:                 %6d KiB       %5.2fx" % (board, board / bare))
print("climbfall, splash painted:           %6d KiB       %5.2fx        %5.2fx" % (splash, splash / bare, splash / board))
print("climbfall, main window + settings:   %6d KiB       %5.2fx        %5.2fx" % (dialog, dialog / bare, dialog / board))
print("goal against the bare window: <= 1.5x")
EOF
fi

# ---------------------------------------------------------------- 4. valgrind

if wants valgrind; then
  echo
  echo "== Valgrind memcheck over a scripted game (slow: the game keeps real time, the program lags) =="
  vtrace=$out/valgrind-trace.jsonl vlog=$out/valgrind.log vplaces=$out/valgrind-places.jsonl
  rm -f "$vtrace" "$vplaces"
  CLIMBFALL_TRACE=$vtrace CLIMBFALL_WIDGET_PLACES=$vplaces valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect,possible \
    --errors-for-leak-kinds=definite --num-callers=40 --child-silent-after-fork=yes --suppressions="$here/valgrind.supp" \
    --gen-suppressions=all --log-file="$vlog" "$bin/climbfall" >"$out/valgrind-game.log" 2>&1 &
  game_pid=$!
  limit $((10 * game_limit)) python3 "$here/autoplay.py" --pid "$game_pid" --trace "$vtrace" --places "$vplaces" \
    --max-throws "$vg_throws" --slow 10 --think 0.5 --exit --log "$out/valgrind-autoplay.json" || true
  wait_for "$game_pid" 600 || echo "climbfall under valgrind exited with $?"
  game_pid=""
  echo "throws played: $(throws_in "$vtrace"); winner: $(grep -o '"event":"announce","text":"[^"]*"' "$vtrace" | cut -d'"' -f8 || true)"
  grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|suppressed:" "$vlog" | sed 's/^==[0-9]*== //'
  echo "(full log: $vlog)"
fi
