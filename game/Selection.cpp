#include "BoardGeometry.h"
#include "GameState.h"

#include <algorithm>

void GameState::OnPointerMove(int X, int Y)
{
    const int size = std::max(CellSize, 1);
    // Truncation toward zero: up to one cell left of or above the board still
    // maps to column or row 0.
    const int col = (X - BoardLeft) / size;
    const int row = (Y - BoardTop) / size;

    if (Notices)
        Notices->HoveredCell(col, row);

    if (col != CurX || row != CurY) {
        ClearMarks();
        if (col >= 0 && col < BoardWidth && row >= 0 && row < BoardHeight) {
            t_Cell &cell = Board[col][row];
            cell.Mark = true;
            if (cell.Color != EmptyCell)
                MarkGroup(col, row, cell.Color);
        }
        const int n = CountMarks();
        const int value = n >= 2 ? n * (n - 1) : 0;
        if (!GameOver && Notices)
            Notices->GroupValue(value);
        TmpPoints = value;
    }

    CurX = col;
    CurY = row;
}

// Depth-first in the order left, right, up, down; the depth is bounded by the
// group size, at most 900 cells.
void GameState::MarkGroup(int x, int y, int color)
{
    const auto visit = [&](int nx, int ny) {
        t_Cell &cell = Board[nx][ny];
        if (cell.Color == color && !cell.Mark) {
            cell.Mark = true;
            MarkGroup(nx, ny, color);
        }
    };
    if (x - 1 >= 0)
        visit(x - 1, y);
    if (x + 1 < BoardWidth)
        visit(x + 1, y);
    if (y - 1 >= 0)
        visit(x, y - 1);
    if (y + 1 < BoardHeight)
        visit(x, y + 1);
}

void GameState::ClearMarks()
{
    for (int x = 0; x < BoardWidth; ++x)
        for (int y = 0; y < BoardHeight; ++y)
            Board[x][y].Mark = false;
}

int GameState::CountMarks() const
{
    int n = 0;
    for (int x = 0; x < BoardWidth; ++x)
        for (int y = 0; y < BoardHeight; ++y)
            n += Board[x][y].Mark ? 1 : 0;
    return n;
}
