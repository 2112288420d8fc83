#include "SettingsSplice.h"

#include <algorithm>
#include <array>
#include <charconv>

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

std::array<int, 3> BoardValues(const BoardSetup &board)
{
    return {board.Width, board.Height, board.Colors};
}

void AppendKey(std::string &text, std::string_view name, std::size_t index, std::string_view value)
{
    text.append(name).append(Number(static_cast<long long>(index)).View()).append("=").append(value).append(CrLf);
}

void AppendNumberKey(std::string &text, std::string_view name, std::size_t index, int value)
{
    AppendKey(text, name, index, Number(value).View());
}

}

bool SpliceKeepsText(std::string_view text, const SettingsLayout &layout, const BoardSetup &board,
                     std::span<const std::unique_ptr<t_HS>> newRecords)
{
    if (!newRecords.empty())
        return false;
    const auto values = BoardValues(board);
    for (std::size_t k = 0; k < values.size(); ++k) {
        const ValueSpot &spot = *layout.BoardSpots[k];
        if (text.substr(spot.Start, spot.End - spot.Start) != Number(values[k]).View())
            return false;
    }
    return text.substr(layout.Marker.Start, layout.Marker.End - layout.Marker.Start) == EndMarker;
}

SplicedSettings SpliceSettings(std::string_view text, const SettingsLayout &layout, const BoardSetup &board,
                               std::span<const std::unique_ptr<t_HS>> newRecords)
{
    // The values to replace, in text order; the board section may stand
    // before or behind the records.
    struct Edit {
        ValueSpot spot;
        int board; // index into the board values, -1 for the marker
    };
    std::array<Edit, 4> edits{Edit{*layout.BoardSpots[0], 0}, Edit{*layout.BoardSpots[1], 1},
                              Edit{*layout.BoardSpots[2], 2}, Edit{layout.Marker, -1}};
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.spot.Start < b.spot.Start; });

    const auto values = BoardValues(board);
    SplicedSettings out;
    out.Layout = layout;
    out.Layout.Board = board;
    out.Layout.RecordCount = layout.RecordCount + newRecords.size();
    out.Text.reserve(text.size() + 64 + newRecords.size() * 96);

    std::size_t copied = 0;
    for (const Edit &edit : edits) {
        out.Text.append(text.substr(copied, edit.spot.Start - copied));
        const std::size_t start = out.Text.size();
        if (edit.board >= 0) {
            out.Text.append(Number(values[static_cast<std::size_t>(edit.board)]).View());
            out.Layout.BoardSpots[static_cast<std::size_t>(edit.board)] = ValueSpot{start, out.Text.size()};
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
