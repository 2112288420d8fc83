#include "SettingsStore.h"

#include "FileBytes.h"
#include "IniLines.h"
#include "IntConversion.h"
#include "LongHistoryTurn.h"
#include "SettingsFolder.h"
#include "SettingsLock.h"
#include "SettingsReadAhead.h"
#include "SectionKeys.h"
#include "SettingsRewrite.h"
#include "SettingsSplice.h"
#include "SettingsSurvey.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>

namespace {

// Five key lines as this program writes them, with the shortest values.
constexpr std::size_t ShortestRecordBytes = 60;

// A save that finds the file changed under it while reading it starts over;
// a file that keeps changing is not written.
constexpr int MergeAttempts = 5;

// The values of SaverValues::Keys(): the board's three, then the options' two.
void TakeValues(const std::vector<std::optional<std::string>> &values, BoardSetup &board, PlayerOptions &options)
{
    int *const numbers[] = {&board.Width, &board.Height, &board.Colors};
    for (std::size_t k = 0; k < std::size(numbers); ++k)
        if (values[k])
            *numbers[k] = StrToIntDef(*values[k], *numbers[k]);
    bool *const switches[] = {&options.Symbols, &options.Keyboard};
    for (std::size_t k = 0; k < std::size(switches); ++k)
        if (values[std::size(numbers) + k])
            *switches[k] = SwitchIsOn(*values[std::size(numbers) + k]);
}

t_HS RecordOf(const RecordView &view)
{
    return {std::string(view.Dims), view.Points, view.BestMove, view.Moves, view.Bonus};
}

// With the cause the system gave for the write just refused.
[[noreturn]] void ThrowWriteError(const std::string &path)
{
    const int error = errno;
    throw SettingsWriteError(WriteErrorText(path), std::strerror(error));
}

void WriteOrThrow(const std::string &path, std::string_view bytes, const std::string *oldBytes)
{
    if (!ReplaceFileBytes(path, bytes, oldBytes))
        ThrowWriteError(path);
}

// Gives the file the bytes made reads from it and hands on; false when made
// gave up, and the file is left as it was.
bool WriteMade(const std::string &path, const std::function<bool(const ByteSink &)> &made)
{
    switch (ReplaceFileStreaming(path, made)) {
    case StreamedReplace::Written:
        return true;
    case StreamedReplace::GivenUp:
        return false;
    case StreamedReplace::Refused:
        ThrowWriteError(path);
    case StreamedReplace::NoNewFile:
        break;
    }
    // Where no new file can take the old one's place, the file is rewritten
    // in place, and its old bytes are held to be given back should that fail.
    FileReadResult old = ReadFileBytes(path);
    if (old.status == FileReadStatus::Unreadable)
        throw SettingsWriteError(WriteErrorText(path), "the file cannot be read");
    std::string bytes;
    if (!made([&bytes](std::string_view piece) {
            bytes.append(piece);
            return true;
        }))
        return false;
    WriteOrThrow(path, bytes, old.status == FileReadStatus::Read ? &old.bytes : nullptr);
    return true;
}

}

SettingsStore::SettingsStore(SettingsFiles files, std::chrono::milliseconds lockWait) :
    files_(std::move(files)), lockWait_(lockWait)
{
}

void SettingsStore::Remember(FileStamp stamp, const SettingsLayout &layout, SpotTexts stands)
{
    snapshot_ = Snapshot{stamp, layout, std::move(stands)};
}

SettingsStore::Reading SettingsStore::ReadAll(const SettingsFiles &files)
{
    const FileStamp before = StampOf(files.Read);
    Reading read;
    const std::vector<SaverKey> keys = SaverValues{}.Keys();
    // Straight from the file into the list as it is read, with room made at
    // once for as many records as the file could hold: a long history then
    // fills a few large blocks, and neither the file's text nor a list of
    // its records is held on the way.
    const std::size_t room = before.Size / ShortestRecordBytes;
    ReserveRecords(room);
    read.Records.reserve(room);
    SettingsStreamScan scan(keys, [&read](const RecordView &view) {
        read.Records.push_back(std::make_unique<t_HS>(RecordOf(view)));
    });
    const FileReadStatus status = ReadFileInPieces(files.Read, [&scan](std::string_view piece) {
        return scan.Feed(piece);
    });
    const SettingsStreamScan::Result scanned = scan.Finish();
    const FileStamp after = StampOf(files.Read);

    if (status == FileReadStatus::Read && scanned.Layout.RecordsInOrder) {
        std::vector<std::optional<std::string>> values(keys.size());
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (scanned.Layout.Keys[k].Value)
                values[k] = std::string(IniLines::ValueFrom(scanned.Stands.Keys[k]));
        TakeValues(values, read.Board, read.Options);
        if (files.Read == files.Write && scanned.Layout.Spliceable(keys) && before == after)
            read.Remembered = Snapshot{after, scanned.Layout, scanned.Stands};
        return read;
    }
    read = {};
    SettingsSurvey survey;
    if (SurveySettings(FilePieces(files.Read), after.Size, keys, survey) == FileReadStatus::Read) {
        TakeValues(survey.Values, read.Board, read.Options);
        read.Records.reserve(survey.Count());
        for (std::size_t i = 0; i < survey.Count(); ++i)
            read.Records.push_back(std::make_unique<t_HS>(survey.Record(i)));
    }
    return read;
}

