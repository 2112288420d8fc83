// Guards what the main window draws: the frame, joined balls, dimmed colours at the end and the side-panel captions.
#include "MainWindowFixture.h"
#include "Palette.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Both constants carry full alpha because the expected colours are compared as whole QRgb values,
// where a missing alpha byte would count as a difference.
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

}

TEST_F(MainWindowTest, FreshWindowShowsEmptyFrameAndCounters)
{
    ShowWindow();
    ASSERT_EQ(form->Game.CellSize, 25);
    const QImage image = Shot();

    // Fifteen cells of 25 pixels make 375, so the cells cover x 100 to 474 and y 10 to 384. The
    // frame lies one pixel outside them, at 99 and 475 across and at 9 and 385 down.
    for (const QPoint corner : {QPoint(99, 9), QPoint(475, 9), QPoint(99, 385), QPoint(475, 385)})
        EXPECT_EQ(PixelAt(image, corner.x(), corner.y()), Black) << corner.x() << "," << corner.y();
    for (const QPoint edge : {QPoint(287, 9), QPoint(99, 197), QPoint(475, 197), QPoint(287, 385)})
        EXPECT_EQ(PixelAt(image, edge.x(), edge.y()), Black) << edge.x() << "," << edge.y();
    for (const QPoint off : {QPoint(98, 8), QPoint(476, 386), QPoint(476, 197), QPoint(287, 386)})
        EXPECT_EQ(PixelAt(image, off.x(), off.y()), White) << off.x() << "," << off.y();
    // ASSERT stops at the first wrong pixel; with EXPECT a misplaced board could report up to 375
    // * 375 failures.
    for (int y = 10; y <= 384; ++y)
        for (int x = 100; x <= 474; ++x)
            ASSERT_EQ(PixelAt(image, x, y), White) << x << "," << y;

    EXPECT_EQ(form->LabelMoves->text(), "0");
    EXPECT_EQ(form->LabelPoints->text(), "0");
    EXPECT_EQ(form->LabelBestMove->text(), "0");
    EXPECT_EQ(form->LabelTmpPkt->text(), "KONIEC");
}

TEST_F(MainWindowTest, EqualNeighboursAreJoinedByBars)
{
    ShowWindow();
    // A cell's ball is 23 pixels wide, leaving one clear pixel on each side: cell (0,0) covers 100
    // to 124 and its ball 101 to 123. Centres lie 12 pixels in, so the A bar runs from x 112 to
    // just before 137.
    PutBoard({"AAB",
              "BCB"});
    const QImage image = Shot();
    const QRgb a = Rgb(BallColors[0]);
    const QRgb b = Rgb(BallColors[1]);

    // Cells (0,0) and (1,0): one bar from the first centre to the second.
    for (int y = 11; y <= 33; ++y)
        for (int x = 112; x <= 136; ++x)
            ASSERT_EQ(PixelAt(image, x, y), a) << x << "," << y;
    // Cells (2,0) and (2,1): one bar downward.
    for (int y = 22; y <= 46; ++y)
        for (int x = 151; x <= 173; ++x)
            ASSERT_EQ(PixelAt(image, x, y), b) << x << "," << y;
    EXPECT_EQ(PixelAt(image, 137, 10), White) << "no bar above the ball";

    // No bridge between different colours, and no cell corner is ever covered.
    EXPECT_EQ(PixelAt(image, 149, 22), White);
    EXPECT_EQ(PixelAt(image, 150, 22), White);
    // Column 0 holds A above B, so the last pixel row of the upper cell (34) and the first of the
    // lower one (35) must both stay white.
    EXPECT_EQ(PixelAt(image, 112, 34), White);
    EXPECT_EQ(PixelAt(image, 112, 35), White);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row) {
            const int left = 100 + col * 25;
            const int top = 10 + row * 25;
            for (const QPoint corner : {QPoint(left, top), QPoint(left + 24, top), QPoint(left, top + 24),
                                        QPoint(left + 24, top + 24)})
                EXPECT_EQ(PixelAt(image, corner.x(), corner.y()), White) << corner.x() << "," << corner.y();
        }
}

TEST_F(MainWindowTest, HoveringChangesNoPixelOfTheBoard)
{
    ShowWindow();
    PutBoard({"AAB",
              "ACB",
              "CCB"});
    // Three cells of 25 pixels plus one frame pixel on each side, 77 in all. The side panel is
    // left out, since its label does change on hovering.
    const QRect board(99, 9, 3 * 25 + 2, 3 * 25 + 2);
    const QImage before = Shot().copy(board);

    QTest::mouseMove(form.get(), CellCentre(0, 0));
    // Three A balls touch, at (0,0), (1,0) and (0,1), and the group is worth 3 * 2 = 6.
    ASSERT_EQ(form->Game.TmpPoints, 6);
    EXPECT_EQ(form->LabelTmpPkt->text(), "6");
    EXPECT_EQ(Shot().copy(board), before);
}

TEST_F(MainWindowTest, FinishedGameIsDrawnDimmed)
{
    ShowWindow();
    // Taking the two A balls leaves a lone E, so a single click ends the game. E stays in cell
    // (0,0), which lets the same point be sampled before and after.
    PutBoard({"EAA"});
    const QPoint purple = CellCentre(0, 0);
    EXPECT_EQ(PixelAt(Shot(), purple.x(), purple.y()), Rgb(BallColors[4]));

    // FormClick takes no position, so the pointer has to be moved onto the group first.
    form->FormMouseMove(CellCentre(1, 0).x(), CellCentre(1, 0).y());
    form->FormClick();
    ASSERT_TRUE(form->Game.GameOver);

    const QImage image = Shot();
    EXPECT_EQ(PixelAt(image, purple.x(), purple.y()), qRgb(0x4C, 0x00, 0x2A));
    EXPECT_EQ(form->LabelTmpPkt->text(), "KONIEC");
    EXPECT_EQ(form->LabelMoves->text(), "1");
    EXPECT_EQ(form->LabelBestMove->text(), "2");
    EXPECT_EQ(form->LabelPoints->text(), "4") << "the move's 2 and a bonus of 2";
}

TEST_F(MainWindowTest, GroupValueShownOnlyWhileAGameIsOn)
{
    ShowWindow();
    Shot();
    form->FormMouseMove(CellCentre(3, 3).x(), CellCentre(3, 3).y());
    EXPECT_EQ(form->LabelTmpPkt->text(), "KONIEC");

    form->EditWidth->setText("4");
    form->EditHeight->setText("4");
    form->EditColors->setText("1");
    form->ButtonStart->click();
    EXPECT_EQ(form->LabelTmpPkt->text(), "KONIEC") << "kept until the pointer enters another cell";
    // Cell (1,1) differs from the (3,3) hovered before, so the label is refreshed. With one colour
    // all 16 balls form a single group, worth 16 * 15 = 240.
    form->FormMouseMove(CellCentre(1, 1).x(), CellCentre(1, 1).y());
    EXPECT_EQ(form->LabelTmpPkt->text(), "240");
}
