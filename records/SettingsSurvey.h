#pragma once

#include "FileBytes.h"
#include "HighScore.h"
#include "Settings.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Hands a text to take piece by piece, as ReadFileInPieces does.
using PieceSource = std::function<FileReadStatus(const std::function<bool(std::string_view)> &take)>;

PieceSource FilePieces(const std::string &path);

// A record as a file holds it, its Dims text by number.
struct SurveyedRecord {
    std::uint32_t Dims = 0;
    int Points = 0;
    int BestMove = 0;
    int Moves = 0;
    int Bonus = 0;
};

// Indices of records, each with its rank among them.
class RecordSet {
public:
    // In rising order.
    void Add(std::uint64_t index);
    bool Has(std::uint64_t index) const
    {
        return index / 64 < words_.size() && (words_[index / 64] >> (index % 64) & 1) != 0;
    }
    // Of a member: how many members are below it.
    std::size_t Rank(std::uint64_t index) const;
    std::size_t Size() const { return size_; }
    bool Contains(const RecordSet &other) const;

private:
    std::vector<std::uint64_t> words_;
    std::vector<std::size_t> below_; // members below each word
    std::size_t size_ = 0;
};

// What a load or a save needs to know of a settings text in any shape: what
// the general INI document would read from it, and where a save's new keys
// would go. The text itself is not kept.
struct SettingsSurvey {
    // The first section of a name that a save writes into.
    struct Section {
        std::string_view Name;
        bool Present = false;
        std::uint64_t AnchorEnd = 0; // behind its last key line, or its header if it has no key
        bool AnchorHasLineEnd = true;
    };

    std::vector<Section> Sections; // of the keys, in their order, then the records'
    std::vector<std::optional<std::string>> Values; // one per key, as read
    // The records from the front that a list in memory, Known, has alike are
    // not held again: of the first Compared records, only those in Held are,
    // in HeldRecords by their rank there.
    std::span<const std::unique_ptr<t_HS>> Known;
    std::size_t Compared = 0;
    RecordSet Held;
    std::deque<SurveyedRecord> HeldRecords;
    // The records from Compared on, in blocks that are never moved, so a long
    // history grows without a second copy of it.
    std::deque<SurveyedRecord> Records;
    std::vector<std::string> Dims; // the texts the records held refer to
    std::uint64_t Size = 0;
    bool EndsWithLineEnd = true; // false when the last line has none

    // The index into Sections of the section of that name.
    std::size_t SectionOf(std::string_view name) const;
    std::size_t Count() const { return Compared + Records.size(); }
    t_HS Record(std::size_t i) const;
    bool Same(std::size_t i, const t_HS &record) const;

private:
    // Where record i is held; null for one that Known holds alike.
    const SurveyedRecord *Surveyed(std::size_t i) const;
};

// Reads the text through once, or twice where its record keys stand far out
// of order; sizeHint is its size as last seen. Each record is checked against
// the one of its index in known, where known has one, and held only if they
// differ, which takes one more reading. Memory: the records not in known,
// those that differ from it, and a byte per record.
FileReadStatus SurveySettings(const PieceSource &source, std::uint64_t sizeHint, std::span<const SaverKey> keys,
                              SettingsSurvey &survey, std::span<const std::unique_ptr<t_HS>> known = {});

// Of a key of the records' section: which of the five keys it is
// (0 for Dims_ to 4 for Bonus_) and its index, if it is one of them.
struct RecordKey {
    std::size_t Field;
    std::uint64_t Index;
};
std::optional<RecordKey> RecordKeyOf(std::string_view name);

inline constexpr std::string_view RecordsSection = "HighScore";
