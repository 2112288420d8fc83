#pragma once

#include "IniLines.h"
#include "NameIndex.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of an INI file held as its lines, read and changed one key at a
// time with the rules of the Windows private-profile functions. Lines that a
// write does not touch come out byte for byte as they came in.
//
// Lines form a singly linked list so that a key added to a section that sits
// early in a large file costs O(1) instead of moving every line behind it.
// Keys are mostly read and written in file order, so each lookup first tries
// the line after the one found last and goes to the index only when that is
// not it: with half a million keys, a random trip into the index costs far
// more than the lookup itself.
class IniDocument {
public:
    // Longest value a read returns; the rest of a longer value is cut off.
    static constexpr std::size_t MaxValueLength = IniLines::MaxValueLength;

    // Line lengths and counts are kept in 32 bits.
    static constexpr std::size_t MaxTextSize = UINT32_MAX;

    IniDocument() = default;
    explicit IniDocument(std::string text); // at most MaxTextSize bytes

    // The value of the first such key in the first such section, if present;
    // the view lasts until the next Set.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    bool HasSection(std::string_view section) const;

    // Replaces the key's value in place, or adds the key after the last key of
    // the section, or adds the section at the end of the text.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

    // The text as it was given, before any Set.
    const std::string &OriginalText() const { return original_; }

private:
    enum class Ending : std::uint8_t { None, Lf, CrLf };
    static constexpr std::uint32_t NoLine = UINT32_MAX;

    struct Line {
        std::uint64_t offset; // into original_ or, when inArena, into arena_
        std::uint32_t length; // without the line end
        std::uint32_t next = NoLine;
        std::uint32_t section = NoLine; // set for the key lines that the index holds
        Ending ending = Ending::None;
        bool inArena = false;
    };

    struct Section {
        std::uint32_t headerLine;
        std::uint32_t lastKeyLine; // new keys go after it; the header if no key
        NameIndex keys;            // key name -> its first line
    };

    std::string_view LineText(const Line &line) const;
    std::uint32_t AddLine(std::string_view text);
    void LinkAfter(std::uint32_t anchor, std::uint32_t line);
    std::string_view KeyOf(std::uint32_t line) const;
    std::string_view SectionNameOf(std::uint32_t section) const;
    std::uint32_t FindSection(std::string_view name) const;
    std::uint32_t FindKey(std::uint32_t section, std::string_view key) const;
    void Parse();

    std::string original_;
    std::string arena_;
    std::vector<Line> lines_;
    std::uint32_t head_ = NoLine;
    std::uint32_t tail_ = NoLine;
    mutable std::uint32_t lastFound_ = NoLine;
    std::vector<Section> sections_;
    NameIndex sectionIndex_; // section name -> the first section of that name
};
