/*
 * Takes a file's stamp from one stat call, which follows links, and folds each timestamp's seconds
 * and nanoseconds into a single count.
 */
#include "FileStamp.h"

#include <sys/stat.h>

namespace {

std::int64_t Nanoseconds(const timespec &time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}

FileStamp StampOf(const std::string &path)
{
    struct stat info {};
    // Any failure, not just a missing file, gives the default stamp.
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return {true,
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            Nanoseconds(info.st_mtim),
            Nanoseconds(info.st_ctim)};
}
