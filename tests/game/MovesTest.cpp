// Guards a move: falling balls, closing columns, the score and the end of the game.
#include "BoardPicture.h"
#include "GameState.h"
#include "RecordingNotices.h"

#include <gtest/gtest.h>

using Rows = std::vector<std::string>;

TEST(Moves, BallsAboveTheGroupFallIntoItsPlace)
{
    // The rows are written top first, so this is one column. Taking the two Bs earns 2 * 1 = 2 and
    // drops the upper A onto the lower one. The two As now touch, which keeps the game open.
    GameState game = GameFrom({"A", "B", "B", "A"});
    HoverCell(game, 0, 1);
    game.MakeMove();
    EXPECT_EQ(Picture(game), (Rows{".", ".", "A", "A"}));
    EXPECT_EQ(game.Points, 2);
    EXPECT_EQ(game.Moves, 1);
    EXPECT_FALSE(game.GameOver);
    EXPECT_EQ(Marks(game), (Rows{".", ".", ".", "."}));
}

TEST(Moves, EmptiedColumnsCloseTowardTheLeft)
{
    struct Case {
        Rows before;
        int col, row;
        Rows after;
    };
    // In the mixed case the click takes the three Cs. The A in column 0 falls one row onto the D,
    // column 1 is left empty, and columns 2 and 3 each move one place left.
    const Case cases[] = {
        {{"ABC", "ABC"}, 0, 0, {"BC.", "BC."}},                 // leftmost column
        {{"AAB", "AAB"}, 1, 1, {"B..", "B.."}},                 // two adjacent columns
        {{"BAAC", "DAAC"}, 1, 0, {"BC..", "DC.."}},             // a run in the middle
        {{"A.B.", "CCBA", "DCAA"}, 0, 1, {".B..", "ABA.", "DAA."}}, // a mixed move, balls falling too
    };
    for (const Case &c : cases) {
        GameState game = GameFrom(c.before);
        HoverCell(game, c.col, c.row);
        game.MakeMove();
        EXPECT_EQ(Picture(game), c.after) << c.before[0];
    }
}

TEST(Moves, EmptyingTheBoardEndsTheGameWithABonusPerEmptyCell)
{
    GameState game = GameFrom({"AA"});
    RecordingNotices notices;
    game.Notices = &notices;
    HoverCell(game, 0, 0);
    game.MakeMove();
    EXPECT_TRUE(game.GameOver);
    // The pair earns 2 and the two empty cells add a bonus of 2. The notices also fix the order:
    // the move is reported before the end.
    EXPECT_EQ(game.Points, 4);
    EXPECT_EQ(notices.seen, (Rows{"cell 0 0", "value 2", "moved", "ended 2"}));
}

TEST(Moves, ThreeIsolatedBallsLeftOnFiveByFiveGiveBonus22)
{
    GameState game = GameFrom({".....", ".....", ".....", ".....", "ABCDD"});
    RecordingNotices notices;
    game.Notices = &notices;
    HoverCell(game, 4, 4);
    game.MakeMove();
    EXPECT_TRUE(game.GameOver);
    // Taking the two Ds leaves 3 balls on 25 cells, so 22 cells are empty. BestMove stays at 2
    // because the bonus is not part of a move's value.
    EXPECT_EQ(game.Points, 2 + 22);
    EXPECT_EQ(game.BestMove, 2);
    EXPECT_EQ(notices.seen.back(), "ended 22");
}

TEST(Moves, BestMoveKeepsTheLargestGroupValue)
{
    // The three Bs give 3 * 2 = 6 and the four Ds then give 4 * 3 = 12, together 18. The last
    // click takes the three remaining As for 6 and empties the board, yet neither that smaller
    // value nor the bonus for 10 empty cells changes BestMove.
    GameState game = GameFrom({"AABBB", "ADDDD"});
    HoverCell(game, 2, 0);
    game.MakeMove();
    EXPECT_EQ(game.BestMove, 6);
    HoverCell(game, 1, 1);
    game.MakeMove();
    EXPECT_EQ(game.BestMove, 12);
    EXPECT_EQ(game.Points, 18);
    EXPECT_EQ(game.Moves, 2);
    HoverCell(game, 0, 1);
    game.MakeMove();
    EXPECT_EQ(game.BestMove, 12);
}

TEST(Moves, ClickWithoutAGroupUnderThePointerDoesNothing)
{
    struct Case {
        const char *what;
        int x, y;
    };
    // The board starts at pixel 100,10 with cells of 16 pixels. So x 84 is column -1, x 116 is the
    // lone B in column 1, x 148 is the empty column 3, and y 42 is row 2, just below the two rows.
    for (const Case &c : {Case{"off the board", 84, 15}, Case{"lone ball", 100 + 16, 10},
                          Case{"empty cell", 100 + 3 * 16, 10}, Case{"below the board", 110, 10 + 2 * 16}}) {
        GameState game = GameFrom({"ABA.", "AAAB"});
        game.OnPointerMove(c.x, c.y);
        game.MakeMove();
        EXPECT_EQ(Picture(game), (Rows{"ABA.", "AAAB"})) << c.what;
        EXPECT_EQ(game.Moves, 0) << c.what;
    }
}

TEST(Moves, SecondClickWithoutMovingThePointerDoesNothing)
{
    GameState game = GameFrom({"AB", "AB", "AB"});
    HoverCell(game, 0, 2);
    game.MakeMove();
    // A move sets the pointer's cell to -1,-1. The B column has slid under the pointer by now, and
    // without this reset a double click would take it as well.
    EXPECT_EQ(game.CurX, -1);
    EXPECT_EQ(game.CurY, -1);
    game.MakeMove();
    EXPECT_EQ(game.Moves, 1);
    EXPECT_EQ(Picture(game), (Rows{"B.", "B.", "B."}));
}

TEST(Moves, NoMoveOnceTheGameIsOver)
{
    GameState game = GameFrom({"AA"});
    // The flag is set by hand while a group is still there, so it is GameOver that stops the move
    // and not the lack of a group.
    game.GameOver = true;
    HoverCell(game, 0, 0);
    game.MakeMove();
    EXPECT_EQ(Picture(game), (Rows{"AA"}));
}

TEST(Moves, GameIsOverWhenNoTwoNeighboursShareAColour)
{
    struct Case {
        Rows board;
        bool over;
    };
    // Balls that touch at a corner do not count as neighbours, and neither do two empty cells side
    // by side. One pair in a row or in a column is enough to keep the game going.
    for (const Case &c : {Case{{"AB", "BA"}, true}, Case{{"AA", "BC"}, false}, Case{{"AB", "AC"}, false},
                          Case{{"..", ".."}, true}, Case{{"..", "AB"}, true}, Case{{"A.", "A."}, false}}) {
        const GameState game = GameFrom(c.board);
        EXPECT_EQ(game.IsGameOver(), c.over) << c.board[0] << "/" << c.board[1];
    }
}
