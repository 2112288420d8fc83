// Guards the records window: which games it lists, in what order, and that each paint leaves no trace of an earlier listing.
#include "GameState.h"
#include "LayoutRecords.h"
#include "UnitHighScore.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPixmap>
#include <QTableView>
#include <QTest>
#include <climits>

#include <gtest/gtest.h>

namespace {

using Row = std::vector<std::string>;
using Table = std::vector<Row>;

// Column titles in cell order, in the Polish the window displays. "Kombo" is the column for
// BestMove, which comes after the moves.
const Row Header{"Nr", "Punkty", "Ruchy", "Kombo", "Bonus"};
// Five empty strings, the cells expected in the row that follows the last listed record.
const Row Blank(5, "");

// Members are built in the order of declaration, so game and highScores exist before the form that
// is bound to them and outlive it at teardown. The form reads both again at a paint, which is why
// the tests may change them after it is built.
class RecordsWindow : public ::testing::Test {
protected:
    GameState game{1};
    HighScoreList highScores;
    TFormHighScore form{game, highScores};

    // Takes its arguments in the order of the columns, not of t_HS, whose best move stands before
    // the moves. Add("15x15x4", 300, 40, 56, 3) therefore stores 56 as best move and 40 as moves.
    // Both are int, so a swap here would still compile.
    void Add(const std::string &dims, int points, int moves = 0, int bestMove = 0, int bonus = 0)
    {
        highScores.push_back(std::make_unique<t_HS>(t_HS{dims, points, bestMove, moves, bonus}));
    }

    // Copies the cells as the last paint left them, without causing a paint. Cells takes the
    // column first, then the row, and row 0 is the header.
    Table Shown() const
    {
        Table table;
        for (int row = 0; row < form.RowCount(); ++row) {
            Row cells;
            for (int col = 0; col < 5; ++col)
                cells.push_back(form.Cells(col, row).toStdString());
            table.push_back(cells);
        }
        return table;
    }

    // Renders the form with grab(), which delivers the paint at once, and then reads the cells
    // that this paint filled in. The picture itself is dropped.
    Table Painted()
    {
        form.grab();
        return Shown();
    }
};

} // namespace

// The records go in unsorted, and the fields within a record all differ, so a wrong order or two
// swapped columns would show up in the comparison.
TEST_F(RecordsWindow, ListsTheLayoutBestFirstWithEachFieldInItsColumnAndABlankRowAfter)
{
    Add("15x15x4", 300, 40, 56, 3);
    Add("15x15x4", 500, 31, 90, 0);
    Add("15x15x4", 400, 28, 72, 12);
    EXPECT_EQ(Painted(), (Table{Header,
                                {"1", "500", "31", "90", "0"},
                                {"2", "400", "28", "72", "12"},
                                {"3", "300", "40", "56", "3"},
                                Blank}));
}

// Four near misses: a capital X, another layout, a trailing space and an empty text. All have more
// points than the one match, so any that slipped in would take rank 1 from it.
TEST_F(RecordsWindow, ListsOnlyRecordsWhoseLayoutMatchesByteForByteButCountsAll)
{
    Add("15X15x4", 900);
    Add("10x10x3", 800);
    Add("15x15x4 ", 700);
    Add("", 600);
    Add("15x15x4", 100);
    EXPECT_EQ(Painted(), (Table{Header, {"1", "100", "0", "0", "0"}, Blank}));
    // All five records count here, although one is listed.
    EXPECT_EQ(form.LabelCount->text(), "Rozegrane gry: 5");
    EXPECT_EQ(form.LabelLevel->text(), "15x15x4") << "the start-up layout before any game";
}

TEST_F(RecordsWindow, WithoutRecordsOfTheLayoutShowsTheHeaderAndOneBlankRow)
{
    Add("10x10x3", 800);
    EXPECT_EQ(Painted(), (Table{Header, Blank}));
    EXPECT_EQ(form.LabelCount->text(), "Rozegrane gry: 1");
}

