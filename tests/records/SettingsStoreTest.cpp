// Guards saving merged with other copies: the file's records are kept as they are, this copy's new games follow, nothing is written twice.
#include "FileStamp.h"
#include "SettingsStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::unique_ptr<t_HS> Game(int points)
{
    return std::make_unique<t_HS>(t_HS{"3x1x2", points, points / 2, 1, 1});
}

std::vector<int> PointsOf(const HighScoreList &list)
{
    std::vector<int> points;
    for (const auto &record : list)
        points.push_back(record->Points);
    return points;
}

// A copy of the program: its store and its list in memory.
struct Copy {
    explicit Copy(SettingsFiles files) : store(std::move(files)) { list = store.Load().HighScores; }
    SettingsStore::SaveResult Finish(int points)
    {
        list.push_back(Game(points));
        return store.Save({{3, 1, 2}}, list);
    }
    SettingsStore store;
    HighScoreList list;
};

class SettingsStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string path = folder / "pelorix.INI";

    void Store(std::initializer_list<int> points)
    {
        HighScoreList list;
        for (int p : points)
            list.push_back(Game(p));
        SaveSettings(path, {3, 1, 2}, list);
    }

    std::vector<int> OnDisk() const { return PointsOf(LoadSettings(path).HighScores); }
};

}

TEST_F(SettingsStoreTest, TwoCopiesKeepEachOthersGames)
{
    Store({5});
    Copy first(path), second(path);

    EXPECT_TRUE(first.Finish(10).Written);
    EXPECT_TRUE(second.Finish(20).Written);
    EXPECT_EQ(OnDisk(), (std::vector{5, 10, 20}));
    EXPECT_EQ(PointsOf(second.list), (std::vector{5, 10, 20})) << "after a save the list is the merged one";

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
    const std::vector<std::pair<const char *, std::string>> files{
        {"as written", ""},
        {"a stray record behind the marker", "[HighScore]\r\nDims_9=x\r\n"},
        {"hand-made, with LF line ends", "[BoardSetup]\nWidth=3\nHeight=1\nColors=2\n[HighScore]\nDims_0=???\n"},
    };
    for (const auto &[name, extra] : files) {
        Store({5, 6});
        if (!extra.empty())
            WriteBytes(path, extra.starts_with("[BoardSetup]") ? extra : ReadBytes(path) + extra);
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
    Copy copy(SettingsFiles(path, own));
    EXPECT_EQ(PointsOf(copy.list), (std::vector{5, 6}));
    copy.Finish(7);
    EXPECT_EQ(PointsOf(LoadSettings(own).HighScores), (std::vector{5, 6, 7}));
    EXPECT_EQ(OnDisk(), (std::vector{5, 6})) << "the file read from is left alone";
    copy.Finish(8);
    EXPECT_EQ(PointsOf(LoadSettings(own).HighScores), (std::vector{5, 6, 7, 8}));
}

// Refused here by a file size limit, which holds for every user, root too;
// the refusal is tried in a child process that the limit is set for.
TEST_F(SettingsStoreTest, RefusedWriteLeavesFileAndListAsTheyWere)
{
    Store({5});
    Copy copy(path);
    Copy other(path);
    other.Finish(9);
    const std::string bytes = ReadBytes(path);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes.size(), bytes.size()};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        copy.list.push_back(Game(10));
        try {
            copy.store.Save({{3, 1, 2}}, copy.list);
            ::_exit(1);
        } catch (const SettingsWriteError &error) {
            if (std::string(error.what()) != "Unable to write to " + path || error.Reason().empty())
                ::_exit(2);
        }
        ::_exit(PointsOf(copy.list) == std::vector{5, 10} ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written past the limit, 2: wrong message, 3: the list changed";
    EXPECT_EQ(ReadBytes(path), bytes);

    copy.list.push_back(Game(10));
    copy.store.Save({{3, 1, 2}}, copy.list);
    EXPECT_EQ(OnDisk(), (std::vector{5, 9, 10})) << "the game that could not be saved is saved next time";
}
