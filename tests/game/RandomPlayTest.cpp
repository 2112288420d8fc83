// Guards the board's shape and the score over whole games played at random from many seeds.
#include "BoardPicture.h"
#include "GameState.h"
#include "RecordingNotices.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Columns hold their balls at the bottom without gaps; the columns with balls
// stand together at the left.
::testing::AssertionResult HasItsShape(const GameState &game)
{
    // Once an empty column has been passed, a ball in a later column breaks the shape.
    bool emptyColumnSeen = false;
    for (int x = 0; x < game.BoardWidth; ++x) {
        bool ballSeen = false;
        for (int y = 0; y < game.BoardHeight; ++y) {
            const bool ball = game.Board[x][y].Color != EmptyCell;
            // Row 0 is the top, so the scan runs downward. After the first ball each cell below it
            // must hold one too, and an empty cell there is a gap.
            if (ballSeen && !ball)
                return ::testing::AssertionFailure() << "gap in column " << x;
            ballSeen = ballSeen || ball;
        }
        if (ballSeen && emptyColumnSeen)
            return ::testing::AssertionFailure() << "column " << x << " stands right of an empty one";
        emptyColumnSeen = emptyColumnSeen || !ballSeen;
    }
    return ::testing::AssertionSuccess();
}

bool AnyMark(const GameState &game)
{
    for (int x = 0; x < game.BoardWidth; ++x)
        for (int y = 0; y < game.BoardHeight; ++y)
            if (game.Board[x][y].Mark)
                return true;
    return false;
}

int Empty(const GameState &game)
{
    int n = 0;
    for (int x = 0; x < game.BoardWidth; ++x)
        for (int y = 0; y < game.BoardHeight; ++y)
            n += game.Board[x][y].Color == EmptyCell ? 1 : 0;
    return n;
}

}

TEST(RandomPlay, WholeGamesKeepTheBoardsShapeAndScore)
{
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        GameState game(seed);
        RecordingNotices notices;
        game.Notices = &notices;
        // The clicks come from a generator of their own, seeded like the game, so they do not draw
        // from the one that deals the board. The printed seed is enough to replay a failing game.
        std::mt19937 choice(seed);
        // The sizes run from 3 to 11 columns, 2 to 8 rows and 2 to 5 colours. Seed 10, for
        // example, gives 4x5 with 4 colours.
        game.StartGame(3 + static_cast<int>(seed % 9), 2 + static_cast<int>(seed % 7), 2 + static_cast<int>(seed % 4));
        ASSERT_TRUE(HasItsShape(game));
        // A deal can leave no move at all; such a game stays open until the next deal.
        if (game.IsGameOver())
            continue;

        int expectedMoves = 0;
        // The loop ends because an open game still has a group to hit, and each move takes at
        // least two balls off the board.
        while (!game.GameOver) {
            const int x = static_cast<int>(choice() % static_cast<unsigned>(game.BoardWidth));
            const int y = static_cast<int>(choice() % static_cast<unsigned>(game.BoardHeight));
            HoverCell(game, x, y);
            // An empty cell or a lone ball is worth 0 and cannot be played, so another cell is
            // drawn.
            if (game.TmpPoints == 0)
                continue;
            // These values must be read before MakeMove, which changes the points and the board
            // they are compared with.
            const int pointsBefore = game.Points;
            const int balls = game.BoardWidth * game.BoardHeight - Empty(game);
            const int group = game.TmpPoints;
            game.MakeMove();
            ++expectedMoves;

            ASSERT_TRUE(HasItsShape(game)) << "seed " << seed;
            ASSERT_FALSE(AnyMark(game)) << "seed " << seed;
            // The points can rise by more than the group's value, since the move that ends the
            // game also adds the bonus. An exact comparison would fail there.
            ASSERT_GE(game.Points, pointsBefore + group) << "seed " << seed;
            ASSERT_LT(game.BoardWidth * game.BoardHeight - Empty(game), balls);
            ASSERT_EQ(game.Moves, expectedMoves);
            // The stored flag must agree with a fresh look at the board after each move.
            ASSERT_EQ(game.GameOver, game.IsGameOver());

            // Now and then take the move back and make it again.
            if (!game.GameOver && choice() % 5 == 0) {
                const auto after = Picture(game);
                const int pointsAfter = game.Points;
                game.UndoMove();
                ASSERT_EQ(game.Points, pointsBefore);
                ASSERT_TRUE(HasItsShape(game));
                // The hover is needed again, because a click straight after an undo does nothing.
                // The undo lowers Moves by one and the repeated move raises it again, so
                // expectedMoves stays as it is.
                HoverCell(game, x, y);
                game.MakeMove();
                ASSERT_EQ(Picture(game), after) << "seed " << seed;
                ASSERT_EQ(game.Points, pointsAfter);
            }
        }
        // The end must be the last notice, and its number is the count of empty cells on the final
        // board.
        ASSERT_EQ(notices.seen.back(), "ended " + std::to_string(Empty(game))) << "seed " << seed;
    }
}
