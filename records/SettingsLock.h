#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// Keeps the copies of the program that save one settings file from reading
// and writing it at the same time. The lock goes with the process that holds
// it, so a copy that was killed never blocks another.
class SettingsLock {
public:
    // Waits at most `wait` for the copy that holds the lock; Held() tells
    // whether it was got.
    SettingsLock(const std::string &settingsPath, std::chrono::milliseconds wait);
    ~SettingsLock();

    SettingsLock(const SettingsLock &) = delete;
    SettingsLock &operator=(const SettingsLock &) = delete;

    bool Held() const { return held_; }

private:
    std::intptr_t handle_ = -1;
    bool held_ = false;
};
