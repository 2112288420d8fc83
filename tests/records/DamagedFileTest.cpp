// Guards that damaged or odd settings files load without harm and that a save keeps their unrelated lines.
#include "Settings.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace std::string_literals;

struct Loaded {
    LoadedSettings settings;
    std::string afterSave;
};

// The settings are saved just as they were loaded, so a difference between bytes and afterSave
// comes from the save itself.
Loaded LoadAndSave(const std::string &bytes)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    WriteBytes(path, bytes);
    Loaded result{LoadSettings(path), {}};
    SaveSettings(path, result.settings.Board, result.settings.HighScores);
    result.afterSave = ReadBytes(path);
    return result;
}

TEST(DamagedFile, RandomBytesLoadAndAreKept)
{
    // The fixed seed gives the same 50 inputs on each run, with lengths from 0 to 3999 bytes.
    std::mt19937 rng(7);
    for (int round = 0; round < 50; ++round) {
        std::string bytes(static_cast<std::size_t>(rng() % 4000), '\0');
        for (char &c : bytes)
            c = static_cast<char>(rng());
        const Loaded loaded = LoadAndSave(bytes);
        // Random bytes can hold no "[BoardSetup]" line, so every byte stays and
        // the new keys come after them.
        ASSERT_TRUE(loaded.afterSave.starts_with(bytes)) << "round " << round;
        EXPECT_EQ(loaded.settings.Board.Width, 15);
    }
}

TEST(DamagedFile, HugeLineIsKeptAndItsValueCut)
{
    // The value is 10 MiB long and is used twice, in a key the settings read and in one they
    // don't.
    const std::string huge(10 * 1024 * 1024, 'q');
    const std::string bytes = "[HighScore]\r\nDims_0=" + huge + "\r\nPoints_0=5\r\n[Other]\r\nx=" + huge;
    const Loaded loaded = LoadAndSave(bytes);
    ASSERT_EQ(loaded.settings.HighScores.size(), 1u);
    // Reading cuts the value at 2047 characters, while the text in the file keeps its full length.
    EXPECT_EQ(loaded.settings.HighScores[0]->Dims, huge.substr(0, 2047));
    EXPECT_EQ(loaded.settings.HighScores[0]->Points, 5);
    // The last line had no line end, so the save adds one before it appends the new section.
    EXPECT_NE(loaded.afterSave.find("[Other]\r\nx=" + huge + "\r\n[BoardSetup]\r\n"), std::string::npos);
}

TEST(DamagedFile, NulBytesAndNoFinalLineEnd)
{
    // The s suffix keeps the whole length of the literal. Without it the string would stop at the
    // first NUL. Take care not to put a digit from 0 to 7 right behind a \0, as it would become
    // part of the escape.
    const std::string bytes = "[BoardSetup]\nWidth=1\0\n\0[HighScore]\nDims_0=a\0b\n; end"s;
    const Loaded loaded = LoadAndSave(bytes);
    // The NUL behind the 1 keeps the value from being read as 1, and Width comes out as 15. The
    // save then rewrites that line in place with its own line end and adds Height and Colors after
    // the section's last key, before the closing comment.
    EXPECT_EQ(loaded.settings.Board.Width, 15);
    EXPECT_TRUE(loaded.settings.HighScores.empty());
    // The NUL in front hides the header, so the Dims line counts as a key of BoardSetup.
    EXPECT_EQ(loaded.afterSave, "[BoardSetup]\nWidth=15\n\0[HighScore]\nDims_0=a\0b\nHeight=15\r\nColors=4\r\n"
                                "; end\r\n[HighScore]\r\nDims_0=???\r\n"s);
}

TEST(DamagedFile, ThousandsOfSections)
{
    std::string bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "[S" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
    bytes += "[HighScore]\r\nDims_0=7x7x2\r\nPoints_0=12\r\n[BOARDSETUP]\r\nColors=6\r\n";
    std::string repeats;
    // These sections match HighScore apart from case and come after the real one. The first match
    // is the one used, so the record keeps its 12 points.
    for (int i = 0; i < 20000; ++i)
        repeats += "[highscore]\r\nDims_0=bad\r\n";
    bytes += repeats;
    const Loaded loaded = LoadAndSave(bytes);
    EXPECT_EQ(loaded.settings.Board.Colors, 6);
    ASSERT_EQ(loaded.settings.HighScores.size(), 1u);
    EXPECT_EQ(loaded.settings.HighScores[0]->Points, 12);
    // The growth is exactly the keys that were missing: three for the record, the end marker
    // Dims_1, and the width and height. Colors=6 is already there and adds nothing.
    EXPECT_EQ(loaded.afterSave.size(), bytes.size() + std::string("BestMove_0=0\r\nMoves_0=0\r\nBonus_0=0\r\n"
                                                                  "Dims_1=???\r\nWidth=15\r\nHeight=15\r\n").size());
    EXPECT_TRUE(loaded.afterSave.starts_with(bytes.substr(0, bytes.find("[HighScore]"))));
    // The new keys go to the end of their own section, in front of the repeated headers.
    EXPECT_TRUE(loaded.afterSave.ends_with("Colors=6\r\nWidth=15\r\nHeight=15\r\n" + repeats));
}

}
