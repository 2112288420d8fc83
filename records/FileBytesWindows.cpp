#include "FileBytes.h"

#include "WideText.h"

#include <windows.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

namespace {

// Closes the handle on every way out.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(Handle &&other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle()
    {
        if (valid())
            ::CloseHandle(handle_);
    }
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool Close()
    {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return ::CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_;
};

bool WriteAll(HANDLE file, std::string_view bytes)
{
    constexpr std::size_t MaxChunk = 1u << 30;
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(bytes.size() < MaxChunk ? bytes.size() : MaxChunk);
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A hidden or system file stays so once the new bytes take its place.
DWORD KeptAttributes(const std::wstring &path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FILE_ATTRIBUTE_NORMAL;
    const DWORD kept =
        attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
}

// A new file beside the target and named after it; CREATE_NEW makes sure no
// other copy of the program holds the same name.
HANDLE CreateTemporary(const std::wstring &path, std::wstring &temporary)
{
    const DWORD attributes = KeptAttributes(path);
    const std::wstring stem = path + L".tmp" + std::to_wstring(::GetCurrentProcessId()) + L"-";
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + std::to_wstring(attempt);
        const HANDLE file =
            ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// Windows will not put a file in the place of one that is open, even for a
// reader that shares deletion; another copy of the program reading the file
// holds it only for a moment, so the move is tried again for a while before
// the caller falls back to rewriting the file in place, which such a reader
// could see half done. MOVEFILE_WRITE_THROUGH returns only once the new
// folder entry is on the disk, as the folder's fsync does elsewhere.
bool MoveInto(const std::wstring &temporary, const std::wstring &path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    for (;;) {
        if (::MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = ::GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
            std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool ReplaceByRename(const std::wstring &path, std::string_view bytes)
{
    std::wstring temporary;
    Handle file(CreateTemporary(path, temporary));
    if (!file.valid())
        return false;
    const bool written =
        WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get()) && file.Close() && MoveInto(temporary, path);
    if (!written) {
        if (file.valid())
            file.Close();
        ::DeleteFileW(temporary.c_str());
    }
    return written;
}

// Gathers small pieces into writes of a useful size.
class BufferedFile {
public:
    explicit BufferedFile(HANDLE file) : file_(file) { buffer_.reserve(Size); }
    bool Write(std::string_view bytes)
    {
        if (failed_)
            return false;
        if (buffer_.size() + bytes.size() > Size && !Flush())
            return false;
        if (bytes.size() < Size)
            buffer_.append(bytes);
        else
            failed_ = !WriteAll(file_, bytes);
        return !failed_;
    }
    bool Flush()
    {
        failed_ = failed_ || !WriteAll(file_, buffer_);
        buffer_.clear();
        return !failed_;
    }
    bool Failed() const { return failed_; }

private:
    static constexpr std::size_t Size = 1 << 16;
    HANDLE file_;
    std::string buffer_;
    bool failed_ = false;
};

bool IsReadOnly(const std::wstring &path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool Overwrite(HANDLE file, std::string_view bytes)
{
    const LARGE_INTEGER start{};
    return ::SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && WriteAll(file, bytes) && ::SetEndOfFile(file) &&
           ::FlushFileBuffers(file);
}

// The callers tell why a write was refused from errno, as they do where the
// C library's own calls leave it.
bool Refused(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        errno = ENOENT;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        errno = EACCES;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        errno = ENOSPC;
        break;
    case ERROR_WRITE_PROTECT:
        errno = EROFS;
        break;
    default:
        errno = EIO;
    }
    return false;
}

bool ReplaceInPlace(const std::wstring &path, std::string_view bytes, const std::string *oldBytes)
{
    Handle file(::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              oldBytes ? OPEN_EXISTING : CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return Refused(::GetLastError());
    if (Overwrite(file.get(), bytes))
        return file.Close() || Refused(::GetLastError());
    Refused(::GetLastError());
    if (oldBytes) {
        Overwrite(file.get(), *oldBytes);
    } else {
        file.Close();
        ::DeleteFileW(path.c_str());
    }
    return false;
}

// A folder is not opened at all without backup semantics; a device (the
// console, NUL, a pipe) is no settings file either.
Handle OpenToRead(const std::string &path, FileReadStatus &status)
{
    Handle file(::CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        status = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileReadStatus::Missing
                                                                               : FileReadStatus::Unreadable;
    } else if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
        status = FileReadStatus::Unreadable;
    }
    return file;
}

}

FileReadResult ReadFileBytes(const std::string &path)
{
    FileReadStatus status = FileReadStatus::Read;
    const Handle file = OpenToRead(path, status);
    LARGE_INTEGER size{};
    if (status == FileReadStatus::Read && !::GetFileSizeEx(file.get(), &size))
        status = FileReadStatus::Unreadable;
    if (status != FileReadStatus::Read)
        return {status, {}};
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr))
            return {FileReadStatus::Unreadable, {}};
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    return {FileReadStatus::Read, std::move(bytes)};
}

FileReadStatus ReadFileInPieces(const std::string &path, const std::function<bool(std::string_view)> &take)
{
    FileReadStatus status = FileReadStatus::Read;
    const Handle file = OpenToRead(path, status);
    if (status != FileReadStatus::Read)
        return status;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr))
            return FileReadStatus::Unreadable;
        if (got == 0 || !take(std::string_view(buffer, got)))
            return FileReadStatus::Read;
    }
}

bool ReplaceFileBytes(const std::string &path, std::string_view bytes, const std::string *oldBytes)
{
    const std::wstring widePath = WideFromUtf8(path);
    // The profile functions refuse a file with the read-only attribute, though
    // the folder would let a new file take its place.
    if (oldBytes && IsReadOnly(widePath))
        return Refused(ERROR_ACCESS_DENIED);
    return ReplaceByRename(widePath, bytes) || ReplaceInPlace(widePath, bytes, oldBytes);
}

StreamedReplace ReplaceFileStreaming(const std::string &path, const std::function<bool(const ByteSink &)> &made)
{
    const std::wstring widePath = WideFromUtf8(path);
    if (IsReadOnly(widePath)) {
        Refused(ERROR_ACCESS_DENIED);
        return StreamedReplace::Refused;
    }
    std::wstring temporary;
    Handle file(CreateTemporary(widePath, temporary));
    if (!file.valid())
        return StreamedReplace::NoNewFile;
    BufferedFile out(file.get());
    const bool finished = made([&out](std::string_view bytes) { return out.Write(bytes); });
    // A write that failed leaves the file to the caller's other way.
    StreamedReplace result = StreamedReplace::NoNewFile;
    if (!out.Failed()) {
        if (!finished)
            result = StreamedReplace::GivenUp;
        else if (out.Flush() && ::FlushFileBuffers(file.get()) && file.Close() && MoveInto(temporary, widePath))
            return StreamedReplace::Written;
    }
    if (file.valid())
        file.Close();
    ::DeleteFileW(temporary.c_str());
    return result;
}
