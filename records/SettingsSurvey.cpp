#include "SettingsSurvey.h"

#include "IniLineStream.h"
#include "IntConversion.h"
#include "NameIndex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <unordered_map>

namespace {

constexpr std::array<std::string_view, 5> RecordFields{"Dims_", "Points_", "BestMove_", "Moves_", "Bonus_"};
constexpr std::string_view EndMarker = "???";

// The shortest line that can hold a Dims key: "Dims_0=" and its line end.
constexpr std::uint64_t ShortestDimsLine = 7;

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Bits that grow as far as they are set.
class Bits {
public:
    bool Get(std::uint64_t i) const { return i / 64 < words_.size() && (words_[i / 64] >> (i % 64) & 1) != 0; }
    void Set(std::uint64_t i)
    {
        if (i / 64 >= words_.size())
            words_.resize(std::max<std::size_t>(i / 64 + 1, words_.size() * 2));
        words_[i / 64] |= std::uint64_t{1} << (i % 64);
    }

private:
    std::vector<std::uint64_t> words_;
};

// A list in memory the records are checked against, and those of its
// records whose values are held all the same.
struct Comparison {
    std::span<const std::unique_ptr<t_HS>> Known;
    const RecordSet &Held;
};

class Surveyor {
public:
    // limit: on a second pass, the number of records, known from the first.
    Surveyor(std::span<const SaverKey> keys, SettingsSurvey &survey, std::uint64_t sizeHint,
             std::optional<std::uint64_t> limit, const Comparison &comparison) :
        keys_(keys), survey_(survey), limit_(limit)
    {
        survey_ = {};
        survey_.Known = comparison.Known;
        survey_.Held = comparison.Held;
        survey_.HeldRecords.resize(survey_.Held.Size());
        for (const SaverKey &key : keys) {
            const bool known = std::any_of(survey_.Sections.begin(), survey_.Sections.end(),
                                           [&key](const auto &s) { return s.Name == key.Section; });
            if (!known)
                survey_.Sections.push_back({key.Section});
        }
        survey_.Sections.push_back({RecordsSection});
        survey_.Values.resize(keys.size());
        // Record i can only be read if the keys Dims_0 to Dims_i all stand in the text.
        maxIndex_ = limit ? *limit : sizeHint / ShortestDimsLine + 1;
        if (limit)
            Grow(static_cast<std::size_t>(*limit));
        else
            Grow(static_cast<std::size_t>(std::min<std::uint64_t>(Known().size(), maxIndex_)));
    }

    void Line(const IniLine &line)
    {
        survey_.Size = line.End;
        survey_.EndsWithLineEnd = line.HasLineEnd;
        if (line.Type == IniLine::Kind::Section) {
            current_ = None;
            if (line.LongName)
                return;
            for (std::size_t s = 0; s < survey_.Sections.size(); ++s) {
                SettingsSurvey::Section &section = survey_.Sections[s];
                if (!NameIndex::SameName(line.Name, section.Name))
                    continue;
                if (!section.Present) {
                    section.Present = true;
                    section.AnchorEnd = line.End;
                    section.AnchorHasLineEnd = line.HasLineEnd;
                    current_ = s;
                }
                return;
            }
            return;
        }
        if (line.Type != IniLine::Kind::Key || current_ == None)
            return;
        SettingsSurvey::Section &section = survey_.Sections[current_];
        section.AnchorEnd = line.End;
        section.AnchorHasLineEnd = line.HasLineEnd;
        if (line.LongName)
            return;
        if (current_ + 1 == survey_.Sections.size()) {
            RecordLine(line);
            return;
        }
        for (std::size_t k = 0; k < keys_.size(); ++k)
            if (!survey_.Values[k] && NameIndex::SameName(keys_[k].Section, section.Name) &&
                NameIndex::SameName(keys_[k].Key, line.Name))
                survey_.Values[k] = std::string(line.Value);
    }

    // After the last line: the records up to the first index whose Dims key
    // is missing or the end marker; false when some of their keys stood too
    // far out of order to gather, and a second pass must.
    bool Finish()
    {
        const std::uint64_t count = Count();
        if (skippedFrom_ < count)
            return false;
        survey_.Compared = static_cast<std::size_t>(std::min<std::uint64_t>(count, Known().size()));
        survey_.Records.resize(static_cast<std::size_t>(count - survey_.Compared));
        for (std::size_t i = 0; i < survey_.Compared; ++i)
            if (Differs(i))
                differs_.Add(i);
        seen_ = {};
        survey_.Dims.resize(dimsTexts_.size());
        for (auto &[text, number] : dimsTexts_)
            survey_.Dims[number] = text;
        return true;
    }

    std::uint64_t Count() const
    {
        std::uint64_t count = 0;
        while (dimsRecord_.Get(count))
            ++count;
        return count;
    }

