#pragma once

#include <optional>
#include <string>
#include <string_view>

// How one line of an INI file reads: the rules every reader of the settings
// text shares, so that a fast scan and the general document agree.
namespace IniLines {

// Longest value a read returns; the rest of a longer value is cut off.
inline constexpr std::size_t MaxValueLength = 2047;

// The profile functions' blanks: C's white space, and Ctrl+Z, the end mark
// of old DOS text files.
inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v' || c == '\x1A';
}

inline std::string_view TrimLeft(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

inline std::string_view Trim(std::string_view text)
{
    text = TrimLeft(text);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The name in "[name]", if the line is a section header.
inline std::optional<std::string_view> SectionName(std::string_view line)
{
    line = TrimLeft(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// The name before "=", if the line is a key and not a comment.
inline std::optional<std::string_view> KeyName(std::string_view line)
{
    if (TrimLeft(line).starts_with(';'))
        return std::nullopt;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(0, equals));
}

// Where a written value starts in a key line: after "=" and the blanks behind it.
inline std::size_t ValueStart(std::string_view keyLine)
{
    const std::string_view afterEquals = keyLine.substr(keyLine.find('=') + 1);
    return keyLine.size() - TrimLeft(afterEquals).size();
}

// The value that a key line's text from ValueStart on gives: trimmed, one
// pair of matching quotes removed, cut.
inline std::string_view ValueFrom(std::string_view written)
{
    std::string_view value = Trim(written);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value.substr(0, MaxValueLength);
}

// The value a key line gives.
inline std::string_view Value(std::string_view keyLine)
{
    return ValueFrom(keyLine.substr(ValueStart(keyLine)));
}

// Names the program looks for are far shorter; a longer one matches none.
inline constexpr std::size_t MaxNameLength = 64;

// Collects a name byte by byte, for a line read as it streams by: trimmed as
// SectionName and KeyName trim it, blanks inside kept, given up on past
// MaxNameLength bytes.
class NameBytes {
public:
    void Take(char c)
    {
        if (IsBlank(c)) {
            if (!name_.empty() && blanks_.size() <= MaxNameLength)
                blanks_.push_back(c);
            else if (!name_.empty())
                tooLong_ = true; // only if a name byte follows
            return;
        }
        if (tooLong_ || name_.size() + blanks_.size() + 1 > MaxNameLength) {
            long_ = true;
            return;
        }
        name_.append(blanks_);
        blanks_.clear();
        name_.push_back(c);
    }
    bool Long() const { return long_; }
    std::string_view Name() const { return name_; }

private:
    std::string name_;
    std::string blanks_; // behind the name so far; kept only if more of it follows
    bool tooLong_ = false;
    bool long_ = false;
};

}
