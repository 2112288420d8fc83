#pragma once

#include "GameNotices.h"
#include "GameState.h"
#include "HighScore.h"
#include "KeyboardPlay.h"
#include "PlayerOptions.h"
#include "SettingsFiles.h"
#include "SettingsStore.h"
#include "HintOutline.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <set>
#include <string>

class MessageBoxes;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TCanvas;

// The main window: the board, the controls beside it and every game's state.
// The settings file is read while it is built, and saved at the end of every
// game and when it goes.
class TFormMain : public QWidget, private GameNotices {
    Q_OBJECT

public:
    TFormMain(MessageBoxes &boxes, SettingsFiles settingsFiles, std::uint32_t seed);
    ~TFormMain() override;

    TFormMain(const TFormMain &) = delete;
    TFormMain &operator=(const TFormMain &) = delete;

    // Writes the layout, the options and the finished games to the settings
    // file, as the window's end does; a refused write is shown to the player.
    void SaveResults();

    QLineEdit *EditWidth;
    QLabel *Label1;
    QPushButton *ButtonStart;
    QLabel *Label2;
    QLineEdit *EditHeight;
    QLabel *Label3;
    QLineEdit *EditColors;
    QLineEdit *EditPos;
    QLabel *Label4;
    QComboBox *ComboBoxLevel;
    QPushButton *ButtonPrev;
    QFrame *Panel1;
    QLabel *LabelMoves;
    QLabel *LabelTmpPkt;
    QLabel *LabelPoints;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *LabelBestMove;
    QPushButton *ButtonStats;
    QPushButton *ButtonHighScore;
    QMenu *PopupMenu1;
    QAction *Cofnij1;
    QAction *Statystyki1;
    QAction *Rekordy;
    QAction *SymbolsItem;
    QAction *KeyboardItem;
    QAction *Analiza1;

    void ButtonStartClick();
    void FormPaint();
    void FormResize();
    void FormMouseMove(int X, int Y);
    void FormClick();
    void ComboBoxLevelChange();
    void ButtonPrevClick();
    void ButtonStatsClick();
    void Cofnij1Click();
    void Statystyki1Click();
    void ButtonHighScoreClick();
    void RekordyClick();
    void SymbolsItemClick(bool on);
    void KeyboardItemClick(bool on);
    void Analiza1Click();

    // Outlines the group of that cell until the pointer enters a cell outside
    // it or the board changes.
    void ShowHint(int col, int row);

    // A running screen reader is the player's choice of keyboard play for as
    // long as it runs; the saved option stays as the player left it.
    void ScreenReaderRunning(bool on);
    bool KeyboardPlayOn() const { return Options.Keyboard || screenReader; }
    // The group at that cell goes, as Space with the cursor there would take it.
    void PressCell(int col, int row);

    GameState Game;
    HighScoreList HighScores;
    PlayerOptions Options;
    KeyboardPlay BoardKeys{Game};

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateControls();
    void CreatePanel();
    void CreateMenu();
    void ConnectHandlers();
    void KeepInputForWindow();
    void SetWindowLook();

    void ApplyKeyboardPlay();
    void DrawBoard(TCanvas &canvas);
    bool FollowWithCursor(const std::function<bool()> &action);
    void FitCellSize();

    void HoveredCell(int col, int row) override;
    void GroupValue(int value) override;
    void BoardChanged(BoardChange change) override;
    void GameEnded(int bonus) override;

    MessageBoxes &boxes;
    SettingsStore settings;
    std::set<std::string> writeErrorsShown; // by reason: each is told once per run
    bool leftPressedOnSurface = false;
    bool screenReader = false;
    HintOutline Hint;
};

extern TFormMain *FormMain;
