#include "UnitMain.h"

#include "ApplicationTitle.h"
#include "BoardAccessible.h"
#include "BoardDrawing.h"
#include "BoardGeometry.h"
#include "Canvas.h"
#include "CompanionWindow.h"
#include "GameEndReport.h"
#include "IntConversion.h"
#include "KeyboardCursor.h"
#include "LevelPresets.h"
#include "MainLayout.h"
#include "MenuShortcutFilter.h"
#include "MessageBoxes.h"
#include "QtText.h"
#include "Settings.h"
#include "UnitAnalysis.h"
#include "UnitHighScore.h"
#include "UnitStats.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QSignalBlocker>

#include <exception>
#include <functional>
#include <future>
#include <optional>

TFormMain *FormMain = nullptr;

namespace {

// What an edit box that holds no number stands for.
constexpr int DefaultWidth = 15;
constexpr int DefaultHeight = 15;
constexpr int DefaultColors = 15;

void Place(QWidget *control, const ControlPlace &place)
{
    control->setGeometry(place.Left, place.Top, place.Width, place.Height);
}

struct LabelLook {
    int PixelSize = 0; // 0: the window's font
    bool Bold = false;
    std::optional<TColor> Color;
};

QLabel *MakeLabel(QWidget *parent, const ControlPlace &place, const QString &text, Qt::Alignment alignment,
                  const LabelLook &look = {})
{
    auto *label = new QLabel(text, parent);
    Place(label, place);
    label->setAlignment(alignment);
    if (look.PixelSize > 0) {
        QFont font = label->font();
        font.setPixelSize(look.PixelSize);
        font.setBold(look.Bold);
        label->setFont(font);
    }
    if (look.Color) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ToQColor(*look.Color));
        label->setPalette(palette);
    }
    return label;
}

QLineEdit *MakeEdit(QWidget *parent, const ControlPlace &place, const QString &text)
{
    auto *edit = new QLineEdit(text, parent);
    Place(edit, place);
    return edit;
}

QPushButton *MakeButton(QWidget *parent, const ControlPlace &place, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    Place(button, place);
    return button;
}

QAction *MakeMenuItem(QMenu *menu, QWidget *window, const QString &text, QKeyCombination shortcut)
{
    auto *item = new QAction(text, window);
    item->setShortcut(QKeySequence(shortcut));
    item->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(item);
    // Added to the window too, so the shortcut works wherever the focus is in
    // it, and only there.
    window->addAction(item);
    return item;
}

int ReadEdit(const QLineEdit *edit, int fallback)
{
    return StrToIntDef(ToStdString(edit->text()), fallback);
}

std::string Worded(const char *context, const char *polish)
{
    return ToStdString(QCoreApplication::translate(context, polish));
}

}

TFormMain::TFormMain(MessageBoxes &boxes, SettingsFiles settingsFiles, std::uint32_t seed) :
    Game(seed), boxes(boxes), settings(std::move(settingsFiles))
{
    // A long history takes a while to read, and building the window needs
    // none of it: the two go on side by side.
    std::future<LoadedSettings> loading = std::async(std::launch::async, [this] { return settings.Load(); });
    SetWindowLook();
    CreateControls();
    CreateMenu();
    ConnectHandlers();
    KeepInputForWindow();

    LoadedSettings loaded = loading.get();
    EditWidth->setText(QString::number(loaded.Board.Width));
    EditHeight->setText(QString::number(loaded.Board.Height));
    EditColors->setText(QString::number(loaded.Board.Colors));

    Game.Notices = this;
    // Chosen from code, so no game starts: only the player's choice is acted on.
    ComboBoxLevel->setCurrentIndex(DefaultLevel);
    HighScores = std::move(loaded.HighScores);
    SymbolsItem->setChecked(loaded.Options.Symbols);
    KeyboardItem->setChecked(loaded.Options.Keyboard);
}

TFormMain::~TFormMain()
{
    SaveResults();
    Game.Notices = nullptr;
    if (FormMain == this)
        FormMain = nullptr;
}

