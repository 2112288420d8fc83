"""The game as the accessibility tree shows it, for the screen-reader tests:
the board's cells read into a model of the rules, and the keys sent to the
program's focused window."""
import atexit
import re
import subprocess
import sys

import pyatspi
from gi.repository import Atspi

# libatspi gives up on a call to the program within a second; a sanitized
# program on a loaded machine may answer later, and a test is bounded by
# ctest's timeout alone. D-Bus takes the largest value as no limit.
Atspi.set_timeout(0x7FFFFFFF, 0x7FFFFFFF)

MainTitle = "Pelorix by Tarvisk v.1.4"
Colours = ["blue", "green", "red", "orange", "purple", "teal"]
# The board's cells are list items in its table: Orca reads a table cell's
# whole row whenever the row changes, a list item alone.
CellRole = pyatspi.ROLE_LIST_ITEM


# A test that fails ends the program before the session's X server goes away beneath it.
running = []


def end_programs():
    for process in running:
        if process.poll() is None:
            process.kill()
            process.wait()


atexit.register(end_programs)


def start_program(program, settings, seed):
    running.append(subprocess.Popen([program, "--settings", settings, "--seed", seed, "--lang", "en"]))
    return running[-1]


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def x_window(process, title):
    """The X window of the program's with this title, once it shows."""
    found = subprocess.run(["xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid", str(process.pid),
                            "--name", f"^{re.escape(title)}$"], capture_output=True, text=True)
    check(found.returncode == 0 and found.stdout.split(),
          f"no window \"{title}\" was found: {found.stderr.strip()}")
    return found.stdout.split()[0]


def key(window, *keys):
    subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "--clearmodifiers", *keys], check=True)


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


class Model:
    """The board as the test reads it: colour index or None, by row and column."""

    def __init__(self, rows):
        self.rows = rows
        self.height, self.width = len(rows), len(rows[0])

    def group(self, row, col):
        colour = self.rows[row][col]
        if colour is None:
            return []
        seen, todo = {(row, col)}, [(row, col)]
        while todo:
            r, c = todo.pop()
            for nr, nc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
                if (0 <= nr < self.height and 0 <= nc < self.width and (nr, nc) not in seen
                        and self.rows[nr][nc] == colour):
                    seen.add((nr, nc))
                    todo.append((nr, nc))
        return sorted(seen)

    def name(self, row, col):
        colour = self.rows[row][col]
        if colour is None:
            return "empty"
        n = len(self.group(row, col))
        if n == 1:
            return f"{Colours[colour]}, alone"
        return f"{Colours[colour]}, group of {n}, {n * (n - 1)} points"

    def after_removing(self, cells):
        """The balls above fall into the gaps, then empty columns close up to the left."""
        gone = set(cells)
        columns = []
        for col in range(self.width):
            balls = [self.rows[r][col] for r in range(self.height)
                     if self.rows[r][col] is not None and (r, col) not in gone]
            if balls:
                columns.append([None] * (self.height - len(balls)) + balls)
        columns += [[None] * self.height] * (self.width - len(columns))
        return Model([[columns[c][r] for c in range(self.width)] for r in range(self.height)])

    def balls(self):
        return sum(colour is not None for row in self.rows for colour in row)

    def has_move(self):
        return any(len(self.group(r, c)) > 1 for r in range(self.height) for c in range(self.width))


def cell_colour(name):
    if name == "empty":
        return None
    colour = name.split(",")[0]
    check(colour in Colours, f"a cell is named \"{name}\", which starts with no colour")
    return Colours.index(colour)


class Board:
    def __init__(self, table):
        self.table = table
        self.grid = table.queryTable()
        self.height, self.width = self.grid.nRows, self.grid.nColumns

    def cell(self, row, col):
        return self.grid.getAccessibleAt(row, col)

    def names(self):
        return [[self.cell(r, c).name for c in range(self.width)] for r in range(self.height)]

    def read(self, expected=None):
        """Reads every cell, checks its names against the colours read and,
        when given, against the board the rules lead to."""
        names = self.names()
        model = Model([[cell_colour(name) for name in row] for row in names])
        for r in range(self.height):
            for c in range(self.width):
                check(names[r][c] == model.name(r, c),
                      f"cell at row {r + 1}, column {c + 1} is named \"{names[r][c]}\", "
                      f"but the colours around it make it \"{model.name(r, c)}\"")
        if expected is not None:
            check(model.rows == expected.rows,
                  f"the board reads\n{describe(model)}\nbut the move should have left\n{describe(expected)}")
        return model

    def focused(self):
        for r in range(self.height):
            for c in range(self.width):
                if self.cell(r, c).getState().contains(pyatspi.STATE_FOCUSED):
                    return r, c
        fail("no cell of the board is focused")


def describe(model):
    return "\n".join(" ".join("." if colour is None else Colours[colour][0] for colour in row)
                     for row in model.rows)


def keys_towards(board, start, target):
    """Keys that take the cursor from start to target, and the cell each one
    reaches. Home, End, PageUp and PageDown go to an edge in one step, and are
    used when the target lies on an edge further than one cell away."""
    (r, c), (tr, tc) = start, target
    steps = []
    if tc == 0 and c > 1:
        c = 0
        steps.append(("Home", (r, c)))
    if tc == board.width - 1 and c < tc - 1:
        c = tc
        steps.append(("End", (r, c)))
    if tr == 0 and r > 1:
        r = 0
        steps.append(("Prior", (r, c)))
    if tr == board.height - 1 and r < tr - 1:
        r = tr
        steps.append(("Next", (r, c)))
    while c != tc:
        name, c = ("Right", c + 1) if tc > c else ("Left", c - 1)
        steps.append((name, (r, c)))
    while r != tr:
        name, r = ("Down", r + 1) if tr > r else ("Up", r - 1)
        steps.append((name, (r, c)))
    return steps


def press(cell):
    action = cell.queryAction()
    check(action.nActions == 1 and action.getName(0) == "Press",
          f"cell \"{cell.name}\" offers {[action.getName(i) for i in range(action.nActions)]}")
    action.doAction(0)


def largest_group(names):
    """The cell that starts the largest group, told by the names alone."""
    best, size = None, 1
    for r, row in enumerate(names):
        for c, name in enumerate(row):
            found = re.search(r"group of (\d+)", name)
            if found and int(found.group(1)) > size:
                best, size = (r, c), int(found.group(1))
    return best
