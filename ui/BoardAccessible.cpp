/*
 * Presents the painted board to assistive technology as a table inside the main window's
 * accessible interface. The factory makes that interface for the form, the interface registers one
 * table, and the table makes its cells as they are asked for. Readers pull names, places and
 * rectangles, which are worked out from the form's current game, while the program pushes changes
 * through BoardAccessible::Changed. Each cell remembers what its name was last made of, so a
 * refresh can report just the cells that read differently. Install has to run before Qt first
 * makes an interface for the form, because later casts rely on the factory's type.
 */
#include "BoardAccessible.h"

#include "Announcer.h"
#include "BoardDrawing.h"
#include "BoardWords.h"
#include "GroupSizes.h"
#include "KeyboardCursor.h"
#include "UnitMain.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace {

class BoardTable;

// One place of the board. It has no object of its own: the table makes it
// when first asked and drops it when the board changes its size. A list
// item, not a table cell: screen readers such as Orca read a table cell's
// whole row whenever the row changes, thirty balls for one step up, and a
// list item alone; the table around it still gives its row and column.
class BoardCell : public QAccessibleInterface, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    // The plain pointer holds because the table owns its cells and deletes them in its destructor.
    // A cell stands for a place, not a ball: its column and row stay fixed while the contents
    // change.
    BoardCell(BoardTable *board, int col, int row) : board(board), col(col), row(row) {}

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // What the cell's name was made of when a listener last had it; true
    // when that has changed since, and the listener is to be told.
    bool ReadsDifferently();

private:
    // The three things a name depends on. The default size of -1 is no count of balls, so a cell
    // whose name was never asked for compares as changed.
    struct Key {
        int color = EmptyCell;
        int groupSize = -1;
        bool symbols = false;
        bool operator==(const Key &) const = default;
    };
    Key Now() const;

    BoardTable *board;
    int col;
    int row;
    // Mutable because text() is const, yet has to record what it handed out.
    mutable Key told;
};

// The board itself. Its object is a bare QObject the main window's
// interface makes for it, so Qt drops this interface when the window goes.
class BoardTable : public QAccessibleObject, public QAccessibleTableInterface {
public:
    // The told size starts as the current one, so the first refresh reports a new table only if
    // the board has been resized since.
    BoardTable(QObject *object, TFormMain *form) :
        QAccessibleObject(object), form(form), toldWidth(form->Game.BoardWidth), toldHeight(form->Game.BoardHeight)
    {
    }
    // The cells have no QObject whose end would make Qt drop them, so the table must delete them
    // itself.
    ~BoardTable() override { DropCells(); }

    TFormMain *Form() const { return form; }
    // The gate for cell lookups and for a cell's own validity. The form pointer turns null when
    // the window goes, so it is tested before the game is read.
    bool Holds(int col, int row) const
    {
        return form != nullptr && col >= 0 && row >= 0 && col < form->Game.BoardWidth && row < form->Game.BoardHeight;
    }
    int GroupSize(int col, int row) const;
    QAccessibleInterface *Cell(int col, int row) const;
    // Counts row by row: on a board 5 wide, column 2 of row 1 is 1 * 5 + 2 = 7, and child() turns
    // 7 back into 7 % 5 = 2 and 7 / 5 = 1.
    int IndexOf(int col, int row) const { return row * form->Game.BoardWidth + col; }

    // Tells listeners which cells now read differently; a board of another
    // size is a new table to them.
    void Refresh();

