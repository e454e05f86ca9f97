#!/usr/bin/env python3
"""Figures from one scripted game: timing fidelity and CPU.

Timing: the real trace (CLIMBFALL_TRACE) is laid beside the simulator's trace
of the same dice. Both must hold the same events in the same order; only the
times differ. The simulator presses "Throw the dice" the instant it is
enabled, a user later, so every event is measured from the throw that set it
off: offset = (real t - real throw t) - (sim t - sim throw t). Positive means
late. Drift is the least-squares slope of the offset against the time of the
game, and against the time since the throw (a timer chain that loses a little
on every tick shows up in the second).

CPU: utime+stime samples from autoplay.py, over the stretches in which a token
walks, climbs or slides, in which the dice roll, and over the whole game.
"""
import argparse
import json
import sys

STEP_MS = 440        # a step's animation: at most 22 ticks of 20 ms, ending with its step event
TICK_MS = 20
DICE_MS = 3500       # the dice roll from the throw until about the first step


def load_trace(path):
    with open(path) as f:
        return [json.loads(line) for line in f if line.strip()]


def same_event(a, b):
    return {k: v for k, v in a.items() if k != "t"} == {k: v for k, v in b.items() if k != "t"}


def slope(xs, ys):
    n = len(xs)
    if n < 2:
        return 0.0
    mx, my = sum(xs) / n, sum(ys) / n
    sxx = sum((x - mx) ** 2 for x in xs)
    if sxx == 0:
        return 0.0
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sxx


