// Guards saving at the end of every game: at once, merged with another window on the same file, hand edits kept, refusals told once per cause.
#include "FileStamp.h"
#include "MainWindowFixture.h"
#include "Settings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A one-move game on 3 x 1 with two colours: "AAA" ends with 9 points, "AAB" with 4.
void FinishGame(TFormMain &form, const std::string &row)
{
    form.EditWidth->setText("3");
    form.EditHeight->setText("1");
    form.EditColors->setText("2");
    form.ButtonStart->click();
    // Placed after Start, which begins a new game and would otherwise replace this row.
    SetBoard(form.Game, {row});
    form.Game.CellSize = 25;
    form.Game.CurX = -1;
    form.Game.CurY = -1;
    form.FormMouseMove(BoardLeft + 12, BoardTop + 12);
    form.FormClick();
    // A failure here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(form.Game.GameOver);
}

std::vector<int> PointsOf(const HighScoreList &list)
{
    // Keeps the list's own order, which need not be best first: 50, 4, 9 here is listed as 50, 9,
    // 4.
    std::vector<int> points;
    for (const auto &record : list)
        points.push_back(record->Points);
    return points;
}

// The points column of a records window, best first, as it paints it.
std::vector<int> Listed(TFormHighScore &window)
{
    // Painting is what rebuilds the listing, so the cells are current only after this.
    window.grab();
    std::vector<int> points;
    // Skips the first and the last row: of four rows, 1 and 2 are read.
    for (int row = 1; row + 1 < window.RowCount(); ++row)
        points.push_back(window.Cells(1, row).toInt());
    return points;
}

std::string ReadText(const std::string &path)
{
    // Binary mode keeps the carriage returns, which the hand edit below relies on. A missing file
    // reads as empty.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveAtGameEnd : public MainWindowTest {
protected:
    std::vector<int> OnDisk() const { return PointsOf(LoadSettings(SettingsPath()).HighScores); }
};

}

TEST_F(SaveAtGameEnd, FinishedGameIsInTheFileAtOnceAndExitRewritesNothing)
{
    FinishGame(*form, "AAA");
    const LoadedSettings stored = LoadSettings(SettingsPath());
    EXPECT_EQ(PointsOf(stored.HighScores), std::vector{9});
    EXPECT_EQ(stored.Board.Width, 3);
    EXPECT_EQ(stored.Board.Colors, 2);

    // Taken while the form is still open, so a write on closing would show as a different stamp.
    const FileStamp afterGame = StampOf(SettingsPath());
    form.reset();
    EXPECT_EQ(StampOf(SettingsPath()), afterGame) << "nothing changed since the game's save";
    // The end of a game may show other boxes, so only errors count.
    for (const auto &box : boxes.shown)
        EXPECT_NE(box.kind, "error") << box.text;
}

TEST_F(SaveAtGameEnd, TwoWindowsOnOneFileKeepBothGames)
{
    RecordingBoxes otherBoxes;
    // Opened before either game is played, so neither window starts with the other's result.
    auto other = std::make_unique<TFormMain>(otherBoxes, SettingsPath(), 2);
    TFormHighScore listing(form->Game, form->HighScores);
    TFormHighScore otherListing(other->Game, other->HighScores);

    FinishGame(*form, "AAA");
    // This window has not seen the 9 points yet. Its save must take them from the file, or the
    // file would end with 4 alone.
    FinishGame(*other, "AAB");
    EXPECT_EQ(OnDisk(), (std::vector{9, 4}));
    EXPECT_EQ(PointsOf(other->HighScores), (std::vector{9, 4}));
    EXPECT_EQ(Listed(otherListing), (std::vector{9, 4}));

    // The first window now picks up the other's 4 and adds its own. Equal points are two games,
    // not a duplicate, so both stay.
    FinishGame(*form, "AAB");
    EXPECT_EQ(OnDisk(), (std::vector{9, 4, 4}));
    EXPECT_EQ(PointsOf(form->HighScores), (std::vector{9, 4, 4}));
    EXPECT_EQ(Listed(listing), (std::vector{9, 4, 4}));

    other.reset();
    form.reset();
    EXPECT_EQ(OnDisk(), (std::vector{9, 4, 4})) << "closing adds no game twice";
}