    QWindow *window() const override { return form->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(form); }
    QAccessibleInterface *child(int index) const override;
    int childCount() const override { return form->Game.BoardWidth * form->Game.BoardHeight; }
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // Qt passes the row first, Cell takes the column first.
    QAccessibleInterface *cellAt(int row, int column) const override { return Cell(column, row); }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return form->Game.BoardWidth; }
    int rowCount() const override { return form->Game.BoardHeight; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    void DropCells() const;

    QPointer<TFormMain> form;
    // The group sizes of the colours they were counted on, counted again
    // only when the board has changed since.
    mutable t_GroupSizes sizes{};
    // The colours behind the stored sizes. The zero width and height below match no board with
    // cells, so the first question always leads to a count.
    mutable t_Board sizedBoard{};
    mutable int sizedWidth = 0;
    mutable int sizedHeight = 0;
    // By index on a board of cellsWidth columns; 0 where none was asked for.
    mutable std::vector<QAccessible::Id> cells;
    // Kept apart from the told size: a reader may ask for a cell after a resize but before
    // Refresh, which rebuilds this list while listeners still have to hear of the new table.
    mutable int cellsWidth = 0;
    mutable int cellsHeight = 0;
    // The size listeners last heard the table had.
    int toldWidth;
    int toldHeight;
};

bool BoardCell::isValid() const
{
    return board->Holds(col, row);
}

QWindow *BoardCell::window() const
{
    return board->window();
}

QAccessibleInterface *BoardCell::parent() const
{
    return board;
}

QString BoardCell::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        // Whoever asks for the name now knows this state, so it becomes the one later refreshes
        // compare with.
        told = Now();
        return BoardWords::CellName(told.color, told.groupSize, told.symbols);
    case QAccessible::Description:
        return BoardWords::CellPlace(col, row);
    default:
        return {};
    }
}

QRect BoardCell::rect() const
{
    if (!isValid())
        return {};
    const TFormMain &form = *board->Form();
    const QRect area = CursorCellArea(form.Game, col, row);
    // The cell's area is in window coordinates, while accessibility clients expect screen
    // coordinates.
    return {form.mapToGlobal(area.topLeft()), area.size()};
}

QAccessible::State BoardCell::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const TFormMain &form = *board->Form();
    // The focus test matches the one in MainWindowAccessible::focusChild. The two must agree, or
    // the window would name a focused cell that denies having the focus.
    state.focusable = form.KeyboardPlayOn();
    state.focused = form.KeyboardPlayOn() && form.hasFocus() && form.BoardKeys.Col() == col &&
                    form.BoardKeys.Row() == row;
    return state;
}

void *BoardCell::interface_cast(QAccessible::InterfaceType type)
{
    // The cast has to come before the conversion to void*: each base lies at its own address
    // within the cell, and Qt reads the result as exactly the interface it asked for.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QAccessibleInterface *BoardCell::table() const
{
    return board;
}

// Queued: a move that ends the game opens its message boxes, and the
// reader that asked for the action must have its answer before they do.
void BoardCell::doAction(const QString &actionName)
{
    if (actionName != pressAction() || !isValid())
        return;
    TFormMain *form = board->Form();
    // With the form as context, the call is dropped if the window goes first. The column and row
    // are copied rather than the cell captured, since a resize may delete the cell before the
    // timer fires.
    QTimer::singleShot(0, form, [form, col = col, row = row] { form->PressCell(col, row); });
}

BoardCell::Key BoardCell::Now() const
{
    const TFormMain &form = *board->Form();
    return {form.Game.Board[col][row].Color, board->GroupSize(col, row), form.Options.Symbols};
}

bool BoardCell::ReadsDifferently()
{
    // A ball can read differently without changing colour: if its group shrinks from 5 to 3, the
    // size in the key differs. Storing the new key makes a second call answer false, so a change
    // is reported once.
    if (!isValid() || Now() == told)
        return false;
    told = Now();
    return true;
}

QStringList BoardCell::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Space")};
    return {};
}

QAccessibleInterface *BoardTable::Cell(int col, int row) const
{
    if (!Holds(col, row))
        return nullptr;
    // An index means another place once the width changes: 7 is column 2 of row 1 on a board 5
    // wide, but column 1 of row 1 on one 6 wide. So the whole list is dropped and begun again with
    // zeros.
    if (cellsWidth != form->Game.BoardWidth || cellsHeight != form->Game.BoardHeight) {
        DropCells();
        cellsWidth = form->Game.BoardWidth;
        cellsHeight = form->Game.BoardHeight;
        cells.assign(static_cast<std::size_t>(childCount()), 0);
    }
    const auto index = static_cast<std::size_t>(IndexOf(col, row));
    // Registering hands the cell to Qt's cache and yields an id other than 0, which is why 0 can
    // mark a place not yet asked for. The const_cast is needed because this lookup is const while
    // a cell keeps a plain pointer to its table.
    if (cells[index] == 0)
        cells[index] = QAccessible::registerAccessibleInterface(
            new BoardCell(const_cast<BoardTable *>(this), col, row));
    return QAccessible::accessibleInterface(cells[index]);
}

