/*
 * Turns INI text into a list of lines, answers reads and makes writes on that list, and joins it
 * back into text. Reads and writes share the same rules for headers, keys and names, so both
 * settle on the first section of a name and the first matching key in it. Lines keep their own
 * ends, and a write touches only the line it changes or adds, plus a missing line end before an
 * addition. The name helpers return views into a line's body, which hold only until that line
 * changes.
 */
#pragma once

// A deliberately plain model of the profile rules for the tests to compare
// against: it splits the whole text into lines and scans them on every call.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace naive {

struct Line {
    std::string body;
    std::string end; // "\r\n", "\n" or "" for an unended last line
};

// Splits at LF and takes one CR before it into the line end; other CRs stay in the body. Text
// ending in LF gives no extra empty line, so Join returns exactly what was split.
inline std::vector<Line> Split(const std::string &text)
{
    std::vector<Line> lines;
    std::string body;
    for (char c : text) {
        if (c != '\n') {
            body += c;
            continue;
        }
        if (!body.empty() && body.back() == '\r') {
            body.pop_back();
            lines.push_back({body, "\r\n"});
        } else {
            lines.push_back({body, "\n"});
        }
        body.clear();
    }
    if (!body.empty())
        lines.push_back({body, ""});
    return lines;
}

inline std::string Join(const std::vector<Line> &lines)
{
    std::string text;
    for (const Line &line : lines)
        text += line.body + line.end;
    return text;
}

inline bool Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v' || c == '\x1A';
}

inline std::string_view Trim(std::string_view s)
{
    while (!s.empty() && Blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && Blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Folds only A to Z, by adding 32 ('A' 65 to 'a' 97), so bytes above 127 must match exactly
// whatever the locale.
inline bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

// Text after the closing bracket is ignored, so "[S] x" is still a header named S. Without a
// closing bracket the line is no header and doesn't end a section.
inline std::optional<std::string_view> HeaderName(std::string_view body)
{
    const auto start = body.find_first_not_of(" \t\r");
    if (start == std::string_view::npos || body[start] != '[')
        return std::nullopt;
    const auto close = body.find(']', start);
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(body.substr(start + 1, close - start - 1));
}

// Callers test for a header first, since "[a]=1" would pass here as a key. A line "=x" has an
// empty name but still counts as a key line.
inline std::optional<std::string_view> KeyName(std::string_view body)
{
    const auto start = body.find_first_not_of(" \t\r");
    if (start != std::string_view::npos && body[start] == ';')
        return std::nullopt;
    const auto equals = body.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return Trim(body.substr(0, equals));
}

inline std::optional<std::size_t> FirstSection(const std::vector<Line> &lines, std::string_view section)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (const auto name = HeaderName(lines[i].body); name && SameName(*name, section))
            return i;
    return std::nullopt;
}

inline std::optional<std::string> Read(const std::vector<Line> &lines, std::string_view section, std::string_view key)
{
    const auto header = FirstSection(lines, section);
    if (!header)
        return std::nullopt;
    for (std::size_t i = *header + 1; i < lines.size() && !HeaderName(lines[i].body); ++i) {
        const auto name = KeyName(lines[i].body);
        if (!name || !SameName(*name, key))
            continue;
        // Cuts at the first equals sign, so "k=a=b" gives "a=b". Blanks go before the quotes are
        // checked, which keeps blanks inside the quotes.
        std::string_view value = Trim(std::string_view(lines[i].body).substr(lines[i].body.find('=') + 1));
        // The size check keeps a lone quote from being taken as both the opening and the closing
        // one.
        if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
            value = value.substr(1, value.size() - 2);
        return std::string(value.substr(0, 2047));
    }
    return std::nullopt;
}

// Section and key are compared and written as given, so the caller must pass them without blanks
// around them.
inline void Write(std::vector<Line> &lines, std::string_view section, std::string_view key, std::string_view value)
{
    const auto header = FirstSection(lines, section);
    if (!header) {
        // Without this the new header would be glued to an unended last line.
        if (!lines.empty() && lines.back().end.empty())
            lines.back().end = "\r\n";
        lines.push_back({"[" + std::string(section) + "]", "\r\n"});
        lines.push_back({std::string(key) + "=" + std::string(value), "\r\n"});
        return;
    }
    // Starts at the header, so a section without keys gets its new key directly below it.
    std::size_t lastKey = *header;
    for (std::size_t i = *header + 1; i < lines.size() && !HeaderName(lines[i].body); ++i) {
        const auto name = KeyName(lines[i].body);
        if (!name)
            continue;
        if (SameName(*name, key)) {
            std::string &body = lines[i].body;
            // Skips the blanks after the equals sign so that they are kept; everything from there
            // to the end of the body is replaced, trailing blanks included.
            std::size_t start = body.find('=') + 1;
            while (start < body.size() && Blank(body[start]))
                ++start;
            body = body.substr(0, start) + std::string(value);
            return;
        }
        lastKey = i;
    }
    // Only a last line can lack an end, and it needs one before another line follows.
    if (lines[lastKey].end.empty())
        lines[lastKey].end = "\r\n";
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastKey) + 1,
                 Line{std::string(key) + "=" + std::string(value), "\r\n"});
}

}