void TFormMain::SetWindowLook()
{
    setWindowTitle(QStringLiteral("Pelorix by Tarvisk v.1.4"));
    resize(MainLayout::ClientWidth, MainLayout::ClientHeight);
    setMinimumSize(MainLayout::MinClientWidth, MainLayout::MinClientHeight);

    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    setFont(windowFont);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // The paint clears the background itself, around the board only: the
    // board covers its own area, and a large window would otherwise be
    // filled twice on every paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const int outerWidth = MainLayout::ClientWidth + FrameWidth;
        const int outerHeight = MainLayout::ClientHeight + FrameHeight;
        move(area.left() + (area.width() - outerWidth) / 2, area.top() + (area.height() - outerHeight) / 2);
    }
}

void TFormMain::CreateControls()
{
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;

    // Created in tab order, which is the order focus moves in.
    EditWidth = MakeEdit(this, MainLayout::EditWidth, QStringLiteral("15"));
    ButtonStart = MakeButton(this, MainLayout::ButtonStart, tr("Start"));
    EditHeight = MakeEdit(this, MainLayout::EditHeight, QStringLiteral("15"));
    EditColors = MakeEdit(this, MainLayout::EditColors, QStringLiteral("4"));
    EditPos = MakeEdit(this, MainLayout::EditPos, QStringLiteral("EditPos"));

    ComboBoxLevel = new QComboBox(this);
    Place(ComboBoxLevel, MainLayout::ComboBoxLevel);
    ComboBoxLevel->setEditable(false);
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPixelSize(12);
    ComboBoxLevel->setFont(listFont);
    for (const LevelPreset &preset : LevelPresets)
        ComboBoxLevel->addItem(QCoreApplication::translate("LevelPresets", preset.Item));
    ComboBoxLevel->setCurrentIndex(-1);

    ButtonPrev = MakeButton(this, MainLayout::ButtonPrev, tr("Cofnij"));
    ButtonStats = MakeButton(this, MainLayout::ButtonStats, tr("Kolorki"));
    ButtonHighScore = MakeButton(this, MainLayout::ButtonHighScore, tr("Wyniki"));

    QWidget::setTabOrder(EditWidth, ButtonStart);
    QWidget::setTabOrder(ButtonStart, EditHeight);
    QWidget::setTabOrder(EditHeight, EditColors);
    QWidget::setTabOrder(EditColors, EditPos);
    QWidget::setTabOrder(EditPos, ComboBoxLevel);
    QWidget::setTabOrder(ComboBoxLevel, ButtonPrev);
    QWidget::setTabOrder(ButtonPrev, ButtonStats);
    QWidget::setTabOrder(ButtonStats, ButtonHighScore);

    Label1 = MakeLabel(this, MainLayout::Label1, tr("Szerokość:"), topLeft);
    Label2 = MakeLabel(this, MainLayout::Label2, tr("Wysokość:"), topLeft);
    Label3 = MakeLabel(this, MainLayout::Label3, tr("Kolorów:"), topLeft);
    Label4 = MakeLabel(this, MainLayout::Label4, tr("Układ planszy:"), topLeft);
    for (QLabel *label : {Label1, Label2, Label3, Label4})
        label->adjustSize();

    CreatePanel();
}

void TFormMain::CreatePanel()
{
    Panel1 = new QFrame(this);
    Place(Panel1, MainLayout::Panel1);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    QPalette face = Panel1->palette();
    face.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Button));
    Panel1->setPalette(face);
    Panel1->setAutoFillBackground(true);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const LabelLook counter{13, true, std::nullopt};
    const LabelLook score{19, true, TColor{0x0000FF}};
    Label6 = MakeLabel(Panel1, MainLayout::Label6, tr("Liczba ruchów"), centred);
    LabelMoves = MakeLabel(Panel1, MainLayout::LabelMoves, QStringLiteral("0"), centred, counter);
    Label7 = MakeLabel(Panel1, MainLayout::Label7, tr("Punkty za ruch"), centred);
    LabelTmpPkt = MakeLabel(Panel1, MainLayout::LabelTmpPkt, QStringLiteral("0"), centred,
                            {13, true, TColor{0xFF0000}});
    Label8 = MakeLabel(Panel1, MainLayout::Label8, tr("Najlepszy ruch"), centred);
    LabelBestMove = MakeLabel(Panel1, MainLayout::LabelBestMove, QStringLiteral("0"), centred,
                              {13, true, TColor{0x008080}});
    Label5 = MakeLabel(Panel1, MainLayout::Label5, tr("Wynik"), centred, score);
    LabelPoints = MakeLabel(Panel1, MainLayout::LabelPoints, QStringLiteral("123456"), centred, score);
}

