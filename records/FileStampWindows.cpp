/*
 * Builds a file's stamp from two queries on one open handle, identity and size from the first and
 * times from the second; if either fails, the default stamp is returned.
 */
#include "FileStamp.h"

#include "WideText.h"

#include <windows.h>

namespace {

std::int64_t Nanoseconds(const LARGE_INTEGER &ticks)
{
    // Windows file times count ticks of 100 ns, so 3 ticks become 300.
    return ticks.QuadPart * 100;
}

}

FileStamp StampOf(const std::string &path)
{
    // Opened for its attributes only, and through a link to what it leads to.
    const HANDLE file = ::CreateFileW(WideFromUtf8(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION identity{};
    FILE_BASIC_INFO times{};
    const bool known = ::GetFileInformationByHandle(file, &identity) &&
                       ::GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times);
    ::CloseHandle(file);
    if (!known)
        return {};
    // The high halves are widened to 64 bits before the shift, so no bits are lost: a size with
    // high 1 and low 5 gives 4294967301.
    return {true,
            identity.dwVolumeSerialNumber,
            std::uint64_t{identity.nFileIndexHigh} << 32 | identity.nFileIndexLow,
            std::uint64_t{identity.nFileSizeHigh} << 32 | identity.nFileSizeLow,
            Nanoseconds(times.LastWriteTime),
            Nanoseconds(times.ChangeTime)};
}
