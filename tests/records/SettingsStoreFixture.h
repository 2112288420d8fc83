#pragma once

#include "Settings.h"
#include "SettingsStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Copies of the program sharing one settings file, for the tests of saving.

inline std::unique_ptr<t_HS> Game(int points)
{
    return std::make_unique<t_HS>(t_HS{"3x1x2", points, points / 2, 1, 1});
}

inline std::vector<int> PointsOf(const HighScoreList &list)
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

// A copy that loaded game 5, after which another copy saved game 9: the file
// that a refused save of this copy must leave byte for byte as it was.
class RefusedSaveTest : public SettingsStoreTest {
protected:
    RefusedSaveTest()
    {
        Store({5});
        copy.emplace(path);
        Copy(path).Finish(9);
        bytes = ReadBytes(path);
    }

    void ExpectNextSaveStoresEveryGame()
    {
        copy->store.Save({{3, 1, 2}}, copy->list);
        EXPECT_EQ(OnDisk(), (std::vector{5, 9, 10})) << "the game that could not be saved is saved next time";
    }

    std::optional<Copy> copy;
    std::string bytes;
};
