#!/usr/bin/python3
"""Two programs, each on its own virtual screen, play one whole game over
the network, driven through AT-SPI alone as two people at two computers
would drive them:

- the host types two names into its first settings dialog, hosts a game on
  a private local broker with seat 2 played elsewhere, and shows its code;
- the other program closes its first settings dialog, joins with that code
  for seat 2;
- the host starts; then "Throw the dice" is pressed on whichever screen has
  it enabled, until the winner's box shows on both screens.

Checked: the throw button is enabled on one screen at a time (the host's for
the first seat, the joined one's for the second); before every throw, both
screens show the same turn and every token on the same square, and each
banner marks as " (online)" only the seat played on the other computer; at
the end the tokens still agree, and both winner's boxes name the same
winner, the one this game must have: the dice come from the seed both
programs made together, which the host writes to its log, and
climbfall-sim plays the very game from that seed alone. Each program draws
its keys, ids and share of the seed from a fixed stream (the fixed_random
library), so the game is the same, short one on every run; the check itself
does not rely on that.

Run it through run.sh, which gives it its own session and accessibility
buses; this starts the two virtual screens, the broker and the programs
itself, and stops exactly those. Screenshots of both screens at the end
(or at a failure) and each program's standard error land in OUT_DIR.

Usage: play.py PROGRAM FIXED_RANDOM_LIBRARY WORK_DIR OUT_DIR
Exits 0 when every check passes, 1 when one fails; says why either way."""
import os
import re
import signal
import socket
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
from check import Failure, act, action_index, find, showing, walk  # noqa: E402

from gi.repository import Atspi, GLib  # noqa: E402

NAMES = ("Ann", "Bob")
# The fixed random streams of the two programs: a game of a few dozen throws.
RANDOM_SEEDS = {"host": "11", "joined": "22"}
NAME_BOXES = ("Name of the red player", "Name of the blue player")
JOINED_SEAT = 2
SEAT_COLOURS = ("red", "blue", "magenta", "yellow", "cyan", "green")
TURN_BANNER = re.compile(r"(.+)'s turn\.(.*)")
NETWORK_TITLE = "Play over the network"
START_TIMEOUT = 40  # the splash alone stays 3.5 s; a loaded machine starts slowly
STEP_TIMEOUT = 20  # no stage of a game at the fastest pace takes this long
GAME_TIMEOUT = 200  # the game itself takes about 90 s
DICE_SEED = re.compile(r"network: dice seed ([0-9a-f]{64})")


def free_loopback_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def accepts(port):
    with socket.socket() as s:
        s.settimeout(1)
        return s.connect_ex(("127.0.0.1", port)) == 0


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


class Processes:
    """Everything this run starts, stopped in the reverse order: only these."""

    def __init__(self):
        self.started = []

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, **kwargs)
        self.started.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.started):
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def start_screen(processes, work, name):
    """A virtual screen on the first free display number, which Xvfb picks
    itself and writes to the pipe it is given."""
    read_end, write_end = os.pipe()
    log = open(os.path.join(work, f"xvfb-{name}.log"), "w")
    processes.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                    pass_fds=(write_end,), stdout=log, stderr=subprocess.STDOUT)
    os.close(write_end)
    reader = os.fdopen(read_end)
    number = reader.readline().strip()  # blocks until Xvfb is ready, or gives "" when it ends
    reader.close()
    if not number:
        raise Failure(f"Xvfb for the {name} did not start; see {log.name}")
    return f":{number}"


def start_broker(processes, work):
    port = free_loopback_port()
    config = os.path.join(work, "mosquitto.conf")
    with open(config, "w") as f:
        # Without delay on small packets, as a game of tiny messages wants.
        f.write(f"listener {port} 127.0.0.1\nallow_anonymous true\npersistence false\nset_tcp_nodelay true\n")
    log = open(os.path.join(work, "mosquitto.log"), "w")
    broker = processes.start(["mosquitto", "-c", config], stdout=log, stderr=subprocess.STDOUT)
    end = time.monotonic() + 10
    while not accepts(port):
        if broker.poll() is not None or time.monotonic() > end:
            raise Failure(f"the broker did not come up on port {port}; see {log.name}")
        time.sleep(0.05)
    return port


