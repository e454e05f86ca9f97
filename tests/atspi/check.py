#!/usr/bin/python3
"""Plays a whole game of the built program through AT-SPI alone, as a screen
reader's user would, and checks what the reader gets:

- every focusable control of the settings dialog, the main window, the help
  window and the winner's box that shows has a name;
- the sentences sent on the live status text (text-changed insert events)
  tell the game's own trace, event by event and in its order: turns, throws
  and their moves, climbs, slides, squares' effects and the win.

One seat is a person's, whose names and buttons are worked through the
accessible interfaces only (editable text, actions); the other is the
computer's, at the fastest pace. The program's wall clock stands still (the
still_clock library), so its dice, reseeded from that clock before every
throw, show a 4 every time: a whole game of 25 throws with ladders, snakes
and "Forward" squares, in about 80 s.

Run it through run.sh, which gives it a virtual screen and its own session
and accessibility buses. It starts the program itself, with a fresh
configuration, and writes what the reader saw and heard to the dump file.

Usage: check.py PROGRAM STILL_CLOCK_LIBRARY WORK_DIR DUMP_FILE
Exits 0 when every check passes, 1 when one fails; says why either way."""
import json
import os
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The per-interface getters this uses are the ones every libatspi of the
# last years has; their newer names do not exist in older ones.
warnings.filterwarnings("ignore", category=DeprecationWarning)

PERSON = "Anna"
# Name box and name of each seat; the first (red) is the person's, the
# second (blue, colour 2) the computer's.
SEATS = [("Name of the red player", PERSON), ("Name of the blue player", "Bob")]
COMPUTER_COLOURS = "2"
# The wall clock's standing time, 2025-12-01 00:00:06 UTC: the dice reseeded
# from it show a 4, and a die that always shows 4 wins in 13 throws.
STILL_CLOCK_SECONDS = "1764547206"
FACE = 4
# Every kind of event that game has, and so every one the reader must hear.
KINDS_OF_THE_GAME = {"turn", "throw", "climb", "slide", "forward", "win"}
START_TIMEOUT = 40  # the splash alone stays 3.5 s; a loaded machine starts slowly
STEP_TIMEOUT = 20  # no stage of a game at the fastest pace takes this long
GAME_TIMEOUT = 150  # the game itself takes about 75 s


class Failure(Exception):
    pass


class Reader:
    """What a screen reader sees of one application: looked up afresh on
    every question, never from a cache. Qt replaces accessible objects as
    windows come and go, and a cached child list or state set soon points
    at objects that are gone or no longer enabled."""

    def __init__(self, app_name):
        self.process = None  # the program, once started
        Atspi.init()
        self.desktop = Atspi.get_desktop(0)
        Atspi.Accessible.set_cache_mask(self.desktop, Atspi.Cache.NONE)
        self.app_name = app_name
        self.heard = []  # (seconds since start, sentence)
        self.started = time.monotonic()
        self.listener = Atspi.EventListener.new(self._inserted)
        self.listener.register("object:text-changed:insert")

    def _inserted(self, event):
        try:
            if event.source.get_role() != Atspi.Role.STATUS_BAR:
                return
        except GLib.Error:
            return  # gone already: not the status text, which lives as long as the window
        text = event.any_data if isinstance(event.any_data, str) else str(event.any_data)
        if text:
            self.heard.append((time.monotonic() - self.started, text))

    def check_running(self):
        status = self.process.poll()
        if status is not None:
            raise Failure(f"the program ended on its own, with status {status}")

    def pump(self, seconds):
        """Lets events arrive for a while."""
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.02)

    def app(self):
        for i in range(self.desktop.get_child_count()):
            child = self.desktop.get_child_at_index(i)
            if child is not None and child.get_name() == self.app_name:
                return child
        return None

    def windows(self):
        app = self.app()
        if app is None:
            return []
        return [w for w in (app.get_child_at_index(i) for i in range(app.get_child_count())) if w is not None]


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def walk(node, depth=0):
    """The showing objects below node, node first. Hidden parts (closed
    menus, the other page of a window) are left out with their children."""
    if node is None or depth > 40 or not showing(node):
        return
    yield node
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1)


def find(root, role, name):
    for node in walk(root):
        if node.get_role() == role and node.get_name() == name:
            return node
    return None


def action_index(node, names):
    """The index of the first of the given actions that node offers now;
    Qt offers "Press" only while a button is enabled."""
    action = node.get_action_iface() if node is not None else None
    if action is None:
        return None
    offered = [action.get_action_name(i) for i in range(action.get_n_actions())]
    for name in names:
        if name in offered:
            return offered.index(name)
    return None


