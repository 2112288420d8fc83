#pragma once

enum class BoardChange { Move, Undo };

// What the model tells the window layer. The model never calls a widget; the
// window decides what each notice repaints or shows.
class GameNotices {
public:
    virtual void HoveredCell(int col, int row) = 0;
    virtual void GroupValue(int value) = 0;
    virtual void BoardChanged(BoardChange change) = 0;
    virtual void GameEnded(int bonus) = 0;

protected:
    ~GameNotices() = default;
};
