#include "SettingsLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// The folder is locked rather than the file, because a save puts a new file
// in the old one's place, and rather than a lock file beside it, so nothing
// is left behind and a folder the player cannot write to still locks.
std::string FolderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}

SettingsLock::SettingsLock(const std::string &settingsPath, std::chrono::milliseconds wait)
{
    const int folder = ::open(FolderOf(settingsPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    handle_ = folder;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

SettingsLock::~SettingsLock()
{
    // Closing the last descriptor of the folder releases the lock.
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
}