void SettingsStore::Arrived(std::size_t records, std::optional<Snapshot> snapshot)
{
    const bool oneFile = files_.Read == files_.Write;
    saved_ = oneFile ? records : 0;
    moving_ = oneFile ? 0 : records;
    snapshot_ = std::move(snapshot);
}

LoadedSettings SettingsStore::Load()
{
    Forget();
    arrival_ = {};
    LoadedSettings settings;
    if (StampOf(files_.Read).Size < LongHistoryBytes) {
        Reading read = ReadAll(files_);
        Arrived(read.Records.size(), std::move(read.Remembered));
        settings.Board = read.Board;
        settings.Options = read.Options;
        settings.HighScores = HighScoreList(std::move(read.Records));
        return settings;
    }

    // Far longer histories are read on a thread of their own, and the window
    // does not wait for them: only the few keys it needs are read now, from
    // the lines that open sections and the lines of those sections, or
    // taken from the reading that began as the program started.
    std::vector<std::optional<std::string>> values;
    if (!TakeSettingsKeysReadAhead(files_.Read, values))
        ReadSectionKeys(FilePieces(files_.Read), SaverValues{}.Keys(), values);
    TakeValues(values, settings.Board, settings.Options);
    const auto arrival = std::make_shared<std::promise<Arrival>>();
    arrival_ = arrival->get_future();
    settings.HighScores = HighScoreList(std::async(std::launch::async, [files = files_, arrival] {
        AwaitLongHistoryTurn();
        Reading read = ReadAll(files);
        arrival->set_value({read.Records.size(), std::move(read.Remembered)});
        return std::move(read.Records);
    }));
    return settings;
}

