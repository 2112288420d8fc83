// Guards the lock between copies that save one file: it waits for the holder, gives up after its bound unless the holder keeps saving, and a holder that ended without letting go never blocks.
#include "OtherCopy.h"
#include "SettingsLock.h"
#include "SettingsStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

TEST(SettingsLock, WaitsForTheHolderAndNeverForOneThatEnded)
{
    struct Case {
        const char *name;
        Holder holder;
        std::chrono::milliseconds wait;
        bool held;
    };
    const Case cases[]{
        {"the holder lets go within the wait", Holder::Releases, 10s, true},
        {"the holder ended holding it: no wait at all", Holder::EndsHoldingIt, 0ms, true},
        {"the holder keeps it past the wait", Holder::KeepsIt, 200ms, false},
    };
    for (const Case &c : cases) {
        TempFolder folder;
        const std::string path = folder / "pelorix.INI";
        OtherCopy other(path, c.holder);
        EXPECT_EQ(SettingsLock(path, c.wait).Held(), c.held) << c.name;
    }
}

TEST(SettingsLock, SaveGoesAheadWhenTheLockIsNotGot)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    SettingsStore store(path, 200ms);
    HighScoreList list = store.Load().HighScores;
    list.push_back(std::make_unique<t_HS>(t_HS{"5x5x3", 49, 12, 8, 19}));
    OtherCopy other(path, Holder::KeepsIt);
    EXPECT_TRUE(store.Save({}, list).Written);
    ASSERT_EQ(LoadSettings(path).HighScores.size(), 1u);
}

TEST(SettingsLock, SaveWaitsPastTheBoundWhileTheHolderKeepsSaving)
{
    static_assert(SettingsStore::LockWait < SavingFor);
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    SettingsStore store(path);
    HighScoreList list = store.Load().HighScores;
    list.push_back(std::make_unique<t_HS>(t_HS{"5x5x3", 49, 12, 8, 19}));
    {
        OtherCopy other(path, Holder::KeepsSaving);
        EXPECT_TRUE(store.Save({}, list).Written);
    }
    // Looked at once the other copy is done: a save that went ahead while it
    // was saving has been written over by then.
    const HighScoreList onDisk = LoadSettings(path).HighScores;
    ASSERT_GT(onDisk.size(), 1u);
    EXPECT_EQ(onDisk.back()->Dims, "5x5x3") << "the save went ahead while the other copy was saving, and was written over";
}
