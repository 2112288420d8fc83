#include "OtherCopy.h"

#include "SettingsLock.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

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
    } else if (args.holder == Holder::KeepsSaving) {
        SaveGameAfterGame(args.path);
        args.lock.reset();
    } else if (args.holder == Holder::KeepsIt) {
        ::WaitForSingleObject(args.finish, INFINITE);
        args.lock.reset();
    }
    return 0;
}

}

struct OtherCopy::Process {
    HolderArgs args;
    HANDLE thread;
};

OtherCopy::OtherCopy(const std::string &path, Holder holder)
    : process_(std::make_unique<Process>(Process{{path, holder, ::CreateEventW(nullptr, TRUE, FALSE, nullptr),
                                                  ::CreateEventW(nullptr, TRUE, FALSE, nullptr), nullptr},
                                                 nullptr}))
{
    process_->thread = ::CreateThread(nullptr, 0, Hold, &process_->args, 0, nullptr);
    EXPECT_EQ(::WaitForSingleObject(process_->args.taken, 10000), WAIT_OBJECT_0);
    if (holder == Holder::EndsHoldingIt)
        ::WaitForSingleObject(process_->thread, INFINITE);
}

OtherCopy::~OtherCopy()
{
    ::SetEvent(process_->args.finish);
    ::WaitForSingleObject(process_->thread, INFINITE);
    ::CloseHandle(process_->thread);
    ::CloseHandle(process_->args.taken);
    ::CloseHandle(process_->args.finish);
}
