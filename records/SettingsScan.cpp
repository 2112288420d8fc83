#include "SettingsScan.h"

#include "IniLines.h"
#include "IntConversion.h"
#include "NameIndex.h"

#include <cstring>
#include <utility>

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

// The number a key's text behind "=" gives. Digits alone, as this program
// writes them, are read at once; nine of them cannot overflow.
int NumberWritten(std::string_view written)
{
    if (written.empty() || written.size() > 9)
        return StrToIntDef(IniLines::ValueFrom(written), 0);
    int number = 0;
    for (const char c : written) {
        if (c < '0' || c > '9')
            return StrToIntDef(IniLines::ValueFrom(written), 0);
        number = number * 10 + (c - '0');
    }
    return number;
}

enum class Place { Outside, Keys, Records };

// Without a line's end: a line read with its end as written.
std::string_view Content(std::string_view line)
{
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

}

// Takes the text line by line, each with where it starts in the text.
class SettingsScanner {
public:
    // With textKept, the lines handed in stay where they are for as long as
    // the records handed out are used.
    SettingsScanner(std::span<const SaverKey> keys, RecordSink sink, bool textKept) :
        keys_(keys), sink_(std::move(sink)), textKept_(textKept)
    {
        layout_.Keys.resize(keys.size());
        stands_.Keys.resize(keys.size());
        for (std::size_t f = 0; f < RecordKeys.size(); ++f) {
            ExpectedKey &key = expected_[f];
            std::memcpy(key.Text, RecordKeys[f].data(), RecordKeys[f].size());
            key.Length = RecordKeys[f].size();
            key.Text[key.Length++] = '0';
            key.Text[key.Length++] = '=';
        }
    }

    bool InOrder() const { return inOrder_; }

    void Line(std::size_t start, std::string_view line, std::size_t next, bool hasLineEnd)
    {
        // Nearly every line is the next record key, written just so: taken
        // without the general rules, which give the same for such a line.
        if (const ExpectedKey &key = expected_[field_]; place_ == Place::Records && !markerSeen_ &&
                                                         line.size() >= key.Length &&
                                                         std::memcmp(line.data(), key.Text, key.Length) == 0) {
            RecordValue(start, line, key.Length, next, hasLineEnd);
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

    SettingsLayout Finish()
    {
        layout_.RecordsInOrder = inOrder_ && markerSeen_;
        if (layout_.RecordsInOrder)
            layout_.RecordCount = recordCount_;
        return layout_;
    }

    const SpotTexts &Stands() const { return stands_; }

private:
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
            const std::size_t valueStart = IniLines::ValueStart(line);
            spot.Value = ValueSpot{start + valueStart, start + line.size()};
            stands_.Keys[k] = line.substr(valueStart);
        }
    }

    // Every key of the next record one index on: "Points_9=" becomes
    // "Points_10=", in place.
    void NextIndex()
    {
        for (std::size_t f = 0; f < RecordKeys.size(); ++f) {
            ExpectedKey &key = expected_[f];
            const std::size_t first = RecordKeys[f].size();
            std::size_t i = key.Length - 1; // behind the last digit
            while (i > first && key.Text[i - 1] == '9')
                key.Text[--i] = '0';
            if (i > first) {
                ++key.Text[i - 1];
                continue;
            }
            key.Text[first] = '1';
            key.Text[key.Length - 1] = '0';
            key.Text[key.Length++] = '=';
        }
    }

    void RecordKey(std::size_t start, std::string_view line, std::string_view key, std::size_t next,
                   bool hasLineEnd)
    {
        if (markerSeen_ || !IsIndexedKey(key, RecordKeys[field_], recordCount_)) {
            inOrder_ = false;
            return;
        }
        RecordValue(start, line, line.find('=') + 1, next, hasLineEnd);
    }