class Program:
    """One running program, and what a screen reader sees of it: looked up
    afresh on every question (Qt replaces accessible objects as windows come
    and go), and told apart from the other program by its process id."""

    def __init__(self, role, desktop, process, display, log_path):
        self.role = role  # "host" or "joined"
        self.desktop = desktop
        self.process = process
        self.display = display
        self.log_path = log_path

    def check_running(self):
        status = self.process.poll()
        if status is not None:
            raise Failure(f"the {self.role} program ended on its own, with status {status}")

    def app(self):
        for i in range(self.desktop.get_child_count()):
            child = self.desktop.get_child_at_index(i)
            try:
                if child is not None and child.get_process_id() == self.process.pid:
                    return child
            except GLib.Error:
                continue  # an application that just went away
        return None

    def windows(self):
        app = self.app()
        if app is None:
            return []
        return [w for w in (app.get_child_at_index(i) for i in range(app.get_child_count())) if w is not None]

    def window(self, role, name):
        for window in self.windows():
            if window.get_role() == role and window.get_name() == name and showing(window):
                return window
        return None

    def main_window(self):
        return self.window(Atspi.Role.FRAME, "Climbfall")

    def control(self, role, name):
        return find(self.main_window(), role, name)

    def dialog_with(self, role, name):
        """The showing dialog that holds a control of this role and name."""
        for window in self.windows():
            if window.get_role() != Atspi.Role.FRAME and showing(window) and find(window, role, name) is not None:
                return window
        return None

    def menu_item(self, name):
        """A menu item of the main window's menus, closed or not."""
        stack = [w for w in self.windows() if w.get_role() == Atspi.Role.FRAME]
        while stack:
            node = stack.pop()
            if node.get_role() == Atspi.Role.MENU_ITEM and node.get_name() == name:
                return node
            if node.get_role() in (Atspi.Role.FRAME, Atspi.Role.MENU_BAR, Atspi.Role.MENU_ITEM,
                                   Atspi.Role.POPUP_MENU, Atspi.Role.MENU):
                stack.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
        return None

    def throw_enabled(self):
        return action_index(self.control(Atspi.Role.PUSH_BUTTON, "Throw the dice"), ("Press",)) is not None

    def board(self):
        """What both screens must agree on between throws: whose turn the
        banner names, with what it adds after the name, and where every
        token stands (the tokens' names tell their squares)."""
        board = find(self.main_window(), Atspi.Role.FILLER, "Board")
        turn, tail, tokens = None, None, []
        for node in walk(board):
            name = node.get_name()
            match = TURN_BANNER.fullmatch(name)
            if node.get_role() == Atspi.Role.LABEL and match:
                turn, tail = match.group(1), match.group(2)
            elif " token, " in name:
                tokens.append(name)
        return turn, tail, sorted(tokens)

    def winner(self):
        """The name the winner's box gives, or None while it does not show."""
        for window in self.windows():
            if window.get_role() != Atspi.Role.FRAME and showing(window):
                for node in walk(window):
                    if node.get_name().endswith(" wins."):
                        return node.get_name()[: -len(" wins.")]
        return None

    def screenshot(self, path):
        subprocess.run(["import", "-display", self.display, "-window", "root", path],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30, check=False)
        return path


def wait_for(programs, what, probe, timeout=STEP_TIMEOUT):
    """Polls probe until it returns something true and returns that. An
    object that vanishes while probe looks at it only means another look."""
    end = time.monotonic() + timeout
    last_error = None
    while True:
        for program in programs:
            program.check_running()
        try:
            found = probe()
            if found:
                return found
        except GLib.Error as e:
            last_error = e
        if time.monotonic() > end:
            detail = f" (last error: {last_error.message})" if last_error else ""
            raise Failure(f"timed out after {timeout} s waiting for {what}{detail}")
        pump(0.05)


def set_text(node, text):
    if node is None:
        return False
    node.get_editable_text_iface().set_text_contents(text)
    return node.get_text_iface().get_text(0, -1) == text


