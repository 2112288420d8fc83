// Guards keyboard play: the board's place in the Tab order, its cursor, and keys that act exactly as the pointer and a click.
#include "MainWindowFixture.h"
#include "Palette.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <fstream>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// Snapshot of the board, the marks, the score and the two texts beside it. Defaulted equality
// compares every field, so one check can hold two windows against each other.
struct Observed {
    std::vector<std::string> picture, marks;
    int tmpPoints, points, moves;
    std::string pos, value;
    bool operator==(const Observed &) const = default;
};

// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as Observed.
void PrintTo(const Observed &o, std::ostream *out)
{
    *out << "marks";
    for (const std::string &row : o.marks)
        *out << " " << row;
    *out << " tmp " << o.tmpPoints << " points " << o.points << " moves " << o.moves << " pos " << o.pos
         << " value " << o.value;
}

Observed Observe(const TFormMain &form)
{
    // Filled by position: temporary points, points and moves are all int, so their order here must
    // follow the struct.
    return {Picture(form.Game), Marks(form.Game),   form.Game.TmpPoints,
            form.Game.Points,   form.Game.Moves,    form.EditPos->text().toStdString(),
            form.LabelTmpPkt->text().toStdString()};
}

}

// Key presses follow the focus, and focus needs an active window, so the window is activated
// before each test. The keyboard option is then switched on, since the board takes no part in the
// Tab order without it.
class KeyboardPlayTest : public WithCompanionsTest {
protected:
    void SetUp() override
    {
        WithCompanionsTest::SetUp();
        ActivateWindow();
        form->KeyboardItem->setChecked(true);
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to whichever widget has the focus, as from a real keyboard, not straight to
        // the board. A test must therefore put the focus somewhere first.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    // Reaches the board as a player would, by one Tab from the control just before it. A failed
    // assertion leaves this helper but not the test that called it.
    void FocusBoard()
    {
        form->ButtonHighScore->setFocus();
        Press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), form.get());
    }
};

TEST_F(KeyboardPlayTest, BoardIsTheLastTabStopOnlyWhileTheOptionIsOn)
{
    // The first entry is the starting point and the last one the return to it, so ten tabs make a
    // full round with the board reached at the ninth.
    const QWidget *expected[] = {form->EditWidth,  form->ButtonStart,   form->EditHeight, form->EditColors,
                                 form->EditPos,    form->ComboBoxLevel, form->ButtonPrev, form->ButtonStats,
                                 form->ButtonHighScore, form.get(),     form->EditWidth};
    form->EditWidth->setFocus();
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "after tab " << i;
    }
    Press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form.get()) << "back from the first control";

    // The board has the focus at this moment, so switching the option off must also take the focus
    // away, not merely drop the board from later tabs.
    form->KeyboardItem->setChecked(false);
    EXPECT_FALSE(form->hasFocus());
    form->ButtonHighScore->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->EditWidth);
}

TEST_F(KeyboardPlayTest, CursorFrameShowsOnEveryColourAndEmptyCellWhileTheBoardHasFocus)
{
    // Six colours and an empty column, so the frame is tested against every kind of cell
    // background in use here.
    PutBoard({"ABCDEF.", "ABCDEF."}, 12);
    const int s = 12;
    for (int col = 0; col < 7; ++col) {
        FocusBoard();
        Press(Qt::Key_Home);
        for (int i = 0; i < col; ++i)
            Press(Qt::Key_Right);
        ASSERT_EQ(form->BoardKeys.Col(), col);
        const QImage focused = Shot();
        // The same board without the focus serves as the reference picture: the frame must vanish
        // with it.
        form->EditWidth->setFocus();
        const QImage unfocused = Shot();

        const int left = BoardLeft + col * s;
        const int top = BoardTop;
        int differing = 0;
        // Covers the cursor's cell, the cell below it and a margin of one pixel around both, so a
        // frame that spills over its cell is caught.
        for (int y = top - 1; y <= top + 2 * s; ++y)
            for (int x = left - 1; x <= left + s; ++x) {
                // The frame is two rings. With 12 pixels to a cell, offsets 0 and 11 belong to the
                // black outer ring and offsets 1 and 10 to the white inner one; together they
                // stand out on light and dark balls alike.
                const bool edge = x == left || x == left + s - 1 || y == top || y == top + s - 1;
                const bool inner = !edge && (x == left + 1 || x == left + s - 2 || y == top + 1 || y == top + s - 2) &&
                                   x > left && x < left + s - 1 && y > top && y < top + s - 1;
                const bool inCell = x >= left && x < left + s && y >= top && y < top + s;
                if (inCell && edge)
                    ASSERT_EQ(PixelAt(focused, x, y), Black) << "column " << col << " at " << x << "," << y;
                else if (inCell && inner)
                    ASSERT_EQ(PixelAt(focused, x, y), White) << "column " << col << " at " << x << "," << y;
                else
                    ASSERT_EQ(PixelAt(focused, x, y), PixelAt(unfocused, x, y)) << x << "," << y;
                // Counts the changed pixels, so the check below fails if the frame were also there
                // without the focus.
                differing += PixelAt(focused, x, y) != PixelAt(unfocused, x, y) ? 1 : 0;
            }
        EXPECT_GT(differing, 0) << "column " << col;
    }
}

