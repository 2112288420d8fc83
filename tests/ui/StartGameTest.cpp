// Guards Start: the question during a game, reading the edit boxes, and the presets that press Start.
#include "MainWindowFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Compared with the whole list of shown boxes, so kind, caption, text and the number of boxes must
// all match.
const RecordingBoxes::Box NewGameQuestion{"question", "Uwaga!", "Czy chcesz rozpocząć nową grę?"};

}

class StartGameTest : public MainWindowTest {
protected:
    // A game in progress with one move made.
    void PlayOneMove()
    {
        // Clicking the top left A removes the pair, giving one move and 2 points. The tests below
        // need that move, since Start asks its question when a move stands.
        PutBoard({"AAB",
                  "BCC"});
        // FormClick takes no position: it acts on the cell that the last mouse move pointed at, so
        // the move has to come first.
        form->FormMouseMove(CellCentre(0, 0).x(), CellCentre(0, 0).y());
        form->FormClick();
        ASSERT_EQ(form->Game.Moves, 1);
    }
};

TEST_F(StartGameTest, FreshWindowStartsWithoutAsking)
{
    EXPECT_EQ(form->ComboBoxLevel->currentIndex(), 4);
    EXPECT_EQ(form->ComboBoxLevel->currentText(), "15x15x4 Miły");
    EXPECT_TRUE(form->Game.GameOver) << "selecting the default preset starts no game";

    form->EditWidth->setText("9");
    form->EditHeight->setText("7");
    form->EditColors->setText("3");
    form->ButtonStart->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(form->Game.GameOver);
    EXPECT_EQ(form->Game.LayoutText(), "9x7x3");
}

TEST_F(StartGameTest, AnswerNoKeepsTheGame)
{
    PlayOneMove();
    const auto board = Picture(form->Game);
    // Set before the click, because the question is put and answered while the click is being
    // handled.
    boxes.answers = {false};
    form->ButtonStart->click();
    EXPECT_EQ(boxes.shown, std::vector{NewGameQuestion});
    EXPECT_EQ(Picture(form->Game), board);
    EXPECT_EQ(form->Game.Moves, 1);
    EXPECT_EQ(form->Game.Points, 2);
}

TEST_F(StartGameTest, AnswerYesDealsANewBoard)
{
    PlayOneMove();
    boxes.answers = {true};
    form->ButtonStart->click();
    EXPECT_EQ(boxes.shown, std::vector{NewGameQuestion});
    EXPECT_EQ(form->Game.Moves, 0);
    EXPECT_EQ(form->Game.Points, 0);
    // The size comes from the edit boxes, which still hold the default preset, and not from the
    // 3x2 board that PutBoard laid out.
    EXPECT_EQ(form->Game.LayoutText(), "15x15x4");
}

TEST_F(StartGameTest, NoQuestionOnceTheMoveIsUndone)
{
    PlayOneMove();
    // Undo brings Moves back to 0 though the game is still open, which shows that the question
    // depends on moves made and not on a game being open.
    form->ButtonPrev->click();
    ASSERT_EQ(form->Game.Moves, 0);
    form->ButtonStart->click();
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StartGameTest, EditBoxesAreReadWithDefaultsAndCut)
{
    struct Case {
        const char *width, *height, *colors;
        const char *layout;
    };
    // Numbers above the limit are cut, as 45 to 30, and those below 1 are raised to 1. Text that
    // is no number gives the default, 15 for a side and 6 for colours; the trailing space in "12 "
    // is enough for that. "$1E" and "0x1c" are read as hexadecimal, 30 and 28, and a leading plus
    // is accepted.
    const Case cases[] = {
        {"45", "15", "4", "30x15x4"}, {"15", "15", "abc", "15x15x6"}, {"", "15", "4", "15x15x4"},
        {"$1E", "15", "4", "30x15x4"}, {"12 ", "15", "4", "15x15x4"}, {"8", "0x1c", "+2", "8x28x2"},
        {"7", "x", "", "7x15x6"},     {"0", "-3", "0", "1x1x1"},
    };
    // One window serves all the cases; no move is made between them, so Start deals each time
    // without a question.
    for (const Case &c : cases) {
        form->EditWidth->setText(c.width);
        form->EditHeight->setText(c.height);
        form->EditColors->setText(c.colors);
        form->ButtonStart->click();
        EXPECT_EQ(form->Game.LayoutText(), c.layout) << '"' << c.width << "\" \"" << c.height << "\" \"" << c.colors << '"';
        EXPECT_EQ(form->EditWidth->text(), c.width) << "the box keeps what was typed";
        EXPECT_EQ(form->EditColors->text(), c.colors) << "the box keeps what was typed";
    }
}

TEST_F(StartGameTest, ChoosingAPresetStartsItsBoard)
{
    // The preset is chosen with a real key press, so the window must be active and the list
    // focused. End picks the last of nine presets, index 8.
    ActivateWindow();
    form->ComboBoxLevel->setFocus();
    QTest::keyClick(form->ComboBoxLevel, Qt::Key_End);
    EXPECT_EQ(form->ComboBoxLevel->currentIndex(), 8);
    EXPECT_EQ(form->EditWidth->text(), "30");
    EXPECT_EQ(form->EditHeight->text(), "30");
    EXPECT_EQ(form->EditColors->text(), "6");
    EXPECT_EQ(form->Game.LayoutText(), "30x30x6");
    EXPECT_FALSE(form->Game.GameOver);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StartGameTest, PresetDeclinedDuringAGameWaitsForTheNextStart)
{
    PlayOneMove();
    const auto board = Picture(form->Game);
    ActivateWindow();
    form->ComboBoxLevel->setFocus();
    boxes.answers = {false};
    // Home picks the first preset, which fills the edit boxes even though the answer is no; the
    // declined question holds back just the deal.
    QTest::keyClick(form->ComboBoxLevel, Qt::Key_Home);

    EXPECT_EQ(boxes.shown, std::vector{NewGameQuestion});
    EXPECT_EQ(form->ComboBoxLevel->currentText(), "5x5x3 Bobo");
    EXPECT_EQ(form->EditWidth->text(), "5");
    EXPECT_EQ(form->EditHeight->text(), "5");
    EXPECT_EQ(form->EditColors->text(), "3");
    EXPECT_EQ(Picture(form->Game), board);
    EXPECT_EQ(form->Game.Moves, 1);

    // The move still stands, so Start asks again. With yes it reads the boxes the declined preset
    // filled and deals 5x5x3.
    boxes.answers = {true};
    form->ButtonStart->click();
    EXPECT_EQ(form->Game.LayoutText(), "5x5x3");
}
