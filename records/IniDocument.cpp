/*
 * Splits an INI text into lines that point at their bytes by offset, links them in file order, and
 * answers reads and writes by section and key. Parse fills the line list and two levels of name
 * index; Find and Set go from a section name to its number and from there to a key line. A write
 * puts the new line into a second buffer, the arena, and points the list at it, so the original
 * text stays as given. Text walks the list to join the lines again.
 */
#include "IniDocument.h"

#include "IniLines.h"

#include <algorithm>

using IniLines::KeyName;
using IniLines::SectionName;
using IniLines::Trim;

IniDocument::IniDocument(std::string text) : original_(std::move(text))
{
    Parse();
}

// Lines hold offsets rather than pointers because the arena may move as it grows. A view of a line
// in the arena is good only until the next append to it.
std::string_view IniDocument::LineText(const Line &line) const
{
    const std::string &storage = line.inArena ? arena_ : original_;
    return std::string_view(storage).substr(line.offset, line.length);
}

std::string_view IniDocument::KeyOf(std::uint32_t line) const
{
    return KeyName(LineText(lines_[line])).value_or(std::string_view());
}

std::string_view IniDocument::SectionNameOf(std::uint32_t section) const
{
    return SectionName(LineText(lines_[sections_[section].headerLine])).value_or(std::string_view());
}

// Works in two passes: the first records lines, sections and key hashes, the second fills the key
// indexes. Keys before the first header or under a repeated one stay in the list, so Text gives
// them back, but no lookup finds them.
void IniDocument::Parse()
{
    struct PendingKey {
        std::uint32_t section;
        std::uint32_t hash;
        std::uint32_t line;
    };
    std::vector<PendingKey> pending;
    std::vector<std::size_t> keysPerSection;

    const std::string_view text = original_;
    // The extra one covers a last line without a line end, so neither vector has to grow in the
    // loop.
    const auto lineCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    lines_.reserve(lineCount);
    pending.reserve(lineCount);
    std::uint32_t current = NoLine; // section whose keys count; none inside a repeated one
    std::uint32_t previous = NoLine;
    std::size_t pos = 0;
    while (pos < text.size()) {
        Line line{pos, 0};
        const auto newline = text.find('\n', pos);
        if (newline == std::string_view::npos) {
            line.length = static_cast<std::uint32_t>(text.size() - pos);
            pos = text.size();
        } else {
            // In "[A]\r\nx=1" the first LF is at 4 behind a CR, so the length is 4 - 0 - 1 = 3 and
            // the next line starts at 5; that one keeps Ending::None. Testing newline > pos stops
            // an empty first line from looking at the byte before the text.
            const bool crlf = newline > pos && text[newline - 1] == '\r';
            line.ending = crlf ? Ending::CrLf : Ending::Lf;
            line.length = static_cast<std::uint32_t>(newline - pos - (crlf ? 1 : 0));
            pos = newline + 1;
        }
        const auto index = static_cast<std::uint32_t>(lines_.size());
        lines_.push_back(line);
        if (previous == NoLine)
            head_ = index;
        else
            lines_[previous].next = index;
        previous = index;

        const std::string_view content = text.substr(line.offset, line.length);
        if (const auto name = SectionName(content)) {
            current = NoLine;
            if (FindSection(*name) == NoLine) {
                current = static_cast<std::uint32_t>(sections_.size());
                sections_.push_back({index, index, {}});
                keysPerSection.push_back(0);
                sectionIndex_.Add(NameIndex::Hash(*name), current);
            }
        } else if (current != NoLine) {
            if (const auto key = KeyName(content)) {
                pending.push_back({current, NameIndex::Hash(*key), index});
                ++keysPerSection[current];
                // Moves on for a repeated key as well, so an added key lands behind the last key
                // line even when the index does not hold that line.
                sections_[current].lastKeyLine = index;
            }
        }
    }
    tail_ = previous;

    // The keys go into the index only now, with the table already at its full
    // size, so that the memory of each insertion can be requested well before
    // it is needed instead of waiting for every one in turn.
    for (std::size_t s = 0; s < sections_.size(); ++s)
        sections_[s].keys.Reserve(keysPerSection[s]);
    const auto keyOf = [this](std::uint32_t keyLine) { return KeyOf(keyLine); };
    constexpr std::size_t Ahead = 16;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (i + Ahead < pending.size())
            sections_[pending[i + Ahead].section].keys.Prefetch(pending[i + Ahead].hash);
        const PendingKey &key = pending[i];
        // The pending keys are in file order, so the first line of a repeated key wins. Only that
        // line gets its section set, which is how FindKey tells indexed lines from duplicates,
        // comments and headers.
        if (sections_[key.section].keys.AddIfNew(KeyOf(key.line), key.hash, key.line, keyOf))
            lines_[key.line].section = key.section;
    }
}

std::uint32_t IniDocument::FindSection(std::string_view name) const
{
    // The index is given hashes and numbers but no names on Add, so the callback reads a
    // candidate's name back from its header line.
    return sectionIndex_.Find(name, NameIndex::Hash(name),
                              [this](std::uint32_t section) { return SectionNameOf(section); });
}