void TFormMain::CreateMenu()
{
    PopupMenu1 = new QMenu(this);
    Cofnij1 = MakeMenuItem(PopupMenu1, this, tr("Cofnij"), Qt::CTRL | Qt::Key_Z);
    Statystyki1 = MakeMenuItem(PopupMenu1, this, tr("Statystyki"), Qt::CTRL | Qt::Key_S);
    Rekordy = MakeMenuItem(PopupMenu1, this, tr("Rekordy"), Qt::CTRL | Qt::Key_A);
    PopupMenu1->addSeparator();
    SymbolsItem = PopupMenu1->addAction(tr("Symbole na kulach"));
    SymbolsItem->setCheckable(true);
    // The one way in for a player without a mouse, so it has a key of its own.
    KeyboardItem = MakeMenuItem(PopupMenu1, this, tr("Gra klawiaturą"), Qt::CTRL | Qt::Key_G);
    KeyboardItem->setCheckable(true);
    PopupMenu1->addSeparator();
    Analiza1 = MakeMenuItem(PopupMenu1, this, tr("Analiza"), Qt::CTRL | Qt::Key_H);
}

void TFormMain::ConnectHandlers()
{
    connect(ButtonStart, &QPushButton::clicked, this, [this] { ButtonStartClick(); });
    connect(ButtonPrev, &QPushButton::clicked, this, [this] { ButtonPrevClick(); });
    connect(ButtonStats, &QPushButton::clicked, this, [this] { ButtonStatsClick(); });
    connect(ButtonHighScore, &QPushButton::clicked, this, [this] { ButtonHighScoreClick(); });
    // activated, not currentIndexChanged: a selection made from code starts no game.
    connect(ComboBoxLevel, &QComboBox::activated, this, [this] { ComboBoxLevelChange(); });
    connect(Cofnij1, &QAction::triggered, this, [this] { Cofnij1Click(); });
    connect(Statystyki1, &QAction::triggered, this, [this] { Statystyki1Click(); });
    connect(Rekordy, &QAction::triggered, this, [this] { RekordyClick(); });
    connect(SymbolsItem, &QAction::toggled, this, [this](bool on) { SymbolsItemClick(on); });
    connect(KeyboardItem, &QAction::toggled, this, [this](bool on) { KeyboardItemClick(on); });
    connect(Analiza1, &QAction::triggered, this, [this] { Analiza1Click(); });
}

// The board's pointer events come from the window surface alone: a move or a
// click on a control, a label or the panel must not reach the board, and the
// menu's keys must win over the controls' own.
void TFormMain::KeepInputForWindow()
{
    auto *filter = new MenuShortcutFilter(
        {Cofnij1->shortcut(), Statystyki1->shortcut(), Rekordy->shortcut(), KeyboardItem->shortcut(), Analiza1->shortcut()},
        this);
    for (QWidget *control : findChildren<QWidget *>()) {
        if (control->isWindow())
            continue;
        control->setAttribute(Qt::WA_NoMousePropagation);
        control->installEventFilter(filter);
    }
}

void TFormMain::ButtonStartClick()
{
    if (!Game.GameOver && Game.Moves != 0 &&
        !boxes.AskYesNo(ToStdString(tr("Uwaga!")), ToStdString(tr("Czy chcesz rozpocząć nową grę?"))))
        return;
    // The model cuts the values to what the board and the palettes hold; the
    // boxes keep the text as typed.
    Game.StartGame(ReadEdit(EditWidth, DefaultWidth), ReadEdit(EditHeight, DefaultHeight),
                   ReadEdit(EditColors, DefaultColors));
    BoardKeys.KeepInside();
    Hint.Hide();
    FormResize();
    repaint();
    if (FormStats != nullptr)
        FormStats->repaint();
    if (FormAnalysis != nullptr)
        FormAnalysis->DealStarted();
    BoardAccessible::Changed(*this, BoardAccessible::Change::Deal);
}

