// Guards the cell size that lets a board fit a window of a given outer size.
#include "BoardGeometry.h"

#include <gtest/gtest.h>

TEST(CellSize, LargestCellThatFits)
{
    struct Case {
        int boardWidth, boardHeight, outerWidth, outerHeight, expected;
    };
    for (const Case &c : {
             Case{15, 15, 498, 434, 25}, // the opening window
             Case{15, 15, 800, 600, 36}, // width allows 45, height 36
             Case{5, 5, 498, 434, 76},   // 5 * 76 + 100 = 480 < 482, 5 * 77 + 100 = 485 is not
             Case{30, 30, 490, 432, 12}, // the smallest window
             Case{1, 1, 116, 434, -1},   // no room at all
             Case{1, 1, 117, 434, 0},
             Case{0, -3, 498, 434, 381}, // counted as a 1 x 1 board
         })
        EXPECT_EQ(CellSizeFor(c.boardWidth, c.boardHeight, c.outerWidth, c.outerHeight), c.expected)
            << c.boardWidth << "x" << c.boardHeight << " in " << c.outerWidth << "x" << c.outerHeight;
}
