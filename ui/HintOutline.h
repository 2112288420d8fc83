#pragma once

#include "Cell.h"

#include <array>

class TCanvas;
struct GameState;

// The group a hint points at, outlined on the board. It stays until the
// pointer enters a cell of the board outside the group, or the board changes;
// it never marks, moves or clicks anything.
class HintOutline {
public:
    // Outlines the group of (col, row) on the board as it stands; a cell that
    // is empty, outside the board or alone in its colour outlines nothing.
    void Show(const GameState &game, int col, int row);
    // Each returns true when an outline was on the board and is gone now.
    bool Hide();
    bool PointerEntered(const GameState &game, int col, int row);

    bool Shown() const;
    void Draw(TCanvas &canvas, const GameState &game) const;

private:
    bool InGroup(int col, int row) const;

    bool shown = false;
    std::array<std::array<bool, MaxBoardSize>, MaxBoardSize> group{};
};
