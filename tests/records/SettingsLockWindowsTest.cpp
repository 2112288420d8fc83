// Guards the lock between copies on Windows: it waits for the holder, gives up after its bound, and a holder that ended without letting go never blocks.
#include "SettingsLock.h"
#include "SettingsStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

enum class Holder { Releases, Ended, KeepsIt };

struct HolderArgs {
    std::string path;
    Holder holder;
    HANDLE taken;  // set once the lock is held
    HANDLE finish; // set to make a keeping holder let go
    std::unique_ptr<SettingsLock> lock;
};

// The system gives the lock to one thread, not to a process, so another
// thread stands for another copy; a thread that ends holding it is let go of
// by the system exactly as a killed process is.
DWORD WINAPI Hold(void *context)
{
    auto &args = *static_cast<HolderArgs *>(context);
    args.lock = std::make_unique<SettingsLock>(args.path, 0ms);
    EXPECT_TRUE(args.lock->Held());
    ::SetEvent(args.taken);
    if (args.holder == Holder::Releases) {
        ::Sleep(100);
        args.lock.reset();
    } else if (args.holder == Holder::KeepsIt) {
        ::WaitForSingleObject(args.finish, INFINITE);
        args.lock.reset();
    }
    return 0;
}

class OtherCopy {
public:
    OtherCopy(const std::string &path, Holder holder)
        : args_{path, holder, ::CreateEventW(nullptr, TRUE, FALSE, nullptr),
                ::CreateEventW(nullptr, TRUE, FALSE, nullptr), nullptr}
    {
        thread_ = ::CreateThread(nullptr, 0, Hold, &args_, 0, nullptr);
        EXPECT_EQ(::WaitForSingleObject(args_.taken, 10000), WAIT_OBJECT_0);
        if (holder == Holder::Ended)
            ::WaitForSingleObject(thread_, INFINITE);
    }
    OtherCopy(const OtherCopy &) = delete;
    OtherCopy &operator=(const OtherCopy &) = delete;
    ~OtherCopy()
    {
        ::SetEvent(args_.finish);
        ::WaitForSingleObject(thread_, INFINITE);
        ::CloseHandle(thread_);
        ::CloseHandle(args_.taken);
        ::CloseHandle(args_.finish);
    }

private:
    HolderArgs args_;
    HANDLE thread_;
};

}

TEST(SettingsLockWindows, WaitsForTheHolderAndNeverForOneThatEnded)
{
    struct Case {
        const char *name;
        Holder holder;
        std::chrono::milliseconds wait;
        bool held;
    };
    const Case cases[]{
        {"the holder lets go within the wait", Holder::Releases, 10s, true},
        {"the holder ended holding it: no wait at all", Holder::Ended, 0ms, true},
        {"the holder keeps it past the wait", Holder::KeepsIt, 200ms, false},
    };
    for (const Case &c : cases) {
        TempFolder folder;
        const std::string path = folder / "pelorix.INI";
        OtherCopy other(path, c.holder);
        EXPECT_EQ(SettingsLock(path, c.wait).Held(), c.held) << c.name;
    }
}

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

TEST(SettingsLockWindows, SaveGoesAheadWhenTheLockIsNotGot)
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
