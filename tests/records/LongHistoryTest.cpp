// Guards files far beyond a real history and broken ones: the game starts with what they hold, and its saves keep every byte of them.
#include "SettingsReadAhead.h"
#include "SettingsStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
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


// The keys read ahead while the program starts up are taken only from the
// file the load reads, as it is then; whatever happened to it between, the
// load gives what the file holds.
TEST(LongHistory, KeysReadAheadAreThoseOfTheFileAsLoaded)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    const std::string other = folder / "other.INI";
    const std::string junk(33u << 20, ';');
    const auto history = [&junk](int width, bool symbols) {
        return "[BoardSetup]\r\nWidth=" + std::to_string(width) + "\r\n[HighScore]\r\nDims_0=???\r\n" + junk +
               "\r\n[Options]\r\nSymbols=" + (symbols ? "1" : "0") + "\r\n";
    };
    struct Case {
        const char *name;
        std::function<void()> before; // the reading ahead and what follows it
        int width;
        bool symbols;
    };
    const Case cases[] = {
        {"read ahead", [&] { WriteBytes(path, history(9, true)); ReadSettingsKeysAhead(path); }, 9, true},
        {"rewritten after",
         [&] {
             WriteBytes(path, history(9, true));
             ReadSettingsKeysAhead(path);
             WriteBytes(path, history(10, false));
         },
         10, false},
        {"another file read ahead",
         [&] {
             WriteBytes(other, history(9, true));
             WriteBytes(path, history(11, false));
             ReadSettingsKeysAhead(other);
         },
         11, false},
        {"short when read ahead",
         [&] {
             WriteBytes(path, "[BoardSetup]\r\nWidth=5\r\n");
             ReadSettingsKeysAhead(path);
             WriteBytes(path, history(12, true));
         },
         12, true},
    };
    for (const Case &c : cases) {
        c.before();
        const LoadedSettings loaded = SettingsStore(path).Load();
        EXPECT_EQ(loaded.Board.Width, c.width) << c.name;
        EXPECT_EQ(loaded.Options.Symbols, c.symbols) << c.name;
    }
}

}