def act(node, names=("Press",)):
    index = action_index(node, names)
    if index is None:
        return False
    return node.get_action_iface().do_action(index)


def wait_for(reader, what, probe, timeout=STEP_TIMEOUT):
    """Polls probe until it returns something true and returns that. An
    object that vanishes while probe looks at it only means another look."""
    end = time.monotonic() + timeout
    last_error = None
    while True:
        reader.check_running()
        try:
            found = probe()
            if found:
                return found
        except GLib.Error as e:
            last_error = e
        if time.monotonic() > end:
            detail = f" (last error: {last_error.message})" if last_error else ""
            raise Failure(f"timed out after {timeout} s waiting for {what}{detail}")
        reader.pump(0.05)


def window_named(reader, role, name):
    for window in reader.windows():
        if window.get_role() == role and window.get_name() == name and showing(window):
            return window
    return None


class Dump:
    """A readable record of the run, written as it goes so that a failed
    run leaves one too."""

    def __init__(self, path):
        self.file = open(path, "w", encoding="utf-8")

    def line(self, text=""):
        self.file.write(text + "\n")
        self.file.flush()

    def tree(self, title, root):
        self.line(f"== {title}")
        rows = []

        def visit(node, depth):
            if depth > 40 or not showing(node):
                return
            states = node.get_state_set()
            flags = " focusable" if states.contains(Atspi.StateType.FOCUSABLE) else ""
            flags += "" if states.contains(Atspi.StateType.ENABLED) else " disabled"
            description = node.get_description()
            rows.append(f"{'  ' * depth}[{node.get_role_name()}] \"{node.get_name()}\""
                        + (f" ({description})" if description else "") + flags)
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child is not None:
                    visit(child, depth + 1)

        visit(root, 0)
        for row in rows:
            self.line(row)
        self.line()


def unnamed_focusable(root):
    """Focusable showing objects without a name, and how many were looked at."""
    count, unnamed = 0, []
    for node in walk(root):
        if node.get_state_set().contains(Atspi.StateType.FOCUSABLE):
            count += 1
            if not node.get_name().strip():
                unnamed.append(node.get_role_name())
    return count, unnamed


def check_names(reader, dump, problems, title, role, name):
    """Dumps a window and holds its focusable controls to having names;
    tries again when the window changes under the walk."""

    def look():
        window = window_named(reader, role, name)
        if window is None:
            return None
        dump.tree(title, window)
        return unnamed_focusable(window)

    count, unnamed = wait_for(reader, f"the {title} to be readable", look)
    print(f"{title}: {count} focusable controls", flush=True)
    if count == 0:
        problems.append(f"{title}: no focusable control found")
    for role_name in unnamed:
        problems.append(f"{title}: a focusable {role_name} has no name")


# What the trace says, as patterns of the sentences that tell it.

def expected_from_trace(lines):
    events = [json.loads(line) for line in lines if line.strip()]
    names, wanted = {}, []

    def final_square(start, player):
        """Where the move that begins after events[start] ends: its last step,
        or the square a refused throw stays on."""
        square = None
        for e in events[start + 1:]:
            if e.get("event") == "step" and e.get("player") == player:
                square = e["square"]
            elif e.get("event") == "refused":
                return e["square"]
            elif e.get("event") not in ("sound", "step"):
                break
        return square

    for i, e in enumerate(events):
        kind = e.get("event")
        who = names.get(e.get("player"), "")
        if kind == "turn":
            names[e["player"]] = e["name"]
            wanted.append(("turn", re.escape(f"{e['name']}'s turn.")))
        elif kind == "throw":
            dice = e["dice"]
            thrown = (f"{who} throws {dice[0]} and {dice[1]}, {e['total']} in all," if len(dice) == 2
                      else f"{who} throws {e['total']}")
            wanted.append(("throw", re.escape(thrown) + rf" .* (?:to|on) {final_square(i, e['player'])}\."))
        elif kind == "effect" and e["kind"] in ("forward", "back"):
            word = "Forward" if e["kind"] == "forward" else "Back"
            wanted.append((e["kind"], rf"{word} \d: {re.escape(who)} moves \w+ to {final_square(i, e['player'])}\."))
        elif kind == "effect" and e["kind"] in ("miss", "again"):
            square = "Miss a turn" if e["kind"] == "miss" else "Play again"
            wanted.append((e["kind"], re.escape(f"{who} lands on {square}.")))
        elif kind == "climb":
            wanted.append(("climb", re.escape(f"Ladder: {who} climbs from {e['from']} to {e['to']}.")))
        elif kind == "slide":
            wanted.append(("slide", re.escape(f"Snake: {who} slides down from {e['from']} to {e['to']}.")))
        elif kind == "win":
            wanted.append(("win", re.escape(f"{e['name']} wins the game.")))
    return wanted


