#!/usr/bin/python3
"""Plays a small game in English with Orca running as it ships, and checks
what Orca says: the board and its cursor cell when the board takes the focus,
one cell and only that cell for each cursor move, every removal and undo as
the program words it, and the end-of-game boxes.

Usage: orca-speaks.py PATH-TO-PELORIX SETTINGS-FILE SEED ORCA-DEBUG-PIPE
Runs inside a11y-session.sh's session with Orca started, writing its debug
log into the pipe.
"""
import collections
import queue
import re
import subprocess
import sys
import threading

import pyatspi

from pelorix_tree import (Board, Colours, MainTitle, check, descendants, fail, key, keys_towards,
                          largest_group, start_program, x_window)


class Orca:
    """What Orca says, in order, read from its debug log as it is written.
    A thread drains the pipe, so Orca never waits on the test."""

    Start = " - SPEECH OUTPUT: '"
    # Orca ends the line with the voice it spoke in.
    End = re.compile(r"'\s*(voice=\S+\s*)?\{[^{}]*\}$")

    def __init__(self, pipe):
        self.utterances = queue.Queue()
        self.recent = collections.deque(maxlen=60)
        threading.Thread(target=self.read, args=(pipe,), daemon=True).start()

    def read(self, pipe):
        # An utterance may span lines: a message box's text has line breaks.
        pending = None
        with open(pipe, encoding="utf-8", errors="replace") as log:
            for line in log:
                self.recent.append(line)
                if pending is not None:
                    pending += "\n" + line.rstrip("\n")
                elif line[:1].isdigit() and self.Start in line:
                    pending = line.rstrip("\n")
                if pending is not None and self.End.search(pending):
                    self.utterances.put(self.End.sub("", pending.split(self.Start, 1)[1]))
                    pending = None
        self.utterances.put(None)

    def until(self, what, matches):
        """Everything said up to and including the first utterance that matches."""
        print("waiting for Orca to say " + what, flush=True)
        said = []
        while True:
            utterance = self.utterances.get()
            if utterance is None:
                fail("Orca ended; the end of its log:\n" + "".join(self.recent))
            print("Orca said: " + repr(utterance), flush=True)
            said.append(utterance)
            if matches(utterance):
                return said


def spoken(said):
    """The utterances without Orca's echo of the keys typed ("tab ", "space "),
    and without the full stop Orca ends a name with."""
    return [utterance.rstrip(".") for utterance in said if not utterance.endswith(" ")]


def containing(text):
    return lambda utterance: text in utterance


