// Guards the hint outline: it runs exactly along the edge of the group, over no ball, and goes when the pointer leaves the group.
#include "BoardDrawing.h"
#include "BoardGeometry.h"
#include "BoardPicture.h"
#include "Canvas.h"
#include "HintOutline.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Edge of a cell in pixels. The tests set game.CellSize to the same value, since the sampled
// positions are computed from this one.
constexpr int Size = 20;
constexpr QRgb Black = 0xFF000000;

// Paints the board first and the outline over it, as the window of a game would show them. The
// spare 10 pixels keep the samples just past the last column and row inside the image: with three
// columns the furthest is at BoardLeft + 60, and the image is BoardLeft + 70 wide.
QImage Draw(const GameState &game, const HintOutline &hint)
{
    QImage image(BoardLeft + game.BoardWidth * Size + 10, BoardTop + game.BoardHeight * Size + 10,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas canvas(painter);
    DrawBoardShapes(canvas, game);
    hint.Draw(canvas, game);
    return image;
}

bool IsBlack(const QImage &image, int x, int y)
{
    // The alpha bits are forced on, so the comparison rests on the colour alone.
    return (image.pixel(x, y) | 0xFF000000u) == Black;
}

// The group pictured as '#' for its cells.
bool In(const std::vector<std::string> &group, int col, int row)
{
    // A position beyond the picture counts as outside the group, so a group cell at the border has
    // an edge there. An empty picture contains no cell at all.
    return col >= 0 && row >= 0 && row < static_cast<int>(group.size()) &&
           col < static_cast<int>(group[row].size()) && group[row][col] == '#';
}

// The board is given as rows of letters, one letter per colour and '.' for an empty cell. col and
// row are the cell pointed at, and group is the picture expected for it.
struct Case {
    const char *name;
    std::vector<std::string> board;
    int col, row;
    std::vector<std::string> group;
};

} // namespace

