// Guards that on Windows one settings file is one lock however its path is spelled.
#include "OtherCopy.h"
#include "SettingsLock.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>

using namespace std::chrono_literals;

TEST(SettingsLockWindows, OnePathHoweverSpelledIsOneLock)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    std::string otherSpelling = path;
    for (char &c : otherSpelling)
        c = c == '\\' ? '/' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    OtherCopy other(path, Holder::KeepsIt);
    EXPECT_FALSE(SettingsLock(otherSpelling, 100ms).Held());
    EXPECT_TRUE(SettingsLock(folder / "other.INI", 0ms).Held());
}
