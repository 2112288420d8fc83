#include "SettingsStore.h"

#include "FileBytes.h"
#include "IniLines.h"
#include "IntConversion.h"
#include "SettingsFolder.h"
#include "SettingsLock.h"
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

// The keys begin with the board's three, then the options' two.
LoadedSettings SettingsFromSurvey(const SettingsSurvey &survey)
{
    LoadedSettings settings;
    int *const board[] = {&settings.Board.Width, &settings.Board.Height, &settings.Board.Colors};
    for (std::size_t k = 0; k < std::size(board); ++k)
        if (survey.Values[k])
            *board[k] = StrToIntDef(*survey.Values[k], *board[k]);
    bool *const options[] = {&settings.Options.Symbols, &settings.Options.Keyboard};
    for (std::size_t k = 0; k < std::size(options); ++k)
        if (survey.Values[std::size(board) + k])
            *options[k] = SwitchIsOn(*survey.Values[std::size(board) + k]);
    settings.HighScores.reserve(survey.Records.size());
    for (std::size_t i = 0; i < survey.Records.size(); ++i)
        settings.HighScores.push_back(std::make_unique<t_HS>(survey.Record(i)));
    return settings;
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

LoadedSettings SettingsStore::Load()
{
    Forget();
    const FileStamp before = StampOf(files_.Read);

    LoadedSettings settings;
    const std::vector<SaverKey> keys = SaverValues{}.Keys();
    // Straight from the file into the list as it is read, with room made at
    // once for as many records as the file could hold: a long history then
    // fills a few large blocks, and neither the file's text nor a list of
    // its records is held on the way.
    const std::size_t room = before.Size / ShortestRecordBytes;
    ReserveRecords(room);
    settings.HighScores.reserve(room);
    SettingsStreamScan scan(keys, [&settings](const RecordView &view) {
        settings.HighScores.push_back(std::make_unique<t_HS>(RecordOf(view)));
    });
    const FileReadStatus status = ReadFileInPieces(files_.Read, [&scan](std::string_view piece) {
        return scan.Feed(piece);
    });
    const SettingsStreamScan::Result scanned = scan.Finish();
    const FileStamp after = StampOf(files_.Read);

    if (status == FileReadStatus::Read && scanned.Layout.RecordsInOrder) {
        // The keys begin with the board's three.
        int *const board[] = {&settings.Board.Width, &settings.Board.Height, &settings.Board.Colors};
        for (std::size_t k = 0; k < std::size(board); ++k)
            if (scanned.Layout.Keys[k].Value)
                *board[k] = StrToIntDef(IniLines::ValueFrom(scanned.Stands.Keys[k]), *board[k]);
        // Then the options' two.
        bool *const options[] = {&settings.Options.Symbols, &settings.Options.Keyboard};
        for (std::size_t k = 0; k < std::size(options); ++k)
            if (scanned.Layout.Keys[std::size(board) + k].Value)
                *options[k] = SwitchIsOn(IniLines::ValueFrom(scanned.Stands.Keys[std::size(board) + k]));
    } else {
        settings = {};
        SettingsSurvey survey;
        if (SurveySettings(FilePieces(files_.Read), after.Size, keys, survey) == FileReadStatus::Read)
            settings = SettingsFromSurvey(survey);
    }

    const bool oneFile = files_.Read == files_.Write;
    saved_ = oneFile ? settings.HighScores.size() : 0;
    moving_ = oneFile ? 0 : settings.HighScores.size();
    if (oneFile && status == FileReadStatus::Read && scanned.Layout.Spliceable(keys) && before == after)
        Remember(after, scanned.Layout, scanned.Stands);
    return settings;
}

SettingsStore::SaveResult SettingsStore::Save(const SaverValues &values, HighScoreList &highScores)
{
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
    // once more while the new file is written; only its records are held.
    const PieceSource source = FilePieces(files_.Write);
    SettingsSurvey survey;
    bool written = false;
    std::size_t kept = saved_; // records of the list, from the front, the file holds
    for (int attempt = 1;; ++attempt) {
        const FileStamp stamp = StampOf(files_.Write);
        if (SurveySettings(source, stamp.Size, keys, survey) == FileReadStatus::Unreadable)
            throw SettingsWriteError(WriteErrorText(files_.Write), "the file cannot be read");
        // Another copy that read the same old file may have moved its records
        // here already; they are not added a second time.
        kept = saved_;
        if (moving_ > 0 && survey.Records.size() >= moving_) {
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
    // the list already holds keep their place in memory.
    const std::size_t fileRecords = survey.Records.size();
    SaveResult result{written, fileRecords < saved_};
    HighScoreList merged;
    merged.reserve(fileRecords + pending.size());
    for (std::size_t i = 0; i < fileRecords; ++i) {
        if (i < saved_ && survey.Same(i, *highScores[i])) {
            merged.push_back(std::move(highScores[i]));
            continue;
        }
        result.RecordsReplaced |= i < saved_;
        merged.push_back(std::make_unique<t_HS>(survey.Record(i)));
    }
    for (std::size_t i = saved_; i < highScores.size(); ++i)
        merged.push_back(std::move(highScores[i]));
    highScores = std::move(merged);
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