def compare(heard, wanted, dump):
    """Problems found holding the sentences heard to the trace, one by one.
    A missed turn leaves no event of its own in the trace: its sentence is
    only held to following a landing on "Miss a turn"."""
    problems = []
    told = [s for s in heard if not s.endswith(" misses a turn.")]
    missed = [s for s in heard if s.endswith(" misses a turn.")]
    dump.line("== Sentences heard against the trace")
    for n in range(max(len(told), len(wanted))):
        said = told[n] if n < len(told) else "(nothing)"
        kind, pattern = wanted[n] if n < len(wanted) else ("-", None)
        ok = pattern is not None and n < len(told) and re.fullmatch(pattern, said) is not None
        dump.line(f"{'  ' if ok else '! '}{kind:6} {said}")
        if not ok and len(problems) < 5:
            problems.append(f"sentence {n + 1}: heard {said!r}, the trace calls for {kind} /{pattern}/")
    for sentence in missed:
        who = sentence[: -len(" misses a turn.")]
        if f"{who} lands on Miss a turn." not in heard:
            problems.append(f"{sentence!r} with no landing on Miss a turn before it")
    kinds = {kind for kind, _ in wanted}
    dump.line(f"kinds of event told: {', '.join(sorted(kinds))}")
    dump.line()
    return problems, kinds


def play(reader, dump, problems):
    # The settings dialog: names typed through the editable text, OK pressed.
    dialog = wait_for(reader, "the settings dialog", lambda: window_named(reader, Atspi.Role.DIALOG, "Settings"),
                      START_TIMEOUT)
    wait_for(reader, "the name boxes", lambda: find(dialog, Atspi.Role.TEXT, SEATS[0][0]))
    check_names(reader, dump, problems, "settings dialog", Atspi.Role.DIALOG, "Settings")
    for box, name in SEATS:
        def typed(box=box, name=name):
            field = find(window_named(reader, Atspi.Role.DIALOG, "Settings"), Atspi.Role.TEXT, box)
            if field is None:
                return False
            field.get_editable_text_iface().set_text_contents(name)
            return field.get_text_iface().get_text(0, -1) == name
        wait_for(reader, f"{name} to be typed into \"{box}\"", typed)
    wait_for(reader, "an enabled OK in the settings dialog",
             lambda: act(find(window_named(reader, Atspi.Role.DIALOG, "Settings"), Atspi.Role.PUSH_BUTTON, "OK")))
    wait_for(reader, "the settings dialog to close",
             lambda: window_named(reader, Atspi.Role.DIALOG, "Settings") is None)

    def main_window():
        return window_named(reader, Atspi.Role.FRAME, "Climbfall")

    def control(role, name):
        return find(main_window(), role, name)

    # The help page, opened from its menu item and closed by its button.
    wait_for(reader, "the help page's menu item to open it", lambda: act(find_menu_item(reader, "Climbfall")))
    help_window = wait_for(reader, "the help window", lambda: help_dialog(reader))
    wait_for(reader, "the help page's text to be readable",
             lambda: any("Throw the dice" in node.get_name() for node in walk(help_dialog(reader))))
    check_names(reader, dump, problems, "help window", help_window.get_role(), help_window.get_name())
    wait_for(reader, "\"Close\" of the help window",
             lambda: act(find(help_dialog(reader), Atspi.Role.PUSH_BUTTON, "Close")))
    wait_for(reader, "the help window to close", lambda: help_dialog(reader) is None)

    wait_for(reader, "an enabled \"Start\"", lambda: act(control(Atspi.Role.PUSH_BUTTON, "Start")))
    wait_for(reader, "the first turn to be told", lambda: reader.heard)
    check_names(reader, dump, problems, "main window", Atspi.Role.FRAME, "Climbfall")

    # The person throws on every turn of theirs; the computer on its own.
    pressed_for = 0  # the number of the person's turn sentences answered
    end = time.monotonic() + GAME_TIMEOUT
    while not any(s.endswith(" wins the game.") for _, s in reader.heard):
        reader.check_running()
        throws = [s for _, s in reader.heard if " throws " in s]
        if throws and not throws[0].startswith(f"{PERSON} throws {FACE} and "):
            raise Failure(f"the still clock was to give a {FACE}, and the first throw is {throws[0]!r}: "
                          "the dice are drawn from the clock differently now; choose STILL_CLOCK_SECONDS anew")
        if time.monotonic() > end:
            raise Failure(f"no winner within {GAME_TIMEOUT} s; last heard: {reader.heard[-1][1]!r}")
        turns = [s for _, s in reader.heard if s.endswith("'s turn.")]
        mine = sum(1 for s in turns if s == f"{PERSON}'s turn.")
        if turns and turns[-1] == f"{PERSON}'s turn." and pressed_for < mine:
            wait_for(reader, f"\"Throw the dice\" to be enabled for {PERSON}",
                     lambda: act(control(Atspi.Role.PUSH_BUTTON, "Throw the dice")))
            pressed_for = mine
        reader.pump(0.05)

    winner = wait_for(reader, "the winner's box", lambda: winner_box(reader))
    check_names(reader, dump, problems, "winner's box", winner.get_role(), winner.get_name())
    wait_for(reader, "\"OK\" of the winner's box",
             lambda: act(find(winner_box(reader), Atspi.Role.PUSH_BUTTON, "OK")))
    wait_for(reader, "the winner's box to close", lambda: winner_box(reader) is None)
    wait_for(reader, "\"Start\" to be enabled again",
             lambda: action_index(control(Atspi.Role.PUSH_BUTTON, "Start"), ("Press",)) is not None)


