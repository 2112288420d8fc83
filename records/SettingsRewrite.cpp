/*
 * Turns a save into edits on the existing settings text and copies the text with them made, so
 * that what no edit covers passes through byte for byte. Each line to be written has a number, its
 * write: first the saver keys, then five for each new record, then the end marker. Locate notes
 * which writes already have a line in the text, and Changes and Edits rest on those notes, so it
 * must run before them. Found writes become replaced values, the others inserted lines, and
 * CopyWithEdits streams the result without holding the whole text.
 */
#include "SettingsRewrite.h"

#include "IniLineStream.h"
#include "NameIndex.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::array<std::string_view, 5> RecordFields{"Dims_", "Points_", "BestMove_", "Moves_", "Bonus_"};
constexpr std::string_view EndMarker = "???";
constexpr std::string_view CrLf = "\r\n";

// Gathers lines into pieces of a useful size for the sink.
class PieceWriter {
public:
    explicit PieceWriter(const ByteSink &sink) : sink_(sink) {}
    std::string &Text() { return text_; }
    // Below 65536 bytes the text is kept and true returned, so the last call must pass always or
    // the rest is lost. An empty text never reaches the sink.
    bool Flush(bool always = false)
    {
        if (!always && text_.size() < (1 << 16))
            return true;
        const bool taken = text_.empty() || sink_(text_);
        text_.clear();
        return taken;
    }

private:
    const ByteSink &sink_;
    std::string text_;
};

}

bool CopyWithEdits(const PieceSource &source, std::span<const TextEdit> edits, const ByteSink &sink)
{
    std::size_t next = 0;
    std::uint64_t at = 0; // where the piece being taken starts in the text
    // Set while the old bytes of edits[next] are being dropped. Its new text is already out by
    // then, and the dropping may run over several pieces.
    bool skipping = false;
    bool ok = true;
    // Emits every edit that starts here and removes nothing.
    const auto emitAt = [&](std::uint64_t pos) {
        // Several inserts at one place go out in their order. An edit that removes bytes ends the
        // loop and stays edits[next] until its End is reached.
        while (ok && !skipping && next < edits.size() && edits[next].Start == pos) {
            ok = edits[next].Emit(sink);
            if (edits[next].End > pos)
                skipping = true;
            else
                ++next;
        }
    };
    const FileReadStatus status = source([&](std::string_view piece) {
        std::size_t i = 0;
        while (ok && i < piece.size()) {
            const std::uint64_t pos = at + i;
            if (!skipping)
                emitAt(pos);
            if (!ok)
                break;
            if (skipping) {
                const TextEdit &edit = edits[next];
                // Only the part within this piece is dropped. For an edit from 10 to 20 and a
                // first piece of 16 bytes, 6 go now, checked against the first 6 of Expected, and
                // 4 with the next piece. A mismatch is found after Emit has run, so on false the
                // sink may already hold part of the result.
                const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(piece.size() - i, edit.End - pos));
                if (edit.Expected &&
                    std::string_view(*edit.Expected).substr(static_cast<std::size_t>(pos - edit.Start), n) !=
                        piece.substr(i, n))
                    ok = false;
                i += n;
                if (pos + n == edit.End) {
                    skipping = false;
                    ++next;
                }
                continue;
            }
            // Edits in order keep this above pos, as those starting at pos have just been emitted;
            // so n is at least 1 and the loop moves on.
            const std::uint64_t until =
                next < edits.size() ? edits[next].Start : std::numeric_limits<std::uint64_t>::max();
            const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(piece.size() - i, until - pos));
            ok = sink(piece.substr(i, n));
            i += n;
        }
        at += piece.size();
        return ok;
    });
    // A missing file reads as an empty text, which a save may well fill.
    if (status == FileReadStatus::Unreadable)
        return false;
    // Inserts at the very end are not reached in the loop, where pos stays below the text's
    // length. For an empty text they are the only ones made.
    emitAt(at);
    // An edit that starts or ends beyond the text leaves next or skipping behind, which makes the
    // copy fail.
    return ok && !skipping && next == edits.size();
}

