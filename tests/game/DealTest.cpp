// Guards the generator, the start-up state and dealing a new board.
#include "BoardPicture.h"
#include "GameState.h"

#include <gtest/gtest.h>

TEST(GameRandom, FirstOutputAfterSeedOneIs130)
{
    GameRandom random;
    random.Seed(1);
    EXPECT_EQ(random.Next(), 130);
}

TEST(GameRandom, OutputsStayIn15Bits)
{
    GameRandom random;
    // The seed has its top bit set, so a generator that treated its state as signed could show up
    // here as a negative output.
    random.Seed(0xDEADBEEF);
    for (int i = 0; i < 10000; ++i) {
        const int v = random.Next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}

TEST(Deal, OneSeedDealsOneSequenceOfBoards)
{
    // States a and b share a seed and c is one higher. Comparing a with b after each deal shows
    // that later deals carry on from the same generator state, even when the board size changes in
    // between.
    GameState a(12345), b(12345), c(12346);
    for (auto [w, h, colors] : {std::tuple{5, 5, 3}, {30, 30, 6}, {9, 9, 3}}) {
        a.StartGame(w, h, colors);
        b.StartGame(w, h, colors);
        c.StartGame(w, h, colors);
        EXPECT_EQ(Picture(a), Picture(b));
    }
    // This compares just the last boards dealt, the 9x9 ones with 3 colours.
    EXPECT_NE(Picture(a), Picture(c));
}

TEST(Deal, FreshStateIsAnEmptyFinished15x15Game)
{
    const GameState game(7);
    EXPECT_EQ(game.BoardWidth, 15);
    EXPECT_EQ(game.BoardHeight, 15);
    EXPECT_EQ(game.BoardColors, 4);
    EXPECT_EQ(game.CellSize, 16);
    EXPECT_EQ(game.Points, 0);
    EXPECT_EQ(game.Moves, 0);
    EXPECT_EQ(game.BestMove, 0);
    EXPECT_EQ(game.TmpPoints, 0);
    EXPECT_EQ(game.CurX, 0);
    EXPECT_EQ(game.CurY, 0);
    EXPECT_TRUE(game.GameOver);
    EXPECT_EQ(game.LayoutText(), "15x15x4");
    // Storage beyond the 15x15 board holds colour 0, which is also a real ball colour, and not
    // EmptyCell. Code that scans Board must therefore stop at BoardWidth and BoardHeight, or it
    // takes unused storage for balls.
    for (int x = 0; x < MaxBoardSize; ++x)
        for (int y = 0; y < MaxBoardSize; ++y) {
            const bool inPlay = x < 15 && y < 15;
            EXPECT_EQ(game.Board[x][y].Color, inPlay ? EmptyCell : 0) << x << "," << y;
            EXPECT_FALSE(game.Board[x][y].Mark);
        }
}

TEST(Deal, FillsOnlyTheRectangleInPlayWithColoursInRange)
{
    GameState game(99);
    game.StartGame(5, 5, 3);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            EXPECT_GE(game.Board[x][y].Color, 0);
            EXPECT_LT(game.Board[x][y].Color, 3);
        }
    // Column 5 lies outside the 5x5 deal but inside the 15x15 opening board, so it still reads
    // EmptyCell. Cell 20,20 lies outside both and keeps the 0 of untouched storage.
    EXPECT_EQ(game.Board[5][0].Color, EmptyCell) << "left as the opening board had it";
    EXPECT_EQ(game.Board[0][5].Color, EmptyCell);
    EXPECT_EQ(game.Board[20][20].Color, 0);

    const auto before = game.Board;
    // Dealing a smaller board writes just its own 3x3 cells. Columns and rows 3 and 4 keep the
    // colours of the 5x5 deal, which is why the copy in before is compared cell by cell.
    game.StartGame(3, 3, 2);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            if (x < 3 && y < 3)
                EXPECT_LT(game.Board[x][y].Color, 2) << x << "," << y;
            else
                EXPECT_EQ(game.Board[x][y].Color, before[x][y].Color) << x << "," << y;
        }
    EXPECT_EQ(game.LayoutText(), "3x3x2");
    EXPECT_FALSE(game.GameOver);
}

TEST(Deal, OneColourFillsEverythingWithColourZero)
{
    GameState game(5);
    game.StartGame(4, 4, 1);
    EXPECT_EQ(Picture(game), (std::vector<std::string>{"AAAA", "AAAA", "AAAA", "AAAA"}));
}

TEST(Deal, ResetsTheCountersButKeepsMarksAndValueOfTheOldBoard)
{
    GameState game(5);
    game.StartGame(4, 4, 1);
    HoverCell(game, 1, 1);
    // All 16 balls form one group, and a group of n is worth n * (n - 1), so 16 * 15 = 240.
    ASSERT_EQ(game.TmpPoints, 240);
    game.Points = 50;
    game.Moves = 3;
    game.BestMove = 12;
    game.GameOver = true;

    game.StartGame(4, 4, 2);
    EXPECT_EQ(game.TmpPoints, 240);
    EXPECT_EQ(Marks(game), (std::vector<std::string>{"####", "####", "####", "####"}));
    EXPECT_EQ(game.Points, 0);
    EXPECT_EQ(game.Moves, 0);
    EXPECT_EQ(game.BestMove, 0);
    EXPECT_FALSE(game.GameOver);

    // The deal also leaves the pointer's cell at 1,1, so this hover counts as no change and the
    // value of the old board stands. A change that resets the pointer in StartGame would alter
    // this result.
    HoverCell(game, 1, 1);
    EXPECT_EQ(game.TmpPoints, 240) << "the same cell recomputes nothing";
}

TEST(Deal, DimensionsOutsideTheStorageAreBroughtIntoRange)
{
    struct Case {
        int width, height, colors;
        const char *layout;
    };
    // Width and height are held to 1 through 30 and colours to 1 through 6. Each value is clamped
    // by itself, so 31x45 with 9 colours becomes 30x30x6 while 0x5 with 3 becomes 1x5x3.
    for (const Case &c : {Case{0, 5, 3, "1x5x3"}, Case{5, -4, 3, "5x1x3"}, Case{5, 5, 0, "5x5x1"},
                          Case{5, 5, -7, "5x5x1"}, Case{31, 45, 9, "30x30x6"}}) {
        GameState game(3);
        game.StartGame(c.width, c.height, c.colors);
        EXPECT_EQ(game.LayoutText(), c.layout);
        for (int x = 0; x < game.BoardWidth; ++x)
            for (int y = 0; y < game.BoardHeight; ++y)
                EXPECT_LT(game.Board[x][y].Color, game.BoardColors) << c.layout;
    }
}
