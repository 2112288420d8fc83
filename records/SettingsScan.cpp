#include "SettingsScan.h"

#include "IniLines.h"
#include "IntConversion.h"
#include "NameIndex.h"

#include <cstring>

namespace {

constexpr std::array<std::string_view, 5> RecordKeys{"Dims_", "Points_", "BestMove_", "Moves_", "Bonus_"};
constexpr std::array<std::string_view, 3> BoardKeys{"Width", "Height", "Colors"};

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

enum class Place { Outside, Board, Records };

class Scanner {
public:
    Scanner(std::string_view text, std::vector<RecordView> &records) : text_(text), records_(records) {}

    SettingsLayout Run()
    {
        records_.clear();
        // A record takes about 90 bytes as this program writes it.
        records_.reserve(text_.size() / 80);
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
            layout_.RecordCount = records_.size();
        else
            records_.clear();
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
            if (!boardSeen_ && NameIndex::SameName(*name, "BoardSetup")) {
                boardSeen_ = true;
                place_ = Place::Board;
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
        if (place_ == Place::Board)
            BoardKey(start, line, *key);
        else
            RecordKey(start, line, *key, next, hasLineEnd);
    }

    void BoardKey(std::size_t start, std::string_view line, std::string_view key)
    {
        for (std::size_t k = 0; k < BoardKeys.size(); ++k) {
            if (layout_.BoardSpots[k] || !NameIndex::SameName(key, BoardKeys[k]))
                continue;
            layout_.BoardSpots[k] = ValueSpot{start + IniLines::ValueStart(line), start + line.size()};
            int &value = k == 0 ? layout_.Board.Width : k == 1 ? layout_.Board.Height : layout_.Board.Colors;
            value = StrToIntDef(IniLines::Value(line), value);
            return;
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
        if (markerSeen_ || !IsIndexedKey(key, RecordKeys[field_], records_.size())) {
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
            records_.push_back(current_);
            field_ = 0;
            NextIndex();
            return;
        }
        ++field_;
    }

    std::string_view text_;
    std::vector<RecordView> &records_;
    SettingsLayout layout_;
    Place place_ = Place::Outside;
    bool boardSeen_ = false;
    bool recordsSeen_ = false;
    bool markerSeen_ = false;
    bool inOrder_ = true;
    std::size_t field_ = 0;
    RecordView current_;
    char index_[24] = {'0'}; // the record index due, in decimal
    std::size_t indexLength_ = 1;
};

}

SettingsLayout ScanSettings(std::string_view text, std::vector<RecordView> &records)
{
    return Scanner(text, records).Run();
}