TEST_F(SaveAtGameEnd, HandEditIsKeptAndTheListingShowsIt)
{
    // Closed first, so that its own save cannot overwrite the file prepared below.
    form.reset();
    HighScoreList stored;
    // The same layout that FinishGame plays, so the stored record and the new games share one
    // listing.
    stored.push_back(std::make_unique<t_HS>(t_HS{"3x1x2", 5, 2, 1, 1}));
    SaveSettings(SettingsPath(), {3, 1, 2}, stored);
    form = std::make_unique<TFormMain>(boxes, SettingsPath(), 1);
    TFormHighScore listing(form->Game, form->HighScores);
    FormHighScore = &listing;
    listing.show();
    FinishGame(*form, "AAB");
    EXPECT_EQ(Listed(listing), (std::vector{5, 4}));

    std::string text = ReadText(SettingsPath());
    // Replaces the 10 characters of the old entry, turning 5 points into 50 behind the running
    // window's back.
    text.replace(text.find("Points_0=5"), 10, "Points_0=50");
    std::ofstream(SettingsPath(), std::ios::binary) << "; by hand\r\n" << text;

    FinishGame(*form, "AAA");
    // The table alone repaints, as it does when scrolled, before its window
    // has rebuilt the listing: it must not reach the record that was freed.
    listing.StringGridRes->grab();
    for (int row = 1; row + 1 < listing.RowCount(); ++row)
        EXPECT_NE(listing.Cells(1, row), "5") << "row " << row;
    // The edited record takes the place of the 5, and the games played since stay beside it.
    EXPECT_EQ(PointsOf(form->HighScores), (std::vector{50, 4, 9}));
    EXPECT_EQ(Listed(listing), (std::vector{50, 9, 4})) << "the replaced record is listed, not the freed one";
    EXPECT_EQ(OnDisk(), (std::vector{50, 4, 9}));
    EXPECT_TRUE(ReadText(SettingsPath()).starts_with("; by hand\r\n"));
    // The listing is a local that dies before the form does, so the global pointer must not keep
    // its address.
    FormHighScore = nullptr;
}

TEST_F(SaveAtGameEnd, RefusedWriteIsToldOncePerCauseAndPlayGoesOn)
{
    // This folder is not created yet, so the first saves have nowhere to go.
    const std::filesystem::path folderPath = folder.filePath("later").toStdString();
    const std::string path = (folderPath / "pelorix.INI").string();
    form = std::make_unique<TFormMain>(boxes, path, 1);
    // Drops whatever was shown so far, so that only boxes from the games below are counted.
    boxes.shown.clear();
    const auto errors = [this] {
        std::vector<std::string> texts;
        for (const auto &box : boxes.shown)
            if (box.kind == "error")
                texts.push_back(box.text);
        return texts;
    };

    FinishGame(*form, "AAA");
    FinishGame(*form, "AAB");
    EXPECT_EQ(errors(), std::vector<std::string>{"Unable to write to " + path}) << "the folder is missing, twice";
    // The failed saves lose nothing in memory: both games are still in the list.
    EXPECT_EQ(form->HighScores.size(), 2u);

    // A folder under the file's own name makes the write fail for a different reason.
    std::filesystem::create_directories(folderPath / "pelorix.INI");
    FinishGame(*form, "AAA");
    EXPECT_EQ(errors().size(), 2u) << "a folder in the file's place is another cause";
    form.reset();
    EXPECT_EQ(errors().size(), 2u) << "the exit save fails for a cause already told";

    std::filesystem::remove(folderPath / "pelorix.INI");
    form = std::make_unique<TFormMain>(boxes, path, 1);
    FinishGame(*form, "AAB");
    form.reset();
    // Only the new window's game is there, since the earlier ones never reached the disk.
    EXPECT_EQ(PointsOf(LoadSettings(path).HighScores), std::vector{4});
}
