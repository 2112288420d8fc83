#include "OtherCopy.h"

#include "SettingsLock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

struct OtherCopy::Process {
    Holder holder;
    pid_t pid;
};

// A process of its own, as another copy is; one that ends holding the lock is
// killed, so the lock goes only because the process went.
OtherCopy::OtherCopy(const std::string &path, Holder holder)
    : process_(std::make_unique<Process>(Process{holder, -1}))
{
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    process_->pid = ::fork();
    if (process_->pid == 0) {
        SettingsLock lock(path, 0ms);
        const char held = lock.Held() ? 'y' : 'n';
        (void)!::write(ends[1], &held, 1);
        if (holder == Holder::KeepsSaving)
            SaveGameAfterGame(path);
        else
            std::this_thread::sleep_for(holder == Holder::Releases ? 100ms : 60s);
        ::_exit(0);
    }
    ::close(ends[1]);
    char held = 0;
    EXPECT_EQ(::read(ends[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    ::close(ends[0]);
    if (holder == Holder::EndsHoldingIt) {
        ::kill(process_->pid, SIGKILL);
        ::waitpid(process_->pid, nullptr, 0);
    }
}

OtherCopy::~OtherCopy()
{
    if (process_->holder == Holder::KeepsIt)
        ::kill(process_->pid, SIGKILL);
    if (process_->holder != Holder::EndsHoldingIt)
        ::waitpid(process_->pid, nullptr, 0);
}
