/*
 * Finds the cells of one colour connected to a hinted cell and draws a black line around them.
 * Show floods outwards from the cell and marks what it reaches in group; Draw then puts a bar on
 * every side of a marked cell whose neighbour is not marked. Hide clears the marks together with
 * shown, and PointerEntered does so when the pointer reaches a board cell outside the group.
 */
#include "HintOutline.h"

#include "BoardGeometry.h"
#include "Canvas.h"
#include "GameState.h"
#include "Palette.h"

#include <utility>
#include <vector>

namespace {

bool OnBoard(const GameState &game, int col, int row)
{
    return col >= 0 && col < game.BoardWidth && row >= 0 && row < game.BoardHeight;
}

// Two pixels wide, one on each side of the grid line, so the line runs through
// the white gap between two balls and never over either.
constexpr int LineHalf = 1;

}

void HintOutline::Show(const GameState &game, int col, int row)
{
    // Marks left from an earlier group would look already visited to the flood below.
    Hide();
    if (!OnBoard(game, col, row) || game.Board[col][row].Color == EmptyCell)
        return;
    const int color = game.Board[col][row].Color;
    std::vector<std::pair<int, int>> pending{{col, row}};
    group[col][row] = true;
    int size = 0;
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        ++size;
        for (const auto &[nx, ny] : {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}})
            if (OnBoard(game, nx, ny) && !group[nx][ny] && game.Board[nx][ny].Color == color) {
                // Marked when pushed, not when popped, so a cell reachable from two neighbours
                // enters pending once and size counts it once.
                group[nx][ny] = true;
                pending.emplace_back(nx, ny);
            }
    }
    // A ball without an equal neighbour makes no group, so its own mark is taken back.
    if (size >= 2)
        shown = true;
    else
        group = {};
}

bool HintOutline::Hide()
{
    // The result tells whether an outline was up until now; PointerEntered passes it on.
    const bool was = shown;
    shown = false;
    group = {};
    return was;
}

bool HintOutline::PointerEntered(const GameState &game, int col, int row)
{
    if (!shown || !OnBoard(game, col, row) || InGroup(col, row))
        return false;
    return Hide();
}

bool HintOutline::Shown() const
{
    return shown;
}

bool HintOutline::InGroup(int col, int row) const
{
    // Coordinates outside the array count as not in the group, so Draw can ask about neighbours
    // past the rim and the line closes there too.
    return col >= 0 && col < MaxBoardSize && row >= 0 && row < MaxBoardSize && group[col][row];
}

void HintOutline::Draw(TCanvas &canvas, const GameState &game) const
{
    if (!shown)
        return;
    const int s = game.CellSize;
    canvas.BrushColor = ColorBlack;
    canvas.PenColor = ColorBlack;
    for (int x = 0; x < game.BoardWidth; ++x)
        for (int y = 0; y < game.BoardHeight; ++y) {
            if (!group[x][y])
                continue;
            const int left = x * s + BoardLeft;
            const int top = y * s + BoardTop;
            const int right = left + s;
            const int bottom = top + s;
            // With s = 20 this bar covers columns left - 1 and left, and rows top - 1 to top + 20,
            // since the far corner is exclusive. The extra pixel at each end fills the corners
            // where two bars meet.
            if (!InGroup(x - 1, y))
                canvas.Rectangle(left - LineHalf, top - LineHalf, left + LineHalf, bottom + LineHalf);
            if (!InGroup(x + 1, y))
                canvas.Rectangle(right - LineHalf, top - LineHalf, right + LineHalf, bottom + LineHalf);
            if (!InGroup(x, y - 1))
                canvas.Rectangle(left - LineHalf, top - LineHalf, right + LineHalf, top + LineHalf);
            if (!InGroup(x, y + 1))
                canvas.Rectangle(left - LineHalf, bottom - LineHalf, right + LineHalf, bottom + LineHalf);
        }
}
