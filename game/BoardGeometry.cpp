#include "BoardGeometry.h"

#include <algorithm>

namespace {

// Largest k >= 0 with k * cells + margin < room, or -1 when k = 0 already
// fails: the closed form of counting k upward until the board no longer fits.
int LargestFit(int cells, int margin, int room)
{
    if (margin >= room)
        return -1;
    return (room - margin - 1) / std::max(cells, 1);
}

}

int CellSizeFor(int boardWidth, int boardHeight, int outerWidth, int outerHeight)
{
    const int a = LargestFit(boardWidth, BoardLeft, outerWidth - FrameWidth);
    const int b = LargestFit(boardHeight, BoardTop, outerHeight - FrameHeight);
    return std::min(a, b);
}