def fidelity(real, sim, out):
    n = min(len(real), len(sim))
    mismatch = next((i for i in range(n) if not same_event(real[i], sim[i])), None)
    if mismatch is not None:
        out.append("  events differ from #%d on: real %s / sim %s" % (mismatch, json.dumps(real[mismatch]),
                                                                      json.dumps(sim[mismatch])))
        n = mismatch
    rows = []
    real_base = sim_base = 0
    for i in range(n):
        r, s = real[i], sim[i]
        if r["event"] == "throw":
            real_base, sim_base = r["t"], s["t"]
        rows.append({"i": i, "event": r["event"], "t": r["t"], "since": s["t"] - sim_base,
                     "offset": (r["t"] - real_base) - (s["t"] - sim_base)})
    timed = [r for r in rows if r["event"] != "throw"]  # a throw is the user's own moment
    if not timed:
        out.append("  no events to compare")
        return None
    offsets = [r["offset"] for r in timed]
    worst = max(offsets, key=abs)
    histogram = {}
    for o in offsets:
        histogram[o] = histogram.get(o, 0) + 1
    per_minute = slope([r["t"] / 60000 for r in timed], offsets)
    per_second_of_move = slope([r["since"] / 1000 for r in timed], offsets)
    within = sum(1 for o in offsets if abs(o) <= 3)
    figures = {
        "events": len(timed), "throws": sum(1 for r in rows if r["event"] == "throw"),
        "real_events": len(real), "sim_events": len(sim),
        "max_abs_ms": abs(worst), "mean_ms": sum(offsets) / len(offsets),
        "mean_abs_ms": sum(abs(o) for o in offsets) / len(offsets),
        "within_3ms": within, "drift_ms_per_min": per_minute, "drift_ms_per_s_of_move": per_second_of_move,
        "game_ms": real[n - 1]["t"],
    }
    out.append("  events compared:      %d (%d throws; real trace %d lines, sim %d)" %
               (figures["events"], figures["throws"], len(real), len(sim)))
    out.append("  game length:          %.1f s" % (figures["game_ms"] / 1000))
    out.append("  max |offset|:         %d ms" % figures["max_abs_ms"])
    out.append("  mean offset:          %+.2f ms (mean |offset| %.2f ms)" % (figures["mean_ms"], figures["mean_abs_ms"]))
    out.append("  within 3 ms:          %d of %d" % (within, len(timed)))
    out.append("  drift over the game:  %+.3f ms per minute" % per_minute)
    out.append("  drift within a move:  %+.3f ms per second since the throw" % per_second_of_move)
    out.append("  offsets (ms: count):  " + ", ".join("%+d: %d" % (k, histogram[k]) for k in sorted(histogram)))
    kinds = {}
    for r in timed:
        kinds.setdefault(r["event"], []).append(r["offset"])
    out.append("  by event:             " + ", ".join(
        "%s max %d mean %+.2f" % (k, max(abs(o) for o in v), sum(v) / len(v)) for k, v in sorted(kinds.items())))
    late = sorted(timed, key=lambda r: -abs(r["offset"]))[:5]
    out.append("  worst:                " + "; ".join(
        "#%d %s at %d ms: %+d" % (r["i"], r["event"], r["t"], r["offset"]) for r in late))

    # The throw's own line is written only after the dice's animations are
    # loaded, while the game's timers count from the press itself: a throw
    # stamped late makes every event of its move look early. Measured from
    # the move's first timer event instead, the offsets show the timer chain
    # alone; that first event's offset is (minus) the throw line's lag.
    anchored, lags = [], []
    anchor = None
    for r in rows:
        if r["event"] == "throw":
            anchor = None
        elif r["event"] != "turn" or anchor is not None:
            if anchor is None:
                anchor = r
                lags.append(-r["offset"])
            elif r["event"] != "turn" or r["since"] > 0:
                anchored.append({**r, "offset": r["offset"] - anchor["offset"],
                                 "since": r["since"] - anchor["since"]})
    if anchored:
        offs = [r["offset"] for r in anchored]
        figures["chain"] = {"events": len(offs), "max_abs_ms": max(abs(o) for o in offs),
                            "mean_ms": sum(offs) / len(offs),
                            "drift_ms_per_s_of_move": slope([r["since"] / 1000 for r in anchored], offs)}
        lags.sort()
        figures["throw_line_lag_ms"] = {"min": lags[0], "median": lags[len(lags) // 2], "max": lags[-1]}
        hist = {}
        for o in offs:
            hist[o] = hist.get(o, 0) + 1
        out.append("Timer chain alone (offsets from each move's first timer event):")
        out.append("  events:               %d" % len(offs))
        out.append("  max |offset|:         %d ms, mean %+.2f ms" % (figures["chain"]["max_abs_ms"],
                                                                   figures["chain"]["mean_ms"]))
        out.append("  drift within a move:  %+.3f ms per second" % figures["chain"]["drift_ms_per_s_of_move"])
        out.append("  offsets (ms: count):  " + ", ".join("%+d: %d" % (k, hist[k]) for k in sorted(hist)))
        out.append("  throw line's lag:     min %d, median %d, max %d ms (first timer event's earliness)" %
                   (lags[0], lags[len(lags) // 2], lags[-1]))
    return figures


def cpu(log, real, out):
    samples = log.get("samples", [])
    seen = log.get("events", [])
    if len(samples) < 2 or not seen:
        out.append("  no CPU samples")
        return None
    hz = log["hz"]
    # The monotonic time of trace time 0: the earliest sighting, less its t.
    zero = min(e["seen"] - e["t"] / 1000 for e in seen)

    def windows_cpu(windows):
        busy = span = 0.0
        for a, b in zip(samples, samples[1:]):
            mid = (a["mono"] + b["mono"]) / 2
            if any(lo <= mid < hi for lo, hi in windows):
                busy += (b["ticks"] - a["ticks"]) / hz
                span += b["mono"] - a["mono"]
        return (100 * busy / span if span else None), span

    at = lambda t: zero + t / 1000
    animating = []
    for e in real:
        if e["event"] == "step":
            animating.append((at(e["t"] - STEP_MS), at(e["t"])))
        elif e["event"] in ("climb", "slide"):
            animating.append((at(e["t"] - TICK_MS * e["ticks"]), at(e["t"])))
    dice = [(at(e["t"]), at(e["t"] + DICE_MS)) for e in real if e["event"] == "throw"]
    game = [(at(real[0]["t"]), at(real[-1]["t"]))]
    figures = {}
    for name, windows in (("token animating", animating), ("dice rolling", dice), ("whole game", game)):
        share, span = windows_cpu(windows)
        figures[name] = share
        if share is None:
            out.append("  %-22s no samples" % (name + ":"))
        else:
            out.append("  %-22s %.2f %% of a core (over %.1f s)" % (name + ":", share, span))
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--real", required=True, help="the program's trace")
    parser.add_argument("--sim", required=True, help="climbfall-sim --trace of the same dice")
    parser.add_argument("--log", help="autoplay.py's log, for the CPU figures")
    parser.add_argument("--json", help="write the figures here too")
    args = parser.parse_args()

    real, sim = load_trace(args.real), load_trace(args.sim)
    out = ["Timing fidelity (offset from the nominal time, measured from each throw):"]
    figures = {"fidelity": fidelity(real, sim, out)}
    if args.log:
        with open(args.log) as f:
            log = json.load(f)
        out.append("CPU (utime+stime from /proc/<pid>/stat, sampled every 20 ms):")
        figures["cpu"] = cpu(log, real, out)
        idle = log.get("idle")
        if idle:
            seconds = idle["seconds"]
            out.append("Idle, nothing moving, after the game (%.1f s):" % seconds)
            out.append("  CPU:                  %.3f %% of a core (%d ticks)" %
                       (100 * idle["cpu_ticks"] / log["hz"] / seconds, idle["cpu_ticks"]))
            out.append("  context switches:     %d voluntary, %d involuntary (all threads, /proc)" %
                       (idle["voluntary_switches"], idle["involuntary_switches"]))
            if "perf" in idle:
                out.append("  perf stat:            %s context-switches, task-clock %s ms" %
                           (idle["perf"].get("context-switches", "?"), idle["perf"].get("task-clock", "?")))
            elif "perf_error" in idle:
                out.append("  perf stat failed:     " + idle["perf_error"])
            figures["idle"] = idle
        if log.get("peak_rss_kib"):
            out.append("Peak memory over the whole game (VmHWM): %d KiB" % log["peak_rss_kib"])
            figures["peak_rss_kib"] = log["peak_rss_kib"]
        out.append("Autoplay: %s" % log.get("status"))
    print("\n".join(out))
    if args.json:
        with open(args.json, "w") as f:
            json.dump(figures, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