    // After Finish: the records compared that the text holds otherwise.
    RecordSet TakeDiffers() { return std::move(differs_); }

private:
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();
    // Beside the five keys' bits in seen_: the record read so far is not the
    // one of its index in the list compared.
    static constexpr std::uint8_t DiffersBit = 1u << 5;
    static constexpr std::array Numbers{&SurveyedRecord::Points, &SurveyedRecord::BestMove, &SurveyedRecord::Moves,
                                        &SurveyedRecord::Bonus};
    static constexpr std::array KnownNumbers{&t_HS::Points, &t_HS::BestMove, &t_HS::Moves, &t_HS::Bonus};

    std::span<const std::unique_ptr<t_HS>> Known() const { return survey_.Known; }

    // Once every line is read; a key the text lacks reads as 0.
    bool Differs(std::size_t i) const
    {
        if ((seen_[i] & DiffersBit) != 0)
            return true;
        for (std::size_t f = 1; f < RecordFields.size(); ++f)
            if ((seen_[i] >> f & 1) == 0 && (*Known()[i]).*KnownNumbers[f - 1] != 0)
                return true;
        return false;
    }

    void RecordLine(const IniLine &line)
    {
        const std::optional<RecordKey> key = RecordKeyOf(line.Name);
        if (!key || key->Index >= maxIndex_)
            return;
        if (key->Field == 0) {
            if (dimsSeen_.Get(key->Index))
                return;
            dimsSeen_.Set(key->Index);
            if (line.Value == EndMarker)
                return;
            dimsRecord_.Set(key->Index);
        }
        if (!Place(key->Index))
            return;
        const auto i = static_cast<std::size_t>(key->Index);
        if ((seen_[i] >> key->Field & 1) != 0)
            return;
        seen_[i] |= static_cast<std::uint8_t>(1u << key->Field);
        SurveyedRecord *record = nullptr;
        if (i < Known().size()) {
            const t_HS &known = *Known()[i];
            const bool same = key->Field == 0
                                  ? line.Value == known.Dims
                                  : StrToIntDef(line.Value, 0) == known.*KnownNumbers[key->Field - 1];
            if (!same)
                seen_[i] |= DiffersBit;
            if (!survey_.Held.Has(i))
                return;
            record = &survey_.HeldRecords[survey_.Held.Rank(i)];
        } else {
            record = &survey_.Records[i - Known().size()];
        }
        if (key->Field == 0)
            record->Dims = DimsNumber(line.Value);
        else
            record->*Numbers[key->Field - 1] = StrToIntDef(line.Value, 0);
    }

    // Makes room for the record of that index as long as the indices come
    // roughly in order; false for one far ahead, left to a second pass.
    bool Place(std::uint64_t index)
    {
        if (index < seen_.size())
            return true;
        if (limit_ || index > 2 * static_cast<std::uint64_t>(seen_.size()) + 1024) {
            skippedFrom_ = std::min(skippedFrom_, index);
            return false;
        }
        Grow(static_cast<std::size_t>(index) + 1);
        return true;
    }

    void Grow(std::size_t count)
    {
        survey_.Records.resize(count > Known().size() ? count - Known().size() : 0);
        seen_.resize(count);
    }

    std::uint32_t DimsNumber(std::string_view text)
    {
        const auto found = dimsTexts_.find(text);
        if (found != dimsTexts_.end())
            return found->second;
        const auto number = static_cast<std::uint32_t>(dimsTexts_.size());
        dimsTexts_.emplace(std::string(text), number);
        return number;
    }

    std::span<const SaverKey> keys_;
    SettingsSurvey &survey_;
    std::optional<std::uint64_t> limit_;
    std::uint64_t maxIndex_ = 0;
    std::size_t current_ = None;
    Bits dimsSeen_;   // the first Dims key of the index has been met
    Bits dimsRecord_; // and it holds no end marker
    // Of each record gathered into survey_.Records, its keys already met:
    // only the first of each counts.
    std::vector<std::uint8_t> seen_;
    std::uint64_t skippedFrom_ = std::numeric_limits<std::uint64_t>::max();
    std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> dimsTexts_;
    RecordSet differs_;
};

// Sets secondPass to the number of records when a second pass must gather
// them, and differs to the records compared that the text holds otherwise.
FileReadStatus OnePass(const PieceSource &source, std::span<const SaverKey> keys, SettingsSurvey &survey,
                       std::uint64_t sizeHint, std::optional<std::uint64_t> limit, const Comparison &comparison,
                       std::optional<std::uint64_t> &secondPass, RecordSet &differs)
{
    Surveyor surveyor(keys, survey, sizeHint, limit, comparison);
    IniLineStream lines([&surveyor](const IniLine &line) { surveyor.Line(line); });
    const FileReadStatus status = source([&lines](std::string_view piece) {
        lines.Feed(piece);
        return true;
    });
    lines.Finish();
    secondPass.reset();
    if (!surveyor.Finish())
        secondPass = surveyor.Count();
    differs = surveyor.TakeDiffers();
    return status;
}

FileReadStatus Passes(const PieceSource &source, std::uint64_t sizeHint, std::span<const SaverKey> keys,
                      SettingsSurvey &survey, const Comparison &comparison, RecordSet &differs)
{
    for (;;) {
        std::optional<std::uint64_t> secondPass;
        const FileReadStatus status =
            OnePass(source, keys, survey, sizeHint, std::nullopt, comparison, secondPass, differs);
        if (status != FileReadStatus::Read)
            return status;
        // A text that grew past the size the bound was drawn from is read
        // again with the right one.
        if (survey.Size > sizeHint) {
            sizeHint = survey.Size;
            continue;
        }
        if (!secondPass)
            return status;
        const std::uint64_t count = *secondPass;
        return OnePass(source, keys, survey, sizeHint, count, comparison, secondPass, differs);
    }
}

}