QAccessibleInterface *BoardTable::child(int index) const
{
    if (form == nullptr || index < 0 || index >= childCount())
        return nullptr;
    const int width = form->Game.BoardWidth;
    return Cell(index % width, index / width);
}

int BoardTable::indexOfChild(const QAccessibleInterface *child) const
{
    // Cells answer this table as their parent, so the test turns away interfaces from elsewhere
    // before any index is worked out.
    if (child == nullptr || child->parent() != this)
        return -1;
    auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
    return cell != nullptr ? IndexOf(cell->columnIndex(), cell->rowIndex()) : -1;
}

QAccessibleInterface *BoardTable::childAt(int x, int y) const
{
    // The cell size is the divisor below, so a board without a layout must leave here.
    if (form == nullptr || form->Game.CellSize <= 0)
        return nullptr;
    const QPoint at = form->mapFromGlobal(QPoint(x, y));
    const QRect first = CursorCellArea(form->Game, 0, 0);
    // Integer division rounds towards zero: with cells of 20 pixels, a point 5 pixels left of the
    // board would give -5 / 20 = 0 and hit column 0. Points past the right or bottom edge need no
    // test, as Cell refuses their column or row.
    if (at.x() < first.left() || at.y() < first.top())
        return nullptr;
    return Cell((at.x() - first.left()) / form->Game.CellSize, (at.y() - first.top()) / form->Game.CellSize);
}

QString BoardTable::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? BoardWords::BoardName() : QString();
}

QRect BoardTable::rect() const
{
    if (form == nullptr)
        return {};
    const QRect area = BoardArea(form->Game);
    return {form->mapToGlobal(area.topLeft()), area.size()};
}

QAccessible::State BoardTable::state() const
{
    QAccessible::State state;
    if (form == nullptr) {
        state.invalid = true;
        return state;
    }
    state.focusable = form->KeyboardPlayOn();
    return state;
}

void *BoardTable::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this) : nullptr;
}

int BoardTable::GroupSize(int col, int row) const
{
    const GameState &game = form->Game;
    // The first difference ends both loops through their conditions. Only size and colours are
    // compared, so a change of Mark alone brings no recount, and a refresh over many cells counts
    // the groups once at most.
    bool same = sizedWidth == game.BoardWidth && sizedHeight == game.BoardHeight;
    for (int x = 0; same && x < game.BoardWidth; ++x)
        for (int y = 0; same && y < game.BoardHeight; ++y)
            same = sizedBoard[x][y].Color == game.Board[x][y].Color;
    if (!same) {
        sizes = GroupSizes(game);
        sizedBoard = game.Board;
        sizedWidth = game.BoardWidth;
        sizedHeight = game.BoardHeight;
    }
    return sizes[col][row];
}

// Deletes the interfaces, so a pointer got from Cell must not be kept across a change of board
// size. It is const because Cell, itself const, calls it; the list is mutable for the same reason.
void BoardTable::DropCells() const
{
    for (const QAccessible::Id id : cells)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    cells.clear();
    cellsWidth = 0;
    cellsHeight = 0;
}

