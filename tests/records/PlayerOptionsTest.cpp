// Guards the player's options in the settings file: no section until one is turned on, then kept and read back.
#include "Settings.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

const std::string Stored = "; mine\r\n[BoardSetup]\r\nWidth=9\r\nHeight=9\r\nColors=3\r\n[HighScore]\r\nDims_0=???\r\n";

// The loading test takes section as input; the saving test takes it as the exact text expected
// behind Stored.
struct OptionsCase {
    const char *section; // appended to Stored
    bool symbols;
    bool keyboard;
};

TEST(PlayerOptions, ReadFromTheOptionsSectionMissingOrDamagedMeansOff)
{
    // Only the number 1 turns an option on. Blanks, quotes and letter case around it do not
    // matter, while "yes", 2, -1 and an empty value all read as off.
    const OptionsCase cases[] = {
        {"", false, false},
        {"[Options]\r\nSymbols=1\r\nKeyboard=0\r\n", true, false},
        {"[Options]\r\nSymbols=0\r\nKeyboard=1\r\n", false, true},
        {"[options]\r\n keyboard = 1 \r\nSYMBOLS=\"1\"\r\n", true, true},
        {"[Options]\r\nSymbols=yes\r\nKeyboard=\r\n", false, false},
        {"[Options]\r\nSymbols=2\r\nKeyboard=-1\r\n", false, false},
        {"[Other]\r\nSymbols=1\r\nKeyboard=1\r\n", false, false},
    };
    for (const OptionsCase &c : cases) {
        TempFolder folder;
        const std::string path = folder / "pelorix.INI";
        WriteBytes(path, Stored + c.section);
        const LoadedSettings loaded = LoadSettings(path);
        EXPECT_EQ(loaded.Options.Symbols, c.symbols) << c.section;
        EXPECT_EQ(loaded.Options.Keyboard, c.keyboard) << c.section;
        // The board must still read as 9 wide, so an odd options section cannot disturb the
        // sections before it.
        EXPECT_EQ(loaded.Board.Width, 9) << c.section;
    }
}

TEST(PlayerOptions, NoSectionIsWrittenWhileBothAreOff)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    WriteBytes(path, Stored);
    const LoadedSettings loaded = LoadSettings(path);
    // Stored has no options section, so loaded.Options is off twice over and must not bring a
    // section into being.
    SaveSettings(path, {9, 9, 3}, loaded.HighScores, loaded.Options);
    EXPECT_EQ(ReadBytes(path), Stored);

    SaveSettings(path, {9, 9, 3}, loaded.HighScores, PlayerOptions{});
    EXPECT_EQ(ReadBytes(path), Stored);
}

TEST(PlayerOptions, EachOptionTurnedOnWritesBothKeysAtTheEnd)
{
    // The option left off is written as 0 beside the one turned on, Symbols first.
    const OptionsCase cases[] = {
        {"[Options]\r\nSymbols=1\r\nKeyboard=0\r\n", true, false},
        {"[Options]\r\nSymbols=0\r\nKeyboard=1\r\n", false, true},
        {"[Options]\r\nSymbols=1\r\nKeyboard=1\r\n", true, true},
    };
    for (const OptionsCase &c : cases) {
        TempFolder folder;
        const std::string path = folder / "pelorix.INI";
        WriteBytes(path, Stored);
        SaveSettings(path, {9, 9, 3}, LoadSettings(path).HighScores, {c.symbols, c.keyboard});
        EXPECT_EQ(ReadBytes(path), Stored + c.section);

        const LoadedSettings restarted = LoadSettings(path);
        EXPECT_EQ(restarted.Options.Symbols, c.symbols) << c.section;
        EXPECT_EQ(restarted.Options.Keyboard, c.keyboard) << c.section;
    }
}

TEST(PlayerOptions, SectionOnceWrittenKeepsItsPlaceAndItsLinesWhenTurnedOff)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    // The section stands first here and lacks Symbols, so the save must find it, change Keyboard
    // where it is, and add the missing key behind it instead of starting a second section at the
    // end.
    WriteBytes(path, "[Options]\r\n; chosen by me\r\nKeyboard=1\r\n" + Stored);
    SaveSettings(path, {9, 9, 3}, LoadSettings(path).HighScores, PlayerOptions{});
    EXPECT_EQ(ReadBytes(path), "[Options]\r\n; chosen by me\r\nKeyboard=0\r\nSymbols=0\r\n" + Stored);

    const LoadedSettings restarted = LoadSettings(path);
    EXPECT_FALSE(restarted.Options.Symbols);
    EXPECT_FALSE(restarted.Options.Keyboard);
}

TEST(PlayerOptions, NewFileGetsTheSectionAfterTheRecords)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    // There is no file at this path yet, so the expected text also fixes the order of the sections
    // in a new one.
    SaveSettings(path, BoardSetup{}, HighScoreList{}, {true, false});
    EXPECT_EQ(ReadBytes(path), "[BoardSetup]\r\nWidth=15\r\nHeight=15\r\nColors=4\r\n[HighScore]\r\nDims_0=???\r\n"
                               "[Options]\r\nSymbols=1\r\nKeyboard=0\r\n");
}

}