TEST_F(RecordsWindow, FollowsTheLastGameStarted)
{
    Add("15x15x4", 300);
    Add("7x9x2", 200);
    // Width, height and colours in that order give the layout text "7x9x2", so the second record
    // replaces the first in the listing.
    game.StartGame(7, 9, 2);
    EXPECT_EQ(Painted(), (Table{Header, {"1", "200", "0", "0", "0"}, Blank}));
    EXPECT_EQ(form.LabelLevel->text(), "7x9x2");
}

// The moves 1, 2 and 3 serve as tags that tell the games apart, since two of them share their
// points.
TEST_F(RecordsWindow, RecordsWithEqualPointsAreAllListed)
{
    Add("15x15x4", 200, 1);
    Add("15x15x4", 300, 2);
    Add("15x15x4", 200, 3);
    const Table table = Painted();
    // Header, three records and a blank row. The assertion also guards the indexing up to table[3]
    // below.
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[1], (Row{"1", "300", "2", "0", "0"}));
    EXPECT_EQ(table[2][1], "200");
    EXPECT_EQ(table[3][1], "200");
    EXPECT_NE(table[2][2], table[3][2]) << "both games of 200 points, in either order";
    EXPECT_EQ(table[3][0], "3");
}

// The first layout fills seven rows and the second five, so a paint that did not clean up would
// leave two old rows behind.
TEST_F(RecordsWindow, AShorterListingLeavesNothingOfALongerOneVisible)
{
    for (int points : {10, 20, 30, 40, 50})
        Add("15x15x4", points);
    for (int points : {7, 9, 8})
        Add("10x10x3", points);
    ASSERT_EQ(Painted().size(), 7u);

    // The window is really on screen for the switch, so the long listing has been laid out before
    // the short one replaces it.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    game.StartGame(10, 10, 3);
    // This is the first paint after the layout changed, and the picture is kept: the pixels are
    // checked as well as the cells.
    const QImage image = form.grab().toImage();
    EXPECT_EQ(Shown(), (Table{Header,
                              {"1", "9", "0", "0", "0"},
                              {"2", "8", "0", "0", "0"},
                              {"3", "7", "0", "0", "0"},
                              Blank}));
    EXPECT_EQ(form.RowCount(), 5);

    // Below the blank row the table is bare: no text and no cell lines of the
    // earlier listing.
    const QTableView &grid = *form.StringGridRes;
    // The header is not a row of the view, so view rows 0 to 2 are the records and row 3 is the
    // blank one. Its position plus its height is the first line of pixels below it, in viewport
    // coordinates, which are then mapped to the form because the image shows the whole form.
    const int below = grid.rowViewportPosition(3) + grid.rowHeight(3);
    const QPoint topLeft = grid.viewport()->mapTo(&form, QPoint(0, below));
    const QPoint bottomRight = grid.viewport()->mapTo(
        &form, QPoint(grid.viewport()->width() - 1, grid.viewport()->height() - 1));
    // Without some height below the blank row the pixel loop would have nothing to compare and
    // would pass without proof.
    ASSERT_LT(topLeft.y(), bottomRight.y());
    // The first pixel of the area is the reference, so the test asks for one even colour and does
    // not fix which.
    const QColor bare = image.pixelColor(topLeft);
    for (int y = topLeft.y(); y <= bottomRight.y(); ++y)
        for (int x = topLeft.x(); x <= bottomRight.x(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), bare) << "at " << x << ", " << y;
}

TEST_F(RecordsWindow, AGameFinishedWhileOpenShowsAtTheNextPaint)
{
    Add("15x15x4", 300);
    Painted();
    Add("15x15x4", 400, 5);
    EXPECT_EQ(Shown().size(), 3u) << "nothing repaints the window by itself";
    EXPECT_EQ(Painted(), (Table{Header, {"1", "400", "5", "0", "0"}, {"2", "300", "0", "0", "0"}, Blank}));
    EXPECT_EQ(form.LabelCount->text(), "Rozegrane gry: 2");
}