TEST_F(KeyboardPlayTest, EachKeyActsAsThePointerEnteringTheCursorCell)
{
    const std::vector<std::string> board{"AABC", "BBBC", "CADD"};
    PutBoard(board);
    // A second window with the same board, driven by the pointer alone.
    RecordingBoxes twinBoxes;
    // The twin has its own settings file, so the two windows do not share stored state.
    TFormMain twin(twinBoxes, folder.filePath("twin.INI").toStdString(), 1);
    twin.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&twin));
    SetBoard(twin.Game, board);
    twin.Game.CellSize = 25;
    // Position -1 lies off the board, so the pointer's first cell counts as newly entered.
    twin.Game.CurX = twin.Game.CurY = -1;
    // Showing the twin may have taken activation away, and the key presses need it back here.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    FocusBoard();
    struct Step {
        Qt::Key key;
        int col, row;
    };
    // Besides plain moves the list runs into the borders: a second Down in the last row, Right in
    // the last column and Left in the first must leave the cursor where it is.
    const Step steps[] = {
        {Qt::Key_Right, 1, 0},   {Qt::Key_Down, 1, 1},     {Qt::Key_Down, 1, 2},   {Qt::Key_Down, 1, 2},
        {Qt::Key_End, 3, 2},     {Qt::Key_Right, 3, 2},    {Qt::Key_PageUp, 3, 0}, {Qt::Key_Home, 0, 0},
        {Qt::Key_Left, 0, 0},    {Qt::Key_PageDown, 0, 2}, {Qt::Key_Up, 0, 1},
    };
    for (const Step &step : steps) {
        Press(step.key);
        EXPECT_EQ(form->BoardKeys.Col(), step.col);
        EXPECT_EQ(form->BoardKeys.Row(), step.row);
        // Puts the pointer in the same cell, off its centre. For (3, 2) that is BoardLeft + 78 and
        // BoardTop + 70, within a cell of 25 pixels.
        QTest::mouseMove(&twin, QPoint(BoardLeft + step.col * 25 + 3, BoardTop + step.row * 25 + 20));
        EXPECT_EQ(Observe(*form), Observe(twin)) << "after key " << step.key;
    }
    EXPECT_EQ(form->Game.Moves, 0) << "moving the cursor removes nothing";
}

// Groups score 3 * 2 = 6 and 5 * 4 = 20 here. The lone A in the corner has no partner, so it
// survives both moves and ends the game.
TEST_F(KeyboardPlayTest, SpaceAndEnterRemoveTheGroupUnderTheCursorEvenRightAfterAMove)
{
    PutBoard({"ABB",
              "AAB",
              "BBA"});
    FocusBoard();
    Press(Qt::Key_Home);
    Press(Qt::Key_PageDown); // (0, 2)
    Press(Qt::Key_Up);       // (0, 1): the A group of three
    Press(Qt::Key_Space);
    // The balls above fall down within their column, and the cursor's own cell (0, 1) is now
    // empty.
    EXPECT_EQ(Picture(form->Game), (std::vector<std::string>{"..B", ".BB", "BBA"}));
    EXPECT_EQ(form->Game.Points, 6);

    // No key between the two: the cell under the cursor now holds the B group.
    Press(Qt::Key_PageDown);
    // From (0, 2) the five B balls are joined through (1, 2), (1, 1), (2, 1) and (2, 0), although
    // they formed no such group before the first removal.
    Press(Qt::Key_Enter);
    EXPECT_EQ(form->Game.Moves, 2);
    // The two emptied columns close up, so the last ball moves from the right side to the left.
    EXPECT_EQ(Picture(form->Game), (std::vector<std::string>{"...", "...", "A.."}));
    EXPECT_EQ(form->Game.Points, 6 + 20 + 8) << "the second group's 20 and a bonus of 8";
    EXPECT_EQ(form->LabelTmpPkt->text(), "KONIEC");
}

