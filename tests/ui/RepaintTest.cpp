// Guards which windows a move, an undo and a Start repaint, and that they repaint at once.
#include "MainWindowFixture.h"

#include <QPushButton>

namespace {

// Counts the paint events that reach the main and the statistics window. The counts are read
// straight after each action, with no event processing in between, so a repaint that was merely
// scheduled would not be counted.
class PaintCounter : public QObject {
public:
    int paints = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Lets the event go on to the window, which still paints as usual.
        return false;
    }
};

}

class RepaintTest : public WithCompanionsTest {
protected:
    PaintCounter mainPaints;
    PaintCounter statsPaints;

    void SetUp() override
    {
        WithCompanionsTest::SetUp();
        ShowWindow();
        FormStats->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormStats));
        PutBoard({"AAB",
                  "BCC"});
        // Installed last, so the paints from showing the windows are not counted.
        form->installEventFilter(&mainPaints);
        FormStats->installEventFilter(&statsPaints);
    }
};

TEST_F(RepaintTest, MoveRepaintsBothWindowsUndoOnlyTheMain)
{
    form->FormMouseMove(CellCentre(0, 0).x(), CellCentre(0, 0).y());
    EXPECT_EQ(mainPaints.paints, 0) << "hovering draws nothing";
    form->FormClick();
    EXPECT_EQ(mainPaints.paints, 1);
    EXPECT_EQ(statsPaints.paints, 1);

    form->ButtonPrev->click();
    EXPECT_EQ(mainPaints.paints, 2);
    EXPECT_EQ(statsPaints.paints, 1);
}

TEST_F(RepaintTest, StartRepaintsBothWindows)
{
    form->ButtonStart->click();
    // Only a lower bound: Start may repaint the main window more than once.
    EXPECT_GE(mainPaints.paints, 1);
    EXPECT_EQ(statsPaints.paints, 1);
}
