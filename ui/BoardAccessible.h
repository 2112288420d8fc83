#pragma once

class TFormMain;

// The board as a screen reader reads it: a table of the board's rows and
// columns, one cell per ball or empty place, named by its colour, its group
// and what removing that group scores; the cell under the keyboard cursor is
// the focused one, and each cell's action removes its group as Space does.
// Qt asks for all this only once an assistive technology listens, so until
// then none of it is built.
namespace BoardAccessible {

// Hands Qt the interfaces of the main window, its board and its figures.
void Install();

enum class Change { Cursor, Value, Move, Undo, Deal, Symbols };

// Told by the main window as the game goes; costs nothing while no
// assistive technology listens.
void Changed(TFormMain &window, Change change);

}
