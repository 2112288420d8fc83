// Guards the search's own board: its groups, moves and end agree with the game's rules over whole random games.
#include "BoardPicture.h"
#include "GameState.h"
#include "SearchBoard.h"
#include "Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Rows = std::vector<std::string>;

// Draws the board at its full size in the game's row order, so that it can be compared with
// Picture of the game even after columns have emptied.
Rows PictureOf(const SearchBoard &board)
{
    Rows rows;
    for (int gameRow = 0; gameRow < board.FullHeight; ++gameRow) {
        std::string row;
        for (int col = 0; col < board.FullWidth; ++col) {
            const int searchRow = board.SearchRow(gameRow);
            // Search rows fill up from 0, so a cell holds a ball when its row is below the
            // column's height. Width is tested first, so Height is read only for columns still in
            // play.
            const bool ball = col < board.Width && searchRow < board.Height[col];
            row += ball ? static_cast<char>('A' + board.ColorAt(col, searchRow)) : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// Cells with a neighbour of their colour: together they make every group of two or more.
int CellsInGroups(const GameState &game)
{
    int n = 0;
    for (int x = 0; x < game.BoardWidth; ++x)
        for (int y = 0; y < game.BoardHeight; ++y) {
            const int color = game.Board[x][y].Color;
            if (color == EmptyCell)
                continue;
            // The border tests come before the neighbour reads, which keeps the indexes on the
            // board. A row "AAB" counts 2: both A cells, each once.
            const bool joined = (x > 0 && game.Board[x - 1][y].Color == color) ||
                                (x + 1 < game.BoardWidth && game.Board[x + 1][y].Color == color) ||
                                (y > 0 && game.Board[x][y - 1].Color == color) ||
                                (y + 1 < game.BoardHeight && game.Board[x][y + 1].Color == color);
            n += joined ? 1 : 0;
        }
    return n;
}

}

// Plays the same random moves on the game and on the search board and compares the two before each
// move, so a wrong removal shows up in the next round's picture.
TEST(SearchBoard, PlaysWholeGamesExactlyAsTheGameDoes)
{
    struct Layout {
        int width, height, colors;
        std::uint32_t seeds;
    };
    // Besides ordinary sizes there are a single column, a single row and a board of one colour,
    // which is one group and empties in one move.
    const Layout layouts[] = {{15, 15, 4, 3}, {10, 10, 3, 6}, {30, 30, 6, 1}, {1, 12, 2, 3},
                              {12, 1, 2, 3},  {7, 9, 5, 6},   {6, 6, 1, 1}};
    for (const Layout &layout : layouts)
        for (std::uint32_t seed = 1; seed <= layout.seeds; ++seed) {
            GameState game(seed);
            game.StartGame(layout.width, layout.height, layout.colors);
            SearchBoard board = SearchBoardFrom(SolverBoardFrom(game));
            // Seeding the choice of moves with the deal's seed lets the seed in a failure message
            // repeat the whole game.
            std::mt19937 choice(seed);
            const std::string where = "seed " + std::to_string(seed) + ", " + game.LayoutText();
            for (;;) {
                ASSERT_EQ(PictureOf(board), Picture(game)) << where << ", move " << game.Moves;
                int colors[MaxColors] = {};
                for (int x = 0; x < game.BoardWidth; ++x)
                    for (int y = 0; y < game.BoardHeight; ++y)
                        if (game.Board[x][y].Color != EmptyCell)
                            ++colors[game.Board[x][y].Color];
                for (int c = 0; c < MaxColors; ++c)
                    ASSERT_EQ(board.Count[c], colors[c]) << where << ", colour " << c;

                GroupList groups;
                FindGroups(board, groups);
                int cells = 0;
                for (int g = 0; g < groups.Count; ++g) {
                    const SearchGroup &group = groups.Groups[g];
                    // Each hover starts from the same pointer position, whichever group came
                    // before.
                    game.OnPointerMove(0, 0);
                    HoverCell(game, SearchBoard::ColOf(group.Cell), board.GameRow(SearchBoard::RowOf(group.Cell)));
                    ASSERT_EQ(game.TmpPoints, MoveValue(group.Size)) << where << ", group " << g;
                    cells += group.Size;
                }
                // The points only check groups that were found. This sum checks the list itself: a
                // group left out lowers it, one listed twice raises it.
                ASSERT_EQ(cells, CellsInGroups(game)) << where;
                ASSERT_EQ(HasMove(board), !game.IsGameOver()) << where;
                // Leaving only here means the final position has passed the checks too, and the
                // modulo below never divides by zero.
                if (groups.Count == 0)
                    break;

                const SearchGroup &group = groups.Groups[choice() % static_cast<unsigned>(groups.Count)];
                game.OnPointerMove(0, 0);
                HoverCell(game, SearchBoard::ColOf(group.Cell), board.GameRow(SearchBoard::RowOf(group.Cell)));
                game.MakeMove();
                // The search board moves last, because the hover above still needs its rows from
                // before the move.
                ASSERT_EQ(RemoveGroup(board, group.Cell), group.Size) << where;
            }
            int empty = 0;
            for (const std::string &row : Picture(game))
                empty += static_cast<int>(std::count(row.begin(), row.end(), '.'));
            EXPECT_EQ(board.EmptyCells(), empty) << where;
        }
}

TEST(SearchBoard, ALoneBallIsNoMoveAndStaysPut)
{
    // Equal colours touch only at corners here, so every ball is alone.
    SearchBoard board = SearchBoardFrom(SolverBoardFrom(GameFrom({"AB", "BA"})));
    const Rows before = PictureOf(board);
    EXPECT_EQ(RemoveGroup(board, SearchBoard::At(0, 0)), 1);
    EXPECT_EQ(PictureOf(board), before);
    EXPECT_EQ(board.Balls, 4);
}

TEST(SearchBoard, TheKeyTellsBoardsApartByTheirBalls)
{
    const auto key = [](const Rows &rows) { return BoardKey(SearchBoardFrom(SolverBoardFrom(GameFrom(rows)))); };
    EXPECT_EQ(key({".A", "BA"}), key({".A", "BA"}));
    // Both boards have the same outline, two A and one B; only the place of the B differs.
    EXPECT_NE(key({".A", "BA"}), key({".B", "AA"}));
    // The same balls in the same order, split between the columns differently.
    EXPECT_NE(key({".B", "AA"}), key({"A.", "AB"}));
}
