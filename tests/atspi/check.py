#!/usr/bin/python3
"""Plays a few turns of the running game through AT-SPI alone, as a screen
reader's user would, and checks what the reader gets: every focusable
control it can reach has a name, and the game's sentences arrive on the
status text one by one, in the order of the game's own trace.

Usage: check.py TRACE_FILE TURNS
Exits 0 when every check passes; prints what it found either way."""
import json
import sys
import time

import pyatspi
from gi.repository import GLib

trace_file = sys.argv[1]
turns_wanted = int(sys.argv[2]) if len(sys.argv) > 2 else 4
sentences = []
problems = []
state = {"phase": "find", "throws": 0, "deadline": time.monotonic() + 120, "checked": set()}


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        try:
            yield from walk(node.getChildAtIndex(i), depth + 1)
        except Exception:
            continue


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == "climbfall":
            return app
    return None


def find(app, role=None, name=None, showing=True):
    for node in walk(app):
        try:
            if role is not None and node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
            if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            return node
        except Exception:
            continue
    return None


def check_names(app, where):
    if where in state["checked"]:
        return
    state["checked"].add(where)
    count = 0
    for node in walk(app):
        try:
            st = node.getState()
            if st.contains(pyatspi.STATE_FOCUSABLE) and st.contains(pyatspi.STATE_SHOWING):
                count += 1
                if not node.name.strip():
                    problems.append(f"{where}: a focusable {node.getRoleName()} has no name")
        except Exception:
            continue
    print(f"{where}: {count} focusable controls checked")


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "SetFocus") and action.getName(i) != "SetFocus":
            action.doAction(i)
            return
    action.doAction(0)


def on_insert(event):
    try:
        if event.source.getRole() == pyatspi.ROLE_STATUS_BAR and event.any_data:
            sentences.append(str(event.any_data))
            print("heard:", event.any_data, flush=True)
    except Exception as e:
        problems.append(f"an event could not be read: {e}")


def step():
    try:
        return play_step()
    except Exception as e:  # an object gone between finding and pressing it: try again
        print("retrying after:", e, flush=True)
        return True


def play_step():
    if time.monotonic() > state["deadline"]:
        problems.append(f"timed out in phase {state['phase']}")
        pyatspi.Registry.stop()
        return False
    app = find_app()
    if app is None:
        return True
    phase = state["phase"]
    if phase == "find":
        red = find(app, pyatspi.ROLE_TEXT, "Name of the red player")
        if red is None:
            return True
        check_names(app, "settings dialog")
        red.queryEditableText().setTextContents("Anna")
        find(app, pyatspi.ROLE_TEXT, "Name of the blue player").queryEditableText().setTextContents("Bob")
        state["phase"] = "ok"
    elif phase == "ok":
        ok = find(app, pyatspi.ROLE_PUSH_BUTTON, "OK")
        # Readers may hold a stale "enabled" state: a press of a disabled
        # button does nothing, so press and look for the result instead.
        if ok is not None:
            press(ok)
            state["phase"] = "start"
    elif phase == "start":
        start = find(app, pyatspi.ROLE_PUSH_BUTTON, "Start")
        if sentences:
            check_names(app, "main window")
            state["phase"] = "play"
        elif start is not None:
            press(start)
    elif phase == "play":
        turns = sum(1 for s in sentences if s.endswith("'s turn.") or s.endswith("wins the game."))
        if turns > turns_wanted or any(s.endswith("wins the game.") for s in sentences):
            time.sleep(0.5)
            pyatspi.Registry.stop()
            return False
        dice = find(app, pyatspi.ROLE_PUSH_BUTTON, "Throw the dice")
        if dice is not None:
            press(dice)
        state["throws"] = sum(1 for s in sentences if " throws " in s)
    return True


def expected_from_trace():
    """The sentences the trace's events call for, of the kinds that need no
    counting of steps: turns, climbs, slides and the win."""
    names = {}
    wanted = []
    with open(trace_file, encoding="utf-8") as f:
        for line in f:
            e = json.loads(line)
            kind = e.get("event")
            if kind == "turn":
                names[e["player"]] = e["name"]
                wanted.append(f"{e['name']}'s turn.")
            elif kind == "climb":
                wanted.append(f"Ladder: {names[e['player']]} climbs from {e['from']} to {e['to']}.")
            elif kind == "slide":
                wanted.append(f"Snake: {names[e['player']]} slides down from {e['from']} to {e['to']}.")
            elif kind == "win":
                wanted.append(f"{e['name']} wins the game.")
    return wanted


pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
GLib.timeout_add(300, step)
pyatspi.Registry.start()

wanted = expected_from_trace()
heard_of_kinds = [s for s in sentences if s.endswith("'s turn.") or s.startswith(("Ladder:", "Snake:"))
                  or s.endswith("wins the game.")]
# The trace may run a little past the last sentence heard, never behind it.
if heard_of_kinds != wanted[: len(heard_of_kinds)]:
    problems.append(f"sentences out of step with the trace:\n  heard  {heard_of_kinds}\n  traced {wanted}")
if len(sentences) < 3 or state["throws"] < 2:
    problems.append(f"too little was heard: {len(sentences)} sentences after {state['throws']} throws")
for p in problems:
    print("PROBLEM:", p)
print(f"{len(sentences)} sentences heard over {state['throws']} throws")
sys.exit(1 if problems else 0)
