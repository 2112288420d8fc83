// Guards the lock between copies that save one file: it waits for the holder, gives up after its bound, and a killed holder never blocks.
#include "SettingsLock.h"
#include "SettingsStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

enum class Holder { Releases, Killed, KeepsIt };

// Another process that takes the lock, says so, and then lets it go after a
// moment, is killed, or keeps it until it is ended.
class OtherCopy {
public:
    OtherCopy(const std::string &path, Holder holder) : holder_(holder)
    {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            SettingsLock lock(path, 0ms);
            const char held = lock.Held() ? 'y' : 'n';
            (void)!::write(ends[1], &held, 1);
            std::this_thread::sleep_for(holder == Holder::Releases ? 100ms : 60s);
            ::_exit(0);
        }
        ::close(ends[1]);
        char held = 0;
        EXPECT_EQ(::read(ends[0], &held, 1), 1);
        EXPECT_EQ(held, 'y');
        ::close(ends[0]);
        if (holder == Holder::Killed) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ~OtherCopy()
    {
        if (holder_ == Holder::KeepsIt)
            ::kill(pid_, SIGKILL);
        if (holder_ != Holder::Killed)
            ::waitpid(pid_, nullptr, 0);
    }

private:
    Holder holder_;
    pid_t pid_;
};

}

TEST(SettingsLock, WaitsForTheHolderAndNeverForAKilledOne)
{
    struct Case {
        const char *name;
        Holder holder;
        std::chrono::milliseconds wait;
        bool held;
    };
    const Case cases[]{
        {"the holder lets go within the wait", Holder::Releases, 10s, true},
        {"the holder was killed: no wait at all", Holder::Killed, 0ms, true},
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