// The survey, keys and records are referred to, not copied, and must outlive this object.
SettingsRewrite::SettingsRewrite(std::span<const SaverKey> keys, const SettingsSurvey &survey,
                                 std::span<const std::unique_ptr<t_HS>> newRecords) :
    survey_(survey),
    keys_(keys),
    records_(newRecords),
    firstIndex_(survey.Count()),
    recordsSection_(survey.SectionOf(RecordsSection))
{
    // A key written only into a section the file has also goes into one this
    // save makes.
    std::vector<bool> exists;
    for (const SettingsSurvey::Section &section : survey.Sections)
        exists.push_back(section.Present);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::size_t s = survey.SectionOf(keys[k].Section);
        if (!keys[k].AddsSection && !exists[s])
            continue;
        // The order of the keys matters: one with AddsSection opens its section for the keys after
        // it, not for those before.
        exists[s] = true;
        saverWrites_.push_back(k);
        saverSections_.push_back(s);
    }
    found_.assign(Count(), false);
}

std::size_t SettingsRewrite::SectionOfWrite(std::size_t w) const
{
    return w < saverWrites_.size() ? saverSections_[w] : recordsSection_;
}

// With 3 saver writes and 2 new records, writes 0 to 2 are keys, 3 to 7 and 8 to 12 the records,
// and 13 the marker. Write 9 gives r = 1 and field 1, the second record's Points; write 13 gives r
// = 2, one past the records.
std::string SettingsRewrite::Value(std::size_t w) const
{
    if (w < saverWrites_.size())
        return keys_[saverWrites_[w]].Text;
    const std::size_t r = (w - saverWrites_.size()) / 5;
    if (r == records_.size())
        return std::string(EndMarker);
    const t_HS &record = *records_[r];
    const int numbers[] = {record.Points, record.BestMove, record.Moves, record.Bonus};
    const std::size_t field = (w - saverWrites_.size()) % 5;
    return field == 0 ? record.Dims : std::to_string(numbers[field - 1]);
}

void SettingsRewrite::AppendLine(std::string &out, std::size_t w) const
{
    if (w < saverWrites_.size()) {
        out.append(keys_[saverWrites_[w]].Key);
    } else {
        const std::size_t r = (w - saverWrites_.size()) / 5;
        out.append(RecordFields[(w - saverWrites_.size()) % 5]).append(std::to_string(firstIndex_ + r));
    }
    out.append("=").append(Value(w)).append(CrLf);
}

std::size_t SettingsRewrite::WriteFor(std::size_t s, std::string_view key) const
{
    if (s == recordsSection_) {
        const std::optional<RecordKey> named = RecordKeyOf(key);
        // Records below the first new index are never touched.
        if (!named || named->Index < firstIndex_)
            return Count();
        const std::uint64_t r = named->Index - firstIndex_;
        // The marker has a Dims_ key only, so the other fields at its index match no write. With
        // firstIndex_ 7 and one new record, Dims_7 to Bonus_7 take the record and Dims_8 the
        // marker.
        if (r < records_.size() || (r == records_.size() && named->Field == 0))
            return saverWrites_.size() + static_cast<std::size_t>(r) * 5 + named->Field;
        return Count();
    }
    for (std::size_t w = 0; w < saverWrites_.size(); ++w)
        if (saverSections_[w] == s && NameIndex::SameName(keys_[saverWrites_[w]].Key, key))
            return w;
    return Count();
}

