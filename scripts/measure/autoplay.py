#!/usr/bin/env python3
"""Plays one game of a running climbfall under X with xdotool, as a user would.

It types two names into the first settings dialog, presses OK and "Start",
then presses "Throw the dice" each time the trace reports a new turn (the
button is enabled exactly then), closes the winner's box and, when asked,
ends the program through its "Exit" menu. While it plays it samples the
process's CPU time from /proc, so the analysis can tell what the game costs
while things move and while nothing does.

Windows are told apart by their size in pixels; every control is clicked in
the middle of the place the program itself reports for it by object name
(CLIMBFALL_WIDGET_PLACES, read here through --places).
"""
import argparse
import json
import os
import subprocess
import sys
import time

DIALOG_SIZE = (569, 545)      # SnakeOptions
MAIN_SIZE = (1200, 877)       # Snakes
WINNER_SIZE = (287, 167)      # WinGame


def places_of(path, window):
    """{object name: (x, y, w, h)} of the window's latest showing, or None."""
    found = None
    try:
        with open(path) as f:
            for line in f:
                if line.strip():
                    record = json.loads(line)
                    if record.get("window") == window:
                        found = record["places"]
    except (FileNotFoundError, ValueError):
        return None
    return found


def xdo(*args, check=True):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True)
    if check and result.returncode != 0:
        raise RuntimeError("xdotool %s: %s" % (" ".join(map(str, args)), result.stderr.strip()))
    return result.stdout


def windows_of(pid):
    """{(w, h): (x, y)} of the visible windows of the process."""
    found = {}
    out = xdo("search", "--onlyvisible", "--pid", pid, check=False)
    for wid in out.split():
        geo = xdo("getwindowgeometry", "--shell", wid, check=False)
        vals = dict(line.split("=", 1) for line in geo.split() if "=" in line)
        try:
            found[(int(vals["WIDTH"]), int(vals["HEIGHT"]))] = (int(vals["X"]), int(vals["Y"]))
        except KeyError:
            pass
    return found


def click(x, y):
    xdo("mousemove", x, y, "click", "1")