def set_value(node, value):
    if node is None:
        return False
    iface = node.get_value_iface()
    iface.set_current_value(value)
    return round(iface.get_current_value()) == value


def checked(node):
    return node is not None and node.get_state_set().contains(Atspi.StateType.CHECKED)


def make_checked(node, wanted=True):
    """True once node is checked (or not) as wanted; until then, toggles it
    and answers False, so that the next look sees what the toggle did."""
    if node is None:
        return False
    if checked(node) == wanted:
        return True
    act(node, ("Toggle", "Press", "Click"))
    return False


def dump_tree(program, path):
    """What the reader sees of every window of a program, for a failed run."""
    rows = []

    def visit(node, depth):
        if node is None or depth > 40 or not showing(node):
            return
        rows.append(f"{'  ' * depth}[{node.get_role_name()}] \"{node.get_name()}\"")
        for i in range(node.get_child_count()):
            visit(node.get_child_at_index(i), depth + 1)

    try:
        for window in program.windows():
            visit(window, 0)
    except GLib.Error as e:
        rows.append(f"(stopped: {e.message})")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(rows) + "\n")
    return path


def close_first_settings(program, names):
    """The settings dialog every fresh configuration opens with: names typed
    and OK, or (without names) Cancel."""
    wait_for([program], f"the {program.role}'s settings dialog",
             lambda: find(program.window(Atspi.Role.DIALOG, "Settings"), Atspi.Role.TEXT, NAME_BOXES[0]),
             START_TIMEOUT)
    for box, name in zip(NAME_BOXES, names):
        wait_for([program], f"{name} to be typed into \"{box}\"",
                 lambda box=box, name=name: set_text(
                     find(program.window(Atspi.Role.DIALOG, "Settings"), Atspi.Role.TEXT, box), name))
    button = "OK" if names else "Cancel"
    wait_for([program], f"\"{button}\" of the {program.role}'s settings dialog",
             lambda: act(find(program.window(Atspi.Role.DIALOG, "Settings"), Atspi.Role.PUSH_BUTTON, button)))
    wait_for([program], f"the {program.role}'s settings dialog to close",
             lambda: program.window(Atspi.Role.DIALOG, "Settings") is None)


def fill_network_dialog(program, port, join_code=None):
    """Options -> "Play over the network…", filled in and accepted: hosting
    with seat 2 played elsewhere, or joining with the code and then picking
    seat 2 among the open seats the game offers. No
    TLS, no user, no password: the broker is a private one on loopback."""
    wait_for([program], f"the {program.role}'s menu item to open the network dialog",
             lambda: act(program.menu_item(NETWORK_TITLE + "…")))

    def dialog():
        return program.dialog_with(Atspi.Role.RADIO_BUTTON, "Join a game")

    def field(role, name):
        return find(dialog(), role, name)

    wait_for([program], f"the {program.role}'s network dialog", dialog)
    choice = "Join a game" if join_code else "Host this game"
    wait_for([program], f"\"{choice}\" to be chosen", lambda: make_checked(field(Atspi.Role.RADIO_BUTTON, choice)))
    wait_for([program], "the broker's address to be typed",
             lambda: set_text(field(Atspi.Role.TEXT, "Broker"), "127.0.0.1"))
    wait_for([program], "the broker's port to be set", lambda: set_value(field(Atspi.Role.SPIN_BUTTON, "Port"), port))
    wait_for([program], "TLS to be off", lambda: make_checked(field(Atspi.Role.CHECK_BOX, "Encrypted (TLS)"), False))
    if join_code:
        wait_for([program], "the game code to be typed",
                 lambda: set_text(field(Atspi.Role.TEXT, "Game code"), join_code))
    else:
        seat = str(JOINED_SEAT)
        wait_for([program], f"seat {seat} to be played elsewhere",
                 lambda: make_checked(field(Atspi.Role.CHECK_BOX, seat)))
    wait_for([program], f"an enabled OK in the {program.role}'s network dialog",
             lambda: act(field(Atspi.Role.PUSH_BUTTON, "OK")))
    wait_for([program], f"the {program.role}'s network dialog to close", lambda: dialog() is None)
    if join_code:
        # The game found by its code offers its open seats by name and colour.
        seat = f"{NAMES[JOINED_SEAT - 1]} ({SEAT_COLOURS[JOINED_SEAT - 1]})"

        def seats():
            return program.dialog_with(Atspi.Role.RADIO_BUTTON, seat)

        wait_for([program], f"the seat {seat!r} to be offered", seats)
        wait_for([program], f"the seat {seat!r} to be chosen",
                 lambda: make_checked(find(seats(), Atspi.Role.RADIO_BUTTON, seat)))
        wait_for([program], "OK of the seats offered", lambda: act(find(seats(), Atspi.Role.PUSH_BUTTON, "OK")))
        wait_for([program], "the seats offered to close", lambda: seats() is None)