FileReadStatus SettingsRewrite::Locate(const PieceSource &source)
{
    replacements_.clear();
    found_.assign(Count(), false);
    unchangedValues_ = true;
    std::vector<bool> met(survey_.Sections.size(), false);
    // One past the last section stands for none: keys are passed over until a header the survey
    // knows is met.
    std::size_t current = survey_.Sections.size();
    IniLineStream lines([&](const IniLine &line) {
        if (line.Type == IniLine::Kind::Section) {
            current = survey_.Sections.size();
            if (line.LongName)
                return;
            for (std::size_t s = 0; s < survey_.Sections.size(); ++s) {
                if (!NameIndex::SameName(line.Name, survey_.Sections[s].Name))
                    continue;
                // Only the first section of a name counts; the keys of a repeated one are left as
                // they are.
                if (!met[s]) {
                    met[s] = true;
                    current = s;
                }
                return;
            }
            return;
        }
        if (line.Type != IniLine::Kind::Key || line.LongName || current == survey_.Sections.size())
            return;
        const std::size_t w = WriteFor(current, line.Name);
        // The first line of a key takes the write, and later duplicates stay unchanged.
        if (w == Count() || found_[w])
            return;
        found_[w] = true;
        replacements_.push_back({line.ValueStart, line.ContentEnd, w});
        // A value whose text was not kept cannot be compared, so it counts as changed.
        if (!line.WrittenKept || line.Written != Value(w))
            unchangedValues_ = false;
    });
    const FileReadStatus status = source([&lines](std::string_view piece) {
        lines.Feed(piece);
        return true;
    });
    lines.Finish();
    return status;
}

bool SettingsRewrite::Changes() const
{
    return !unchangedValues_ || std::find(found_.begin(), found_.end(), false) != found_.end();
}

bool SettingsRewrite::EmitMissing(std::size_t s, const ByteSink &sink) const
{
    PieceWriter out(sink);
    for (std::size_t w = 0; w < Count(); ++w) {
        // Going through the writes in number order puts a section's saver keys before its new
        // records, and the marker last.
        if (found_[w] || SectionOfWrite(w) != s)
            continue;
        AppendLine(out.Text(), w);
        if (!out.Flush())
            return false;
    }
    return out.Flush(true);
}

// The edits call back into this object, so they must be used while it lives and before another
// Locate. They mix offsets from the survey with those from Locate, so both must have read the same
// text.
std::vector<TextEdit> SettingsRewrite::Edits() const
{
    std::vector<TextEdit> edits;
    for (const Replacement &r : replacements_)
        edits.push_back({r.Start, r.End, [this, w = r.Write](const ByteSink &sink) { return sink(Value(w)); }, {}});

    std::vector<bool> hasMissing(survey_.Sections.size(), false);
    std::vector<std::size_t> madeInOrder; // sections this save adds, as the first write to each comes
    for (std::size_t w = 0; w < Count(); ++w) {
        if (found_[w])
            continue;
        const std::size_t s = SectionOfWrite(w);
        // hasMissing is still false at a section's first missing write, so each new section is
        // listed once.
        if (!hasMissing[s] && !survey_.Sections[s].Present)
            madeInOrder.push_back(s);
        hasMissing[s] = true;
    }
    // The text's last line gets a line end before anything that follows it.
    bool endsOpen = survey_.Size > 0 && !survey_.EndsWithLineEnd;
    for (std::size_t s = 0; s < survey_.Sections.size(); ++s) {
        const SettingsSurvey::Section &section = survey_.Sections[s];
        if (!hasMissing[s] || !section.Present)
            continue;
        const bool lineEnd = !section.AnchorHasLineEnd;
        // An anchor without a line end can only be the text's last line. Its insert then writes
        // the line end, and the new sections behind it must not add a second.
        endsOpen = endsOpen && !lineEnd;
        edits.push_back({section.AnchorEnd, section.AnchorEnd, [this, s, lineEnd](const ByteSink &sink) {
                             return (!lineEnd || sink(CrLf)) && EmitMissing(s, sink);
                         }, {}});
    }
    if (!madeInOrder.empty()) {
        // Pushed after the inserts above, so that the stable sort keeps new sections behind lines
        // added at the same place to a section already there.
        edits.push_back({survey_.Size, survey_.Size, [this, madeInOrder, endsOpen](const ByteSink &sink) {
                             if (endsOpen && !sink(CrLf))
                                 return false;
                             for (const std::size_t s : madeInOrder) {
                                 std::string header = "[";
                                 header.append(survey_.Sections[s].Name).append("]").append(CrLf);
                                 if (!sink(header) || !EmitMissing(s, sink))
                                     return false;
                             }
                             return true;
                         }, {}});
    }
    // Replacements come first among edits at one place: they lie within
    // lines, the rest behind them.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const TextEdit &a, const TextEdit &b) { return a.Start < b.Start; });
    return edits;
}