void TFormMain::FormPaint()
{
    QPainter painter(this);
    for (const QRect &part : QRegion(rect()).subtracted(BoardArea(Game)))
        painter.fillRect(part, Qt::white);
    TCanvas canvas(painter);
    DrawBoard(canvas);
}

void TFormMain::FormResize()
{
    FitCellSize();
}

void TFormMain::FormMouseMove(int X, int Y)
{
    Game.OnPointerMove(X, Y);
}

void TFormMain::FormClick()
{
    Game.MakeMove();
}

void TFormMain::ComboBoxLevelChange()
{
    const int index = ComboBoxLevel->currentIndex();
    if (index >= 0 && index < static_cast<int>(LevelPresets.size())) {
        EditWidth->setText(QString::fromUtf8(LevelPresets[index].Width));
        EditColors->setText(QString::fromUtf8(LevelPresets[index].Colors));
    }
    EditHeight->setText(EditWidth->text());
    ButtonStart->click();
}

void TFormMain::ButtonPrevClick()
{
    Game.UndoMove();
}

void TFormMain::ButtonStatsClick()
{
    if (FormStats != nullptr)
        ShowCompanion(*FormStats, *this);
}

void TFormMain::Cofnij1Click()
{
    ButtonPrev->click();
}

void TFormMain::Statystyki1Click()
{
    ButtonStatsClick();
}

void TFormMain::ButtonHighScoreClick()
{
    if (FormHighScore != nullptr)
        ShowCompanion(*FormHighScore, *this);
}

void TFormMain::RekordyClick()
{
    ButtonHighScoreClick();
}

void TFormMain::SymbolsItemClick(bool on)
{
    Options.Symbols = on;
    update();
    if (FormStats != nullptr)
        FormStats->update();
    BoardAccessible::Changed(*this, BoardAccessible::Change::Symbols);
}

// The window surface itself is the board's stop in the Tab order: it comes
// after every control, and holds the focus only while the option is on.
void TFormMain::KeyboardItemClick(bool on)
{
    Options.Keyboard = on;
    ApplyKeyboardPlay();
}

void TFormMain::ScreenReaderRunning(bool on)
{
    screenReader = on;
    // Shown on and fixed while the reader runs; the saved option is not touched.
    const QSignalBlocker quiet(KeyboardItem);
    KeyboardItem->setChecked(KeyboardPlayOn());
    KeyboardItem->setEnabled(!on);
    ApplyKeyboardPlay();
}

void TFormMain::ApplyKeyboardPlay()
{
    const bool on = KeyboardPlayOn();
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    if (!on && hasFocus())
        clearFocus();
    update();
}

void TFormMain::PressCell(int col, int row)
{
    FollowWithCursor([&] {
        BoardKeys.MoveTo(col, row);
        return BoardKeys.HandleKey(Qt::Key_Space, Qt::NoModifier);
    });
}

void TFormMain::Analiza1Click()
{
    if (FormAnalysis != nullptr)
        ShowCompanion(*FormAnalysis, *this);
}

void TFormMain::ShowHint(int col, int row)
{
    Hint.Show(Game, col, row);
    repaint();
}

void TFormMain::DrawBoard(TCanvas &canvas)
{
    DrawBoardShapes(canvas, Game, Options.Symbols);
    Hint.Draw(canvas, Game);
    if (KeyboardPlayOn() && hasFocus())
        DrawKeyboardCursor(canvas, Game, BoardKeys.Col(), BoardKeys.Row());

    LabelPoints->setText(QString::number(Game.Points));
    LabelMoves->setText(QString::number(Game.Moves));
    if (Game.GameOver)
        LabelTmpPkt->setText(tr("KONIEC"));
    LabelBestMove->setText(QString::number(Game.BestMove));
}

void TFormMain::FitCellSize()
{
    const int size = CellSizeFor(Game.BoardWidth, Game.BoardHeight, width() + FrameWidth, height() + FrameHeight);
    if (size != Game.CellSize) {
        Game.CellSize = size;
        repaint();
    }
}