TEST_F(KeyboardPlayTest, BoardKeysWorkOnlyOnTheBoardAndTheMenuKeysEverywhere)
{
    PutBoard({"AAB",
              "BCC"});
    FocusBoard();
    // Makes one move, so that the steps below can tell a second move from none and have something
    // to take back.
    Press(Qt::Key_Space);
    ASSERT_EQ(form->Game.Moves, 1);

    // A button and an edit field stand for the other controls. With the focus there, the arrow and
    // both Enter keys must neither move the cursor nor remove a group.
    for (QWidget *control : std::initializer_list<QWidget *>{form->ButtonPrev, form->EditColors}) {
        control->setFocus();
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        Press(Qt::Key_Enter);
        EXPECT_EQ(form->BoardKeys.Row(), 0) << control->objectName().toStdString();
        EXPECT_EQ(form->Game.Moves, 1);
    }
    form->ButtonPrev->setFocus();
    Press(Qt::Key_Space);
    EXPECT_EQ(form->Game.Moves, 0) << "Space presses the focused button, not the board";

    FocusBoard();
    Press(Qt::Key_Space);
    ASSERT_EQ(form->Game.Moves, 1);
    // The shortcut takes back the move while the board has the focus, just as the button did
    // above.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Game.Moves, 0);
    EXPECT_EQ(Picture(form->Game), (std::vector<std::string>{"AAB", "BCC"}));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(FormStats->isVisible());
    // The statistics window may have become active, so the main window has to be brought back
    // before the next key.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    FocusBoard();
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(FormHighScore->isVisible());
}

TEST_F(KeyboardPlayTest, MenuKeyOpensTheMenuAtTheCursor)
{
    PutBoard({"AAB",
              "BCC"});
    FocusBoard();
    Press(Qt::Key_End);
    Press(Qt::Key_Down);
    // What the window system sends for the menu key: a keyboard context-menu
    // event to the focused widget.
    const QPoint elsewhere(5, 5);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, elsewhere, form->mapToGlobal(elsewhere));
    QApplication::sendEvent(form.get(), &menuKey);
    ASSERT_TRUE(form->PopupMenu1->isVisible());
    // A popup's geometry is in screen coordinates, so the centre of cell (2, 1), where End and
    // Down led, is mapped to the screen as well.
    EXPECT_TRUE(form->PopupMenu1->geometry().contains(form->mapToGlobal(CellCentre(2, 1))))
        << "the menu opens at the cursor's cell";
    // An open popup would keep taking the input, so it is closed before teardown.
    form->PopupMenu1->hide();
}

TEST_F(KeyboardPlayTest, PointerMovesTheCursorAndANewDealKeepsItInside)
{
    form->EditWidth->setText("10");
    form->EditHeight->setText("10");
    form->EditColors->setText("3");
    form->ButtonStartClick();
    FocusBoard();
    // Taken from the game after the deal, as the pointer positions must fit the size that the new
    // board uses.
    const int s = form->Game.CellSize;
    QTest::mouseMove(form.get(), QPoint(BoardLeft + 9 * s + 1, BoardTop + 8 * s + 1));
    EXPECT_EQ(form->BoardKeys.Col(), 9);
    EXPECT_EQ(form->BoardKeys.Row(), 8);
    // Columns run from 0 to 9, so 10 * s is the first pixel past the board and this point lies 5
    // further.
    QTest::mouseMove(form.get(), QPoint(BoardLeft + 10 * s + 5, BoardTop + 2 * s));
    EXPECT_EQ(form->BoardKeys.Col(), 9) << "a pointer beside the board leaves the cursor";
    EXPECT_EQ(form->BoardKeys.Row(), 8);
    // The cursor is already in the last column and stays there, but the key still reports its cell
    // after the pointer has left the board.
    Press(Qt::Key_Right);
    EXPECT_EQ(form->EditPos->text(), "X:9 Y:8");

    form->EditWidth->setText("4");
    form->EditHeight->setText("3");
    // The new board is 4 by 3, so the cursor at (9, 8) is pulled back to the last column and row,
    // (3, 2). Otherwise it would index cells that no longer exist.
    form->ButtonStartClick();
    EXPECT_EQ(form->BoardKeys.Col(), 3);
    EXPECT_EQ(form->BoardKeys.Row(), 2);
    FocusBoard();
    Press(Qt::Key_Left);
    EXPECT_EQ(form->EditPos->text(), "X:2 Y:2");
    EXPECT_EQ(form->Game.Board[2][2].Mark, true);
}

// Both runs choose the same cells: the first cell, column by column, whose
// group can be removed.
namespace {

// Looking right and down is enough: of two touching balls of one colour, the one met first in this
// scan has the other to its right or below. Empty cells are skipped so that they do not pair up,
// and (-1, -1) means no move is left.
QPoint NextMove(const GameState &game)
{
    for (int x = 0; x < game.BoardWidth; ++x)
        for (int y = 0; y < game.BoardHeight; ++y) {
            const int color = game.Board[x][y].Color;
            if (color == EmptyCell)
                continue;
            if ((x + 1 < game.BoardWidth && game.Board[x + 1][y].Color == color) ||
                (y + 1 < game.BoardHeight && game.Board[x][y + 1].Color == color))
                return {x, y};
        }
    return {-1, -1};
}

}

