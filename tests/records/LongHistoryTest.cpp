// Guards files far beyond a real history and broken ones: the game starts with what they hold, and its saves keep every byte of them.
#include "SettingsStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using namespace std::string_literals;

std::vector<std::string> DimsOf(const HighScoreList &list)
{
    std::vector<std::string> dims;
    for (const auto &record : list)
        dims.push_back(record->Dims);
    return dims;
}

// Tens of megabytes of comments between the records and the options
// section at the end: the board and options come at once, the records in the
// list as it is first used, and a save keeps it all.
TEST(LongHistory, ArrivesBehindTheWindowAndIsKept)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    const auto head = [](const char *board) {
        return std::string(board) + "[HighScore]\r\nDims_0=a\r\nPoints_0=1\r\nBestMove_0=1\r\nMoves_0=1\r\n"
                                    "Bonus_0=1\r\nDims_1=b\r\nPoints_1=2\r\nBestMove_1=2\r\nMoves_1=2\r\nBonus_1=2\r\nDims_2=";
    };
    std::string junk;
    const std::string comment = "; " + std::string(1020, '[') + "\r\n";
    while (junk.size() < (33u << 20))
        junk += comment;
    const std::string tail = "[Options]\r\nSymbols=1\r\nKeyboard=0\r\n";
    WriteBytes(path, head("[BoardSetup]\r\nWidth=9\r\nHeight=8\r\nColors=3\r\n") + "???\r\n" + junk + tail);

    SettingsStore store(path);
    LoadedSettings loaded = store.Load();
    EXPECT_EQ(loaded.Board.Width, 9);
    EXPECT_EQ(loaded.Board.Colors, 3);
    EXPECT_TRUE(loaded.Options.Symbols) << "from the section behind the comments";
    EXPECT_EQ(DimsOf(loaded.HighScores), (std::vector<std::string>{"a", "b"}));

    loaded.HighScores.push_back(std::make_unique<t_HS>(t_HS{"c", 3, 3, 3, 3}));
    EXPECT_TRUE(store.Save({{5, 5, 2}, {true, false}}, loaded.HighScores).Written);
    const std::string expected = head("[BoardSetup]\r\nWidth=5\r\nHeight=5\r\nColors=2\r\n") +
                                 "c\r\nPoints_2=3\r\nBestMove_2=3\r\nMoves_2=3\r\nBonus_2=3\r\nDims_3=???\r\n" + junk +
                                 tail;
    EXPECT_TRUE(ReadBytes(path) == expected);
    EXPECT_EQ(DimsOf(SettingsStore(path).Load().HighScores), (std::vector<std::string>{"a", "b", "c"}));
}

// Whatever the file holds, it loads as far as it reads as settings, a game
// is played and saved, and every byte it held is still there, the new keys
// behind them.
TEST(LongHistory, BrokenFilesKeepEveryByte)
{
    std::mt19937 random(64);
    std::vector<std::pair<std::string, std::string>> files;
    for (int round = 0; round < 6; ++round) {
        std::string bytes(100'000 + random() % 100'000, '\0');
        for (char &c : bytes)
            c = static_cast<char>(random());
        files.emplace_back("random bytes " + std::to_string(round), bytes);
    }
    files.emplace_back("one line of 3 MB", std::string(3 << 20, 'q'));
    files.emplace_back("NUL bytes only", std::string(70'000, '\0'));
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    for (const auto &[name, bytes] : files) {
        WriteBytes(path, bytes);
        SettingsStore store(path);
        LoadedSettings loaded = store.Load();
        EXPECT_EQ(loaded.Board.Width, 15) << name;
        EXPECT_TRUE(loaded.HighScores.empty()) << name;
        loaded.HighScores.push_back(std::make_unique<t_HS>(t_HS{"7x7x3", 40, 12, 5, 3}));
        store.Save({{7, 7, 3}}, loaded.HighScores);
        const std::string saved = ReadBytes(path);
        EXPECT_TRUE(saved.starts_with(bytes)) << name;
        const LoadedSettings again = SettingsStore(path).Load();
        EXPECT_EQ(again.Board.Width, 7) << name;
        EXPECT_EQ(DimsOf(again.HighScores), std::vector<std::string>{"7x7x3"}) << name;
    }
}

}
