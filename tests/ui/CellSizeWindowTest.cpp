// Guards the cell size the main window fits to its size and board, and the window's size limits.
#include "MainWindowFixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

struct FitCase {
    int columns;
    int rows;
    QSize client;
    int cellSize;
};

}

TEST_F(MainWindowTest, CellSizeFollowsBoardAndWindow)
{
    const FitCase cases[] = {
        {15, 15, {482, 398}, 25}, // the window as it opens
        {15, 15, {784, 564}, 36}, // 800 x 600 outer: the height limits
        {5, 5, {482, 398}, 76},   // the width limits
        {30, 30, {474, 396}, 12}, // the smallest window and the largest board
        {1, 1, {474, 396}, 373},
    };
    ShowWindow();
    for (const FitCase &c : cases) {
        form->resize(c.client);
        form->EditWidth->setText(QString::number(c.columns));
        form->EditHeight->setText(QString::number(c.rows));
        form->ButtonStart->click();
        EXPECT_EQ(form->Game.CellSize, c.cellSize) << c.columns << "x" << c.rows << " in " << c.client.width()
                                                   << "x" << c.client.height();
    }
}

TEST_F(MainWindowTest, ResizingRefitsAndRedrawsAtOnce)
{
    ShowWindow();
    ASSERT_EQ(form->Game.CellSize, 25);
    form->resize(784, 564);
    EXPECT_EQ(form->Game.CellSize, 36);
    const QImage image = Shot();
    EXPECT_EQ(PixelAt(image, 100 + 15 * 36, 10 + 15 * 36), 0xFF000000u) << "frame corner at the new size";
}

TEST_F(MainWindowTest, WindowOpensAtItsSizeAndCannotShrinkFurther)
{
    EXPECT_EQ(form->size(), QSize(482, 398));
    EXPECT_EQ(form->windowTitle(), "Pelorix by Tarvisk v.1.4");
    ShowWindow();
    form->resize(100, 100);
    EXPECT_EQ(form->size(), QSize(474, 396));
}
