// Guards the group size of every cell, which the screen reader names each cell by.
#include "BoardPicture.h"
#include "GameState.h"
#include "GroupSizes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One digit per cell: the size of its group, up to 9.
std::vector<std::string> SizePicture(const GameState &game)
{
    const t_GroupSizes sizes = GroupSizes(game);
    std::vector<std::string> rows;
    for (int y = 0; y < game.BoardHeight; ++y) {
        std::string row;
        for (int x = 0; x < game.BoardWidth; ++x)
            row += static_cast<char>('0' + sizes[x][y]);
        rows.push_back(row);
    }
    return rows;
}

}

TEST(GroupSizes, CountEachGroupAcrossCornersButNotDiagonals)
{
    const GameState game = GameFrom({"A..B.",
                                     "A..BB",
                                     "AAAB.",
                                     "B.CA."});
    EXPECT_EQ(SizePicture(game), (std::vector<std::string>{"50040",
                                                           "50044",
                                                           "55540",
                                                           "10110"}));
}

TEST(GroupSizes, LeaveTheMarksOfTheHoveredGroupAlone)
{
    GameState game = GameFrom({"AAB",
                               "ABB"});
    HoverCell(game, 2, 1);
    const auto marksBefore = Marks(game);
    EXPECT_EQ(SizePicture(game), (std::vector<std::string>{"333",
                                                           "333"}));
    EXPECT_EQ(Marks(game), marksBefore);
}

// Whatever the board, a group's size is what the model marks and values when
// the pointer enters any of its cells.
TEST(GroupSizes, AgreeWithTheModelsMarkingOnDealtBoards)
{
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        GameState game(seed);
        game.StartGame(12, 9, 3);
        const t_GroupSizes sizes = GroupSizes(game);
        for (int x = 0; x < game.BoardWidth; ++x)
            for (int y = 0; y < game.BoardHeight; ++y) {
                game.CurX = game.CurY = -1;
                HoverCell(game, x, y);
                const int n = sizes[x][y];
                EXPECT_EQ(game.TmpPoints, n >= 2 ? n * (n - 1) : 0) << "seed " << seed << " cell " << x << "," << y;
            }
    }
}