void TFormMain::paintEvent(QPaintEvent *)
{
    FormPaint();
}

void TFormMain::resizeEvent(QResizeEvent *)
{
    FormResize();
}

void TFormMain::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    FormMouseMove(at.x(), at.y());
    if (KeyboardPlayOn())
        FollowWithCursor([this] { return BoardKeys.FollowPointer(); });
}

// A click is a left press and release on the window's own surface; presses on
// the controls never get here.
void TFormMain::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        leftPressedOnSurface = true;
    if (KeyboardPlayOn())
        setFocus(Qt::MouseFocusReason);
}

// The second press of a double-click is no click of its own, so a
// double-click takes one group and not also the one that fell under the
// pointer after it.
void TFormMain::mouseDoubleClickEvent(QMouseEvent *) {}

void TFormMain::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !leftPressedOnSurface)
        return;
    leftPressedOnSurface = false;
    const QPoint at = event->position().toPoint();
    if (rect().contains(at) && childAt(at) == nullptr)
        FormClick();
}

void TFormMain::contextMenuEvent(QContextMenuEvent *event)
{
    if (KeyboardPlayOn() && hasFocus() && event->reason() == QContextMenuEvent::Keyboard) {
        PopupMenu1->popup(mapToGlobal(CursorCellArea(Game, BoardKeys.Col(), BoardKeys.Row()).center()));
        return;
    }
    PopupMenu1->popup(event->globalPos());
}

// Only the board's own keys stop here: Enter on a focused button or in a box
// never reaches the board.
void TFormMain::keyPressEvent(QKeyEvent *event)
{
    if (KeyboardPlayOn() && hasFocus() &&
        FollowWithCursor([&] { return BoardKeys.HandleKey(event->key(), event->modifiers()); }))
        return;
    QWidget::keyPressEvent(event);
}

// Repaints only the cells the cursor frame leaves and enters; a move that
// changes the board repaints it all on its own.
bool TFormMain::FollowWithCursor(const std::function<bool()> &action)
{
    const QRect before = CursorCellArea(Game, BoardKeys.Col(), BoardKeys.Row());
    if (!action())
        return false;
    if (hasFocus()) {
        update(before);
        update(CursorCellArea(Game, BoardKeys.Col(), BoardKeys.Row()));
    }
    BoardAccessible::Changed(*this, BoardAccessible::Change::Cursor);
    return true;
}

void TFormMain::HoveredCell(int col, int row)
{
    EditPos->setText(QStringLiteral("X:%1 Y:%2").arg(col).arg(row));
    if (Hint.PointerEntered(Game, col, row))
        repaint();
}

void TFormMain::GroupValue(int value)
{
    LabelTmpPkt->setText(QString::number(value));
    BoardAccessible::Changed(*this, BoardAccessible::Change::Value);
}

void TFormMain::BoardChanged(BoardChange change)
{
    Hint.Hide();
    repaint();
    if (change == BoardChange::Move && FormStats != nullptr)
        FormStats->repaint();
    BoardAccessible::Changed(*this, change == BoardChange::Move ? BoardAccessible::Change::Move
                                                                : BoardAccessible::Change::Undo);
}

void TFormMain::GameEnded(int bonus)
{
    ReportGameEnd(boxes, HighScores, Game.LayoutText(), Game.Points, Game.BestMove, Game.Moves, bonus, Worded);
    // Saved now, so that no finished game is lost if the program never gets
    // to close normally.
    SaveResults();
}

void TFormMain::SaveResults()
{
    try {
        const auto saved =
            settings.Save({{Game.BoardWidth, Game.BoardHeight, Game.BoardColors}, Options}, HighScores);
        if (saved.RecordsReplaced && FormHighScore != nullptr)
            FormHighScore->RecordsReplaced();
    } catch (const SettingsWriteError &error) {
        if (writeErrorsShown.insert(error.Reason()).second)
            boxes.Error(ApplicationTitle, error.what());
    } catch (const std::exception &error) {
        boxes.Error(ApplicationTitle, error.what());
    }
}
