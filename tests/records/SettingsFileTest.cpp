// Guards loading and saving the board dimensions and the records in the settings file.
#include "Settings.h"

#include "SettingsStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The list owns its records through pointers, while an initializer list only gives out constant
// elements, so each record is copied into one of its own.
HighScoreList Records(std::initializer_list<t_HS> records)
{
    HighScoreList list;
    for (const t_HS &r : records)
        list.push_back(std::make_unique<t_HS>(r));
    return list;
}

// EXPECT throughout, so a wrong record shows all its wrong fields at once.
void ExpectRecord(const t_HS &r, const std::string &dims, int points, int bestMove, int moves, int bonus)
{
    EXPECT_EQ(r.Dims, dims);
    EXPECT_EQ(r.Points, points);
    EXPECT_EQ(r.BestMove, bestMove);
    EXPECT_EQ(r.Moves, moves);
    EXPECT_EQ(r.Bonus, bonus);
}

// BestMove, Moves and Bonus are fixed at 2, 3 and 4, the numbers the tests look for after loading.
// Three different values also show up two fields that were swapped.
std::string RecordKeys(int i, const std::string &dims, int points)
{
    const std::string n = std::to_string(i);
    return "Dims_" + n + "=" + dims + "\r\nPoints_" + n + "=" + std::to_string(points) + "\r\nBestMove_" + n +
           "=2\r\nMoves_" + n + "=3\r\nBonus_" + n + "=4\r\n";
}

TEST(SettingsPathFor, ReplacesOrAddsTheExtension)
{
    // Only what follows the last dot of the file name is replaced, and a dot in a folder name does
    // not count. A name that starts with its only dot is all extension, so .pelorix becomes .INI,
    // unlike in std::filesystem, which sees no extension there.
    const std::pair<std::string, std::string> cases[] = {
        {"/opt/game/pelorix.exe", "/opt/game/pelorix.INI"},
        {"/opt/game/pelorix", "/opt/game/pelorix.INI"},
        {"/opt/game.d/pelorix", "/opt/game.d/pelorix.INI"},
        {"/opt/game/pelorix.tar.gz", "/opt/game/pelorix.tar.INI"},
        {"/opt/game/pelorix.", "/opt/game/pelorix.INI"},
        {"/opt/game/.pelorix", "/opt/game/.INI"},
        {"pelorix.bin", "pelorix.INI"},
    };
    for (const auto &[exe, ini] : cases)
        EXPECT_EQ(SettingsPathFor(exe), ini) << exe;
}

TEST(Settings, NoFileGivesDefaultsAndSaveCreatesIt)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    const LoadedSettings loaded = LoadSettings(path);
    EXPECT_EQ(loaded.Board.Width, 15);
    EXPECT_EQ(loaded.Board.Height, 15);
    EXPECT_EQ(loaded.Board.Colors, 4);
    EXPECT_TRUE(loaded.HighScores.empty());

    // An empty list still writes its end marker, as Dims_0.
    SaveSettings(path, BoardSetup{}, loaded.HighScores);
    EXPECT_EQ(ReadBytes(path), "[BoardSetup]\r\nWidth=15\r\nHeight=15\r\nColors=4\r\n[HighScore]\r\nDims_0=???\r\n");
}

TEST(Settings, LoadsBoardValuesUncheckedAndRecordsInOrder)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    // The height of -3 must come through as it is, and $A is hexadecimal for 10. Record 3 is
    // complete but stands behind the marker at 2, so only two records load.
    WriteBytes(path, "[BoardSetup]\r\nWidth=7\r\nHeight=-3\r\nColors=$A\r\n[HighScore]\r\n" + RecordKeys(0, "5x5x3", 49) +
                         RecordKeys(1, "9x9x3", 60) + "Dims_2=???\r\n" + RecordKeys(3, "5x5x3", 99));
    const LoadedSettings loaded = LoadSettings(path);
    EXPECT_EQ(loaded.Board.Width, 7);
    EXPECT_EQ(loaded.Board.Height, -3);
    EXPECT_EQ(loaded.Board.Colors, 10);
    ASSERT_EQ(loaded.HighScores.size(), 2u);
    ExpectRecord(*loaded.HighScores[0], "5x5x3", 49, 2, 3, 4);
    ExpectRecord(*loaded.HighScores[1], "9x9x3", 60, 2, 3, 4);
}

TEST(Settings, ListEndsAtTheFirstMissingDimsKey)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    // Counting starts at 0 and does not skip gaps, so a record numbered 1 alone is never reached.
    WriteBytes(path, "[HighScore]\r\n" + RecordKeys(1, "5x5x3", 49));
    EXPECT_TRUE(LoadSettings(path).HighScores.empty());
}