TEST_F(RecordsWindow, LabelsShowTheirWholeTextInsideTheWindow)
{
    // Room for all the records up front, so the list does not reallocate while it grows.
    highScores.reserve(100000);
    // The layout is not the current one, so the table stays empty while the count reaches six
    // digits, which makes its label wide.
    for (int i = 0; i < 100000; ++i)
        Add("9x9x3", i);
    Painted();
    ASSERT_EQ(form.LabelCount->text(), "Rozegrane gry: 100000");
    for (const QLabel *label : {form.LabelUkladCap, form.LabelLevel, form.LabelCount}) {
        SCOPED_TRACE(label->objectName().toStdString());
        // sizeHint() is the width the text asks for; a narrower label would cut it off.
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_TRUE(form.rect().contains(label->geometry()));
    }
    EXPECT_LE(form.LabelUkladCap->geometry().right(), form.LabelLevel->geometry().left());
}

// Resetting the model would clear the selection, so a paint that finds the same listing must leave
// the model's rows in place.
TEST_F(RecordsWindow, ARepaintOfTheSameListingKeepsTheSelection)
{
    for (int points : {10, 20, 30})
        Add("15x15x4", points);
    Painted();
    // View row 1 is the second record, the one with 20 points, as the header is not counted.
    form.StringGridRes->selectRow(1);
    Painted();
    const QModelIndexList rows = form.StringGridRes->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().row(), 1);
}

// A paint that refreshes the table can itself request another paint. If that happened every time,
// the window would repaint without end.
TEST_F(RecordsWindow, PaintsSettleAfterShowing)
{
    Add("15x15x4", 300);
    struct PaintCounter : QObject {
        int paints = 0;
        // Returning false passes the event on, so the form still paints while it is being counted.
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    form.installEventFilter(&counter);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Lets paints still queued from showing the window arrive before the count is taken as the
    // baseline.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const int settled = counter.paints;
    EXPECT_GT(settled, 0);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, settled);
    // No grab() here: the paint from showing the window has filled the table by itself.
    EXPECT_EQ(form.Cells(1, 1), "300");
}

TEST_F(RecordsWindow, HeaderCellsUseTheTooltipBackground)
{
    const QImage image = form.grab().toImage();
    // sectionViewportPosition(1) is the left edge of the second column. The sampled point lies 60
    // pixels to its right and 2 below the top, so the column must stay wider than that.
    const QHeaderView &header = *form.StringGridRes->horizontalHeader();
    // The right end of the "Punkty" cell, clear of its text and its line.
    const QPoint inside = header.viewport()->mapTo(&form, QPoint(header.sectionViewportPosition(1) + 60, 2));
    EXPECT_EQ(image.pixelColor(inside), form.palette().color(QPalette::ToolTipBase));
}

TEST(CompareHS, PutsMorePointsFirstWithoutOverflow)
{
    struct Case {
        int a, b, sign;
    };
    // A negative result puts the first record ahead. Subtracting a from b would do for 500 against
    // 300, giving -200, but INT_MIN - INT_MAX does not fit an int; wrapped round it would be 1,
    // the wrong sign.
    for (const Case c : {Case{500, 300, -1}, Case{300, 500, 1}, Case{400, 400, 0}, Case{INT_MAX, INT_MIN, -1},
                         Case{INT_MIN, INT_MAX, 1}, Case{-5, 0, 1}}) {
        const int result = CompareHS(t_HS{"", c.a, 0, 0, 0}, t_HS{"", c.b, 0, 0, 0});
        // Reduces the result to -1, 0 or 1, as the size of it is not part of the contract: -200
        // becomes 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " against " << c.b;
    }
}

// Layout, best move, moves and bonus all differ, yet the records compare equal because their
// points do.
TEST(CompareHS, OnlyPointsCount)
{
    EXPECT_EQ(CompareHS(t_HS{"15x15x4", 100, 9, 9, 9}, t_HS{"5x5x3", 100, 1, 1, 1}), 0);
}
