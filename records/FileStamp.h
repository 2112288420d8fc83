#pragma once

#include <cstdint>
#include <string>

// What tells one state of a file from another without reading it: a file
// replaced, rewritten or touched gets a different stamp.
struct FileStamp {
    bool Exists = false;
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uint64_t Size = 0;
    std::int64_t ModifiedNs = 0;
    std::int64_t ChangedNs = 0;

    bool operator==(const FileStamp &) const = default;
};

// Of the file a link leads to; Exists is false when there is none.
FileStamp StampOf(const std::string &path);