TEST_F(KeyboardPlayTest, WholeGameWithTheKeyboardAloneEndsAsWithTheMouse)
{
    const std::string stored = "[BoardSetup]\r\nWidth=5\r\nHeight=4\r\nColors=3\r\n";
    // Plays one game from the deal to the end by either input, with the moves chosen by NextMove
    // alone. A failed assertion returns from this lambda only, so the callers check
    // HasFatalFailure() afterwards.
    const auto play = [&](TFormMain &window, bool keyboard) {
        if (keyboard) {
            window.EditWidth->setFocus();
            Press(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), window.ButtonStart);
            Press(Qt::Key_Space);
            // The focus is still on the start button, the second stop; eight more tabs lead to the
            // board as the tenth.
            for (int i = 0; i < 8; ++i)
                Press(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), &window);
        } else {
            QTest::mouseClick(window.ButtonStart, Qt::LeftButton);
        }
        ASSERT_EQ(window.Game.LayoutText(), "5x4x3");
        for (int move = 0; !window.Game.GameOver; ++move) {
            // The board has 5 * 4 = 20 cells and a move removes at least two, so a proper game
            // ends within ten moves. The limit stops a loop in which a move has no effect.
            ASSERT_LT(move, 20);
            const QPoint target = NextMove(window.Game);
            ASSERT_GE(target.x(), 0);
            if (keyboard) {
                // Walks one cell per key from wherever the cursor stands, reading its position
                // anew after each press.
                while (window.BoardKeys.Col() != target.x())
                    Press(window.BoardKeys.Col() < target.x() ? Qt::Key_Right : Qt::Key_Left);
                while (window.BoardKeys.Row() != target.y())
                    Press(window.BoardKeys.Row() < target.y() ? Qt::Key_Down : Qt::Key_Up);
                Press(Qt::Key_Space);
            } else {
                const int s = window.Game.CellSize;
                const QPoint at(BoardLeft + target.x() * s + s / 2, BoardTop + target.y() * s + s / 2);
                // In from below the board, as a hand on the mouse would come.
                QTest::mouseMove(&window, QPoint(at.x(), BoardTop + window.Game.BoardHeight * s + 1));
                QTest::mouseMove(&window, at);
                QTest::mouseClick(&window, Qt::LeftButton, {}, at);
            }
        }
    };

    // The fixture's window goes first, so the new one does not exist beside it.
    form.reset();
    const std::string keyboardPath = folder.filePath("keyboard.INI").toStdString();
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the window reads it. Binary mode keeps the line ends as written. The option has to come
        // from the file, since the one set in SetUp belonged to the old window.
        std::ofstream(keyboardPath, std::ios::binary) << stored << "[Options]\r\nKeyboard=1\r\n";
    }
    form = std::make_unique<TFormMain>(boxes, keyboardPath, 7);
    // The global pointer still referred to the window just destroyed.
    FormMain = form.get();
    ActivateWindow();
    play(*form, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(form->HighScores.size(), 1u);
    // Record and message boxes are copied out here, so what the second game does cannot alter the
    // values it is compared with.
    const t_HS byKeyboard = *form->HighScores[0];
    const std::vector<RecordingBoxes::Box> keyboardBoxes = boxes.shown;

    RecordingBoxes mouseBoxes;
    const std::string mousePath = folder.filePath("mouse.INI").toStdString();
    {
        std::ofstream(mousePath, std::ios::binary) << stored;
    }
    // Gets the same last argument, 7, as the keyboard window; the comparison depends on both
    // dealing the same balls.
    TFormMain mouse(mouseBoxes, mousePath, 7);
    mouse.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mouse));
    play(mouse, false);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_FALSE(keyboardBoxes.empty());
    EXPECT_EQ(keyboardBoxes.front().caption, "Bonus");
    // Both games must show the same boxes in the same order, not merely end with the same score.
    EXPECT_EQ(keyboardBoxes, mouseBoxes.shown);
    ASSERT_EQ(mouse.HighScores.size(), 1u);
    EXPECT_EQ(byKeyboard.Dims, "5x4x3");
    EXPECT_EQ(byKeyboard.Dims, mouse.HighScores[0]->Dims);
    EXPECT_EQ(byKeyboard.Points, mouse.HighScores[0]->Points);
    EXPECT_EQ(byKeyboard.BestMove, mouse.HighScores[0]->BestMove);
    EXPECT_EQ(byKeyboard.Moves, mouse.HighScores[0]->Moves);
    EXPECT_EQ(byKeyboard.Bonus, mouse.HighScores[0]->Bonus);
    // Makes sure that the match covers a game of several moves, with the cursor travelling in
    // between.
    EXPECT_GT(byKeyboard.Moves, 1);
}
