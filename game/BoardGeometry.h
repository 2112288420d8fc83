#pragma once

// The board's top-left cell corner in client pixels of the main window; the
// pointer mapping and the drawing both count from here.
constexpr int BoardLeft = 100;
constexpr int BoardTop = 10;

// The main window's frame as the cell-size rule counts it: outer size is
// client size plus this.
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 36;

// Largest cell edge that lets the board fit a window of the given outer size;
// -1 when not even a zero-pixel cell fits. Dimensions below 1 count as 1.
int CellSizeFor(int boardWidth, int boardHeight, int outerWidth, int outerHeight);
