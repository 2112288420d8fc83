// Guards which pointer events reach the board: moves and clicks on the window surface, none from its controls.
#include "MainWindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>

TEST_F(MainWindowTest, MovesShowTheCellUnderThePointer)
{
    ShowWindow();
    QTest::mouseMove(form.get(), QPoint(160, 40));
    EXPECT_EQ(form->EditPos->text(), "X:2 Y:1");
    QTest::mouseMove(form.get(), QPoint(95, 200));
    EXPECT_EQ(form->EditPos->text(), "X:0 Y:7");
    form->resize(600, 450);
    QTest::mouseMove(form.get(), QPoint(590, 12));
    EXPECT_EQ(form->EditPos->text(), QString("X:%1 Y:0").arg(490 / form->Game.CellSize));
}

TEST_F(MainWindowTest, MovesOverControlsDoNotReachTheBoard)
{
    ShowWindow();
    QTest::mouseMove(form.get(), QPoint(160, 40));
    ASSERT_EQ(form->EditPos->text(), "X:2 Y:1");
    const QWidget *controls[] = {form->Label4, form->Label1, form->Panel1, form->LabelTmpPkt, form->LabelPoints};
    for (const QWidget *control : controls) {
        const QPoint inside = control->mapTo(form.get(), QPoint(control->width() / 2, control->height() / 2));
        QTest::mouseMove(form.get(), inside);
        EXPECT_EQ(form->EditPos->text(), "X:2 Y:1") << control->objectName().toStdString() << " at "
                                                    << inside.x() << "," << inside.y();
    }

    // A drag that starts on a label belongs to the label, wherever it goes.
    QTest::mousePress(form->Label1, Qt::LeftButton);
    QTest::mouseMove(form.get(), QPoint(300, 200));
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(form->EditPos->text(), "X:2 Y:1");
}

TEST_F(MainWindowTest, ClickOnTheSurfaceMakesTheMove)
{
    ShowWindow();
    PutBoard({"AAB",
              "BCC"});
    // Over a label the click reaches nothing, although the pointer's cell
    // still holds a group.
    QTest::mouseMove(form.get(), CellCentre(0, 0));
    QTest::mouseClick(form->Label1, Qt::LeftButton);
    EXPECT_EQ(form->Game.Moves, 0);
    QTest::mouseMove(form.get(), CellCentre(0, 0));
    QTest::mouseClick(form.get(), Qt::RightButton, {}, CellCentre(0, 0));
    EXPECT_EQ(form->Game.Moves, 0) << "only the left button clicks";
    form->PopupMenu1->hide();

    QTest::mouseClick(form.get(), Qt::LeftButton, {}, CellCentre(0, 0));
    EXPECT_EQ(form->Game.Moves, 1);
    EXPECT_EQ(Picture(form->Game), (std::vector<std::string>{"..B", "BCC"}));
}

// Fed as the window system feeds Qt, which makes a second press soon after
// the first and close to it a double-click.
TEST_F(MainWindowTest, ADoubleClickTakesOneGroup)
{
    ShowWindow();
    PutBoard({"CCB",
              "AAB",
              "DDB"});
    QWindow *window = form->windowHandle();
    // Clear of every press made so far, so none of them pairs with these.
    int time = QTest::lastMouseTimestamp + 10'000;
    const auto send = [&](QEvent::Type type, QPoint at) {
        const bool press = type == QEvent::MouseButtonPress;
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), press ? Qt::LeftButton : Qt::NoButton,
                            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, Qt::NoModifier, ++time);
        QCoreApplication::processEvents();
    };
    const QPoint at = CellCentre(0, 1);
    send(QEvent::MouseMove, CellCentre(2, 2));
    send(QEvent::MouseMove, at);
    send(QEvent::MouseButtonPress, at);
    send(QEvent::MouseButtonRelease, at);
    ASSERT_EQ(form->Game.Moves, 1);
    ASSERT_EQ(Picture(form->Game), (std::vector<std::string>{"..B", "CCB", "DDB"}));

    // The hand trembles between the presses, so the pointer's cell, where
    // another group has just fallen, is looked at anew.
    const QPoint trembled = at + QPoint(2, 0);
    send(QEvent::MouseMove, trembled);
    send(QEvent::MouseButtonPress, trembled);
    send(QEvent::MouseButtonRelease, trembled);
    EXPECT_EQ(form->Game.Moves, 1);
    EXPECT_EQ(Picture(form->Game), (std::vector<std::string>{"..B", "CCB", "DDB"}));

    // Once the double-click time is over, a press is a click again.
    time += 10'000;
    send(QEvent::MouseButtonPress, trembled);
    send(QEvent::MouseButtonRelease, trembled);
    EXPECT_EQ(form->Game.Moves, 2);
    EXPECT_EQ(Picture(form->Game), (std::vector<std::string>{"..B", "..B", "DDB"}));
    QTest::lastMouseTimestamp = time + 10'000;
}

TEST_F(MainWindowTest, RightClickOnTheSurfaceOpensTheMenu)
{
    ShowWindow();
    QTest::mouseClick(form->Label1, Qt::RightButton);
    EXPECT_FALSE(form->PopupMenu1->isVisible());
    QTest::mouseClick(form.get(), Qt::RightButton, {}, QPoint(300, 200));
    EXPECT_TRUE(form->PopupMenu1->isVisible());
    form->PopupMenu1->hide();
}
