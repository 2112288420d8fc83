#!/usr/bin/python3
"""Plays one whole game through the accessibility tree alone, as a screen
reader's user would: no pixel and no pointer. The board's cells must name what
a seeing player sees, keep doing so after every move and undo, and the score
must be told and stored.

Usage: play-by-tree.py PATH-TO-PELORIX SETTINGS-FILE SEED
Runs inside a11y-session.sh's session, with the screen reader's switch on.
"""
import sys

import pyatspi
from gi.repository import GLib

from pelorix_tree import (Board, CellRole, Colours, MainTitle, check, descendants, key, keys_towards,
                          largest_group, press, start_program, x_window)


class Events:
    """Every event the test listens to, kept in arrival order. Listening
    starts before the program does, so nothing it sends is missed."""

    Types = ["focus:", "object:state-changed:focused", "object:state-changed:showing",
             "object:children-changed:add", "object:property-change:accessible-name", "window:activate"]

    def __init__(self):
        self.queue = []
        pyatspi.Registry.registerEventListener(self.arrived, *self.Types)

    def arrived(self, event):
        # The source's name and role are read now: by the time the test looks,
        # the notification may have been hidden and worded anew.
        try:
            role, name = event.source.getRole(), event.source.name
        except GLib.Error:
            role, name = None, None
        self.queue.append((event.type, event.source, event.detail1, event.any_data, role, name))

    def wait(self, what, matches):
        """Waits for the first event that matches; returns it and those before it."""
        print("waiting for " + what, flush=True)
        context = GLib.MainContext.default()
        while True:
            for index, event in enumerate(self.queue):
                if matches(*event):
                    before = self.queue[:index]
                    del self.queue[:index + 1]
                    return event, before
            context.iteration(True)

    def announcement(self):
        """The announcement's text, and the events that came before it."""
        def shown(kind, _source, detail, _data, role, _name):
            return kind == "object:state-changed:showing" and detail == 1 and role == pyatspi.ROLE_NOTIFICATION
        event, before = self.wait("an announcement", shown)
        return event[5], before

    def renamed(self, before, changed):
        """Waits until every cell of changed has said that its name changed,
        counting the events already seen; returns the other cells that said so.
        Any that say so later are counted with the next change."""
        def renamed_cell(kind, source, role):
            if kind == "object:property-change:accessible-name" and role == CellRole:
                return source.getIndexInParent()
            return None
        seen = {renamed_cell(kind, source, role) for kind, source, _d, _a, role, _n in before} - {None}
        missing, others = changed - seen, seen - changed

        def all_renamed(kind, source, _detail, _data, role, _name):
            cell = renamed_cell(kind, source, role)
            if cell is not None:
                missing.discard(cell)
                if cell not in changed:
                    others.add(cell)
            return not missing
        if missing:
            self.wait(f"name changes of cells {sorted(missing)}", all_renamed)
        return others


    def cell_focus(self, index):
        """Both the focus event and the focused state's change, in either
        order, for the cell at this index of the board."""
        missing = {"object:state-changed:focused", "focus:"}

        def both_seen(kind, source, detail, _data, role, _name):
            if (kind in missing and role == CellRole and (kind == "focus:" or detail == 1)
                    and source.getIndexInParent() == index):
                missing.discard(kind)
            return not missing
        self.wait(f"the focus on cell {index}", both_seen)


