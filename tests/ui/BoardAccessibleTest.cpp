// Guards what a screen reader is told: the board as a table of named cells, its focus, its action, the events a move sends, and keyboard play while a reader runs.
#include "BoardAccessible.h"
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name; // of what the event is about, as it reads when told
};

// The update handler is a plain function that can carry no state, so the events go into one list
// shared by the whole process. It outlives each test and has to be cleared.
std::vector<Heard> &HeardEvents()
{
    static std::vector<Heard> heard;
    return heard;
}

// Copies role and name at the moment of the event, because a later move can change what the same
// cell is called. Events without an interface are left out.
void Listen(QAccessibleEvent *event)
{
    QAccessibleInterface *about = event->accessibleInterface();
    if (about != nullptr)
        HeardEvents().push_back({event->type(), about->role(), about->text(QAccessible::Name)});
}

// Switches accessibility at the platform level, which stands in for a real screen reader being
// connected.
void SetListening(bool on)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(on);
}

// The board is one child among the window's other widgets and is recognised by its table role; the
// result is null when there is none.
QAccessibleInterface *BoardOf(QWidget &window)
{
    QAccessibleInterface *main = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < main->childCount(); ++i)
        if (main->child(i)->role() == QAccessible::Table)
            return main->child(i);
    return nullptr;
}

std::string Std(const QString &text)
{
    return text.toStdString();
}

}

class BoardAccessibleTest : public MainWindowTest {
protected:
    QAccessibleInterface *board = nullptr;

    void SetUp() override
    {
        // A static initialiser runs once per process, so the installation is not repeated for each
        // test of the fixture.
        static const bool installed = [] {
            BoardAccessible::Install();
            return true;
        }();
        (void)installed;
        MainWindowTest::SetUp();
        HeardEvents().clear();
        QAccessible::installUpdateHandler(Listen);
        SetListening(true);
        ActivateWindow();
        // Rows run downwards, columns to the right. A is blue with a group of three at the top
        // left and a lone ball at (2,2), B is green with a group of four, C is red with a group of
        // three, and (3,0) is empty. A group of n scores n * (n - 1), so 3 gives 6 and 4 gives 12.
        PutBoard({"AAB.",
                  "ACBB",
                  "CCAB"});
        // Put in place as a deal would have put it, and told as the window tells a deal.
        BoardAccessible::Changed(*form, BoardAccessible::Change::Deal);
        board = BoardOf(*form);
        ASSERT_NE(board, nullptr);
    }

    void TearDown() override
    {
        // Listening ends before the base class tears the window down, so events from its
        // destruction do not reach the list.
        SetListening(false);
        QAccessible::installUpdateHandler(nullptr);
        MainWindowTest::TearDown();
    }

    // Takes column then row like the game's board, whereas cellAt wants row then column.
    std::string Name(int col, int row) const
    {
        return Std(board->tableInterface()->cellAt(row, col)->text(QAccessible::Name));
    }

    // The reader has to be reported first, since that is what turns keyboard play on and lets the
    // window take focus by Tab.
    void FocusBoard()
    {
        form->ScreenReaderRunning(true);
        form->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(form->hasFocus());
    }

    // Returns the names in the order the events came; NoRole means any role. Inside the class this
    // name hides the struct Heard, which is why the loop declares its element as auto.
    std::vector<std::string> Heard(QAccessible::Event type, QAccessible::Role role = QAccessible::NoRole) const
    {
        std::vector<std::string> names;
        for (const auto &heard : HeardEvents())
            if (heard.type == type && (role == QAccessible::NoRole || heard.role == role))
                names.push_back(Std(heard.name));
        return names;
    }
};

