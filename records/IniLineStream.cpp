/*
 * Cuts incoming pieces at each LF and hands one IniLine per line to the handler. Feed collects an
 * unfinished line in line_ and passes it to ShortLine once complete; when it would exceed
 * longLine_, a LongLine takes over and keeps only names, the start of the value and positions.
 * Both ways must read a line alike. Finish has to follow the last piece, or a last line without an
 * LF is never reported.
 */
#include "IniLineStream.h"

#include "IniLines.h"

#include <cstring>

// A line too long to hold, read byte by byte with the rules of IniLines.
class IniLineStream::LongLine {
public:
    explicit LongLine(std::uint64_t start) : start_(start) {}

    void Take(std::string_view bytes)
    {
        for (const char c : bytes) {
            // A CR is content unless the line's LF follows it.
            if (pendingCr_) {
                // The held CR was followed by another byte, so it is content and must be counted
                // before that byte to keep positions right.
                pendingCr_ = false;
                Content('\r');
            }
            if (c == '\r')
                pendingCr_ = true;
            else
                Content(c);
        }
    }

    // At the line's LF, or at the end of the text.
    IniLine Finish(bool hasLineEnd)
    {
        if (pendingCr_ && !hasLineEnd)
            Content('\r');
        IniLine line;
        line.Start = start_;
        line.ContentEnd = start_ + length_;
        // With a start of 100, 70000 content bytes and CRLF, ContentEnd is 70100 and End 70102.
        // The CR is still pending here and so not part of length_.
        line.End = line.ContentEnd + (hasLineEnd ? (pendingCr_ ? 2 : 1) : 0);
        line.HasLineEnd = hasLineEnd;
        // Sections are tested first, as in ShortLine: "[a]=1" is a section, while "[a=1" never
        // closes its bracket and is a key named "[a".
        if (bracket_ && closed_) {
            line.Type = IniLine::Kind::Section;
            line.LongName = section_.Long();
            if (!line.LongName)
                line.Name = section_.Name();
        } else if (!comment_ && equals_) {
            line.Type = IniLine::Kind::Key;
            line.LongName = key_.Long();
            if (!line.LongName)
                line.Name = key_.Name();
            line.ValueStart = start_ + (valueStarted_ ? valueStart_ : length_);
            std::string_view value = value_;
            // The full trimmed length, which may be far more than value_ holds; positions count
            // from the line's start. The closing quote may lie beyond the kept bytes, so lastByte_
            // stands in for it. A quoted value of 5000 bytes asks for 4998 from position 1 and
            // gets the 2047 that are kept there. Requiring two bytes stops a lone quote from
            // matching itself.
            const std::size_t trimmed = valueStarted_ ? lastNonBlank_ + 1 - valueStart_ : 0;
            value = value.substr(0, trimmed);
            if (trimmed >= 2 && (value_.front() == '"' || value_.front() == '\'') && lastByte_ == value_.front())
                value = std::string_view(value_).substr(1, trimmed - 2);
            line.Value = value.substr(0, IniLines::MaxValueLength);
        }
        return line;
    }

private:
    // Enough of a value to give its first MaxValueLength bytes behind a quote.
    static constexpr std::size_t ValueKept = IniLines::MaxValueLength + 1;

    void Content(char c)
    {
        const std::uint64_t at = length_++;
        const bool blank = IniLines::IsBlank(c);
        if (!started_) {
            if (blank)
                return;
            started_ = true;
            bracket_ = c == '[';
            comment_ = c == ';';
        } else if (bracket_ && !closed_) {
            // The section's name starts behind the bracket, a key's with it.
            if (c == ']')
                closed_ = true;
            else
                section_.Take(c);
        }
        // Runs for bracket lines too, because whether the bracket closes is not known until later.
        if (!equals_) {
            if (c == '=')
                equals_ = true;
            else
                key_.Take(c);
            return;
        }
        if (!valueStarted_) {
            if (blank)
                return;
            valueStarted_ = true;
            valueStart_ = at;
        }
        if (value_.size() < ValueKept)
            value_.push_back(c);
        // Tracked even when value_ is full, since trimming and the closing quote depend on the
        // true end of the value.
        if (!blank) {
            lastNonBlank_ = at;
            lastByte_ = c;
        }
    }

