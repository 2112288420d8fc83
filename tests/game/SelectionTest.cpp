// Guards the mapping of the pointer to a cell, the marking of its group and the group's value.
#include "BoardPicture.h"
#include "GameState.h"
#include "RecordingNotices.h"

#include <gtest/gtest.h>

using Rows = std::vector<std::string>;

TEST(Selection, PointerPixelsMapToCellsTruncatingTowardZero)
{
    struct Case {
        int x, y, col, row;
    };
    // The column is (x - 100) / 16 with integer division. For x 90 that is -10 / 16 = 0, so the
    // pixels from 85 to 99 still count as column 0, and x 84 is the first to give -1. For 0,0 the
    // result is column -6 but row 0, since -10 / 16 is 0 again.
    for (const Case &c : {Case{90, 10, 0, 0}, Case{84, 10, -1, 0}, Case{100, 10, 0, 0}, Case{115, 25, 0, 0},
                          Case{116, 26, 1, 1}, Case{100 + 3 * 16, 10 + 12 * 16, 3, 12}, Case{0, 0, -6, 0},
                          Case{-100, -300, -12, -19}}) {
        GameState game = GameFrom({"AB", "BA"});
        // Starting from 99 makes sure that an expected 0 was really written by the pointer move.
        game.CurX = game.CurY = 99;
        game.OnPointerMove(c.x, c.y);
        EXPECT_EQ(game.CurX, c.col) << c.x << "," << c.y;
        EXPECT_EQ(game.CurY, c.row) << c.x << "," << c.y;
    }
}

TEST(Selection, MarksAnLShapedGroupButNotADiagonalNeighbour)
{
    GameState game = GameFrom({"A..B.",
                               "A....",
                               "AAAB.",
                               "B..A."});
    HoverCell(game, 0, 0);
    EXPECT_EQ(Marks(game), (Rows{"#....",
                                 "#....",
                                 "###..",
                                 "....."}));
    // The L holds five balls, worth 5 * 4 = 20. The A in the bottom row touches it at a corner and
    // is left out.
    EXPECT_EQ(game.TmpPoints, 20);
}

TEST(Selection, EmptyCellsAndLoneBallsAreWorthNothing)
{
    // The three cells are a lone B, an empty cell and one outside the 2x2 board. The 77 set below
    // must give way to 0 in each case.
    for (auto [col, row] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{5, 5}}) {
        GameState game = GameFrom({"AB",
                                   ".A"});
        game.TmpPoints = 77;
        HoverCell(game, col, row);
        EXPECT_EQ(game.TmpPoints, 0) << col << "," << row;
    }
}

TEST(Selection, HoveredEmptyCellIsMarkedAlone)
{
    GameState game = GameFrom({"..",
                               "AA"});
    // Marking does not spread from one empty cell to the next, so the empty cell at 0,0 stays
    // unmarked.
    HoverCell(game, 1, 0);
    EXPECT_EQ(Marks(game), (Rows{".#", ".."}));
}

TEST(Selection, WholeBoardOfOneColourIsOneGroup)
{
    GameState game(1);
    game.StartGame(30, 30, 1);
    game.CellSize = 12;
    HoverCell(game, 29, 29);
    // All 900 balls are in the group, and 900 * 899 = 809100. The marking has to cope with a group
    // as large as the whole storage.
    EXPECT_EQ(game.TmpPoints, 809100);
}

TEST(Selection, RecomputesOnlyWhenTheCellChanges)
{
    GameState game = GameFrom({"AAB",
                               "BBB"});
    RecordingNotices notices;
    game.Notices = &notices;

    game.OnPointerMove(101, 11);
    game.OnPointerMove(110, 20); // same cell
    game.Board[0][0].Mark = false; // would be restored by a recomputation
    game.OnPointerMove(115, 25);
    EXPECT_FALSE(game.Board[0][0].Mark);
    game.OnPointerMove(117, 27);
    // Each pointer move reports its cell, but a value follows just when the cell differs from the
    // last one. The four Bs under the last move give 4 * 3 = 12.
    EXPECT_EQ(notices.seen, (Rows{"cell 0 0", "value 2", "cell 0 0", "cell 0 0", "cell 1 1", "value 12"}));
}

TEST(Selection, FreshGameIgnoresAFirstMoveOntoCellZero)
{
    // A fresh state already has its pointer cell at 0,0, so the first move onto that cell is no
    // change and brings no value notice.
    GameState game(1);
    RecordingNotices notices;
    game.Notices = &notices;
    game.OnPointerMove(105, 12);
    EXPECT_EQ(notices.seen, (Rows{"cell 0 0"}));
}

TEST(Selection, AfterTheEndValuesAreComputedButNotShown)
{
    GameState game = GameFrom({"AA"});
    game.GameOver = true;
    RecordingNotices notices;
    game.Notices = &notices;
    HoverCell(game, 1, 0);
    EXPECT_EQ(game.TmpPoints, 2);
    // TmpPoints is still set to 2, but the value notice is held back once GameOver is set.
    EXPECT_EQ(notices.seen, (Rows{"cell 1 0"}));
}

TEST(Selection, LeavingTheBoardClearsEveryMark)
{
    GameState game = GameFrom({"AA"});
    HoverCell(game, 0, 0);
    // Pixel 84 is column -1, and going there counts as a change of cell, so the marks and the
    // value are worked out anew.
    game.OnPointerMove(84, 15);
    EXPECT_EQ(game.CurX, -1);
    EXPECT_EQ(Marks(game), (Rows{".."}));
    EXPECT_EQ(game.TmpPoints, 0);
}

TEST(Selection, CellSizeBelowOneNeverDivides)
{
    for (int size : {0, -5}) {
        GameState game = GameFrom({"AA"});
        game.CellSize = size;
        // The pointer is one pixel right of the board's edge, and the result is column 1. Sizes 0
        // and -5 thus act like a cell size of 1.
        game.OnPointerMove(101, 10);
        EXPECT_EQ(game.CurX, 1) << size;
    }
}