SettingsStore::SaveResult SettingsStore::Save(const SaverValues &values, HighScoreList &highScores)
{
    // The history still arriving is all there once the list is used.
    if (arrival_.valid()) {
        highScores.size();
        Arrival arrival = arrival_.get();
        Arrived(arrival.Records, std::move(arrival.Remembered));
    }
    // The lock is taken on the folder, so a player's own folder is made first.
    PrepareSettingsFolder(files_);
    // Copies saving one after another can keep the lock busy past the wait,
    // on a busy machine above all; each of their saves shows that they are at
    // work, not frozen, so the wait starts over. Only a whole wait with no
    // save at all means the holder is stuck and this save goes ahead.
    std::optional<SettingsLock> lock;
    for (FileStamp seen = StampOf(files_.Write);;) {
        lock.emplace(files_.Write, lockWait_);
        const FileStamp now = StampOf(files_.Write);
        if (lock->Held() || now == seen)
            break;
        seen = now;
    }
    const std::vector<SaverKey> keys = values.Keys();
    const auto unsaved = [&highScores, this] {
        return std::span<const std::unique_ptr<t_HS>>(highScores.begin() + static_cast<std::ptrdiff_t>(saved_),
                                                      highScores.end());
    };
    std::span<const std::unique_ptr<t_HS>> pending = unsaved();

    // Unchanged since this copy last read or wrote it: the file holds exactly
    // the list's first saved_ records, where the snapshot says.
    if (snapshot_ && snapshot_->stamp == StampOf(files_.Write) && snapshot_->layout.Spliceable(keys)) {
        if (SpliceKeepsText(snapshot_->layout, snapshot_->stands, keys, pending))
            return {};
        // The edits check that the file still holds what the snapshot says.
        SplicePlan plan = PlanSplice(snapshot_->layout, snapshot_->stands, keys, pending);
        const PieceSource source = FilePieces(files_.Write);
        if (WriteMade(files_.Write,
                      [&](const ByteSink &sink) { return CopyWithEdits(source, plan.Edits, sink); })) {
            saved_ = highScores.size();
            moving_ = 0;
            Remember(StampOf(files_.Write), plan.Layout, std::move(plan.Stands));
            return {true, false};
        }
    }
    Forget();

    // The file is read through a small buffer, once to learn its records
    // and where new keys go, once to find the keys this save replaces, and
    // once more while the new file is written. Of its records, only those
    // the list does not hold alike are kept: the ones that the comparisons
    // below may find changed, and any beyond them.
    const PieceSource source = FilePieces(files_.Write);
    const auto compared = std::span<const std::unique_ptr<t_HS>>(
        highScores.begin(), highScores.begin() + static_cast<std::ptrdiff_t>(std::max(saved_, moving_)));
    SettingsSurvey survey;
    bool written = false;
    std::size_t kept = saved_; // records of the list, from the front, the file holds
    for (int attempt = 1;; ++attempt) {
        const FileStamp stamp = StampOf(files_.Write);
        if (SurveySettings(source, stamp.Size, keys, survey, compared) == FileReadStatus::Unreadable)
            throw SettingsWriteError(WriteErrorText(files_.Write), "the file cannot be read");
        // Another copy that read the same old file may have moved its records
        // here already; they are not added a second time.
        kept = saved_;
        if (moving_ > 0 && survey.Count() >= moving_) {
            bool same = true;
            for (std::size_t i = 0; i < moving_ && same; ++i)
                same = survey.Same(i, *highScores[i]);
            if (same)
                kept = moving_;
        }
        pending = std::span<const std::unique_ptr<t_HS>>(highScores.begin() + static_cast<std::ptrdiff_t>(kept),
                                                         highScores.end());
        SettingsRewrite rewrite(keys, survey, pending);
        if (rewrite.Locate(source) == FileReadStatus::Unreadable)
            throw SettingsWriteError(WriteErrorText(files_.Write), "the file cannot be read");
        const bool unchanged = StampOf(files_.Write) == stamp;
        if (unchanged && !rewrite.Changes())
            break;
        const std::vector<TextEdit> edits = rewrite.Edits();
        if (unchanged && WriteMade(files_.Write, [&](const ByteSink &sink) {
                return CopyWithEdits(source, edits, sink) && StampOf(files_.Write) == stamp;
            })) {
            written = true;
            break;
        }
        if (attempt == MergeAttempts)
            throw SettingsWriteError(WriteErrorText(files_.Write), "the file kept changing while it was saved");
    }
    saved_ = kept;

    // The file's records as they are now, then this copy's new games; records
    // the list already holds keep their place in memory, and the list is
    // changed where it stands, so a long one is not copied.
    const std::size_t fileRecords = survey.Count();
    SaveResult result{written, fileRecords < saved_};
    for (std::size_t i = 0; i < std::min(fileRecords, saved_); ++i) {
        if (!survey.Same(i, *highScores[i])) {
            highScores[i] = std::make_unique<t_HS>(survey.Record(i));
            result.RecordsReplaced = true;
        }
    }
    const auto listed = [&highScores](std::size_t i) {
        return highScores.begin() + static_cast<std::ptrdiff_t>(i);
    };
    if (fileRecords < saved_) {
        highScores.erase(listed(fileRecords), listed(saved_));
    } else {
        HighScoreList::Records added;
        for (std::size_t i = saved_; i < fileRecords; ++i)
            added.push_back(std::make_unique<t_HS>(survey.Record(i)));
        highScores.insert(listed(saved_), std::make_move_iterator(added.begin()),
                          std::make_move_iterator(added.end()));
    }
    saved_ = highScores.size();
    moving_ = 0;

    // Read once more, quickly: a file now in the shape this program writes
    // lets the next save splice.
    const FileStamp before = StampOf(files_.Write);
    SettingsStreamScan scan(keys, [](const RecordView &) {});
    if (ReadFileInPieces(files_.Write, [&scan](std::string_view piece) { return scan.Feed(piece); }) ==
        FileReadStatus::Read) {
        SettingsStreamScan::Result scanned = scan.Finish();
        if (scanned.Layout.Spliceable(keys) && StampOf(files_.Write) == before)
            Remember(before, scanned.Layout, std::move(scanned.Stands));
    }
    return result;
}
