/*
 * Paints the board cell by cell: a ball in its colour, then a bar towards each side where the
 * neighbour matches, then optionally the colour's symbol. Neighbour tests read the game's grid and
 * nothing here changes it. Ball and bars stay inside their own cell, so a joined pair is two half
 * bars meeting at the shared edge.
 */
#include "BoardDrawing.h"

#include "BallSymbols.h"
#include "BoardGeometry.h"
#include "Canvas.h"
#include "GameState.h"
#include "Palette.h"

// The edge test comes before the step, so the grid is never read outside the board through the
// neighbour; x and y themselves must already be in range. An unknown direction gives false.
bool HasSameNeighbour(const GameState &game, int x, int y, int direction)
{
    int nx = x;
    int ny = y;
    switch (direction) {
    case DirLeft:
        if (x <= 0)
            return false;
        --nx;
        break;
    case DirRight:
        if (x >= game.BoardWidth - 1)
            return false;
        ++nx;
        break;
    case DirUp:
        if (y <= 0)
            return false;
        --ny;
        break;
    case DirDown:
        if (y >= game.BoardHeight - 1)
            return false;
        ++ny;
        break;
    default:
        return false;
    }
    return game.Board[nx][ny].Color == game.Board[x][y].Color;
}

namespace {

// EmptyCell is tested first because any other value is used directly as a palette index.
TColor CellColor(const GameState &game, int color)
{
    if (color == EmptyCell)
        return ColorWhite;
    return game.GameOver ? BallColorsDim[color] : BallColors[color];
}

}

// QRect built from two points includes both: 10 columns of 20 pixels run from BoardLeft - 1 to
// BoardLeft + 200, 202 pixels wide.
QRect BoardArea(const GameState &game)
{
    // The frame runs one pixel outside the cells on every side.
    return QRect(QPoint(BoardLeft - 1, BoardTop - 1),
                 QPoint(game.BoardWidth * game.CellSize + BoardLeft, game.BoardHeight * game.CellSize + BoardTop));
}

void DrawBoardShapes(TCanvas &canvas, const GameState &game, bool symbols)
{
    const int s = game.CellSize;
    const QRect frame = BoardArea(game);

    canvas.BrushColor = ColorWhite;
    canvas.PenColor = ColorBlack;
    // The canvas takes exclusive right and bottom edges, while QRect's are inclusive, hence the +
    // 1.
    canvas.Backdrop(frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1);
    canvas.PenColor = ColorWhite;

    for (int x = 0; x < game.BoardWidth; ++x)
        for (int y = 0; y < game.BoardHeight; ++y) {
            const int ballColor = game.Board[x][y].Color;
            const TColor color = CellColor(game, ballColor);
            // Equal pen and brush leave no outline, which would show as a seam where bars meet the
            // ball.
            canvas.BrushColor = color;
            canvas.PenColor = color;

            // Cell edges in client pixels; the ball keeps one pixel off each.
            const int cellLeft = x * s + BoardLeft;
            const int cellTop = y * s + BoardTop;
            const int cellRight = cellLeft + s;
            const int cellBottom = cellTop + s;
            const int centreX = cellLeft + s / 2;
            const int centreY = cellTop + s / 2;
            canvas.Ellipse(cellLeft + 1, cellTop + 1, cellRight - 1, cellBottom - 1);

            if (HasSameNeighbour(game, x, y, DirLeft))
                canvas.Rectangle(cellLeft, cellTop + 1, centreX, cellBottom - 1);
            // The edges come in reverse order here; the canvas sorts them.
            if (HasSameNeighbour(game, x, y, DirRight))
                canvas.Rectangle(cellRight, cellTop + 1, centreX, cellBottom - 1);
            if (HasSameNeighbour(game, x, y, DirUp))
                canvas.Rectangle(cellLeft + 1, cellTop, cellRight - 1, centreY);
            if (HasSameNeighbour(game, x, y, DirDown))
                canvas.Rectangle(cellLeft + 1, cellBottom, cellRight - 1, centreY);

            if (symbols && ballColor != EmptyCell)
                DrawBallSymbol(canvas, ballColor, color, cellLeft + 1, cellTop + 1, s - 2);
        }
}