class Game:
    def __init__(self, orca, program, settings, seed):
        self.orca = orca
        self.process = start_program(program, settings, seed)
        self.window = x_window(self.process, MainTitle)
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True)
        orca.until("the main window's title", containing(MainTitle))
        apps = [app for app in pyatspi.Registry.getDesktop(0)
                if app is not None and app.get_process_id() == self.process.pid]
        check(len(apps) == 1, f"{len(apps)} applications of the program on the accessibility bus")
        self.frame = next(child for child in apps[0] if child.name == MainTitle)
        self.score = 0
        self.best = 0
        self.bonus = 0

    def board(self):
        tables = [child for child in descendants(self.frame)
                  if child.getRole() == pyatspi.ROLE_TABLE and child.name == "Board"]
        check(len(tables) == 1, f"the main window holds {len(tables)} tables named Board")
        return Board(tables[0])

    def step(self, board, model, name, cell):
        """One cursor key: Orca says the name and the place of the cell it
        reaches, and nothing else; on Up and Down not the rest of the row.
        Shift alone, which Orca echoes and the game ignores, first closes
        whatever Orca was still saying about the step before."""
        key(self.window, "Shift_L")
        self.orca.until("the echo of Shift", lambda utterance: utterance == "left shift ")
        key(self.window, name)
        place = f"column {cell[1] + 1}, row {cell[0] + 1}"
        said = spoken(self.orca.until(f"\"{place}\" after {name}", containing(place)))
        check(said == [model.name(*cell), place],
              f"after {name} Orca said {said}, not the name and place of the cell at {place}")

    def remove(self, board, model, cell):
        for name, reached in keys_towards(board, board.focused(), cell):
            self.step(board, model, name, reached)
        group = model.group(*cell)
        n, colour = len(group), Colours[model.rows[cell[0]][cell[1]]]
        after = model.after_removing(group)
        self.score += n * (n - 1)
        self.best = max(self.best, n * (n - 1))
        if not after.has_move():
            self.bonus = after.width * after.height - after.balls()
            self.score += self.bonus
        key(self.window, "space")
        told = (f"Removed {n} {colour} balls. {n * (n - 1)} points. "
                f"Score {self.score}. {after.balls()} balls left.")
        said = self.orca.until(f"\"{told}\"", containing(told))[-1]
        told += f" Under the cursor: {after.name(*cell)}."
        check(told in said, f"Orca said \"{said}\", not \"{told}\"")
        return board.read(after)

    def answer_box(self, caption, text):
        """Orca reads the box's caption and text; Enter, its default button,
        closes it. The box is looked for among the X windows only once Orca has
        read it, when the box before it is gone."""
        said = self.orca.until(f"\"{text}\" in the box \"{caption}\"", containing(text))
        check(any(caption in utterance for utterance in said),
              f"Orca read the box's text but not its caption \"{caption}\": {said}")
        key(x_window(self.process, caption), "Return")


def main(program, settings, seed, pipe):
    orca = Orca(pipe)
    orca.until("that it runs", lambda utterance: utterance == "Screen reader on.")
    game = Game(orca, program, settings, seed)

    key(game.window, "Tab", "space")
    orca.until("the new game", containing("New game: 5 by 4, 3 colours."))
    board = game.board()
    model = board.read()

    # Eight Tabs from Start reach the board: Orca names it, tells its size,
    # then the cell under the cursor and no other.
    key(game.window, *["Tab"] * 8)
    said = spoken(orca.until("the board's name", containing("Board")))
    cell = board.focused()
    place = f"column {cell[1] + 1}, row {cell[0] + 1}"
    said = said[-1:] + spoken(orca.until(f"\"{place}\"", containing(place)))
    check(len(said) == 4 and said[0] == "Board" and "4 rows 5 columns" in said[1]
          and said[2:] == [model.name(*cell), place],
          f"when the board took the focus Orca said {said}")

    # Across, down and back up: each says one cell.
    row, col = cell
    across = (row, col + 1 if col + 1 < board.width else col - 1)
    down = (across[0] + 1 if across[0] + 1 < board.height else across[0] - 1, across[1])
    game.step(board, model, "Right" if across[1] > col else "Left", across)
    game.step(board, model, "Down" if down[0] > across[0] else "Up", down)
    game.step(board, model, "Up" if down[0] > across[0] else "Down", across)

    before, cell = model, largest_group(board.names())
    model = game.remove(board, model, cell)
    key(game.window, "ctrl+z")
    said = orca.until("the undo", containing("Move taken back. Score 0."))[-1]
    told = f"Move taken back. Score 0. Under the cursor: {before.name(*cell)}."
    check(told in said, f"Orca said \"{said}\", not \"{told}\"")
    game.score = 0
    model = board.read(before)

    while model.has_move():
        model = game.remove(board, model, largest_group(board.names()))

    game.answer_box("Bonus", f"Bonus: {game.bonus}")
    game.answer_box("New record", f"New record: {game.score}")
    game.answer_box("Best move", f"Best move: {game.best}")
    game.process.terminate()
    check(game.process.wait() == 0, "the program did not end well")
    print("PASS: Orca spoke the board, each cursor move, every move and undo, and the end of the game",
          flush=True)


if __name__ == "__main__":
    main(*sys.argv[1:5])
