// Guards the menu and its shortcuts: Ctrl+Z, Ctrl+S and Ctrl+A act from any control of the main window and nowhere else.
#include "MainWindowFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

class ShortcutTest : public WithCompanionsTest {
protected:
    void SetUp() override
    {
        WithCompanionsTest::SetUp();
        ActivateWindow();
        PutBoard({"AAB",
                  "BCC"});
        form->FormMouseMove(CellCentre(0, 0).x(), CellCentre(0, 0).y());
        form->FormClick();
        ASSERT_EQ(form->Game.Moves, 1);
    }

    // Typed, so the box has something of its own to undo or select.
    void TypeIntoWidth()
    {
        form->EditWidth->setFocus();
        form->EditWidth->clear();
        QTest::keyClicks(form->EditWidth, "27");
        ASSERT_EQ(form->EditWidth->text(), "27");
    }
};

TEST_F(ShortcutTest, CtrlZInAnEditBoxUndoesTheMove)
{
    TypeIntoWidth();
    QTest::keyClick(form->EditWidth, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Game.Moves, 0);
    EXPECT_EQ(Picture(form->Game), (std::vector<std::string>{"AAB", "BCC"}));
    EXPECT_EQ(form->EditWidth->text(), "27");
}

TEST_F(ShortcutTest, CtrlAInAnEditBoxShowsTheRecords)
{
    TypeIntoWidth();
    QTest::keyClick(form->EditWidth, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(FormHighScore->isVisible());
    EXPECT_FALSE(form->EditWidth->hasSelectedText());
}

TEST_F(ShortcutTest, CtrlSInAnEditBoxShowsTheStatistics)
{
    TypeIntoWidth();
    QTest::keyClick(form->EditWidth, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(FormStats->isVisible());
    EXPECT_EQ(form->EditWidth->text(), "27");
}

TEST_F(ShortcutTest, CtrlGInAnEditBoxTurnsKeyboardPlayOn)
{
    TypeIntoWidth();
    QTest::keyClick(form->EditWidth, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(form->KeyboardItem->isChecked());
    EXPECT_EQ(form->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(form->EditWidth->text(), "27");
}

TEST_F(ShortcutTest, ShortcutsDoNothingInACompanionWindow)
{
    form->RekordyClick();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormHighScore));
    QTest::keyClick(FormHighScore, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(FormHighScore, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(FormStats->isVisible());
    EXPECT_EQ(form->Game.Moves, 1);
}

TEST_F(ShortcutTest, MenuHoldsTheCommandsInOrder)
{
    const QList<QAction *> items = form->PopupMenu1->actions();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0]->text(), "Cofnij");
    EXPECT_EQ(items[0]->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(items[1]->text(), "Statystyki");
    EXPECT_EQ(items[1]->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(items[2]->text(), "Rekordy");
    EXPECT_EQ(items[2]->shortcut(), QKeySequence("Ctrl+A"));
    // Then the two options, off for a player who never turned them on; only
    // keyboard play has a key, so that it can be turned on without a mouse.
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_EQ(items[4]->text(), "Symbole na kulach");
    EXPECT_TRUE(items[4]->shortcut().isEmpty());
    EXPECT_EQ(items[5]->text(), "Gra klawiaturą");
    EXPECT_EQ(items[5]->shortcut(), QKeySequence("Ctrl+G"));
    for (const QAction *option : {items[4], items[5]}) {
        EXPECT_TRUE(option->isCheckable());
        EXPECT_FALSE(option->isChecked());
    }
    // Then the analysis, apart.
    EXPECT_TRUE(items[6]->isSeparator());
    EXPECT_EQ(items[7]->text(), "Analiza");
    EXPECT_EQ(items[7]->shortcut(), QKeySequence("Ctrl+H"));
}
