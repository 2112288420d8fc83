/*
 * Turns a save into edits at known byte positions, so unaffected bytes pass through untouched.
 * PlanSplice works only from a scanned layout and the bytes noted at its spots; besides the edits,
 * it works out the layout and spot bytes of the text they make, which can serve as the input of a
 * later splice. SpliceSettings runs such a plan over a text held in memory, while SpliceKeepsText
 * answers beforehand whether anything would change. Layout, noted bytes and keys must all come
 * from the same key list, since they are matched by index.
 */
#include "SettingsSplice.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr std::string_view CrLf = "\r\n";
constexpr std::string_view EndMarker = "???";

// The digits live inside the object and end_ points into them, so a View holds only as long as its
// Number. The temporaries below last until the append that uses them is done.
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

// A layout that does not fit in the text counts as a change.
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
    // A key without a value in the layout is passed over, as PlanSplice makes no edit for it
    // either.
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (layout.Keys[k].Value && stands.Keys[k] != keys[k].Text)
            return false;
    return stands.Marker == EndMarker;
}

SplicePlan PlanSplice(const SettingsLayout &layout, const SpotTexts &stands, std::span<const SaverKey> keys,
                      std::span<const std::unique_ptr<t_HS>> newRecords)
{
    // The values to replace, in text order; the records may stand before or
    // behind the other keys.
    struct Spot {
        ValueSpot spot;
        std::size_t key; // index into keys; keys.size() for the marker
    };
    std::vector<Spot> spots{{layout.Marker, keys.size()}};
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (layout.Keys[k].Value)
            spots.push_back({*layout.Keys[k].Value, k});
    // The running shift below is right only if the edits are visited from front to back.
    std::sort(spots.begin(), spots.end(), [](const Spot &a, const Spot &b) { return a.spot.Start < b.spot.Start; });

    SplicePlan plan;
    plan.Layout = layout;
    plan.Layout.RecordCount = layout.RecordCount + newRecords.size();
    plan.Stands = stands;
    // Where the text being made stands against the old one, so far.
    std::int64_t shift = 0;
    // The size is taken into shift before the text is moved into the edit.
    const auto replace = [&plan, &shift](std::size_t start, std::size_t end, std::string text, std::string expected) {
        shift += static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(end - start);
        plan.Edits.push_back({start, end, [text = std::move(text)](const ByteSink &sink) { return sink(text); },
                              std::move(expected)});
    };
    // Maps an old position to the new text, counting only edits already made. If a value of 1 byte
    // became 3, an old position 50 behind it is now 52.
    const auto made = [&shift](std::size_t at) {
        return static_cast<std::size_t>(static_cast<std::int64_t>(at) + shift);
    };

    for (const Spot &edit : spots) {
        // Taken before this spot's own edit changes shift.
        const std::size_t start = made(edit.spot.Start);
        if (edit.key < keys.size()) {
            const std::string &text = keys[edit.key].Text;
            plan.Layout.Keys[edit.key].Value = ValueSpot{start, start + text.size()};
            replace(edit.spot.Start, edit.spot.End, text, stands.Keys[edit.key]);
            plan.Stands.Keys[edit.key] = text;
            continue;
        }
        plan.Stands.Marker = EndMarker;
        if (newRecords.empty()) {
            plan.Layout.Marker = {start, start + EndMarker.size()};
            replace(edit.spot.Start, edit.spot.End, std::string(EndMarker), stands.Marker);
            // Asked for after replace, so that the marker's own change in length counts too.
            plan.Layout.MarkerLineEnd = made(layout.MarkerLineEnd);
            continue;
        }
        // The marker's key takes the first new record's Dims; every other key
        // goes behind it, as keys new to a section go behind its last key.
        const std::string_view lineEnd =
            !layout.MarkerHasLineEnd ? "" : layout.MarkerLineEnd - edit.spot.End == 2 ? CrLf : "\n";
        // With 2 stored records and 2 new ones, the old Dims_2 line gets the first record's Dims,
        // Points_2 to Bonus_2 and the lines of record 3 follow, and the marker moves to Dims_4.
        std::string text = newRecords.front()->Dims;
        // The marker's line keeps its own line end; a last line without one must get one before
        // more keys can follow.
        text.append(layout.MarkerHasLineEnd ? lineEnd : CrLf);
        std::size_t index = layout.RecordCount;
        for (std::size_t r = 0; r < newRecords.size(); ++r, ++index) {
            const t_HS &record = *newRecords[r];
            if (r > 0)
                AppendKey(text, "Dims_", index, record.Dims);
            AppendNumberKey(text, "Points_", index, record.Points);
            AppendNumberKey(text, "BestMove_", index, record.BestMove);
            AppendNumberKey(text, "Moves_", index, record.Moves);
            AppendNumberKey(text, "Bonus_", index, record.Bonus);
        }
        AppendKey(text, "Dims_", index, EndMarker);
        const std::size_t end = start + text.size();
        // Counted back from the end, as the added text closes with the marker and a CrLf: 5 and 2
        // bytes before it.
        plan.Layout.Marker = {end - CrLf.size() - EndMarker.size(), end - CrLf.size()};
        plan.Layout.MarkerLineEnd = end;
        plan.Layout.MarkerHasLineEnd = true;
        // This edit reaches over the old line end, which the text already contains, so the
        // expected bytes include it.
        replace(edit.spot.Start, layout.MarkerLineEnd, std::move(text), stands.Marker + std::string(lineEnd));
    }
    return plan;
}

SplicedSettings SpliceSettings(std::string_view text, const SettingsLayout &layout, std::span<const SaverKey> keys,
                               std::span<const std::unique_ptr<t_HS>> newRecords)
{
    SplicedSettings out;
    const std::optional<SpotTexts> stands = TextsAt(text, layout);
    // Text and layout stay empty when the layout does not fit.
    if (!stands)
        return out;
    SplicePlan plan = PlanSplice(layout, *stands, keys, newRecords);
    // Only a guess at the growth to spare reallocations; longer records still fit.
    out.Text.reserve(text.size() + 64 + newRecords.size() * 96);
    const PieceSource whole = [text](const std::function<bool(std::string_view)> &take) {
        take(text);
        return FileReadStatus::Read;
    };
    CopyWithEdits(whole, plan.Edits, [&out](std::string_view bytes) {
        out.Text.append(bytes);
        return true;
    });
    out.Layout = std::move(plan.Layout);
    return out;
}