def find_menu_item(reader, name):
    """A menu item of the main window's menus, closed or not."""
    for window in reader.windows():
        if window.get_role() != Atspi.Role.FRAME:
            continue
        stack = [window]
        while stack:
            node = stack.pop()
            if node.get_role() == Atspi.Role.MENU_ITEM and node.get_name() == name:
                return node
            if node.get_role() in (Atspi.Role.FRAME, Atspi.Role.MENU_BAR, Atspi.Role.MENU_ITEM,
                                   Atspi.Role.POPUP_MENU, Atspi.Role.MENU):
                stack.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
    return None


def help_dialog(reader):
    for window in reader.windows():
        if showing(window) and find(window, Atspi.Role.PUSH_BUTTON, "Close") is not None:
            return window
    return None


def winner_box(reader):
    for window in reader.windows():
        if window.get_role() != Atspi.Role.FRAME and showing(window):
            if any(node.get_name().endswith(" wins.") for node in walk(window)):
                return window
    return None


def main():
    program, still_clock, work, dump_path = sys.argv[1:5]
    config = os.path.join(work, "config", "Climbfall")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "Climbfall.ini"), "w", encoding="utf-8") as f:
        f.write(f'[pace]\nspeed=4\n\n[computer]\ncolours="{COMPUTER_COLOURS}"\n')
    trace = os.path.join(work, "trace.jsonl")
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"), CLIMBFALL_TRACE=trace,
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               LD_PRELOAD=still_clock, STILL_CLOCK_SECONDS=STILL_CLOCK_SECONDS)
    dump = Dump(dump_path)
    dump.line(f"AT-SPI check of {program}")
    dump.line()
    # Listening before the program starts, so that it knows from its first
    # moment that someone wants its text events.
    reader = Reader("Climbfall")
    log = open(os.path.join(work, "program.log"), "w")
    game = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    reader.process = game
    problems = []
    began = time.monotonic()
    try:
        play(reader, dump, problems)
        reader.pump(0.5)
    except Failure as e:
        problems.append(str(e))
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
    took = time.monotonic() - began
    heard = [s for _, s in reader.heard]
    dump.line("== Sentences heard, in order (seconds from the check's start)")
    for t, s in reader.heard:
        dump.line(f"{t:7.2f}  {s}")
    dump.line()
    try:
        with open(trace, encoding="utf-8") as f:
            lines = f.readlines()
        with open(os.path.splitext(dump_path)[0] + "-trace.jsonl", "w", encoding="utf-8") as f:
            f.writelines(lines)
        wanted = expected_from_trace(lines)
    except OSError as e:
        wanted = []
        problems.append(f"no trace: {e}")
    mismatches, kinds = compare(heard, wanted, dump)
    problems += mismatches
    if not problems and not KINDS_OF_THE_GAME <= kinds:
        problems.append(f"the game told no {', '.join(sorted(KINDS_OF_THE_GAME - kinds))}")
    summary = f"{len(heard)} sentences heard in {took:.0f} s; told: {', '.join(sorted(kinds))}"
    dump.line(summary)
    for p in problems:
        dump.line(f"PROBLEM: {p}")
        print("PROBLEM:", p, flush=True)
    print(summary)
    print(f"dump: {dump_path}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