TEST(HintOutline, RunsAlongEveryEdgeOfTheGroupAndNowhereElse)
{
    // The shapes cover an inward corner, an inner edge round a hole, a group touching two borders
    // and a straight line. In "lower right pair" two more C balls lie elsewhere on the board and
    // must stay outside, as they do not touch the pair.
    const Case cases[] = {
        {"concave", {"AAB", "ABB", "AAA"}, 0, 0, {"##.", "#..", "###"}},
        {"ring round a hole", {"AAA", "ABA", "AAA"}, 2, 2, {"###", "#.#", "###"}},
        {"lower right pair", {"ABC", "CBA", "ACC"}, 2, 2, {"...", "...", ".##"}},
        {"column", {"AB", "AC", "AB"}, 0, 1, {"#.", "#.", "#."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GameState game = GameFrom(c.board);
        game.CellSize = Size;
        HintOutline hint;
        hint.Show(game, c.col, c.row);
        ASSERT_TRUE(hint.Shown());
        // A hint that was never shown draws nothing, so this is the bare board. Inside the
        // outermost ring of pixels of each cell, 18 by 18 of them, both images must agree.
        const QImage plain = Draw(game, HintOutline{});
        const QImage image = Draw(game, hint);

        for (int x = 0; x < game.BoardWidth; ++x)
            for (int y = 0; y < game.BoardHeight; ++y) {
                const int left = BoardLeft + x * Size;
                const int top = BoardTop + y * Size;
                const int midX = left + Size / 2;
                const int midY = top + Size / 2;
                // The two pixels on either side of the cell's right and
                // bottom edges; the frame takes the outer one at the border.
                const bool rightEdge = In(c.group, x, y) != In(c.group, x + 1, y);
                // An edge lies where exactly one of two neighbours is in the group. In "concave"
                // cell (1, 0) is in and (1, 1) is not, so there is one below (1, 0); (0, 0) and
                // (0, 1) are both in, so there is none between them.
                const bool bottomEdge = In(c.group, x, y) != In(c.group, x, y + 1);
                EXPECT_EQ(IsBlack(image, left + Size - 1, midY), rightEdge) << "right of " << x << "," << y;
                // The outline is two pixels thick, one on each side of the cell border: for column
                // 0 these are BoardLeft + 19 and BoardLeft + 20. In the last column the outer
                // pixel is black with or without a group, because the board's frame runs there.
                EXPECT_EQ(IsBlack(image, left + Size, midY), rightEdge || x + 1 == game.BoardWidth)
                    << "right of " << x << "," << y;
                EXPECT_EQ(IsBlack(image, midX, top + Size - 1), bottomEdge) << "below " << x << "," << y;
                EXPECT_EQ(IsBlack(image, midX, top + Size), bottomEdge || y + 1 == game.BoardHeight)
                    << "below " << x << "," << y;
                // Inner left edges were already checked as the right edge of the neighbour, so
                // column 0 alone is left. Nothing lies beyond it, so its edge is drawn exactly
                // when the cell is in the group.
                if (x == 0) {
                    EXPECT_EQ(IsBlack(image, left, midY), In(c.group, x, y)) << "left of " << x << "," << y;
                }
                if (y == 0) {
                    EXPECT_EQ(IsBlack(image, midX, top), In(c.group, x, y)) << "above " << x << "," << y;
                }

                // Every ball keeps all its pixels.
                for (int px = left + 1; px < left + Size - 1; ++px)
                    for (int py = top + 1; py < top + Size - 1; ++py)
                        ASSERT_EQ(image.pixel(px, py), plain.pixel(px, py)) << px << "," << py;
            }
    }
}

// A ball without a neighbour of its colour, an empty cell, and positions past the right border and
// above the top. The last two also require that Show copes with indexes outside the board.
TEST(HintOutline, NoGroupNoOutline)
{
    const Case cases[] = {
        {"lone ball", {"AAA", "ABA", "AAA"}, 1, 1, {}},
        {"empty cell", {"A.", "AB"}, 1, 0, {}},
        {"beyond the board", {"AA", "AA"}, 2, 0, {}},
        {"above the board", {"AA", "AA"}, 0, -1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GameState game = GameFrom(c.board);
        game.CellSize = Size;
        HintOutline hint;
        hint.Show(game, c.col, c.row);
        EXPECT_FALSE(hint.Shown());
        // Compares the whole image, so not even a single stray pixel is allowed.
        EXPECT_EQ(Draw(game, hint), Draw(game, HintOutline{}));
    }
}

TEST(HintOutline, GoesOnlyWhenThePointerEntersACellOutsideTheGroup)
{
    struct Entered {
        int col, row;
        bool hides;
    };
    // Pointing at (1, 0) outlines the two A balls in the top row. Positions off the board, such as
    // (-1, 0), (3, 1) and (0, 2), leave the outline in place; the B and C cells take it away.
    const GameState game = GameFrom({"AAB", "BCC"});
    for (const Entered &e : {Entered{0, 0, false}, Entered{1, 0, false}, Entered{-1, 0, false}, Entered{3, 1, false},
                             Entered{0, 2, false}, Entered{2, 0, true}, Entered{0, 1, true}, Entered{1, 1, true}}) {
        SCOPED_TRACE(std::to_string(e.col) + "," + std::to_string(e.row));
        // A fresh outline for each step, as a step that hides it would spoil the next one.
        HintOutline hint;
        hint.Show(game, 1, 0);
        ASSERT_TRUE(hint.Shown());
        EXPECT_EQ(hint.PointerEntered(game, e.col, e.row), e.hides);
        EXPECT_EQ(hint.Shown(), !e.hides);
        if (e.hides) {
            // The return value reports a change, not a state: cell (2, 1) is outside the group
            // too, but there is no outline left to remove.
            EXPECT_FALSE(hint.PointerEntered(game, 2, 1)) << "once gone, nothing more to hide";
        }
    }
}
