#include "SettingsLock.h"

#include "FolderOf.h"

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// A blocking flock has no time limit, so it runs on a thread of its own. It
// is used rather than trying again and again because the kernel wakes a
// blocked waiter the moment the lock is let go: one that only tries now and
// then can miss every such moment while other copies save one after another.
struct Waiter {
    explicit Waiter(int fd) : fd(fd) {}
    const int fd;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool held = false;
    bool abandoned = false; // the waiter then owns fd and closes it
};

void WaitForLock(const std::shared_ptr<Waiter> &waiter)
{
    int result;
    do
        result = ::flock(waiter->fd, LOCK_EX);
    while (result != 0 && errno == EINTR);
    const std::lock_guard guard(waiter->mutex);
    if (waiter->abandoned) {
        ::close(waiter->fd);
        return;
    }
    waiter->held = result == 0;
    waiter->finished = true;
    waiter->done.notify_one();
}

}

// The folder is locked rather than the file, because a save puts a new file
// in the old one's place, and rather than a lock file beside it, so nothing
// is left behind and a folder the player cannot write to still locks.
SettingsLock::SettingsLock(const std::string &settingsPath, std::chrono::milliseconds wait)
{
    const int folder = ::open(FolderOf(settingsPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    if (::flock(folder, LOCK_EX | LOCK_NB) == 0) {
        handle_ = folder;
        held_ = true;
        return;
    }
    const auto waiter = std::make_shared<Waiter>(folder);
    std::thread(WaitForLock, waiter).detach();
    std::unique_lock guard(waiter->mutex);
    if (!waiter->done.wait_for(guard, wait, [&] { return waiter->finished; })) {
        waiter->abandoned = true;
        return;
    }
    handle_ = folder;
    held_ = waiter->held;
}

SettingsLock::~SettingsLock()
{
    // Closing the last descriptor of the folder lets the lock go.
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
}