TEST(Settings, DamagedNumbersReadAsZero)
{
    // Blanks and quotes around a number are dropped, and both $ and 0x mark hexadecimal. Text that
    // is no whole number gives 0, and so does 2147483648, one past the largest that fits.
    const std::pair<std::string, int> cases[] = {
        {"abc", 0}, {"0x1F", 31}, {"-5", -5}, {"2147483648", 0}, {"", 0}, {" 12", 12}, {"12 ", 12}, {"\"8\"", 8},
        {"007", 7}, {"999999999", 999999999}, {"2147483647", 2147483647}, {"$10", 16}, {"1 2", 0}, {"12\t", 12},
    };
    for (const auto &[text, points] : cases) {
        TempFolder folder;
        const std::string path = folder / "pelorix.INI";
        // Record 2 has no BestMove, Moves or Bonus, so these must read as 0 while the record
        // itself still counts. With no marker the list ends at the missing Dims_3.
        WriteBytes(path, "[HighScore]\r\n" + RecordKeys(0, "a", 1) + RecordKeys(1, "b", 1) + "Dims_2=c\r\nPoints_2=" +
                             text + "\r\n");
        const LoadedSettings loaded = LoadSettings(path);
        ASSERT_EQ(loaded.HighScores.size(), 3u) << text;
        ExpectRecord(*loaded.HighScores[2], "c", points, 0, 0, 0);

        // The same number in a file of the shape this program writes, read
        // the way the program reads at start.
        WriteBytes(path, "[HighScore]\r\n" + RecordKeys(0, "a", 1) + "Dims_1=c\r\nPoints_1=" + text +
                             "\r\nBestMove_1=2\r\nMoves_1=3\r\nBonus_1=4\r\nDims_2=???\r\n");
        // This time the damaged record has all its keys, so 2, 3 and 4 are expected beside the
        // number under test: one bad value must not spoil its neighbours.
        const LoadedSettings started = SettingsStore(path).Load();
        ASSERT_EQ(started.HighScores.size(), 2u) << text;
        ExpectRecord(*started.HighScores[1], "c", points, 2, 3, 4);
    }
}

TEST(Settings, EmptyDimsLoadsAndIsWrittenBackEmpty)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    // A Dims key that is there but empty is a record; only a missing key or the marker ends the
    // list.
    WriteBytes(path, "[HighScore]\r\n" + RecordKeys(0, "5x5x3", 49) + RecordKeys(1, "", 7));
    const LoadedSettings loaded = LoadSettings(path);
    ASSERT_EQ(loaded.HighScores.size(), 2u);
    ExpectRecord(*loaded.HighScores[1], "", 7, 2, 3, 4);

    SaveSettings(path, loaded.Board, loaded.HighScores);
    // The file had no board section, so the defaults that were loaded are written in a new one
    // behind the records.
    EXPECT_EQ(ReadBytes(path), "[HighScore]\r\n" + RecordKeys(0, "5x5x3", 49) + RecordKeys(1, "", 7) +
                                   "Dims_2=???\r\n[BoardSetup]\r\nWidth=15\r\nHeight=15\r\nColors=4\r\n");
}

TEST(Settings, StrayRecordBehindTheMarkerStaysUnread)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    std::string records;
    for (int i = 0; i < 5; ++i)
        records += RecordKeys(i, "5x5x3", 10 + i);
    // Numbers 5 and 6 are left out, so the list ends at the missing Dims_5 and this record is
    // never loaded.
    const std::string stray = RecordKeys(7, "9x9x3", 500);
    WriteBytes(path, "[BoardSetup]\r\nWidth=9\r\nHeight=9\r\nColors=3\r\n[HighScore]\r\n" + records + stray);

    const LoadedSettings loaded = LoadSettings(path);
    ASSERT_EQ(loaded.HighScores.size(), 5u);
    SaveSettings(path, BoardSetup{}, loaded.HighScores);
    // The save leaves the stray record alone and adds the marker as a new key at the end of the
    // section, behind it.
    EXPECT_EQ(ReadBytes(path), "[BoardSetup]\r\nWidth=15\r\nHeight=15\r\nColors=4\r\n[HighScore]\r\n" + records +
                                   stray + "Dims_5=???\r\n");
    // The marker works by its number, not its place: Dims_5 ends the list although the stray lines
    // come before it.
    EXPECT_EQ(LoadSettings(path).HighScores.size(), 5u);
}

TEST(Settings, SaveOverwritesOldRecordsAndMovesTheMarker)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    WriteBytes(path, "; kept\r\n[HighScore]\r\nDims_0=old\r\nDims_1=???\r\n\r\n[Other]\r\nx=1\r\n");
    // The third record has negative points and bytes outside ASCII, which must be stored and read
    // back unchanged.
    SaveSettings(path, BoardSetup{9, 9, 3},
                 Records({{"5x5x3", 49, 12, 8, 19}, {"9x9x3", 60, 20, 10, 0}, {"\xB1\xEA", -1, 0, 0, 0}}));
    // Keys already present are changed where they stand: Dims_1 was the marker and now names a
    // record, which is why it comes before Points_0. New keys go behind the section's last key but
    // ahead of the blank line, so the gap before the next section stays.
    EXPECT_EQ(ReadBytes(path), "; kept\r\n[HighScore]\r\nDims_0=5x5x3\r\nDims_1=9x9x3\r\nPoints_0=49\r\n"
                               "BestMove_0=12\r\nMoves_0=8\r\nBonus_0=19\r\nPoints_1=60\r\nBestMove_1=20\r\n"
                               "Moves_1=10\r\nBonus_1=0\r\nDims_2=\xB1\xEA\r\nPoints_2=-1\r\nBestMove_2=0\r\n"
                               "Moves_2=0\r\nBonus_2=0\r\nDims_3=???\r\n\r\n[Other]\r\nx=1\r\n"
                               "[BoardSetup]\r\nWidth=9\r\nHeight=9\r\nColors=3\r\n");

    const LoadedSettings loaded = LoadSettings(path);
    EXPECT_EQ(loaded.Board.Width, 9);
    ASSERT_EQ(loaded.HighScores.size(), 3u);
    ExpectRecord(*loaded.HighScores[0], "5x5x3", 49, 12, 8, 19);
    ExpectRecord(*loaded.HighScores[2], "\xB1\xEA", -1, 0, 0, 0);
}

}
