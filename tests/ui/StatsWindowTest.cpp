// Guards the colour statistics window: what it counts, when its counts change, and its circles.
#include "BoardPicture.h"
#include "Canvas.h"
#include "Palette.h"
#include "UnitStats.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <numeric>

#include <gtest/gtest.h>

namespace {

using Counts = std::vector<std::string>;

Counts Shown(const TFormStats &form)
{
    Counts counts;
    // The list runs in colour order, so position i of the result is the count of colour i. The
    // labels are read as they stand; no paint is asked for.
    for (const QLabel *label : {form.LabelColor0, form.LabelColor1, form.LabelColor2, form.LabelColor3,
                                form.LabelColor4, form.LabelColor5})
        counts.push_back(label->text().toStdString());
    return counts;
}

Counts Painted(TFormStats &form)
{
    // Grabbing renders the window into a pixmap and so runs its paint handler, which is what
    // rewrites the labels. It has to come before the read.
    form.grab();
    return Shown(form);
}

int Sum(const Counts &counts)
{
    // std::stoi throws on text that is no number, so this suits only counts taken after a paint,
    // not the design text.
    return std::accumulate(counts.begin(), counts.end(), 0,
                           [](int sum, const std::string &text) { return sum + std::stoi(text); });
}

} // namespace

TEST(StatsWindow, ShowsSixZerosBeforeAnyGame)
{
    GameState game(1);
    TFormStats form(game);
    EXPECT_EQ(Shown(form), Counts(6, "LabelColor0")) << "the first paint replaces the design text";
    EXPECT_EQ(Painted(form), Counts(6, "0"));
}

TEST(StatsWindow, CountsEveryBallOfANewDealAndZeroForUnusedColours)
{
    GameState game(1);
    TFormStats form(game);
    // Five by five cells give the 25 balls expected below. Three colours use positions 0 to 2, so
    // positions 3 to 5 must read zero.
    game.StartGame(5, 5, 3);
    const Counts counts = Painted(form);
    EXPECT_EQ(Sum(counts), 25);
    EXPECT_EQ(Counts(counts.begin() + 3, counts.end()), Counts(3, "0"));
}

TEST(StatsWindow, CountsOnlyTheBallsOfTheRectangleInPlay)
{
    GameState game = GameFrom({"AB.",
                               "ACC",
                               "FCE"});
    // Storage outside the 3 x 3 rectangle keeps balls of an earlier, larger board.
    game.Board[3][0].Color = 5;
    // The column comes first: this is column 3 of row 0, one step right of the last column in
    // play.
    game.Board[0][3].Color = 5;
    game.Board[29][29].Color = 3;
    TFormStats form(game);
    EXPECT_EQ(Painted(form), (Counts{"2", "1", "3", "0", "1", "1"}));
}

TEST(StatsWindow, MoveLowersTheCountByTheGroupSizeAndUndoWaitsForTheNextPaint)
{
    GameState game = GameFrom({"ACCB",
                               "BCCA",
                               "AABB"});
    TFormStats form(game);
    const Counts before = Painted(form);
    ASSERT_EQ(before, (Counts{"4", "4", "4", "0", "0", "0"}));

    // Column 1, row 0 is a C in a block of four, so C falls from 4 to 0 while A and B keep their 4
    // each.
    HoverCell(game, 1, 0);
    game.MakeMove();
    ASSERT_EQ(game.Moves, 1);
    ASSERT_FALSE(game.GameOver) << "the move must leave something to undo";
    const Counts afterMove = Painted(form);
    EXPECT_EQ(afterMove, (Counts{"4", "4", "0", "0", "0", "0"}));

    game.UndoMove();
    ASSERT_EQ(game.Moves, 0);
    EXPECT_EQ(Shown(form), afterMove) << "an undo alone does not repaint the window";
    EXPECT_EQ(Painted(form), before);
}

TEST(StatsWindow, CirclesKeepTheirLiveColoursAfterTheGameEnds)
{
    GameState game = GameFrom({"AB",
                               "AA"});
    TFormStats form(game);
    // The cell at column 0, row 1 belongs to the three joined A's. Taking them leaves a single B,
    // which has no partner, so the game ends with the counts 0 and 1.
    HoverCell(game, 0, 1);
    game.MakeMove();
    ASSERT_TRUE(game.GameOver);

    const QImage image = form.grab().toImage();
    EXPECT_EQ(Shown(form), (Counts{"0", "1", "0", "0", "0", "0"})) << "the balls left over stay counted";
    for (int i = 0; i < 6; ++i) {
        const int middle = 20 * i + 18; // circle i spans 10 .. 26 both ways from (10, 20i + 10)
        SCOPED_TRACE("circle " + std::to_string(i));
        EXPECT_EQ(image.pixelColor(18, middle), ToQColor(BallColors[i]));
        EXPECT_EQ(image.pixelColor(10, middle), QColor(Qt::black)) << "outline on the box's left edge";
        EXPECT_EQ(image.pixelColor(26, middle), QColor(Qt::black)) << "outline on the box's right edge";
        EXPECT_EQ(image.pixelColor(27, middle), QColor(Qt::white)) << "the right edge is exclusive";
        // Row 20i + 9 lies in the gap between two circles: for i = 2 it is row 49, below circle
        // 1's last row 46 and above circle 2's first row 50.
        EXPECT_EQ(image.pixelColor(18, 20 * i + 9), QColor(Qt::white)) << "nothing above the box";
    }
}
