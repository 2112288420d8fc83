// Guards saving merged with other copies: the file's records are kept as they are, this copy's new games follow, nothing is written twice.
#include "FileStamp.h"
#include "SettingsStoreFixture.h"

#include <gtest/gtest.h>

// Runs several copies of the program inside one test, each a Copy with its own store and its own
// list in memory, all working on files in a temporary folder. Store seeds the settings file,
// building a Copy loads it, and Finish adds a game and saves. The tests then compare three things:
// the records on disk, the list in memory and the flags in the save's result. Order matters: a
// copy has to be built before the file changes behind its back, because each merge starts from
// what that copy had loaded.
TEST_F(SettingsStoreTest, TwoCopiesKeepEachOthersGames)
{
    Store({5});
    // Both load before either saves, so second still knows only {5} when 10 reaches the file; its
    // own save has to pick up 10 and put 20 behind it.
    Copy first(path), second(path);

    EXPECT_TRUE(first.Finish(10).Written);
    EXPECT_TRUE(second.Finish(20).Written);
    EXPECT_EQ(OnDisk(), (std::vector{5, 10, 20}));
    EXPECT_EQ(PointsOf(second.list), (std::vector{5, 10, 20})) << "after a save the list is the merged one";

    // Borrowed from the list's unique_ptr and later only compared, not followed, so the check
    // holds even if the save were to replace the record.
    const t_HS *ownGame = first.list[1].get();
    const auto exit = first.store.Save({{3, 1, 2}}, first.list);
    EXPECT_FALSE(exit.Written) << "the file already holds everything the first copy knows";
    EXPECT_FALSE(exit.RecordsReplaced);
    EXPECT_EQ(PointsOf(first.list), (std::vector{5, 10, 20}));
    EXPECT_EQ(first.list[1].get(), ownGame) << "records already listed keep their place in memory";

    first.Finish(30);
    second.Finish(40);
    EXPECT_EQ(OnDisk(), (std::vector{5, 10, 20, 30, 40}));
    EXPECT_EQ(PointsOf(second.list), OnDisk());
}

TEST_F(SettingsStoreTest, OpenAndCloseWritesNothing)
{
    // An empty extra leaves the file as written, one that starts with [BoardSetup] becomes the
    // whole file, and any other is appended.
    const std::vector<std::pair<const char *, std::string>> files{
        {"as written", ""},
        {"a stray record behind the marker", "[HighScore]\r\nDims_9=x\r\n"},
        {"hand-made, with LF line ends", "[BoardSetup]\nWidth=3\nHeight=1\nColors=2\n[HighScore]\nDims_0=???\n"},
    };
    for (const auto &[name, extra] : files) {
        Store({5, 6});
        if (!extra.empty())
            WriteBytes(path, extra.starts_with("[BoardSetup]") ? extra : ReadBytes(path) + extra);
        // Bytes and stamp are taken before the copy is built, so a write while loading shows up as
        // well as one while saving.
        const std::string bytes = ReadBytes(path);
        const FileStamp before = StampOf(path);
        Copy copy(path);
        EXPECT_FALSE(copy.store.Save({{3, 1, 2}}, copy.list).Written) << name;
        EXPECT_EQ(StampOf(path), before) << name;
        EXPECT_EQ(ReadBytes(path), bytes) << name;
    }
}

TEST_F(SettingsStoreTest, HandEditWhileRunningIsKept)
{
    Store({5, 6});
    Copy copy(path);
    const t_HS *unchanged = copy.list[0].get();
    std::string text = ReadBytes(path);
    // 10 is the length of "Points_1=6", so the line end behind it stays.
    text.replace(text.find("Points_1=6"), 10, "Points_1=66");
    text = "; my note\r\n" + text;
    WriteBytes(path, text);

    const auto saved = copy.Finish(7);
    EXPECT_TRUE(saved.RecordsReplaced) << "the changed record is a new one in memory";
    EXPECT_EQ(OnDisk(), (std::vector{5, 66, 7}));
    EXPECT_EQ(PointsOf(copy.list), (std::vector{5, 66, 7}));
    EXPECT_EQ(copy.list[0].get(), unchanged);
    EXPECT_TRUE(ReadBytes(path).starts_with("; my note\r\n"));
}

TEST_F(SettingsStoreTest, RecordsGoneFromTheFileLeaveTheList)
{
    Store({5, 6});
    Copy copy(path);
    Store({});
    const auto saved = copy.Finish(7);
    EXPECT_TRUE(saved.RecordsReplaced);
    EXPECT_EQ(PointsOf(copy.list), (std::vector{7}));
    EXPECT_EQ(OnDisk(), (std::vector{7}));
}

TEST_F(SettingsStoreTest, RecordsReadElsewhereAreAddedToTheWriteFile)
{
    Store({5, 6});
    const std::string own = folder / "own.INI";
    // The first path is read from, the second written to; own.INI does not exist yet, so 5 and 6
    // come from the first.
    Copy copy(SettingsFiles(path, own));
    EXPECT_EQ(PointsOf(copy.list), (std::vector{5, 6}));
    copy.Finish(7);
    EXPECT_EQ(PointsOf(LoadSettings(own).HighScores), (std::vector{5, 6, 7}));
    EXPECT_EQ(OnDisk(), (std::vector{5, 6})) << "the file read from is left alone";
    // Now own.INI holds 5, 6 and 7, so this save must add 8 alone and not move the old records
    // again.
    copy.Finish(8);
    EXPECT_EQ(PointsOf(LoadSettings(own).HighScores), (std::vector{5, 6, 7, 8}));
}

TEST_F(SettingsStoreTest, TwoCopiesMovingTheSameRecordsStoreThemOnce)
{
    Store({5, 6});
    const std::string own = folder / "own.INI";
    // Both load while own.INI is still missing, so each holds 5 and 6 as records to move; the
    // second save finds them there already.
    Copy first(SettingsFiles(path, own)), second(SettingsFiles(path, own));

    first.Finish(7);
    second.Finish(8);
    EXPECT_EQ(PointsOf(LoadSettings(own).HighScores), (std::vector{5, 6, 7, 8}));
    EXPECT_EQ(PointsOf(second.list), (std::vector{5, 6, 7, 8}));

    first.Finish(9);
    EXPECT_EQ(PointsOf(LoadSettings(own).HighScores), (std::vector{5, 6, 7, 8, 9}));
}