def read_game_code(host):
    """The code from the box the host shows, then the box closed."""
    def code_label():
        for window in host.windows():
            if window.get_role() != Atspi.Role.FRAME and showing(window):
                for node in walk(window):
                    if node.get_name().startswith("Game code: "):
                        return window, node.get_name()[len("Game code: "):].strip()
        return None

    _, code = wait_for([host], "the box with the game code", code_label)
    if not code:
        raise Failure("the host's code box shows no code")
    wait_for([host], "\"OK\" of the code box", lambda: act(find(code_label()[0], Atspi.Role.PUSH_BUTTON, "OK")))
    wait_for([host], "the code box to close", lambda: code_label() is None)
    return code


def play(host, joined):
    """Presses "Throw the dice" wherever it is enabled until both screens
    show the winner's box. Each seat throws on its own screen only: Ann's
    on the host's, Bob's on the joined one's. Before every press, the other
    screen must have caught up to the same turn and the same squares, and
    each banner must say " (online)" exactly for the seat played on the
    other computer. Returns the number of presses on each screen."""
    programs = (host, joined)
    own_screen = {NAMES[0]: host, NAMES[1]: joined}
    presses = {host.role: 0, joined.role: 0}
    end = time.monotonic() + GAME_TIMEOUT
    while not (host.winner() and joined.winner()):
        for program in programs:
            program.check_running()
        if time.monotonic() > end:
            raise Failure(f"no winner's box on both screens within {GAME_TIMEOUT} s "
                          f"(presses so far: {presses})")
        enabled = [p for p in programs if p.throw_enabled()]
        if len(enabled) == 2:
            raise Failure("\"Throw the dice\" is enabled on both screens at once")
        if not enabled:
            pump(0.05)
            continue
        screen = enabled[0]
        other = joined if screen is host else host
        turn, tail, tokens = screen.board()
        if own_screen.get(turn) is not screen:
            raise Failure(f"\"Throw the dice\" is enabled on the {screen.role}'s screen on {turn}'s turn")
        seen = []

        def caught_up():
            seen[:] = [other.board()]
            return seen[0][::2] == (turn, tokens)

        try:
            wait_for(programs, f"the {other.role}'s screen to show {turn}'s turn with the tokens {tokens} "
                     f"as the {screen.role}'s does", caught_up)
        except Failure as e:
            raise Failure(f"{e}; it shows {seen[0] if seen else 'nothing readable'}") from None
        other_tail = other.board()[1]
        if tail != "" or other_tail != " (online)":
            raise Failure(f"{turn}'s turn: the banner adds {tail!r} on the {screen.role}'s screen, where the seat "
                          f"is played, and {other_tail!r} on the {other.role}'s; \"\" and \" (online)\" are right")
        wait_for(programs, f"\"Throw the dice\" to be pressed on the {screen.role}'s screen",
                 lambda: act(screen.control(Atspi.Role.PUSH_BUTTON, "Throw the dice")))
        presses[screen.role] += 1
        # One press for one throw: looked at again only once it has counted.
        wait_for(programs, f"\"Throw the dice\" on the {screen.role}'s screen to take the press",
                 lambda: not screen.throw_enabled())
    return presses


