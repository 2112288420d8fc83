#pragma once

#include "IniLines.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// One line of an INI text, as the general document reads it.
struct IniLine {
    enum class Kind : std::uint8_t { Other, Section, Key };

    // Names the program looks for are far shorter; a longer one matches none
    // of them and is not kept.
    static constexpr std::size_t MaxName = IniLines::MaxNameLength;

    Kind Type = Kind::Other;
    std::uint64_t Start = 0;      // in the text
    std::uint64_t ContentEnd = 0; // where the line end starts
    std::uint64_t End = 0;        // behind the line end
    bool HasLineEnd = false;
    std::string_view Name;        // of the section or key; empty when LongName
    bool LongName = false;
    std::uint64_t ValueStart = 0; // of a key: behind "=" and the blanks after it
    std::string_view Value;       // of a key, as a read gives it
    // Of a key, the bytes from ValueStart to ContentEnd, unless the line was
    // too long to hold.
    std::string_view Written;
    bool WrittenKept = false;
};

// Splits a text that comes in pieces into lines and reads each, holding no
// more of it than one line of up to longLine bytes: a longer line is read as
// it streams by, so a file of any size and shape costs a few small buffers.
// The views in an IniLine last only during the call that hands it out.
class IniLineStream {
public:
    using Handler = std::function<void(const IniLine &)>;

    explicit IniLineStream(Handler handler, std::size_t longLine = std::size_t{1} << 16);
    ~IniLineStream();
    IniLineStream(const IniLineStream &) = delete;
    IniLineStream &operator=(const IniLineStream &) = delete;

    void Feed(std::string_view piece);
    // After the last piece.
    void Finish();

private:
    class LongLine;

    void ShortLine(std::string_view content, std::uint64_t end, bool hasLineEnd);

    Handler handler_;
    std::size_t longLine_;
    std::uint64_t lineStart_ = 0;
    std::string line_; // the start of a line whose end has not come yet
    std::unique_ptr<LongLine> long_; // set while a long line streams by
};
