#include "GameState.h"

void GameState::MakeMove()
{
    // The click carries no position: it acts on what the last pointer
    // movement marked and valued.
    if (TmpPoints <= 0 || CurX < 0 || CurX >= BoardWidth || CurY < 0 || CurY >= BoardHeight ||
        GameOver)
        return;

    for (int x = 0; x < BoardWidth; ++x)
        for (int y = 0; y < BoardHeight; ++y)
            BoardUndo[x][y] = Board[x][y];
    PointsUndo = Points;

    LetMarkedFall();
    // Forces the next pointer movement to recompute on the new board, and
    // makes a second click without moving do nothing.
    CurX = -1;
    CurY = -1;

    Points += TmpPoints;
    if (TmpPoints > BestMove)
        BestMove = TmpPoints;

    CloseEmptyColumns();
    ++Moves;
    GameOver = IsGameOver();

    const int bonus = GameOver ? CountEmpty() : 0;
    Points += bonus;

    if (Notices) {
        Notices->BoardChanged(BoardChange::Move);
        if (GameOver)
            Notices->GameEnded(bonus);
    }
}

void GameState::UndoMove()
{
    // Every move scores at least 2, so equal points mean the one snapshot has
    // been used already; the move that ended a game is never taken back.
    if (Moves < 1 || Points == PointsUndo || GameOver)
        return;

    for (int x = 0; x < BoardWidth; ++x)
        for (int y = 0; y < BoardHeight; ++y)
            Board[x][y] = BoardUndo[x][y];
    Points = PointsUndo;
    --Moves;

    if (Notices)
        Notices->BoardChanged(BoardChange::Undo);
}

bool GameState::IsGameOver() const
{
    for (int x = 0; x < BoardWidth; ++x)
        for (int y = 0; y < BoardHeight; ++y) {
            const int color = Board[x][y].Color;
            if (color == EmptyCell)
                continue;
            if (x + 1 < BoardWidth && Board[x + 1][y].Color == color)
                return false;
            if (y + 1 < BoardHeight && Board[x][y + 1].Color == color)
                return false;
        }
    return true;
}

// Same result as shifting the column down over each marked cell in turn, from
// the bottom up: the unmarked cells keep their order, packed at the bottom,
// and empty unmarked cells fill the top. One pass per column instead of one
// shift per removed ball.
void GameState::LetMarkedFall()
{
    for (int x = 0; x < BoardWidth; ++x) {
        auto &column = Board[x];
        int target = BoardHeight - 1;
        for (int y = BoardHeight - 1; y >= 0; --y)
            if (!column[y].Mark)
                column[target--] = column[y];
        for (; target >= 0; --target)
            column[target] = t_Cell{EmptyCell, false};
    }
}

// Scanning from the right lets runs of several empty columns close fully.
void GameState::CloseEmptyColumns()
{
    for (int x = BoardWidth - 1; x >= 0; --x) {
        bool empty = true;
        for (int y = 0; y < BoardHeight && empty; ++y)
            empty = Board[x][y].Color == EmptyCell;
        if (!empty)
            continue;
        for (int j = x; j <= BoardWidth - 2; ++j)
            for (int y = 0; y < BoardHeight; ++y)
                Board[j][y] = Board[j + 1][y];
        for (int y = 0; y < BoardHeight; ++y)
            Board[BoardWidth - 1][y] = t_Cell{EmptyCell, false};
    }
}

int GameState::CountEmpty() const
{
    int n = 0;
    for (int x = 0; x < BoardWidth; ++x)
        for (int y = 0; y < BoardHeight; ++y)
            n += Board[x][y].Color < 0 ? 1 : 0;
    return n;
}