    // afterEquals: where the text behind the key's "=" starts in the line.
    void RecordValue(std::size_t start, std::string_view line, std::size_t afterEquals, std::size_t next,
                     bool hasLineEnd)
    {
        if (field_ > 0) {
            int RecordView::*const numbers[] = {&RecordView::Points, &RecordView::BestMove, &RecordView::Moves,
                                                &RecordView::Bonus};
            current_.*numbers[field_ - 1] = NumberWritten(line.substr(afterEquals));
            if (++field_ < RecordKeys.size())
                return;
            sink_(current_);
            ++recordCount_;
            field_ = 0;
            NextIndex();
            return;
        }
        const std::size_t valueStart = line.size() - IniLines::TrimLeft(line.substr(afterEquals)).size();
        const std::string_view value = IniLines::ValueFrom(line.substr(valueStart));
        if (value == "???") {
            markerSeen_ = true;
            layout_.Marker = {start + valueStart, start + line.size()};
            stands_.Marker = line.substr(valueStart);
            layout_.MarkerLineEnd = next;
            layout_.MarkerHasLineEnd = hasLineEnd;
            return;
        }
        if (textKept_) {
            current_ = RecordView{value};
        } else {
            // Handed out with the record's last key, lines later.
            dims_ = value;
            current_ = RecordView{dims_};
        }
        ++field_;
    }

    std::span<const SaverKey> keys_;
    RecordSink sink_;
    bool textKept_;
    std::string dims_;
    SpotTexts stands_;
    std::size_t recordCount_ = 0;
    SettingsLayout layout_;
    Place place_ = Place::Outside;
    std::string_view section_; // of the keys being scanned for, in Place::Keys
    bool recordsSeen_ = false;
    bool markerSeen_ = false;
    bool inOrder_ = true;
    std::size_t field_ = 0;
    RecordView current_;
    // "Dims_12=" and the others, for the record index due: the start of
    // nearly every line, compared in one go.
    struct ExpectedKey {
        char Text[40];
        std::size_t Length;
    };
    std::array<ExpectedKey, RecordKeys.size()> expected_;
};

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
    SettingsScanner scanner(keys, [&records](const RecordView &record) { records.push_back(record); }, true);
    std::size_t pos = 0;
    while (pos < text.size() && scanner.InOrder()) {
        const char *newline = static_cast<const char *>(std::memchr(text.data() + pos, '\n', text.size() - pos));
        if (newline == nullptr) {
            scanner.Line(pos, text.substr(pos), text.size(), false);
            break;
        }
        const std::size_t lineEnd = static_cast<std::size_t>(newline - text.data());
        scanner.Line(pos, Content(text.substr(pos, lineEnd - pos)), lineEnd + 1, true);
        pos = lineEnd + 1;
    }
    const SettingsLayout layout = scanner.Finish();
    if (!layout.RecordsInOrder)
        records.clear();
    return layout;
}

SettingsStreamScan::SettingsStreamScan(std::span<const SaverKey> keys, const RecordSink &sink) :
    scanner_(std::make_unique<SettingsScanner>(keys, sink, false))
{
}

SettingsStreamScan::~SettingsStreamScan() = default;

bool SettingsStreamScan::Feed(std::string_view piece)
{
    while (!piece.empty() && scanner_->InOrder()) {
        const char *newline = static_cast<const char *>(std::memchr(piece.data(), '\n', piece.size()));
        if (newline == nullptr) {
            // A line longer than any this program writes is not held: the
            // general reader takes such a text.
            if (line_.size() + piece.size() > LongestLine) {
                gaveUp_ = true;
                line_ = {};
                return false;
            }
            line_.append(piece);
            break;
        }
        const std::size_t length = static_cast<std::size_t>(newline - piece.data());
        std::string_view line = piece.substr(0, length);
        if (!line_.empty())
            line = line_.append(line);
        const std::size_t next = lineStart_ + line.size() + 1;
        scanner_->Line(lineStart_, Content(line), next, true);
        lineStart_ = next;
        line_.clear();
        piece.remove_prefix(length + 1);
    }
    return scanner_->InOrder();
}

SettingsStreamScan::Result SettingsStreamScan::Finish()
{
    if (gaveUp_)
        return {};
    if (!line_.empty() && scanner_->InOrder())
        scanner_->Line(lineStart_, line_, lineStart_ + line_.size(), false);
    line_.clear();
    return {scanner_->Finish(), scanner_->Stands()};
}

std::optional<SpotTexts> TextsAt(std::string_view text, const SettingsLayout &layout)
{
    if (layout.Marker.End > text.size())
        return std::nullopt;
    SpotTexts stands;
    stands.Keys.reserve(layout.Keys.size());
    for (const KeySpot &key : layout.Keys) {
        if (key.Value && key.Value->End > text.size())
            return std::nullopt;
        stands.Keys.emplace_back(key.Value ? text.substr(key.Value->Start, key.Value->End - key.Value->Start)
                                           : std::string_view());
    }
    stands.Marker = text.substr(layout.Marker.Start, layout.Marker.End - layout.Marker.Start);
    return stands;
}
