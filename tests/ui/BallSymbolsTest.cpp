// Guards the symbols on the balls: one distinct, centred shape per colour in the contrasting ink, on the board and the statistics circles.
#include "BallSymbols.h"
#include "MainWindowFixture.h"
#include "Palette.h"
#include "PlayerOptions.h"

#include <QAction>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace {

// Pixels are compared as whole QRgb values, so the opaque alpha byte has to be part of each
// constant.
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// The pixels a symbol changed, relative to its ball box's top-left pixel.
using Mask = std::set<std::pair<int, int>>;

// Both flags start true and stay true for an empty mask, so a caller that expects a symbol must
// check the mask as well.
struct SymbolPixels {
    Mask mask;
    bool allInk = true;      // every changed pixel is the expected ink
    bool overTheBall = true; // and was the ball's colour without the symbol
};

// Finds a symbol by difference: both shots must show the same board and differ in the symbols
// setting alone. Coordinates are stored relative to the ball box, which makes masks from different
// balls directly comparable.
SymbolPixels Compare(const QImage &with, const QImage &without, const QRect &ball, QRgb ink, QRgb ballColor)
{
    SymbolPixels found;
    // QRect's bottom() and right() are the last pixels inside the box, hence the inclusive bounds.
    for (int y = ball.top(); y <= ball.bottom(); ++y)
        for (int x = ball.left(); x <= ball.right(); ++x) {
            if (PixelAt(with, x, y) == PixelAt(without, x, y))
                continue;
            found.mask.insert({x - ball.left(), y - ball.top()});
            found.allInk = found.allInk && PixelAt(with, x, y) == ink;
            found.overTheBall = found.overTheBall && PixelAt(without, x, y) == ballColor;
        }
    return found;
}

// Margins between the symbol and its ball box: left, right, top, bottom.
std::array<int, 4> Margins(const Mask &mask, int size)
{
    // The start values lie outside the box, so the first pixel replaces them all. With size 10 and
    // pixels from x = 3 to 6, the left margin is 3 and the right one 10 - 1 - 6 = 3. An empty mask
    // gives size for all four margins.
    int left = size, right = -1, top = size, bottom = -1;
    for (const auto &[x, y] : mask) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return {left, size - 1 - right, top, size - 1 - bottom};
}

// The loops run over the size of the first image, so the second must be at least as large.
int ChangedPixels(const QImage &a, const QImage &b)
{
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            changed += PixelAt(a, x, y) != PixelAt(b, x, y) ? 1 : 0;
    return changed;
}

// Black on the light balls (green, orange, teal), white on the rest; every
// dimmed ball is dark.
constexpr std::array<QRgb, 6> LiveInk{White, Black, White, Black, White, Black};

}

// The parameters are the cell size in pixels and whether the game is over, which is when the
// dimmed colours are expected.
class BallSymbolsTest : public MainWindowTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(BallSymbolsTest, EachColourHasItsOwnCentredShapeInTheContrastingInk)
{
    const auto [cell, dimmed] = GetParam();
    ShowWindow();
    PutBoard({"ABCDEF"}, cell);
    form->Game.GameOver = dimmed;
    form->SymbolsItem->setChecked(true);
    const QImage with = Shot();
    form->SymbolsItem->setChecked(false);
    const QImage without = Shot();

    // A ball box leaves one pixel free on each side of its cell: a cell of 12 gives a box of 10, a
    // cell of 48 one of 46.
    const int ballSize = cell - 2;
    std::vector<Mask> masks;
    int changedInBalls = 0;
    for (int color = 0; color < 6; ++color) {
        const QRect ball(BoardLeft + color * cell + 1, BoardTop + 1, ballSize, ballSize);
        const QRgb ink = dimmed ? White : LiveInk[static_cast<std::size_t>(color)];
        const QRgb ballColor = Rgb(dimmed ? BallColorsDim[color] : BallColors[color]);
        EXPECT_EQ(SymbolInk(dimmed ? BallColorsDim[color] : BallColors[color]), ink == White ? ColorWhite : ColorBlack);
        const SymbolPixels symbol = Compare(with, without, ball, ink, ballColor);
        EXPECT_TRUE(symbol.allInk) << "colour " << color;
        EXPECT_TRUE(symbol.overTheBall) << "colour " << color;
        changedInBalls += static_cast<int>(symbol.mask.size());
        masks.push_back(symbol.mask);
        // An empty mask has to skip the measurements below: in a box of 10 its margins are all 10,
        // and the width check would compare 10 - 10 - 10 = -10 with 2.
        if (color == 0) {
            EXPECT_TRUE(symbol.mask.empty()) << "the first colour's symbol is none";
            continue;
        }
        const auto margins = Margins(symbol.mask, ballSize);
        // Exact equality also needs the symbol's extent to have the parity of the box: in a box of
        // 10, margins of 3 and 3 leave 4 pixels.
        EXPECT_EQ(margins[0], margins[1]) << "colour " << color << " centred across";
        EXPECT_EQ(margins[2], margins[3]) << "colour " << color << " centred down";
        EXPECT_GE(ballSize - margins[0] - margins[1], ballSize / 4) << "colour " << color << " scaled with the cell";
        EXPECT_GE(margins[0], 1) << "colour " << color << " keeps off the ball's edge";
    }
    // The boxes do not overlap, so each changed pixel inside a ball is summed once; a larger total
    // for the whole shot means that something was drawn outside them.
    EXPECT_EQ(ChangedPixels(with, without), changedInBalls) << "nothing outside the balls changes";
    // The first colour's empty mask takes part too, so this also proves that the other five
    // symbols draw something.
    for (std::size_t i = 0; i < masks.size(); ++i)
        for (std::size_t j = i + 1; j < masks.size(); ++j)
            EXPECT_NE(masks[i], masks[j]) << "colours " << i << " and " << j;
}

