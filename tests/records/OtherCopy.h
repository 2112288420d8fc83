#pragma once

#include <memory>
#include <string>

// Another copy of the program holding the lock on one settings file: it takes
// the lock before the constructor returns, then lets it go after a moment,
// ends without letting go, or keeps it until it is destroyed.
enum class Holder { Releases, EndsHoldingIt, KeepsIt };

class OtherCopy {
public:
    OtherCopy(const std::string &path, Holder holder);
    OtherCopy(const OtherCopy &) = delete;
    OtherCopy &operator=(const OtherCopy &) = delete;
    ~OtherCopy();

private:
    struct Process;
    std::unique_ptr<Process> process_;
};
