/*
 * Turns a cell's column and row into board pixels and draws two nested frames there, each made of
 * four filled bars, since one filled rectangle would cover the cell.
 */
#include "KeyboardCursor.h"

#include "BoardGeometry.h"
#include "Canvas.h"
#include "GameState.h"
#include "Palette.h"

#include <algorithm>

namespace {

void Ring(TCanvas &canvas, const QRect &area, int thickness, TColor color)
{
    canvas.BrushColor = color;
    canvas.PenColor = color;
    // QRect::right() is left + width - 1, so a 24-pixel cell at 100 has right() 123 and its outer
    // edge at 124.
    const int right = area.right() + 1;
    const int bottom = area.bottom() + 1;
    canvas.Rectangle(area.left(), area.top(), right, area.top() + thickness);
    canvas.Rectangle(area.left(), bottom - thickness, right, bottom);
    canvas.Rectangle(area.left(), area.top(), area.left() + thickness, bottom);
    canvas.Rectangle(right - thickness, area.top(), right, bottom);
}

}

QRect CursorCellArea(const GameState &game, int col, int row)
{
    const int s = game.CellSize;
    return {BoardLeft + col * s, BoardTop + row * s, s, s};
}

void DrawKeyboardCursor(TCanvas &canvas, const GameState &game, int col, int row)
{
    const QRect cell = CursorCellArea(game, col, row);
    // Below 12 pixels the division gives 0, hence the minimum of 1; a 30-pixel cell gets 2.
    const int thickness = std::max(1, game.CellSize / 12);
    Ring(canvas, cell, thickness, ColorBlack);
    Ring(canvas, cell.adjusted(thickness, thickness, -thickness, -thickness), thickness, ColorWhite);
}
