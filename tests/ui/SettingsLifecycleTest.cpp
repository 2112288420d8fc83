// Guards the main window's start and end: stored dimensions and records read in, the last game's written out, write errors shown.
#include "MainWindowFixture.h"
#include "Settings.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A file that cannot be opened gives an empty string, the same result as an empty file.
std::string LoadBytes(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Builds a new list on each call, because its entries are held by unique_ptr and so cannot be
// copied between tests.
HighScoreList OneRecord()
{
    HighScoreList records;
    records.push_back(std::make_unique<t_HS>(t_HS{"9x9x3", 120, 42, 17, 3}));
    return records;
}

}

TEST_F(MainWindowTest, OpensWithStoredDimensionsAndRecords)
{
    // Destroying a window writes its settings, so the fixture's window has to go before
    // SaveSettings; otherwise its exit would overwrite the values stored here.
    form.reset();
    SaveSettings(SettingsPath(), {30, 30, 6}, OneRecord());
    form = std::make_unique<TFormMain>(boxes, SettingsPath(), 1);

    EXPECT_EQ(form->EditWidth->text(), "30");
    EXPECT_EQ(form->EditHeight->text(), "30");
    EXPECT_EQ(form->EditColors->text(), "6");
    // The stored 30x30x6 reaches the edit boxes, while the preset list and the idle game still
    // show the default 15x15x4 until Start reads the boxes.
    EXPECT_EQ(form->ComboBoxLevel->currentText(), "15x15x4 Miły");
    EXPECT_EQ(form->Game.LayoutText(), "15x15x4");
    EXPECT_TRUE(form->Game.GameOver);
    ASSERT_EQ(form->HighScores.size(), 1u);
    EXPECT_EQ(form->HighScores[0]->Dims, "9x9x3");
    EXPECT_EQ(form->HighScores[0]->Points, 120);

    form->ButtonStart->click();
    EXPECT_EQ(form->Game.LayoutText(), "30x30x6");
}

TEST_F(MainWindowTest, ClosingStoresTheLastGameStartedAndTheResults)
{
    form->EditWidth->setText("50");
    form->EditHeight->setText("9");
    form->EditColors->setText("3");
    form->ButtonStart->click();
    // Swaps the board just dealt for a single pair, so that one click ends the game. The size
    // becomes 2x1 while the colour count stays at the 3 typed above, hence the "2x1x3" expected
    // below.
    PutBoard({"AA"});
    form->FormMouseMove(CellCentre(0, 0).x(), CellCentre(0, 0).y());
    form->FormClick();
    ASSERT_TRUE(form->Game.GameOver);
    // Typed after the game ended and not followed by Start, so this 5 must not reach the file.
    form->EditWidth->setText("5");
    // Closing is what writes the file, so it must come before LoadSettings.
    form.reset();

    const LoadedSettings stored = LoadSettings(SettingsPath());
    EXPECT_EQ(stored.Board.Width, 2) << "the dimensions of the game, not of the boxes";
    EXPECT_EQ(stored.Board.Height, 1);
    EXPECT_EQ(stored.Board.Colors, 3);
    ASSERT_EQ(stored.HighScores.size(), 1u);
    EXPECT_EQ(stored.HighScores[0]->Dims, "2x1x3");
    EXPECT_EQ(stored.HighScores[0]->Points, 4);
    EXPECT_TRUE(boxes.shown.empty() || boxes.shown.front().kind == "info");
}

TEST_F(MainWindowTest, WriteErrorAtExitIsShownAndExitGoesOn)
{
    const std::string unwritable = folder.filePath("missing/pelorix.INI").toStdString();
    // The new window is built before the assignment destroys the fixture's one, which then does
    // its own exit work. Clearing the boxes afterwards leaves just what the second window reports
    // when it closes.
    form = std::make_unique<TFormMain>(boxes, unwritable, 1);
    boxes.shown.clear();
    form.reset();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, "error");
    EXPECT_EQ(boxes.shown[0].caption, "Pelorix by Tarvisk");
    EXPECT_EQ(boxes.shown[0].text, "Unable to write to " + unwritable);
}

TEST_F(MainWindowTest, ResultsReadFromAnOldFileAreSavedToThePlayersOwn)
{
    form.reset();
    SaveSettings(SettingsPath(), {9, 9, 3}, OneRecord());
    const std::string oldBytes = LoadBytes(SettingsPath());
    // The first path is the one read at the start and the second the one written at exit. The
    // second lies in folders not created yet, which is why MakeFolder is set.
    SettingsFiles files(SettingsPath(), folder.filePath("config/pelorix/pelorix.INI").toStdString());
    files.MakeFolder = true;
    form = std::make_unique<TFormMain>(boxes, files, 1);
    EXPECT_EQ(form->EditWidth->text(), "9");
    form->ButtonStart->click();
    boxes.shown.clear();
    form.reset();

    EXPECT_TRUE(boxes.shown.empty());
    const LoadedSettings moved = LoadSettings(files.Write);
    EXPECT_EQ(moved.Board.Width, 9);
    ASSERT_EQ(moved.HighScores.size(), 1u);
    EXPECT_EQ(moved.HighScores[0]->Dims, "9x9x3");
    // Compares raw bytes rather than loaded values, so a rewrite that changed nothing but the
    // formatting would show too.
    EXPECT_EQ(LoadBytes(SettingsPath()), oldBytes) << "the old file is only read";
}