TEST_F(BoardAccessibleTest, TableHasTheBoardsRowsAndColumnsAndEachCellSaysWhatIsThere)
{
    const auto *table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(board->childCount(), 12);
    EXPECT_EQ(Std(board->text(QAccessible::Name)), "Plansza");

    struct Case {
        int col, row;
        const char *name;
    };
    for (const Case &c : {Case{0, 0, "niebieski, grupa 3, 6 punktów"}, Case{1, 0, "niebieski, grupa 3, 6 punktów"},
                          Case{2, 1, "zielony, grupa 4, 12 punktów"}, Case{3, 0, "puste pole"},
                          Case{1, 1, "czerwony, grupa 3, 6 punktów"}, Case{2, 2, "niebieski, pojedyncza kula"}})
        EXPECT_EQ(Name(c.col, c.row), c.name) << c.col << "," << c.row;

    // Row 2, column 3, counted from zero; the description counts from one and puts the column
    // first. Children are numbered row by row, so the index is 2 * 4 + 3 = 11.
    QAccessibleInterface *cell = table->cellAt(2, 3);
    EXPECT_EQ(Std(cell->text(QAccessible::Description)), "kolumna 4, wiersz 3");
    EXPECT_EQ(cell->role(), QAccessible::ListItem) << "read alone, not with its whole row";
    EXPECT_EQ(board->indexOfChild(cell), 11);
    EXPECT_EQ(board->child(11), cell) << "one identity per cell";
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 3);
    // Goes the way a pointer does, from a screen position back to the cell, and must arrive at the
    // same object.
    EXPECT_EQ(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);

    // Symbols add their shape to the colour's name; the first colour has no symbol, so its name
    // stays as it was.
    form->SymbolsItem->setChecked(true);
    EXPECT_EQ(Name(2, 1), "zielony z kółkiem, grupa 4, 12 punktów");
    EXPECT_EQ(Name(1, 1), "czerwony z krzyżykiem, grupa 3, 6 punktów");
    EXPECT_EQ(Name(0, 0), "niebieski, grupa 3, 6 punktów");
}

TEST_F(BoardAccessibleTest, NamesAgreeWithTheGroupTheModelMarksOnADealtBoard)
{
    form->EditWidth->setText(QStringLiteral("9"));
    form->EditHeight->setText(QStringLiteral("7"));
    form->EditColors->setText(QStringLiteral("3"));
    HeardEvents().clear();
    form->ButtonStart->click();
    // The deal changes the board's size and with it the table, so the pointer fetched in SetUp
    // must not be used any further.
    board = BoardOf(*form);
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 7; ++row) {
            // Clears the current cell, so that each hover is evaluated afresh and does not depend
            // on the cell visited before.
            form->Game.CurX = form->Game.CurY = -1;
            HoverCell(form->Game, col, row);
            const int points = form->Game.TmpPoints;
            const std::string name = Name(col, row);
            // The leading comma and space stop 2 from matching inside 12, and the search ends at
            // the stem because the Polish ending varies with the number.
            if (points > 0)
                EXPECT_NE(name.find(", " + std::to_string(points) + " punkt"), std::string::npos) << name;
            else
                EXPECT_NE(name.find("pojedyncza"), std::string::npos) << name;
        }
    EXPECT_EQ(Heard(QAccessible::TableModelChanged).size(), 1u) << "a board of another size is a new table";
}

TEST_F(BoardAccessibleTest, FocusFollowsTheCursorOneCellAtATime)
{
    FocusBoard();
    HeardEvents().clear();
    QTest::keyClick(form.get(), Qt::Key_Right);
    QTest::keyClick(form.get(), Qt::Key_Down);
    // From (0,0), Right leads to (1,0) and Down to (1,1). Each key gives exactly one focus event,
    // with no extra one for the table.
    EXPECT_EQ(Heard(QAccessible::Focus), (std::vector<std::string>{Name(1, 0), Name(1, 1)}));

    QAccessibleInterface *main = QAccessible::queryAccessibleInterface(form.get());
    QAccessibleInterface *focused = main->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, board->tableInterface()->cellAt(1, 1));
    EXPECT_TRUE(focused->state().focused);
    EXPECT_FALSE(board->tableInterface()->cellAt(0, 1)->state().focused);

    // The cursor stays on its cell, but the cell counts as focused only while the window itself
    // has the keyboard focus.
    form->EditWidth->setFocus();
    EXPECT_FALSE(focused->state().focused);
}

TEST_F(BoardAccessibleTest, CellActionRemovesTheGroupOnlyWhereSpaceWould)
{
    // doAction has to return before the game changes, so the move waits for processEvents. The
    // check for zero moves also means that no press may follow one that succeeded.
    auto press = [&](int col, int row) {
        auto *cell = board->tableInterface()->cellAt(row, col);
        ASSERT_EQ(cell->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(form->Game.Moves, 0) << "the reader has its answer before the move is made";
        QCoreApplication::processEvents();
    };
    press(3, 0);
    press(2, 2);
    EXPECT_EQ(form->Game.Moves, 0) << "an empty cell and a lone ball stay";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.get())->role(), QAccessible::Window);

    // Removes the four green balls for 4 * 3 = 12 points. Nothing lay above them, so no ball
    // falls.
    press(2, 1);
    EXPECT_EQ(Picture(form->Game), (std::vector<std::string>{"AA..",
                                                             "AC..",
                                                             "CCA."}));
    EXPECT_EQ(form->Game.Points, 12);
    // The keyboard cursor goes to the pressed cell and stays there although the cell is now empty.
    EXPECT_EQ(form->BoardKeys.Col(), 2);
    EXPECT_EQ(form->BoardKeys.Row(), 1);
}

