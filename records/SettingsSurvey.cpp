#include "SettingsSurvey.h"

#include "IniLineStream.h"
#include "IntConversion.h"
#include "NameIndex.h"

#include <algorithm>
#include <array>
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

class Surveyor {
public:
    // limit: on a second pass, the number of records, known from the first.
    Surveyor(std::span<const SaverKey> keys, SettingsSurvey &survey, std::uint64_t sizeHint,
             std::optional<std::uint64_t> limit) :
        keys_(keys), survey_(survey), limit_(limit)
    {
        survey_ = {};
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
        survey_.Records.resize(static_cast<std::size_t>(count));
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

private:
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();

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
        SurveyedRecord &record = survey_.Records[i];
        if (key->Field == 0) {
            record.Dims = DimsNumber(line.Value);
            return;
        }
        int SurveyedRecord::*const numbers[] = {&SurveyedRecord::Points, &SurveyedRecord::BestMove,
                                                &SurveyedRecord::Moves, &SurveyedRecord::Bonus};
        record.*numbers[key->Field - 1] = StrToIntDef(line.Value, 0);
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
        survey_.Records.resize(count);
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
};

// Sets secondPass to the number of records when a second pass must gather them.
FileReadStatus OnePass(const PieceSource &source, std::span<const SaverKey> keys, SettingsSurvey &survey,
                       std::uint64_t sizeHint, std::optional<std::uint64_t> limit,
                       std::optional<std::uint64_t> &secondPass)
{
    Surveyor surveyor(keys, survey, sizeHint, limit);
    IniLineStream lines([&surveyor](const IniLine &line) { surveyor.Line(line); });
    const FileReadStatus status = source([&lines](std::string_view piece) {
        lines.Feed(piece);
        return true;
    });
    lines.Finish();
    secondPass.reset();
    if (!surveyor.Finish())
        secondPass = surveyor.Count();
    return status;
}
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

t_HS SettingsSurvey::Record(std::size_t i) const
{
    const SurveyedRecord &r = Records[i];
    return {Dims[r.Dims], r.Points, r.BestMove, r.Moves, r.Bonus};
}

bool SettingsSurvey::Same(std::size_t i, const t_HS &record) const
{
    const SurveyedRecord &r = Records[i];
    return record.Points == r.Points && record.BestMove == r.BestMove && record.Moves == r.Moves &&
           record.Bonus == r.Bonus && record.Dims == Dims[r.Dims];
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
                              SettingsSurvey &survey)
{
    for (;;) {
        std::optional<std::uint64_t> secondPass;
        const FileReadStatus status = OnePass(source, keys, survey, sizeHint, std::nullopt, secondPass);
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
        return OnePass(source, keys, survey, sizeHint, count, secondPass);
    }
}