std::uint32_t IniDocument::FindKey(std::uint32_t section, std::string_view key) const
{
    if (lastFound_ != NoLine) {
        const std::uint32_t next = lines_[lastFound_].next;
        if (next != NoLine && lines_[next].section == section && NameIndex::SameName(KeyOf(next), key)) {
            lastFound_ = next;
            return next;
        }
    }
    const std::uint32_t found = sections_[section].keys.Find(key, NameIndex::Hash(key),
                                                             [this](std::uint32_t line) { return KeyOf(line); });
    // A miss leaves the position alone, so asking for an absent key does not break a run of reads
    // in file order. Finds change this position although they are const, so threads sharing a
    // document must take turns.
    if (found != NoLine)
        lastFound_ = found;
    return found;
}

bool IniDocument::HasSection(std::string_view section) const
{
    return FindSection(section) != NoLine;
}

std::optional<std::string_view> IniDocument::Find(std::string_view section, std::string_view key) const
{
    section = Trim(section);
    key = Trim(key);
    const std::uint32_t found = FindSection(section);
    if (found == NoLine)
        return std::nullopt;
    const std::uint32_t keyLine = FindKey(found, key);
    if (keyLine == NoLine)
        return std::nullopt;
    return IniLines::Value(LineText(lines_[keyLine]));
}

// Stores the line without placing it: Text does not show it until LinkAfter has put it into the
// list.
std::uint32_t IniDocument::AddLine(std::string_view text)
{
    const auto index = static_cast<std::uint32_t>(lines_.size());
    lines_.push_back({arena_.size(), static_cast<std::uint32_t>(text.size()), NoLine, NoLine, Ending::CrLf, true});
    arena_.append(text);
    return index;
}

void IniDocument::LinkAfter(std::uint32_t anchor, std::uint32_t line)
{
    // Happens only while the document has no lines, since a section's lastKeyLine is at least its
    // header.
    if (anchor == NoLine) {
        head_ = tail_ = line;
        return;
    }
    Line &before = lines_[anchor];
    // A text may end without a line end; left so, adding y=2 behind a last line x=1 would give
    // "x=1y=2".
    if (before.ending == Ending::None)
        before.ending = Ending::CrLf;
    lines_[line].next = before.next;
    before.next = line;
    if (anchor == tail_)
        tail_ = line;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    section = Trim(section);
    key = Trim(key);
    std::uint32_t target = FindSection(section);
    if (target == NoLine) {
        std::string header = "[";
        header.append(section).append("]");
        const std::uint32_t headerLine = AddLine(header);
        LinkAfter(tail_, headerLine);
        target = static_cast<std::uint32_t>(sections_.size());
        sections_.push_back({headerLine, headerLine, {}});
        sectionIndex_.Add(NameIndex::Hash(section), target);
    }
    if (const std::uint32_t keyLine = FindKey(target, key); keyLine != NoLine) {
        Line &line = lines_[keyLine];
        const std::string_view old = LineText(line);
        // Everything before the value is kept, including the blanks around "=". Setting 7 in
        // "Points = 12 " has valueStart 9 and gives "Points = 7"; the old trailing blank goes, the
        // line end stays.
        const std::size_t valueStart = IniLines::ValueStart(old);
        // A save rewrites about every line once; room for that up front spares
        // copying the arena over and over as it grows.
        if (arena_.empty())
            arena_.reserve(original_.size() + 4096);
        const std::uint64_t offset = arena_.size();
        if (line.inArena)
            arena_.append(std::string(old.substr(0, valueStart))); // the append may move old
        else
            arena_.append(old.substr(0, valueStart));
        arena_.append(value);
        line.offset = offset;
        line.length = static_cast<std::uint32_t>(arena_.size() - offset);
        line.inArena = true;
        return;
    }

    std::string text(key);
    text.append("=").append(value);
    // This reference holds to the end because nothing below adds a section; AddLine grows only the
    // lines and the arena.
    Section &into = sections_[target];
    const std::uint32_t added = AddLine(text);
    lines_[added].section = target;
    LinkAfter(into.lastKeyLine, added);
    into.lastKeyLine = added;
    // FindKey has just shown that the key is absent, so no test for a duplicate is needed here.
    into.keys.Add(NameIndex::Hash(key), added);
    lastFound_ = added;
}

std::string IniDocument::Text() const
{
    // Two bytes is the longest line end, so the sum is an upper bound and the appends below fit in
    // one allocation.
    std::size_t size = 0;
    for (std::uint32_t i = head_; i != NoLine; i = lines_[i].next)
        size += lines_[i].length + 2;
    std::string text;
    text.reserve(size);
    for (std::uint32_t i = head_; i != NoLine; i = lines_[i].next) {
        const Line &line = lines_[i];
        text.append(LineText(line));
        if (line.ending == Ending::CrLf)
            text.append("\r\n");
        else if (line.ending == Ending::Lf)
            text.push_back('\n');
    }
    return text;
}