def this_games_winner(program_path, host_log):
    """The winner of the game the shared seed in the host's log makes, as
    one simulator alone plays it."""
    with open(host_log, encoding="utf-8", errors="replace") as f:
        found = DICE_SEED.search(f.read())
    if not found:
        raise Failure("the host wrote no dice seed to its log")
    simulator = os.path.join(os.path.dirname(program_path), "climbfall-sim")
    result = subprocess.run([simulator, "--names", ",".join(NAMES), "--dice-seed", found.group(1)],
                            capture_output=True, text=True, timeout=60, check=False)
    match = re.search(r'"wins":\[(\d+),(\d+)\]', result.stdout)
    if result.returncode != 0 or not match:
        raise Failure(f"climbfall-sim could not play the seed's game: {result.stderr.strip()}")
    return NAMES[0] if match.group(1) == "1" else NAMES[1]


def stop_on_term(signum, frame):
    raise Failure("stopped from outside (out of time?)")


def main():
    program_path, fixed_random, work, out = sys.argv[1:5]
    # Told to stop (run.sh's time limit), it still stops what it started.
    signal.signal(signal.SIGTERM, stop_on_term)
    processes = Processes()
    programs = []
    problems = []
    began = time.monotonic()
    Atspi.init()
    desktop = Atspi.get_desktop(0)
    Atspi.Accessible.set_cache_mask(desktop, Atspi.Cache.NONE)
    try:
        port = start_broker(processes, work)
        for role in ("host", "joined"):
            display = start_screen(processes, work, role)
            home = os.path.join(work, role)
            config = os.path.join(home, "config", "Climbfall")
            os.makedirs(config)
            os.makedirs(os.path.join(home, "data"))
            # The fastest pace the Options menu offers on the host; the joined
            # screen keeps the normal pace of a fresh configuration and must
            # follow the host's.
            if role == "host":
                with open(os.path.join(config, "Climbfall.ini"), "w", encoding="utf-8") as f:
                    f.write("[pace]\nspeed=4\n")
            env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"), QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LD_PRELOAD=fixed_random,
                       FIXED_RANDOM_SEED=RANDOM_SEEDS[role])
            log_path = os.path.join(out, f"{role}.log")
            log = open(log_path, "w")
            process = processes.start([program_path], env=env, stdout=log, stderr=subprocess.STDOUT)
            programs.append(Program(role, desktop, process, display, log_path))
        host, joined = programs
        close_first_settings(host, NAMES)
        close_first_settings(joined, ())
        fill_network_dialog(host, port)
        code = read_game_code(host)
        print(f"game code {code}", flush=True)
        fill_network_dialog(joined, port, code)
        wait_for(programs, "an enabled \"Start\" on the host",
                 lambda: act(host.control(Atspi.Role.PUSH_BUTTON, "Start")))
        winner = this_games_winner(program_path, host.log_path)
        presses = play(host, joined)
        print(f"presses: {presses}", flush=True)
        winners = {p.role: p.winner() for p in programs}
        if set(winners.values()) != {winner}:
            problems.append(f"the winner's boxes name {winners}; {winner} is this game's winner")
        boards = {p.role: p.board()[2] for p in programs}
        if boards[host.role] != boards[joined.role]:
            problems.append(f"the tokens stand differently at the end: {boards}")
    except Failure as e:
        problems.append(str(e))
    finally:
        shots = []
        for program in programs:
            try:
                shots.append(program.screenshot(os.path.join(out, f"{program.role}.png")))
                if problems:
                    dump_tree(program, os.path.join(out, f"{program.role}-tree.txt"))
            except (OSError, subprocess.SubprocessError) as e:
                problems.append(f"no screenshot of the {program.role}'s screen: {e}")
        processes.stop_all()
    took = time.monotonic() - began
    for p in problems:
        print("PROBLEM:", p, flush=True)
    if problems:
        for program in programs:
            print(f"--- what the {program.role} program wrote ({program.log_path}):")
            with open(program.log_path, encoding="utf-8", errors="replace") as f:
                print(f.read(), end="")
            print(f"--- what its reader saw: {os.path.join(out, program.role + '-tree.txt')}")
    print(f"screenshots: {' '.join(shots)}")
    print(f"took {took:.0f} s")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