class Sampler:
    """CPU time (utime+stime, in clock ticks) and context switches of a process."""

    def __init__(self, pid):
        self.pid = pid
        self.hz = os.sysconf("SC_CLK_TCK")
        self.samples = []

    def cpu_ticks(self):
        with open("/proc/%d/stat" % self.pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime, stime

    def switches(self):
        voluntary = involuntary = 0
        for task in os.listdir("/proc/%d/task" % self.pid):
            try:
                with open("/proc/%d/task/%s/status" % (self.pid, task)) as f:
                    for line in f:
                        if line.startswith("voluntary_ctxt_switches"):
                            voluntary += int(line.split()[1])
                        elif line.startswith("nonvoluntary_ctxt_switches"):
                            involuntary += int(line.split()[1])
            except FileNotFoundError:
                pass
        return voluntary, involuntary

    def sample(self):
        try:
            v, i = self.switches()
            self.samples.append({"mono": time.monotonic(), "ticks": self.cpu_ticks(), "vcs": v, "ivcs": i})
        except (FileNotFoundError, ProcessLookupError, IndexError):
            pass


class Player:
    def __init__(self, args):
        self.args = args
        self.pid = args.pid
        self.trace_path = args.trace
        self.offset = 0
        self.partial = b""
        self.events = []       # trace events, each with the monotonic time it was seen
        self.sampler = Sampler(self.pid)
        self.scale = args.slow  # every wait is multiplied by this (valgrind)
        self.log = {"clicks": []}

    def alive(self):
        try:
            os.kill(self.pid, 0)
        except ProcessLookupError:
            return False
        try:
            with open("/proc/%d/stat" % self.pid) as f:
                return f.read().rsplit(")", 1)[1].split()[0] != "Z"
        except FileNotFoundError:
            return False

    def read_trace(self):
        try:
            with open(self.trace_path, "rb") as f:
                f.seek(self.offset)
                chunk = f.read()
        except FileNotFoundError:
            return
        self.offset += len(chunk)
        data = self.partial + chunk
        lines = data.split(b"\n")
        self.partial = lines.pop()
        now = time.monotonic()
        for line in lines:
            if line.strip():
                event = json.loads(line)
                event["_seen"] = now
                self.events.append(event)

    def poll(self, seconds):
        """Waits, reading the trace and sampling the CPU every 20 ms."""
        end = time.monotonic() + seconds
        while True:
            self.read_trace()
            self.sampler.sample()
            left = end - time.monotonic()
            if left <= 0:
                return
            time.sleep(min(0.02, left))

    def wait_for(self, what, seconds, test):
        end = time.monotonic() + seconds * self.scale
        while time.monotonic() < end:
            if not self.alive():
                raise RuntimeError("the program ended while waiting for " + what)
            value = test()
            if value:
                return value
            self.poll(0.05)
        raise RuntimeError("timed out waiting for " + what)

    def window(self, size, seconds):
        return self.wait_for("a %dx%d window" % size, seconds, lambda: windows_of(self.pid).get(size))

    def count(self, kind):
        return sum(1 for e in self.events if e.get("event") == kind)

    def press(self, x, y, what):
        click(x, y)
        self.log["clicks"].append({"what": what, "mono": time.monotonic()})

    def centre(self, window, name):
        """The middle of a control, as the program placed it."""
        places = self.wait_for("the place of %s in %s" % (name, window), 10,
                               lambda: (places_of(self.args.places, window) or {}).get(name))
        x, y, w, h = places
        return x + w // 2, y + h // 2

    def press_control(self, window, name):
        x, y = self.centre(window, name)
        self.press(x, y, name)

    def set_up(self):
        self.window(DIALOG_SIZE, 60)
        for slot, name in enumerate(self.args.names.split(",")):
            self.press_control("SnakeOptions", "TextBox_%d" % slot)
            time.sleep(0.2 * self.scale)
            xdo("type", "--delay", "40", name.lower())
        time.sleep(0.3 * self.scale)
        for attempt in range(5):
            self.press_control("SnakeOptions", "Command1")  # OK
            try:
                self.wait_for("the dialog to close", 5, lambda: DIALOG_SIZE not in windows_of(self.pid))
                break
            except RuntimeError:
                if attempt == 4:
                    raise
        self.main = self.window(MAIN_SIZE, 30)

    def start(self):
        for attempt in range(5):
            self.press_control("Snakes", "Command1")  # Start
            try:
                self.wait_for("the first turn", 5, lambda: self.count("turn") > 0)
                return
            except RuntimeError:
                if attempt == 4:
                    raise

    def play(self):
        """Presses "Throw the dice" on every turn; returns True on a win."""
        x, y = self.centre("Snakes", "ComDice")
        last_click = 0.0
        while True:
            self.poll(0.02)
            if not self.alive():
                raise RuntimeError("the program ended during the game")
            if self.count("announce"):
                return True
            turns, throws = self.count("turn"), self.count("throw")
            if turns > throws:
                if throws >= self.args.max_throws:
                    return False
                waiting_since = max(e["_seen"] for e in self.events if e.get("event") == "turn")
                now = time.monotonic()
                # A user's short pause after the button lights up, and a
                # second press should the first have gone astray.
                if now - waiting_since >= self.args.think and now - last_click >= 2.0 * self.scale:
                    self.press(x, y, "ComDice")
                    last_click = now

    def close_winner_box(self):
        self.window(WINNER_SIZE, 10)
        for attempt in range(5):
            self.press_control("WinGame", "Command1")  # OK
            try:
                self.wait_for("the winner's box to close", 5, lambda: WINNER_SIZE not in windows_of(self.pid))
                return
            except RuntimeError:
                if attempt == 4:
                    raise

    def stop(self):
        self.press_control("Snakes", "Command2")  # Stop

    def idle(self, seconds):
        """Nothing moves: CPU time and context switches over `seconds`."""
        self.poll(2.0)  # let the last repaint settle
        first = len(self.sampler.samples)
        perf = None
        if self.args.perf:
            cmd = ["perf", "stat", "-x", ",", "-e", "context-switches,task-clock", "-p", str(self.pid),
                   "--", "sleep", str(seconds)]
            perf = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.poll(seconds)
        samples = self.sampler.samples[first:]
        result = {
            "seconds": samples[-1]["mono"] - samples[0]["mono"],
            "cpu_ticks": samples[-1]["ticks"] - samples[0]["ticks"],
            "voluntary_switches": samples[-1]["vcs"] - samples[0]["vcs"],
            "involuntary_switches": samples[-1]["ivcs"] - samples[0]["ivcs"],
        }
        if perf:
            _, err = perf.communicate()
            result["perf"] = {}
            for line in err.splitlines():
                parts = line.split(",")
                if len(parts) > 3 and parts[2] in ("context-switches", "task-clock"):
                    result["perf"][parts[2]] = parts[0]
            if not result["perf"]:
                result["perf_error"] = err.strip()[-300:]
        return result

    def exit_program(self):
        x, y = self.centre("Snakes", "mnuExit")
        for attempt in range(5):
            self.press(x, y, "Exit")
            end = time.monotonic() + 10 * self.scale
            while time.monotonic() < end:
                if not self.alive():
                    return
                time.sleep(0.1)
        raise RuntimeError("the program did not end through Exit")


def peak_rss_kib(pid):
    """The most memory the process has had resident so far (VmHWM)."""
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--trace", required=True, help="the file CLIMBFALL_TRACE names")
    parser.add_argument("--places", required=True, help="the file CLIMBFALL_WIDGET_PLACES names")
    parser.add_argument("--names", default="Ann,Bob")
    parser.add_argument("--max-throws", type=int, default=1000,
                        help="stop throwing after this many (the game is then left unfinished)")
    parser.add_argument("--think", type=float, default=0.15, help="seconds between a turn and its press")
    parser.add_argument("--slow", type=float, default=1.0, help="multiply every timeout by this")
    parser.add_argument("--idle", type=float, default=0, help="measure this many seconds of idle after the game")
    parser.add_argument("--perf", action="store_true", help="count idle wakeups with perf stat too")
    parser.add_argument("--exit", action="store_true", help="end the program through its menu")
    parser.add_argument("--log", required=True, help="JSON written here: clicks, CPU samples, idle figures")
    args = parser.parse_args()

    player = Player(args)
    status = "ok"
    try:
        player.set_up()
        player.start()
        won = player.play()
        player.log["won"] = won
        player.log["game_end_mono"] = time.monotonic()
        if won:
            player.close_winner_box()
        else:
            player.stop()  # the last move has played out: its turn is waiting
        if args.idle > 0:
            player.log["idle"] = player.idle(args.idle)
        player.log["peak_rss_kib"] = peak_rss_kib(args.pid)
        if args.exit:
            player.exit_program()
    except RuntimeError as error:
        status = str(error)
    player.log["status"] = status
    player.log["hz"] = player.sampler.hz
    player.log["samples"] = player.sampler.samples
    player.log["events"] = [{"t": e["t"], "event": e["event"], "seen": e["_seen"]} for e in player.events]
    with open(args.log, "w") as f:
        json.dump(player.log, f)
    print("autoplay: %s, %d throws%s" % (status, player.count("throw"),
                                         ", won" if player.log.get("won") else ""), file=sys.stderr)
    return 0 if status == "ok" else 1


if __name__ == "__main__":
    sys.exit(main())
