#include "FileBytes.h"

#include "FolderOf.h"
#include "LargePages.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename is only durable once the folder entry itself reaches the disk.
void SyncFolder(const std::string &path)
{
    Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

// A new file beside path, with the old one's permissions, named after it.
Descriptor CreateTemporary(const std::string &path, std::string &temporary)
{
    temporary = path + ".tmpXXXXXX";
    Descriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0)
        return file;
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fchmod(file.get(), mode) != 0) {
        ::unlink(temporary.c_str());
        return Descriptor(-1);
    }
    return file;
}

bool MoveInto(Descriptor &file, const std::string &temporary, const std::string &path)
{
    if (::fsync(file.get()) == 0 && file.Close() && std::rename(temporary.c_str(), path.c_str()) == 0) {
        SyncFolder(path);
        return true;
    }
    return false;
}

bool ReplaceByRename(const std::string &path, std::string_view bytes)
{
    std::string temporary;
    Descriptor file = CreateTemporary(path, temporary);
    if (file.get() < 0)
        return false;
    if (WriteAll(file.get(), bytes) && MoveInto(file, temporary, path))
        return true;
    ::unlink(temporary.c_str());
    return false;
}

// Gathers small pieces into writes of a useful size.
class BufferedFile {
public:
    explicit BufferedFile(int fd) : fd_(fd) { buffer_.reserve(Size); }
    bool Write(std::string_view bytes)
    {
        if (failed_)
            return false;
        if (buffer_.size() + bytes.size() > Size && !Flush())
            return false;
        if (bytes.size() < Size)
            buffer_.append(bytes);
        else
            failed_ = !WriteAll(fd_, bytes);
        return !failed_;
    }
    bool Flush()
    {
        failed_ = failed_ || !WriteAll(fd_, buffer_);
        buffer_.clear();
        return !failed_;
    }
    bool Failed() const { return failed_; }

private:
    static constexpr std::size_t Size = 1 << 16;
    int fd_;
    std::string buffer_;
    bool failed_ = false;
};

bool Overwrite(int fd, std::string_view bytes)
{
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

bool ReplaceInPlace(const std::string &path, std::string_view bytes, const std::string *oldBytes)
{
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | (oldBytes ? 0 : O_CREAT | O_EXCL), 0644));
    if (file.get() < 0)
        return false;
    if (Overwrite(file.get(), bytes))
        return file.Close();
    if (oldBytes)
        Overwrite(file.get(), *oldBytes);
    else
        ::unlink(path.c_str());
    return false;
}

// A folder or a device (one that never ends, say) is no settings file.
Descriptor OpenToRead(const std::string &path, struct stat &info, FileReadStatus &status)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        status = errno == ENOENT || errno == ENOTDIR ? FileReadStatus::Missing : FileReadStatus::Unreadable;
    else if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        status = FileReadStatus::Unreadable;
    return file;
}

// Through a link, the file it leads to is the one to change, and the one to
// create when it leads to no file yet, as opening the link would.
std::optional<std::string> LinkTarget(std::string path)
{
    constexpr int MaxLinks = 40; // as many as the system follows
    struct stat link {};
    for (int links = 0; ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode); ++links) {
        char next[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), next, sizeof next);
        if (length < 0)
            return std::nullopt;
        if (links == MaxLinks || static_cast<std::size_t>(length) == sizeof next) {
            errno = ELOOP;
            return std::nullopt;
        }
        const std::string to(next, static_cast<std::size_t>(length));
        path = to.starts_with('/') ? to : FolderOf(path) + "/" + to;
    }
    return path;
}

}

FileReadResult ReadFileBytes(const std::string &path)
{
    struct stat info {};
    FileReadStatus status = FileReadStatus::Read;
    Descriptor file = OpenToRead(path, info, status);
    if (status != FileReadStatus::Read)
        return {status, {}};
    // Read straight into the string, one byte more than the size so that a
    // file that grew meanwhile is noticed and read on.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
    PreferLargePages(bytes.data(), bytes.capacity());
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {FileReadStatus::Unreadable, {}};
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return {FileReadStatus::Read, std::move(bytes)};
}

FileReadStatus ReadFileInPieces(const std::string &path, const std::function<bool(std::string_view)> &take)
{
    struct stat info {};
    FileReadStatus status = FileReadStatus::Read;
    const Descriptor file = OpenToRead(path, info, status);
    if (status != FileReadStatus::Read)
        return status;
    // One small buffer for the whole file: a fresh process pays for every
    // page it first touches, and these are the same few pages throughout.
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0)
            return FileReadStatus::Read;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileReadStatus::Unreadable;
        }
        if (!take(std::string_view(buffer, static_cast<std::size_t>(got))))
            return FileReadStatus::Read;
    }
}

StreamedReplace ReplaceFileStreaming(const std::string &path, const std::function<bool(const ByteSink &)> &made)
{
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        return StreamedReplace::Refused;
    const std::optional<std::string> target = LinkTarget(path);
    if (!target)
        return StreamedReplace::NoNewFile;
    std::string temporary;
    Descriptor file = CreateTemporary(*target, temporary);
    if (file.get() < 0)
        return StreamedReplace::NoNewFile;
    BufferedFile out(file.get());
    const bool finished = made([&out](std::string_view bytes) { return out.Write(bytes); });
    // A write that failed leaves the file to the caller's other way.
    StreamedReplace result = StreamedReplace::NoNewFile;
    if (!out.Failed()) {
        if (!finished)
            result = StreamedReplace::GivenUp;
        else if (out.Flush() && MoveInto(file, temporary, *target))
            return StreamedReplace::Written;
    }
    ::unlink(temporary.c_str());
    return result;
}

bool ReplaceFileBytes(const std::string &path, std::string_view bytes, const std::string *oldBytes)
{
    // A file marked read-only is refused even where its folder would let a
    // new file take its place.
    if (oldBytes && ::access(path.c_str(), W_OK) != 0)
        return false;
    const std::optional<std::string> target = LinkTarget(path);
    return target && (ReplaceByRename(*target, bytes) || ReplaceInPlace(*target, bytes, oldBytes));
}
