#pragma once

#include <Qt>

struct GameState;

// The keyboard cursor on the board and the keys that drive it. Every key acts
// as the pointer coming into the cursor's cell would, through the model's own
// pointer handling, so marks, value and position box come out the same.
class KeyboardPlay {
public:
    explicit KeyboardPlay(GameState &game);

    int Col() const { return col; }
    int Row() const { return row; }

    // Arrows, Home/End, PageUp/PageDown move the cursor; Space and Enter
    // remove the group under it. False for any other key, which is left to
    // the window.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);

    // Puts the cursor on the cell the model last saw the pointer in, when that
    // is on the board; true when the cursor moved.
    bool FollowPointer();

    // Puts the cursor on that cell, kept on the board.
    void MoveTo(int col, int row);

    // Pulls the cursor back onto a board that has shrunk.
    void KeepInside();

private:
    void EnterCursorCell();

    GameState &game;
    int col = 0;
    int row = 0;
};
