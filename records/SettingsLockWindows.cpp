#include "SettingsLock.h"

#include "WideText.h"

#include <windows.h>

#include <cstdint>

namespace {

// One name per settings file, however its path is spelled: the full path,
// in capitals as the file system compares names, hashed to fit the limit on
// names (FNV-1a, so that every build of the program agrees on it).
std::wstring MutexName(const std::string &settingsPath, const wchar_t *scope)
{
    const std::wstring given = WideFromUtf8(settingsPath);
    std::wstring full(::GetFullPathNameW(given.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(::GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    if (full.empty())
        full = given;
    ::CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
    std::uint64_t hash = 14695981039346656037u;
    for (const wchar_t c : full) {
        hash ^= static_cast<std::uint16_t>(c == L'/' ? L'\\' : c);
        hash *= 1099511628211u;
    }
    return std::wstring(scope) + L"Pelorix-settings-" + std::to_wstring(hash);
}

}

// A named mutex rather than a lock on the folder or a file: the system hands
// it over in turn to the copies that wait, and one whose holder ended without
// letting go comes back abandoned, which still gives it to the next copy.
// Every session of the user shares the global name; where that is not
// allowed, copies in one session still keep each other out.
SettingsLock::SettingsLock(const std::string &settingsPath, std::chrono::milliseconds wait)
{
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, MutexName(settingsPath, L"Global\\").c_str());
    if (!mutex)
        mutex = ::CreateMutexW(nullptr, FALSE, MutexName(settingsPath, L"Local\\").c_str());
    if (!mutex)
        return;
    handle_ = reinterpret_cast<std::intptr_t>(mutex);
    const DWORD waited = ::WaitForSingleObject(mutex, static_cast<DWORD>(wait.count()));
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

SettingsLock::~SettingsLock()
{
    if (handle_ == -1)
        return;
    const HANDLE mutex = reinterpret_cast<HANDLE>(handle_);
    if (held_)
        ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
}
