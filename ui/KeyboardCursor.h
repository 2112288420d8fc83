#pragma once

#include <QRect>

class TCanvas;
struct GameState;

// The pixels of the board cell the keyboard cursor frames.
QRect CursorCellArea(const GameState &game, int col, int row);

// A black ring with a white one inside it along the cell's edge, so the frame
// shows on every ball colour and on an empty cell alike.
void DrawKeyboardCursor(TCanvas &canvas, const GameState &game, int col, int row);