TEST_F(BoardAccessibleTest, AMoveRenamesOnlyTheCellsThatChangedAndIsAnnounced)
{
    std::vector<std::string> before;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            before.push_back(Name(col, row));
    HeardEvents().clear();

    // Takes the red group of three, and the blue balls above it fall. They join the lone one at
    // (2,2) in a group of four, so 7 of the 12 names change: three cells become empty and four
    // belong to the new group. The green cells and (3,0) keep their names.
    form->PressCell(1, 1);
    std::vector<std::string> changed;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            if (Name(col, row) != before[static_cast<std::size_t>(row * 4 + col)])
                changed.push_back(Name(col, row));
    ASSERT_FALSE(changed.empty());
    // The role filter leaves out name changes of anything but cells. Equal counts show that no
    // unchanged cell was reported.
    EXPECT_EQ(Heard(QAccessible::NameChanged, QAccessible::ListItem).size(), changed.size());

    const auto shown = Heard(QAccessible::ObjectShow);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Usunięto 3 kul, kolor czerwony. 6 punktów. Wynik 6. Zostało 8 kul.");

    form->Cofnij1->trigger();
    // The list is not cleared between the steps, so the last entry is the announcement of the
    // latest one.
    EXPECT_EQ(Heard(QAccessible::ObjectShow).back(), "Cofnięto ruch. Wynik 0.");
    EXPECT_EQ(Std(form->LabelPoints->accessibleName()), "Wynik: 0");

    form->EditWidth->setText(QStringLiteral("4"));
    form->EditHeight->setText(QStringLiteral("3"));
    form->EditColors->setText(QStringLiteral("5"));
    form->ButtonStart->click();
    EXPECT_EQ(Heard(QAccessible::ObjectShow).back(), "Nowa gra: 4 na 3, 5 kolorów.");
}

TEST_F(BoardAccessibleTest, BoxesAndFiguresAreNamedByWhatTheyHold)
{
    EXPECT_EQ(Std(QAccessible::queryAccessibleInterface(form->EditWidth)->text(QAccessible::Name)), "Szerokość:");
    EXPECT_EQ(Std(QAccessible::queryAccessibleInterface(form->EditColors)->text(QAccessible::Name)), "Kolorów:");
    // Hovering over the green group of four puts its 12 points into the figure.
    HoverCell(form->Game, 2, 1);
    EXPECT_EQ(Std(QAccessible::queryAccessibleInterface(form->LabelTmpPkt)->text(QAccessible::Name)),
              "Punkty za ruch: 12");
}

TEST_F(BoardAccessibleTest, ARunningScreenReaderTurnsKeyboardPlayOnWithoutSavingIt)
{
    form->ScreenReaderRunning(true);
    EXPECT_EQ(form->focusPolicy(), Qt::TabFocus);
    EXPECT_TRUE(form->KeyboardItem->isChecked());
    EXPECT_FALSE(form->Options.Keyboard);
    // Saved while the reader still counts as running, which is when its temporary setting could
    // slip into the file.
    form->SaveResults();
    std::ifstream file(SettingsPath());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str().find("Keyboard=1"), std::string::npos) << text.str();

    form->ScreenReaderRunning(false);
    EXPECT_EQ(form->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(form->KeyboardItem->isChecked());
}

// With no assistive technology listening, the window runs as it always has:
// no board object, no notice, no names given.
TEST(BoardAccessibleUnheard, NothingIsBuiltWhileNoOneListens)
{
    // Builds its own window, because the fixture above turns listening on. The folder and the
    // boxes are declared first so that they outlive the form that uses them.
    QTemporaryDir folder;
    RecordingBoxes boxes;
    TFormMain form(boxes, folder.filePath(QStringLiteral("pelorix.INI")).toStdString(), 1);
    // An equal count at the end shows that neither the reader's report nor the move added a child
    // object to the window.
    const auto childrenBefore = form.children().size();
    form.ScreenReaderRunning(true);
    SetBoard(form.Game, {"AAB"});
    form.PressCell(0, 0);
    EXPECT_EQ(form.Game.Moves, 1);
    EXPECT_EQ(form.children().size(), childrenBefore);
    EXPECT_TRUE(form.LabelPoints->accessibleName().isEmpty());
}