void BoardTable::Refresh()
{
    const GameState &game = form->Game;
    if (game.BoardWidth != toldWidth || game.BoardHeight != toldHeight) {
        // The new size is noted and the old cells dropped before the event goes out, so a listener
        // that answers it by asking for cells gets those of the new board.
        toldWidth = game.BoardWidth;
        toldHeight = game.BoardHeight;
        DropCells();
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
        return;
    }
    for (const QAccessible::Id id : cells) {
        // The cast holds because Cell alone fills this list, and with nothing but board cells. A
        // place with id 0 was never asked for, so no listener has a name for it that could be out
        // of date.
        auto *cell = static_cast<BoardCell *>(id != 0 ? QAccessible::accessibleInterface(id) : nullptr);
        if (cell != nullptr && cell->ReadsDifferently()) {
            QAccessibleEvent named(cell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
        }
    }
}

// The main window as Qt sees it, with the board as one more child after its
// controls, and the cursor's cell as its focus while the board has it.
class MainWindowAccessible : public QAccessibleWidget {
public:
    explicit MainWindowAccessible(TFormMain *form);

    BoardTable *Board() const;

    // The board's index is the number of real controls: with 20 of them, they are 0 to 19 and the
    // board is 20. child and indexOfChild must keep to the same rule.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    // The cast relies on Factory, which makes this class for a TFormMain and for nothing else.
    TFormMain *Form() const { return static_cast<TFormMain *>(widget()); }

    QPointer<QObject> boardObject;
};

// Tells of the cursor's cell once the board has the focus. Qt says the
// window took the focus while it hands it over, so the cell's word has to
// follow after that.
class FocusFollower : public QObject {
public:
    // Owned by the form and installed on it alone, so the filter ends with the window and the
    // watched object can be cast back to the form.
    explicit FocusFollower(TFormMain *form) : QObject(form) { form->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *form = static_cast<TFormMain *>(watched);
            QTimer::singleShot(0, form, [form] { BoardAccessible::Changed(*form, BoardAccessible::Change::Cursor); });
        }
        // False lets the event go on to the form, which still has to take the focus.
        return false;
    }
};

MainWindowAccessible::MainWindowAccessible(TFormMain *form) : QAccessibleWidget(form, QAccessible::Window)
{
    // A listener hears each box by the label before it.
    form->Label1->setBuddy(form->EditWidth);
    form->Label2->setBuddy(form->EditHeight);
    form->Label3->setBuddy(form->EditColors);
    form->Label4->setBuddy(form->ComboBoxLevel);
    form->EditPos->setAccessibleName(BoardWords::PositionName());
    // As a child of the form, this object is deleted along with it.
    boardObject = new QObject(form);
    // Registered by hand because Factory has no answer for a bare QObject. From here on, querying
    // the object finds the table in Qt's cache, which is how Board() gets it.
    QAccessible::registerAccessibleInterface(new BoardTable(boardObject, form));
    new FocusFollower(form);
}

BoardTable *MainWindowAccessible::Board() const
{
    if (boardObject == nullptr)
        return nullptr;
    return static_cast<BoardTable *>(QAccessible::queryAccessibleInterface(boardObject));
}

QAccessibleInterface *MainWindowAccessible::child(int index) const
{
    if (index == QAccessibleWidget::childCount())
        return Board();
    return QAccessibleWidget::child(index);
}

int MainWindowAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Board() can be null, so without the first test a null child would count as the board.
    if (child != nullptr && child == Board())
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface *MainWindowAccessible::childAt(int x, int y) const
{
    BoardTable *board = Board();
    // A control lying over the board wins: the board answers only where the window's own lookup
    // finds nothing.
    if (board != nullptr && board->rect().contains(x, y) && QAccessibleWidget::childAt(x, y) == nullptr)
        return board;
    return QAccessibleWidget::childAt(x, y);
}

QAccessibleInterface *MainWindowAccessible::focusChild() const
{
    const TFormMain *form = Form();
    // Without keyboard play, or with the focus on a control, the cursor's cell is not the focus
    // and Qt's own answer stands.
    if (form->hasFocus() && form->KeyboardPlayOn())
        if (BoardTable *board = Board())
            return board->Cell(form->BoardKeys.Col(), form->BoardKeys.Row());
    return QAccessibleWidget::focusChild();
}

MainWindowAccessible *WindowAccessible(TFormMain &form)
{
    return static_cast<MainWindowAccessible *>(QAccessible::queryAccessibleInterface(&form));
}

