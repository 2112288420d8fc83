// Guards taking back the last move: once, never after the end, with the marks it had.
#include "BoardPicture.h"
#include "GameState.h"
#include "RecordingNotices.h"

#include <gtest/gtest.h>

using Rows = std::vector<std::string>;

namespace {

GameState AfterOneMove()
{
    // The click takes the two Bs for 2 points. Columns 1 and 2 keep their lower balls, so no
    // column closes and the change is easy to read.
    GameState game = GameFrom({"ABBC", "AACC"});
    HoverCell(game, 1, 0);
    game.MakeMove();
    return game;
}

}

TEST(Undo, RestoresBoardPointsAndMovesButNotBestMove)
{
    GameState game = AfterOneMove();
    RecordingNotices notices;
    game.Notices = &notices;
    ASSERT_EQ(Picture(game), (Rows{"A..C", "AACC"}));

    game.UndoMove();
    EXPECT_EQ(Picture(game), (Rows{"ABBC", "AACC"}));
    EXPECT_EQ(game.Points, 0);
    EXPECT_EQ(game.Moves, 0);
    // BestMove is not rolled back, so it can show a value from a move that no longer counts.
    EXPECT_EQ(game.BestMove, 2);
    EXPECT_EQ(Marks(game), (Rows{".##.", "...."})) << "the undone group is marked again";
    EXPECT_EQ(notices.seen, (Rows{"undone"}));
}

TEST(Undo, OnlyOnce)
{
    GameState game = AfterOneMove();
    HoverCell(game, 0, 0);
    game.MakeMove();
    ASSERT_FALSE(game.GameOver);
    // The second move took three As for 6 points. Undoing it goes back to 2 points and one move,
    // and the second undo finds nothing stored for the move before.
    game.UndoMove();
    EXPECT_EQ(Picture(game), (Rows{"A..C", "AACC"}));
    game.UndoMove();
    EXPECT_EQ(Picture(game), (Rows{"A..C", "AACC"}));
    EXPECT_EQ(game.Moves, 1);
    EXPECT_EQ(game.Points, 2);
}

TEST(Undo, NeverTakesBackTheMoveThatEndedTheGame)
{
    GameState game = GameFrom({"AA"});
    HoverCell(game, 0, 0);
    game.MakeMove();
    ASSERT_TRUE(game.GameOver);
    // The points stay at 4, the pair's 2 and the bonus of 2.
    game.UndoMove();
    EXPECT_EQ(Picture(game), (Rows{".."}));
    EXPECT_EQ(game.Points, 4);
}

TEST(Undo, NothingToUndoInANewGame)
{
    GameState game = AfterOneMove();
    // A new deal drops the stored move, otherwise the undo would bring back the old 4x2 board.
    game.StartGame(3, 2, 3);
    const Rows dealt = Picture(game);
    game.UndoMove();
    EXPECT_EQ(Picture(game), dealt);
}

TEST(Undo, ClickAfterUndoWaitsForThePointerToMove)
{
    GameState game = AfterOneMove();
    // The Bs are marked again after the undo, but marks alone do not make a click count.
    game.UndoMove();
    game.MakeMove();
    EXPECT_EQ(game.Moves, 0);

    HoverCell(game, 0, 1);
    EXPECT_EQ(Marks(game), (Rows{"#...", "##.."}));
    EXPECT_EQ(game.TmpPoints, 6);
    game.MakeMove();
    // With the three As gone, column 0 closes and the B above the taken A falls to the bottom row.
    EXPECT_EQ(Picture(game), (Rows{".BC.", "BCC."}));
}
