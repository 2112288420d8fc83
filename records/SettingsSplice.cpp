#include "SettingsSplice.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr std::string_view CrLf = "\r\n";
constexpr std::string_view EndMarker = "???";

class Number {
public:
    explicit Number(long long value) { end_ = std::to_chars(digits_, digits_ + sizeof digits_, value).ptr; }
    std::string_view View() const { return {digits_, static_cast<std::size_t>(end_ - digits_)}; }

private:
    char digits_[24];
    char *end_;
};

void AppendKey(std::string &text, std::string_view name, std::size_t index, std::string_view value)
{
    text.append(name).append(Number(static_cast<long long>(index)).View()).append("=").append(value).append(CrLf);
}

void AppendNumberKey(std::string &text, std::string_view name, std::size_t index, int value)
{
    AppendKey(text, name, index, Number(value).View());
}

}

bool SpliceKeepsText(std::string_view text, const SettingsLayout &layout, std::span<const SaverKey> keys,
                     std::span<const std::unique_ptr<t_HS>> newRecords)
{
    const std::optional<SpotTexts> stands = TextsAt(text, layout);
    return stands && SpliceKeepsText(layout, *stands, keys, newRecords);
}

bool SpliceKeepsText(const SettingsLayout &layout, const SpotTexts &stands, std::span<const SaverKey> keys,
                     std::span<const std::unique_ptr<t_HS>> newRecords)
{
    if (!newRecords.empty())
        return false;
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (layout.Keys[k].Value && stands.Keys[k] != keys[k].Text)
            return false;
    return stands.Marker == EndMarker;
}

SplicedSettings SpliceSettings(std::string_view text, const SettingsLayout &layout, std::span<const SaverKey> keys,
                               std::span<const std::unique_ptr<t_HS>> newRecords)
{
    // The values to replace, in text order; the records may stand before or
    // behind the other keys.
    struct Edit {
        ValueSpot spot;
        std::size_t key; // index into keys; keys.size() for the marker
    };
    std::vector<Edit> edits{{layout.Marker, keys.size()}};
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (layout.Keys[k].Value)
            edits.push_back({*layout.Keys[k].Value, k});
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.spot.Start < b.spot.Start; });

    SplicedSettings out;
    out.Layout = layout;
    out.Layout.RecordCount = layout.RecordCount + newRecords.size();
    out.Text.reserve(text.size() + 64 + newRecords.size() * 96);

    std::size_t copied = 0;
    for (const Edit &edit : edits) {
        out.Text.append(text.substr(copied, edit.spot.Start - copied));
        const std::size_t start = out.Text.size();
        if (edit.key < keys.size()) {
            out.Text.append(keys[edit.key].Text);
            out.Layout.Keys[edit.key].Value = ValueSpot{start, out.Text.size()};
            copied = edit.spot.End;
            continue;
        }
        if (newRecords.empty()) {
            out.Text.append(EndMarker);
            out.Layout.Marker = {start, out.Text.size()};
            copied = edit.spot.End;
            out.Layout.MarkerLineEnd = layout.MarkerLineEnd + (out.Text.size() - copied);
            continue;
        }
        // The marker's key takes the first new record's Dims; every other key
        // goes behind it, as keys new to a section go behind its last key.
        out.Text.append(newRecords.front()->Dims);
        if (layout.MarkerHasLineEnd)
            out.Text.append(text.substr(edit.spot.End, layout.MarkerLineEnd - edit.spot.End));
        else
            out.Text.append(CrLf);
        std::size_t index = layout.RecordCount;
        for (std::size_t r = 0; r < newRecords.size(); ++r, ++index) {
            const t_HS &record = *newRecords[r];
            if (r > 0)
                AppendKey(out.Text, "Dims_", index, record.Dims);
            AppendNumberKey(out.Text, "Points_", index, record.Points);
            AppendNumberKey(out.Text, "BestMove_", index, record.BestMove);
            AppendNumberKey(out.Text, "Moves_", index, record.Moves);
            AppendNumberKey(out.Text, "Bonus_", index, record.Bonus);
        }
        AppendKey(out.Text, "Dims_", index, EndMarker);
        const std::size_t markerEnd = out.Text.size() - CrLf.size();
        out.Layout.Marker = {markerEnd - EndMarker.size(), markerEnd};
        out.Layout.MarkerLineEnd = out.Text.size();
        out.Layout.MarkerHasLineEnd = true;
        copied = layout.MarkerLineEnd;
    }
    out.Text.append(text.substr(copied));
    return out;
}
