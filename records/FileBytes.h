#pragma once

#include <functional>
#include <string>
#include <string_view>

// Whole-file reading and writing that never leaves a half-written file.

enum class FileReadStatus { Read, Missing, Unreadable };

struct FileReadResult {
    FileReadStatus status;
    std::string bytes; // empty unless Read
};

FileReadResult ReadFileBytes(const std::string &path);

// Hands the file's bytes to take in order, piece by piece through one small
// buffer, until the end or until take returns false; nothing of the file is
// held beyond the piece being taken. Read says the file could be opened and
// read as far as take wanted it.
FileReadStatus ReadFileInPieces(const std::string &path, const std::function<bool(std::string_view)> &take);

// Gives the file exactly these bytes, or leaves it exactly as it was and
// returns false; oldBytes is what the file holds, null when it is missing.
// The bytes go to a new file in the same folder that then takes the old
// one's place; where the folder takes no new file, the file is rewritten in
// place and, should that fail halfway, given back its old bytes.
[[nodiscard]] bool ReplaceFileBytes(const std::string &path, std::string_view bytes, const std::string *oldBytes);

// Takes the bytes of a file being made, piece by piece; false once they can
// no longer be taken.
using ByteSink = std::function<bool(std::string_view)>;

enum class StreamedReplace {
    Written,   // the file holds the bytes made
    GivenUp,   // made gave up; the file is left alone
    Refused,   // the file is marked read-only; errno says why
    NoNewFile, // no new file could be made and written beside it; the file is left alone
};

// Like ReplaceFileBytes, for bytes too many to hold at once: made hands them
// to the sink in order, into a new file in the same folder that takes the old
// one's place once they are all written, and returns whether it finished.
// Where the folder takes no new file, the caller falls back on ReplaceFileBytes.
[[nodiscard]] StreamedReplace ReplaceFileStreaming(const std::string &path,
                                                   const std::function<bool(const ByteSink &)> &made);