class Game:
    def __init__(self, program, settings, seed):
        self.events = Events()
        self.process = start_program(program, settings, seed)

        def this_program_joined(kind, _source, _detail, data, _role, _name):
            return kind == "object:children-changed:add" and data is not None and \
                data.get_process_id() == self.process.pid
        self.app = self.events.wait("the program on the accessibility bus", this_program_joined)[0][3]
        self.window = x_window(self.process, MainTitle)
        frames = [child for child in self.app if child.name == MainTitle]
        check(len(frames) == 1, f"the program shows {len(frames)} windows named \"{MainTitle}\"")
        self.frame = frames[0]
        self.score = 0
        self.best = 0
        self.moves = 0
        self.bonus = 0

    def figure(self, caption):
        labels = [child.name for child in descendants(self.frame)
                  if child.getRole() == pyatspi.ROLE_LABEL and child.name.startswith(caption)]
        check(len(labels) == 1, f"{len(labels)} labels start with \"{caption}\"")
        return labels[0]

    def check_figures(self):
        for caption, value in (("Score: ", self.score), ("Moves: ", self.moves), ("Best move: ", self.best)):
            label = self.figure(caption)
            check(label == f"{caption}{value}", f"the side panel says \"{label}\", expected {value}")

    def board(self):
        tables = [child for child in descendants(self.frame)
                  if child.getRole() == pyatspi.ROLE_TABLE and child.name == "Board"]
        check(len(tables) == 1, f"the main window holds {len(tables)} tables named Board")
        return Board(tables[0])

    def expect_announcement(self, text, board=None, before=None, after=None, cursor=None):
        """When given the board as it was and should become, the words end
        with what is now under the cursor, since the board has the focus; and
        every cell whose name changes must say so, for a client that keeps
        names, and no other cell must, for the cost of a big board."""
        said, events = self.events.announcement()
        if board is not None:
            text += f" Under the cursor: {after.name(*cursor)}."
        check(said == text, f"announced \"{said}\", expected \"{text}\"")
        if board is not None:
            changed = {r * board.width + c for r in range(board.height) for c in range(board.width)
                       if before.name(r, c) != after.name(r, c)}
            others = self.events.renamed(events, changed)
            check(not others, f"name changes were sent for cells {sorted(others)}, whose names stayed")

    def remove(self, board, model, cell, by_keys):
        group = model.group(*cell)
        n, colour = len(group), Colours[model.rows[cell[0]][cell[1]]]
        if by_keys:
            for name, reached in keys_towards(board, board.focused(), cell):
                key(self.window, name)
                self.events.cell_focus(reached[0] * board.width + reached[1])
            key(self.window, "space")
        else:
            self.press(board, cell)
        after = model.after_removing(group)
        self.score += n * (n - 1)
        if not after.has_move():
            # The move that ends the game adds a point for every empty cell,
            # and the score it tells includes them.
            self.bonus = after.width * after.height - after.balls()
            self.score += self.bonus
        self.best = max(self.best, n * (n - 1))
        self.moves += 1
        self.expect_announcement(f"Removed {n} {colour} balls. {n * (n - 1)} points. "
                                 f"Score {self.score}. {after.balls()} balls left.", board, model, after, cell)
        self.check_figures()
        return board.read(after)

    def press(self, board, cell):
        # The caller of a cell's action, a screen reader too, waits for its
        # answer: a move that ends the game must answer before its boxes wait
        # for the player, or this is where the test stops.
        print(f"pressing the cell at column {cell[1] + 1}, row {cell[0] + 1}", flush=True)
        press(board.cell(*cell))

    def answer_box(self, caption, text):
        """The box's text is read from the tree; Enter, its default button,
        closes it. The box is looked for among the X windows only once it is
        active, when the box before it is gone."""
        box = self.events.wait(f"the box \"{caption}\"", lambda kind, _s, _d, _a, _r, name:
                               kind == "window:activate" and name == caption)[0][1]
        texts = [child.name for child in descendants(box) if child.getRole() == pyatspi.ROLE_LABEL]
        check(any(text in said for said in texts), f"the box \"{caption}\" says {texts}, not \"{text}\"")
        key(x_window(self.process, caption), "Return")


def main(program, settings, seed):
    game = Game(program, settings, seed)
    key(game.window, "Tab", "space")
    game.expect_announcement("New game: 5 by 4, 3 colours.")
    board = game.board()
    check((board.height, board.width) == (4, 5), f"the board has {board.height} rows, {board.width} columns")
    check(board.table.childCount == 20, f"the board has {board.table.childCount} cells")
    for index in range(20):
        r, c = divmod(index, 5)
        child, cell = board.table.getChildAtIndex(index), board.cell(r, c)
        check(child.getRole() == CellRole, f"cell {index} is a {child.getRoleName()}")
        check(child.path == cell.path, f"child {index} is not the cell at row {r + 1}, column {c + 1}")
        check(child.description == f"column {c + 1}, row {r + 1}",
              f"cell {index} is described as \"{child.description}\"")
    model = board.read()
    game.check_figures()

    # Eight Tabs from Start reach the board, whose cursor cell takes the focus.
    key(game.window, *["Tab"] * 8)
    game.events.wait("the board's focus", lambda kind, _s, _d, _a, role, _n:
                     kind == "focus:" and role == CellRole)

    # The first move is taken back and made again, by the other hand.
    cell = largest_group(board.names())
    before = model
    model = game.remove(board, model, cell, by_keys=True)
    key(game.window, "ctrl+z")
    game.score, game.moves = 0, 0
    game.expect_announcement("Move taken back. Score 0.", board, model, before, cell)
    game.check_figures()
    model = board.read(before)

    by_keys = False
    while model.has_move():
        names = board.names()
        # A lone ball's or an empty cell's press must do nothing: the next
        # announcement has to be the real move's.
        idle = next(((r, c) for r in range(board.height) for c in range(board.width)
                     if len(model.group(r, c)) < 2), None)
        if idle is not None:
            game.press(board, idle)
        cell = largest_group(names)
        # The last move goes by the cell's action, whose caller must get its
        # answer before the end-of-game boxes wait for the player.
        last = not model.after_removing(model.group(*cell)).has_move()
        model = game.remove(board, model, cell, by_keys and not last)
        by_keys = not by_keys

    check(game.frame.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
          f"the main window's role is {game.frame.getRoleName()}")
    game.answer_box("Bonus", f"Bonus: {game.bonus}")
    game.answer_box("New record", f"New record: {game.score}")
    game.answer_box("Best move", f"Best move: {game.best}")
    game.check_figures()

    # The program stores the record when it ends, as it does when the desktop ends it.
    game.process.terminate()
    status = game.process.wait()
    check(status == 0, f"the program ended with status {status}")
    with open(settings, encoding="utf-8") as file:
        stored = file.read().splitlines()
    for line in ("Dims_0=5x4x3", f"Points_0={game.score}", f"BestMove_0={game.best}",
                 f"Moves_0={game.moves}", f"Bonus_0={game.bonus}"):
        check(line in stored, f"the settings file lacks \"{line}\":\n" + "\n".join(stored))
    print(f"PASS: a whole game of {game.moves} moves was played through the accessibility tree "
          f"and stored with {game.score} points", flush=True)


if __name__ == "__main__":
    main(*sys.argv[1:4])
