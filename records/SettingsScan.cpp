#include "SettingsScan.h"

#include "IniLines.h"
#include "IntConversion.h"
#include "NameIndex.h"

#include <cstring>

namespace {

constexpr std::array<std::string_view, 5> RecordKeys{"Dims_", "Points_", "BestMove_", "Moves_", "Bonus_"};

// True when name is prefix followed by index in decimal without leading zeros,
// the exact name this program writes.
bool IsIndexedKey(std::string_view name, std::string_view prefix, std::size_t index)
{
    if (!name.starts_with(prefix))
        return false;
    name.remove_prefix(prefix.size());
    char digits[24];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + index % 10);
        index /= 10;
    } while (index > 0);
    if (name.size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (name[i] != digits[count - 1 - i])
            return false;
    return true;
}

enum class Place { Outside, Keys, Records };

class Scanner {
public:
    Scanner(std::string_view text, std::span<const SaverKey> keys, const RecordSink &sink) :
        text_(text), keys_(keys), sink_(sink)
    {
        layout_.Keys.resize(keys.size());
    }

    SettingsLayout Run()
    {
        std::size_t pos = 0;
        while (pos < text_.size() && inOrder_) {
            const char *newline =
                static_cast<const char *>(std::memchr(text_.data() + pos, '\n', text_.size() - pos));
            const std::size_t lineEnd = newline ? static_cast<std::size_t>(newline - text_.data()) : text_.size();
            const bool crlf = newline && lineEnd > pos && text_[lineEnd - 1] == '\r';
            const std::size_t contentEnd = crlf ? lineEnd - 1 : lineEnd;
            const std::size_t next = newline ? lineEnd + 1 : text_.size();
            Line(pos, text_.substr(pos, contentEnd - pos), next, newline != nullptr);
            pos = next;
        }
        layout_.RecordsInOrder = inOrder_ && markerSeen_;
        if (layout_.RecordsInOrder)
            layout_.RecordCount = recordCount_;
        return layout_;
    }

private:
    void Line(std::size_t start, std::string_view line, std::size_t next, bool hasLineEnd)
    {
        // Nearly every line is the next record key, written just so: taken
        // without the general rules, which give the same for such a line.
        if (place_ == Place::Records && !markerSeen_ && IsExpectedKeyLine(line)) {
            RecordValue(start, line, next, hasLineEnd);
            return;
        }
        if (const auto name = IniLines::SectionName(line)) {
            if (place_ == Place::Records && !markerSeen_)
                inOrder_ = false; // the section ended without its marker
            place_ = Place::Outside;
            if (EnterKeySection(*name)) {
                place_ = Place::Keys;
            } else if (!recordsSeen_ && NameIndex::SameName(*name, "HighScore")) {
                recordsSeen_ = true;
                place_ = Place::Records;
            }
            return;
        }
        if (place_ == Place::Outside)
            return;
        const auto key = IniLines::KeyName(line);
        if (!key)
            return;
        if (place_ == Place::Keys)
            SaverKeyLine(start, line, *key);
        else
            RecordKey(start, line, *key, next, hasLineEnd);
    }

    // True when this header opens the first section of a name that keys are
    // scanned for; only the keys of that first section count.
    bool EnterKeySection(std::string_view name)
    {
        section_ = {};
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            if (!NameIndex::SameName(name, keys_[k].Section))
                continue;
            if (layout_.Keys[k].SectionPresent)
                return false;
            layout_.Keys[k].SectionPresent = true;
            section_ = keys_[k].Section;
        }
        return !section_.empty();
    }

    void SaverKeyLine(std::size_t start, std::string_view line, std::string_view key)
    {
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            KeySpot &spot = layout_.Keys[k];
            if (spot.Value || !NameIndex::SameName(keys_[k].Section, section_) ||
                !NameIndex::SameName(key, keys_[k].Key))
                continue;
            spot.Value = ValueSpot{start + IniLines::ValueStart(line), start + line.size()};
        }
    }

    // "Points_12=" and the like, for the key and index due next.
    bool IsExpectedKeyLine(std::string_view line) const
    {
        const std::string_view prefix = RecordKeys[field_];
        const std::string_view digits(index_, indexLength_);
        return line.size() > prefix.size() + digits.size() && line.starts_with(prefix) &&
               line.substr(prefix.size(), digits.size()) == digits && line[prefix.size() + digits.size()] == '=';
    }

    void NextIndex()
    {
        for (std::size_t i = indexLength_; i-- > 0;) {
            if (index_[i] != '9') {
                ++index_[i];
                return;
            }
            index_[i] = '0';
        }
        std::memmove(index_ + 1, index_, indexLength_++);
        index_[0] = '1';
    }

    void RecordKey(std::size_t start, std::string_view line, std::string_view key, std::size_t next,
                   bool hasLineEnd)
    {
        if (markerSeen_ || !IsIndexedKey(key, RecordKeys[field_], recordCount_)) {
            inOrder_ = false;
            return;
        }
        RecordValue(start, line, next, hasLineEnd);
    }

    void RecordValue(std::size_t start, std::string_view line, std::size_t next, bool hasLineEnd)
    {
        const std::string_view value = IniLines::Value(line);
        switch (field_) {
        case 0:
            if (value == "???") {
                markerSeen_ = true;
                layout_.Marker = {start + IniLines::ValueStart(line), start + line.size()};
                layout_.MarkerLineEnd = next;
                layout_.MarkerHasLineEnd = hasLineEnd;
                return;
            }
            current_ = RecordView{value};
            break;
        case 1:
            current_.Points = StrToIntDef(value, 0);
            break;
        case 2:
            current_.BestMove = StrToIntDef(value, 0);
            break;
        case 3:
            current_.Moves = StrToIntDef(value, 0);
            break;
        case 4:
            current_.Bonus = StrToIntDef(value, 0);
            sink_(current_);
            ++recordCount_;
            field_ = 0;
            NextIndex();
            return;
        }
        ++field_;
    }

    std::string_view text_;
    std::span<const SaverKey> keys_;
    const RecordSink &sink_;
    std::size_t recordCount_ = 0;
    SettingsLayout layout_;
    Place place_ = Place::Outside;
    std::string_view section_; // of the keys being scanned for, in Place::Keys
    bool recordsSeen_ = false;
    bool markerSeen_ = false;
    bool inOrder_ = true;
    std::size_t field_ = 0;
    RecordView current_;
    char index_[24] = {'0'}; // the record index due, in decimal
    std::size_t indexLength_ = 1;
};

}

bool SettingsLayout::Spliceable(std::span<const SaverKey> keys) const
{
    if (!RecordsInOrder || Keys.size() != keys.size())
        return false;
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (!Keys[k].Value && (keys[k].AddsSection || Keys[k].SectionPresent))
            return false;
    return true;
}

SettingsLayout ScanSettings(std::string_view text, std::span<const SaverKey> keys, std::vector<RecordView> &records)
{
    records.clear();
    // A record takes about 90 bytes as this program writes it.
    records.reserve(text.size() / 80);
    const SettingsLayout layout =
        ScanSettings(text, keys, [&records](const RecordView &record) { records.push_back(record); });
    if (!layout.RecordsInOrder)
        records.clear();
    return layout;
}

SettingsLayout ScanSettings(std::string_view text, std::span<const SaverKey> keys, const RecordSink &sink)
{
    return Scanner(text, keys, sink).Run();
}

std::string_view ValueAt(std::string_view text, const ValueSpot &spot)
{
    return IniLines::ValueFrom(text.substr(spot.Start, spot.End - spot.Start));
}