INSTANTIATE_TEST_SUITE_P(SmallestAndLargeCellLiveAndDimmed, BallSymbolsTest,
                         ::testing::Combine(::testing::Values(12, 48), ::testing::Bool()));

TEST_F(MainWindowTest, JoinedBallsKeepTheirBarsAndEachCarriesTheSymbol)
{
    ShowWindow();
    const int cell = 25;
    PutBoard({"BBC",
              "BCC"}, cell);
    form->SymbolsItem->setChecked(true);
    const QImage with = Shot();
    form->SymbolsItem->setChecked(false);
    const QImage without = Shot();

    // Keyed by colour index: B is 1 and C is 2.
    std::map<int, Mask> shapeOf;
    int changedInBalls = 0;
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row) {
            const int color = form->Game.Board[col][row].Color;
            const QRect ball(BoardLeft + col * cell + 1, BoardTop + row * cell + 1, cell - 2, cell - 2);
            const SymbolPixels symbol = Compare(with, without, ball, LiveInk[static_cast<std::size_t>(color)],
                                                Rgb(BallColors[color]));
            // Joined balls have bars running into their boxes; overTheBall still holds because a
            // bar has the colour of its ball.
            EXPECT_TRUE(symbol.allInk && symbol.overTheBall) << col << "," << row;
            EXPECT_FALSE(symbol.mask.empty()) << col << "," << row;
            changedInBalls += static_cast<int>(symbol.mask.size());
            // insert leaves an existing entry alone, so known is the mask of the first ball of
            // that colour and each later ball is compared with it.
            const auto [known, inserted] = shapeOf.insert({color, symbol.mask});
            EXPECT_EQ(known->second, symbol.mask) << "the same shape on every ball of the group, " << col << "," << row;
        }
    EXPECT_NE(shapeOf[1], shapeOf[2]);
    EXPECT_EQ(ChangedPixels(with, without), changedInBalls);
    // The bar between (0,0) and (1,0) still runs between the symbols.
    for (int x = 112; x <= 136; ++x)
        EXPECT_EQ(PixelAt(with, x, 11), Rgb(BallColors[1])) << x;
}

TEST(BallSymbolsStats, CirclesCarryTheSymbolsOnlyWhileTheyAreOn)
{
    GameState game(1);
    PlayerOptions options;
    TFormStats plain(game);
    // The window is given a pointer to the options, and the change made to them below has to show
    // in its next grab without the window being rebuilt.
    TFormStats withOptions(game, &options);
    const QImage before = plain.grab().toImage();
    // With the symbols off both windows must look the same, which lets this one shot serve as the
    // symbol-free side of the comparisons.
    EXPECT_EQ(withOptions.grab().toImage(), before);

    options.Symbols = true;
    const QImage after = withOptions.grab().toImage();
    std::vector<Mask> masks;
    int changedInCircles = 0;
    for (int color = 0; color < 6; ++color) {
        // Circles of 17 pixels stand 20 apart, so their boxes do not overlap and the sum below
        // counts no pixel twice.
        const QRect circle(10, 10 + 20 * color, 17, 17);
        const SymbolPixels symbol = Compare(after, before, circle, LiveInk[static_cast<std::size_t>(color)],
                                            Rgb(BallColors[color]));
        EXPECT_TRUE(symbol.allInk && symbol.overTheBall) << "colour " << color;
        EXPECT_EQ(symbol.mask.empty(), color == 0) << "colour " << color;
        changedInCircles += static_cast<int>(symbol.mask.size());
        masks.push_back(symbol.mask);
    }
    EXPECT_EQ(ChangedPixels(after, before), changedInCircles);
    EXPECT_EQ(std::set<Mask>(masks.begin(), masks.end()).size(), masks.size()) << "six different shapes";
}

TEST(BallSymbolsInk, TheInkWithTheHigherContrastWins)
{
    // A TColor holds blue in its high byte and red in its low one, so 0xFF0000 is blue and takes
    // white, while 0x0000FF is red and takes black. The two greys sit on either side of the
    // switch: by the WCAG formula 0x757575 has a contrast of about 4.61 with white and 4.56 with
    // black, and 0x767676 about 4.54 and 4.62.
    const std::pair<TColor, TColor> cases[] = {
        {0xFFFFFF, ColorBlack}, {0x000000, ColorWhite}, {0x00FF00, ColorBlack},
        {0xFF0000, ColorWhite}, {0x0000FF, ColorBlack}, {0x757575, ColorWhite}, {0x767676, ColorBlack},
    };
    for (const auto &[ball, ink] : cases)
        EXPECT_EQ(SymbolInk(ball), ink) << std::hex << ball;
}