    std::uint64_t start_;
    std::uint64_t length_ = 0;
    bool pendingCr_ = false;
    bool started_ = false; // past the blanks the line starts with
    bool bracket_ = false;
    bool closed_ = false;
    bool comment_ = false;
    bool equals_ = false;
    bool valueStarted_ = false;
    std::uint64_t valueStart_ = 0;
    std::uint64_t lastNonBlank_ = 0;
    char lastByte_ = 0;
    IniLines::NameBytes section_;
    IniLines::NameBytes key_;
    std::string value_;
};

IniLineStream::IniLineStream(Handler handler, std::size_t longLine) :
    handler_(std::move(handler)), longLine_(longLine)
{
}

// Defined here because destroying the unique_ptr needs the complete LongLine, which the header
// only declares.
IniLineStream::~IniLineStream() = default;

// Takes the content without its line end, and the position behind that end. The views it hands out
// point into content, so the caller may clear its buffer only afterwards.
void IniLineStream::ShortLine(std::string_view content, std::uint64_t end, bool hasLineEnd)
{
    IniLine line;
    line.Start = lineStart_;
    line.ContentEnd = lineStart_ + content.size();
    line.End = end;
    line.HasLineEnd = hasLineEnd;
    const auto named = [&line](std::string_view name) {
        line.LongName = name.size() > IniLine::MaxName;
        if (!line.LongName)
            line.Name = name;
    };
    if (const auto section = IniLines::SectionName(content)) {
        line.Type = IniLine::Kind::Section;
        named(*section);
    } else if (const auto key = IniLines::KeyName(content)) {
        line.Type = IniLine::Kind::Key;
        named(*key);
        const std::size_t valueStart = IniLines::ValueStart(content);
        line.ValueStart = lineStart_ + valueStart;
        line.Written = content.substr(valueStart);
        line.WrittenKept = true;
        line.Value = IniLines::ValueFrom(line.Written);
    }
    handler_(line);
    lineStart_ = end;
}

void IniLineStream::Feed(std::string_view piece)
{
    while (!piece.empty()) {
        const char *newline = static_cast<const char *>(std::memchr(piece.data(), '\n', piece.size()));
        const std::size_t length = newline ? static_cast<std::size_t>(newline - piece.data()) : piece.size();
        const std::string_view bytes = piece.substr(0, length);
        // Checked before anything is appended, so line_ never holds more than longLine_ bytes.
        // What it held is replayed first, as the LongLine must see the line from its start.
        if (!long_ && line_.size() + length > longLine_) {
            long_ = std::make_unique<LongLine>(lineStart_);
            long_->Take(line_);
            line_.clear();
            line_.shrink_to_fit();
        }
        if (long_)
            long_->Take(bytes);
        if (newline == nullptr) {
            if (!long_)
                line_.append(bytes);
            return;
        }
        piece.remove_prefix(length + 1);
        if (long_) {
            // The views in line point into the LongLine, so the handler has to run before the
            // reset.
            const IniLine line = long_->Finish(true);
            handler_(line);
            lineStart_ = line.End;
            long_.reset();
            continue;
        }
        std::string_view content = bytes;
        // A line that lies wholly in this piece is read in place; only one begun in an earlier
        // piece is joined in line_.
        if (!line_.empty())
            content = line_.append(bytes);
        // Taken before the CR is cut off: "a=1\r\n" at 0 has four bytes before the LF, so end is 5
        // while ContentEnd becomes 3. Looking for the CR in the joined line also finds one that
        // ended the previous piece.
        const std::uint64_t end = lineStart_ + content.size() + 1;
        if (content.ends_with('\r'))
            content.remove_suffix(1);
        ShortLine(content, end, true);
        line_.clear();
    }
}

void IniLineStream::Finish()
{
    // Without an LF a trailing CR stays content on both paths. A text that ends in LF has nothing
    // left here, so no empty extra line is reported.
    if (long_) {
        const IniLine line = long_->Finish(false);
        handler_(line);
        lineStart_ = line.End;
        long_.reset();
    } else if (!line_.empty()) {
        ShortLine(line_, lineStart_ + line_.size(), false);
        line_.clear();
    }
}
