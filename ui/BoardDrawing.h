#pragma once

#include <QRect>

class TCanvas;
struct GameState;

enum NeighbourDirection { DirLeft = 1, DirRight = 2, DirUp = 3, DirDown = 4 };

// True when the neighbour in that direction is in play and holds the same
// colour; two empty cells count as the same.
bool HasSameNeighbour(const GameState &game, int x, int y, int direction);

// The pixels the board's frame and everything inside it cover.
QRect BoardArea(const GameState &game);

// The frame, then per cell its ball and the bridges that join it to equal
// neighbours, so a group reads as one shape. The marks play no part. With
// symbols, each ball then gets its colour's symbol on top of its bars.
void DrawBoardShapes(TCanvas &canvas, const GameState &game, bool symbols = false);
