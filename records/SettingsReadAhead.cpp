#include "SettingsReadAhead.h"

#include "FileStamp.h"
#include "SectionKeys.h"

#include <future>

namespace {

struct ReadAhead {
    std::string Path;
    std::future<std::optional<FileStamp>> Done; // the file's stamp while it was read, if it held still
    std::vector<std::optional<std::string>> Values;
};

// At most one reading ahead at a time; one still running when the program
// ends is waited for.
ReadAhead &Pending()
{
    static ReadAhead pending;
    return pending;
}

}

void ReadSettingsKeysAhead(const std::string &path)
{
    ReadAhead &pending = Pending();
    if (pending.Done.valid())
        pending.Done.wait();
    pending = {};
    // A short file is left to the load, without a thread.
    const FileStamp before = StampOf(path);
    if (!before.Exists || before.Size < LongHistoryBytes)
        return;
    pending.Path = path;
    pending.Done = std::async(std::launch::async, [&pending, before]() -> std::optional<FileStamp> {
        const FileReadStatus status = ReadSectionKeys(FilePieces(pending.Path), SaverValues{}.Keys(), pending.Values);
        if (status != FileReadStatus::Read || StampOf(pending.Path) != before)
            return std::nullopt;
        return before;
    });
}

bool TakeSettingsKeysReadAhead(const std::string &path, std::vector<std::optional<std::string>> &values)
{
    ReadAhead &pending = Pending();
    if (!pending.Done.valid() || pending.Path != path)
        return false;
    const std::optional<FileStamp> read = pending.Done.get();
    if (!read || StampOf(path) != *read)
        return false;
    values = std::move(pending.Values);
    return true;
}
