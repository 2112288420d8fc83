/*
 * Feeds WindowsSettingsFilesFor the known folders and this process's probe, and finds the
 * executable's path. Both kinds of path come out as UTF-8 with forward slashes, so they can be
 * compared.
 */
#include "SettingsLocation.h"

#include "WideText.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>

namespace {

// Asked of the system rather than read from %APPDATA% and the like, which
// any parent process may have set to anything.
std::optional<std::string> KnownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path);
    std::optional<std::string> folder;
    if (SUCCEEDED(result)) {
        folder = Utf8FromWide(path);
        std::replace(folder->begin(), folder->end(), '\\', '/');
    }
    ::CoTaskMemFree(path);
    return folder;
}

}

SettingsFiles SettingsFilesForThisProcess(const std::string &executablePath)
{
    WindowsFolders folders;
    folders.RoamingAppData = KnownFolder(FOLDERID_RoamingAppData);
    // In a 32-bit process both ids name the same folder, which then stands in the list twice.
    for (const KNOWNFOLDERID &id : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86})
        if (auto folder = KnownFolder(id))
            folders.ProgramFiles.push_back(*folder);
    return WindowsSettingsFilesFor(executablePath, folders, ThisProcessProbe());
}

std::string ThisExecutablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A cut-off name returns the full buffer size, so only a smaller length is a whole path;
        // otherwise the buffer doubles, from 260 to 520 and on.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::string name = Utf8FromWide(path);
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}