void RecordSet::Add(std::uint64_t index)
{
    const auto word = static_cast<std::size_t>(index / 64);
    while (below_.size() <= word)
        below_.push_back(size_);
    words_.resize(below_.size());
    words_[word] |= std::uint64_t{1} << (index % 64);
    ++size_;
}

std::size_t RecordSet::Rank(std::uint64_t index) const
{
    const auto word = static_cast<std::size_t>(index / 64);
    const std::uint64_t lower = (std::uint64_t{1} << (index % 64)) - 1;
    return below_[word] + static_cast<std::size_t>(std::popcount(words_[word] & lower));
}

bool RecordSet::Contains(const RecordSet &other) const
{
    for (std::size_t w = 0; w < other.words_.size(); ++w)
        if ((other.words_[w] & ~(w < words_.size() ? words_[w] : 0)) != 0)
            return false;
    return true;
}

PieceSource FilePieces(const std::string &path)
{
    return [path](const std::function<bool(std::string_view)> &take) { return ReadFileInPieces(path, take); };
}

std::size_t SettingsSurvey::SectionOf(std::string_view name) const
{
    for (std::size_t s = 0; s < Sections.size(); ++s)
        if (Sections[s].Name == name)
            return s;
    return Sections.size();
}

const SurveyedRecord *SettingsSurvey::Surveyed(std::size_t i) const
{
    if (i >= Compared)
        return &Records[i - Compared];
    return Held.Has(i) ? &HeldRecords[Held.Rank(i)] : nullptr;
}

t_HS SettingsSurvey::Record(std::size_t i) const
{
    const SurveyedRecord *r = Surveyed(i);
    if (r == nullptr)
        return *Known[i];
    return {Dims[r->Dims], r->Points, r->BestMove, r->Moves, r->Bonus};
}

bool SettingsSurvey::Same(std::size_t i, const t_HS &record) const
{
    const SurveyedRecord *r = Surveyed(i);
    if (r == nullptr)
        return *Known[i] == record;
    return record.Points == r->Points && record.BestMove == r->BestMove && record.Moves == r->Moves &&
           record.Bonus == r->Bonus && record.Dims == Dims[r->Dims];
}

std::optional<RecordKey> RecordKeyOf(std::string_view name)
{
    for (std::size_t f = 0; f < RecordFields.size(); ++f) {
        const std::string_view prefix = RecordFields[f];
        if (name.size() <= prefix.size() || !NameIndex::SameName(name.substr(0, prefix.size()), prefix))
            continue;
        const std::string_view digits = name.substr(prefix.size());
        // Written as the program writes an index: no sign, no leading zero.
        if (digits.size() > 19 || (digits.size() > 1 && digits.front() == '0'))
            return std::nullopt;
        std::uint64_t index = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9')
                return std::nullopt;
            index = index * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return RecordKey{f, index};
    }
    return std::nullopt;
}

FileReadStatus SurveySettings(const PieceSource &source, std::uint64_t sizeHint, std::span<const SaverKey> keys,
                              SettingsSurvey &survey, std::span<const std::unique_ptr<t_HS>> known)
{
    RecordSet held;
    for (;;) {
        RecordSet differs;
        const FileReadStatus status = Passes(source, sizeHint, keys, survey, {known, held}, differs);
        if (status != FileReadStatus::Read || survey.Held.Contains(differs))
            return status;
        // The records that differ are read again to be held; should others
        // differ by then, the text changed meanwhile, and it is read once
        // more holding every record.
        if (held.Size() == 0) {
            held = std::move(differs);
        } else {
            held = {};
            known = {};
        }
    }
}
