#include "KeyboardPlay.h"

#include "BoardGeometry.h"
#include "GameState.h"

#include <algorithm>

KeyboardPlay::KeyboardPlay(GameState &g) : game(g) {}

bool KeyboardPlay::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int lastCol = game.BoardWidth - 1;
    const int lastRow = game.BoardHeight - 1;
    switch (key) {
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Home:
        col = 0;
        break;
    case Qt::Key_End:
        col = lastCol;
        break;
    case Qt::Key_PageUp:
        row = 0;
        break;
    case Qt::Key_PageDown:
        row = lastRow;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EnterCursorCell();
        game.MakeMove();
        return true;
    default:
        return false;
    }
    EnterCursorCell();
    return true;
}

bool KeyboardPlay::FollowPointer()
{
    if (game.CurX < 0 || game.CurX >= game.BoardWidth || game.CurY < 0 || game.CurY >= game.BoardHeight)
        return false;
    if (game.CurX == col && game.CurY == row)
        return false;
    col = game.CurX;
    row = game.CurY;
    return true;
}

void KeyboardPlay::MoveTo(int c, int r)
{
    col = c;
    row = r;
    KeepInside();
}

void KeyboardPlay::KeepInside()
{
    col = std::clamp(col, 0, game.BoardWidth - 1);
    row = std::clamp(row, 0, game.BoardHeight - 1);
}

void KeyboardPlay::EnterCursorCell()
{
    KeepInside();
    // The model skips a pointer that stays in its cell, and keeps the marks of
    // an old board until the pointer moves on. Coming in from off the board,
    // as a pointer that enters the cell does, makes it recompute every time.
    game.CurX = -1;
    game.CurY = -1;
    const int s = std::max(game.CellSize, 1);
    game.OnPointerMove(BoardLeft + col * s + s / 2, BoardTop + row * s + s / 2);
}
