// Guards that on Windows a save the system refuses leaves the settings file and this copy's list as they were.
#include "SettingsStoreFixture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cerrno>
#include <cstring>

// Refused here by the read-only attribute, which holds for every user.
TEST_F(RefusedSaveTest, LeavesFileAndListAsTheyWere)
{
    ASSERT_TRUE(::SetFileAttributesW(PathFromUtf8(path).c_str(), FILE_ATTRIBUTE_READONLY));
    copy->list.push_back(Game(10));
    try {
        copy->store.Save({{3, 1, 2}}, copy->list);
        ADD_FAILURE() << "written though read-only";
    } catch (const SettingsWriteError &error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
        EXPECT_EQ(error.Reason(), std::strerror(EACCES));
    }
    EXPECT_EQ(PointsOf(copy->list), (std::vector{5, 10})) << "the list changed";
    EXPECT_EQ(ReadBytes(path), bytes);

    ASSERT_TRUE(::SetFileAttributesW(PathFromUtf8(path).c_str(), FILE_ATTRIBUTE_NORMAL));
    ExpectNextSaveStoresEveryGame();
}