// The side panel's figures are named by what they count, as its captions
// show beside them.
void NameFigures(TFormMain &form)
{
    const std::pair<QLabel *, QLabel *> figures[] = {{form.LabelMoves, form.Label6},
                                                     {form.LabelTmpPkt, form.Label7},
                                                     {form.LabelBestMove, form.Label8},
                                                     {form.LabelPoints, form.Label5}};
    // The name holds the figure itself, not just its caption, so it goes stale with each new
    // value. Changed therefore calls this for every kind of change.
    for (const auto &[figure, caption] : figures)
        figure->setAccessibleName(BoardWords::Figure(caption->text(), figure->text()));
}

int BallsLeft(const GameState &game)
{
    int balls = 0;
    for (int x = 0; x < game.BoardWidth; ++x)
        for (int y = 0; y < game.BoardHeight; ++y)
            balls += game.Board[x][y].Color != EmptyCell ? 1 : 0;
    return balls;
}

// The group a move took is still marked in the snapshot kept for undo.
QString MoveWords(const GameState &game)
{
    int color = EmptyCell;
    int balls = 0;
    for (int x = 0; x < game.BoardWidth; ++x)
        for (int y = 0; y < game.BoardHeight; ++y)
            if (game.BoardUndo[x][y].Mark && game.BoardUndo[x][y].Color != EmptyCell) {
                color = game.BoardUndo[x][y].Color;
                ++balls;
            }
    // A group of n balls is worded as worth n * (n - 1) points: 4 balls give 4 * 3 = 12. With
    // nothing marked the product is 0.
    return BoardWords::Moved(color, balls, balls * (balls - 1), game.Points, BallsLeft(game));
}

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<TFormMain *>(object))
        return new MainWindowAccessible(form);
    // Null for any other object leaves it to Qt's other factories and its built-in interfaces.
    return AnnouncementAccessible(object);
}

}

void BoardAccessible::Install()
{
    QAccessible::installFactory(Factory);
}

void BoardAccessible::Changed(TFormMain &form, Change change)
{
    // With no assistive technology listening, the work ends here, before the query below could
    // build the window's interface.
    if (!QAccessible::isActive())
        return;
    MainWindowAccessible *window = WindowAccessible(form);
    BoardTable *board = window->Board();
    if (board == nullptr)
        return;
    NameFigures(form);
    // The cursor and the figures leave the cells' names alone, while switching the symbols alters
    // them. The refresh must come before withCursor: reading the cursor cell's name stores its new
    // key, and the refresh would then find nothing to report there. It also deletes old cells
    // after a resize, so pointers are fetched only afterwards.
    if (change != Change::Cursor && change != Change::Value)
        board->Refresh();
    // After a move or its undo the cursor's cell holds something new, and
    // readers say nothing of a cell whose name changes under the focus.
    const auto withCursor = [&](const QString &words) {
        if (!form.hasFocus() || !form.KeyboardPlayOn())
            return words;
        QAccessibleInterface *cell = board->Cell(form.BoardKeys.Col(), form.BoardKeys.Row());
        return cell != nullptr ? words + u' ' + BoardWords::UnderCursor(cell->text(QAccessible::Name)) : words;
    };
    switch (change) {
    case Change::Move:
        Announce(form, withCursor(MoveWords(form.Game)));
        break;
    case Change::Undo:
        Announce(form, withCursor(BoardWords::TakenBack(form.Game.Points)));
        break;
    case Change::Deal:
        Announce(form, BoardWords::Dealt(form.Game.BoardWidth, form.Game.BoardHeight, form.Game.BoardColors));
        break;
    case Change::Cursor:
    case Change::Value:
    case Change::Symbols:
        break;
    }
    // Sent after the announcement, for moves, undos, deals and cursor steps. New figures or
    // symbols leave the cursor where it was, so they raise no focus event. The cell is looked up
    // afresh and may be null if the cursor lies off the board.
    if (change != Change::Value && change != Change::Symbols && form.hasFocus() && form.KeyboardPlayOn())
        if (QAccessibleInterface *cell = board->Cell(form.BoardKeys.Col(), form.BoardKeys.Row())) {
            QAccessibleEvent focus(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
}
