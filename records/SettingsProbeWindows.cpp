#include "SettingsLocation.h"

#include "WideText.h"

#include <windows.h>

#include <string>

namespace {

DWORD AttributesOf(const std::string &path)
{
    return ::GetFileAttributesW(WideFromUtf8(path).c_str());
}

bool IsFile(DWORD attributes)
{
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Access lists decide what this process may do, and they are best asked by
// doing it: opening the file, or making a file in the folder, which goes
// again as soon as its handle closes.
bool Opens(const std::string &path, DWORD access)
{
    const HANDLE file = ::CreateFileW(WideFromUtf8(path).c_str(), access,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(file);
    return true;
}

class WindowsProbe final : public SettingsProbe {
public:
    bool Exists(const std::string &path) const override { return AttributesOf(path) != INVALID_FILE_ATTRIBUTES; }

    // A read-only file is refused as the saves refuse it.
    bool FileWritable(const std::string &path) const override
    {
        const DWORD attributes = AttributesOf(path);
        return IsFile(attributes) && (attributes & FILE_ATTRIBUTE_READONLY) == 0 && Opens(path, GENERIC_WRITE);
    }

    // Each player's files lie in folders of their own, which the access lists
    // keep apart, so a file this process may read counts as its own.
    bool OwnFileReadable(const std::string &path) const override
    {
        return IsFile(AttributesOf(path)) && Opens(path, GENERIC_READ);
    }

    bool FolderTakesNewFile(const std::string &folder) const override
    {
        const DWORD attributes = AttributesOf(folder);
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            return false;
        const std::wstring probe =
            WideFromUtf8(folder) + L"\\pelorix-probe-" + std::to_wstring(::GetCurrentProcessId()) + L".tmp";
        const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return false;
        ::CloseHandle(file);
        return true;
    }
};

}

const SettingsProbe &ThisProcessProbe()
{
    static const WindowsProbe probe;
    return probe;
}
