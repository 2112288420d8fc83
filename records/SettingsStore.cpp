#include "SettingsStore.h"

#include "FileBytes.h"
#include "IniDocument.h"
#include "IniFile.h"
#include "IniLines.h"
#include "IntConversion.h"
#include "SettingsFolder.h"
#include "SettingsLock.h"
#include "SettingsSplice.h"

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

FileReadResult ReadSettingsFile(const std::string &path)
{
    FileReadResult file = ReadFileBytes(path);
    if (file.bytes.size() > IniDocument::MaxTextSize)
        file = {FileReadStatus::Unreadable, {}};
    return file;
}

t_HS RecordOf(const RecordView &view)
{
    return {std::string(view.Dims), view.Points, view.BestMove, view.Moves, view.Bonus};
}

bool Same(const t_HS &record, const RecordView &view)
{
    return record.Points == view.Points && record.BestMove == view.BestMove && record.Moves == view.Moves &&
           record.Bonus == view.Bonus && record.Dims == view.Dims;
}

std::vector<RecordView> ViewsOf(const HighScoreList &records)
{
    std::vector<RecordView> views;
    views.reserve(records.size());
    for (const auto &record : records)
        views.push_back({record->Dims, record->Points, record->BestMove, record->Moves, record->Bonus});
    return views;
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

// The general way, for files in any other shape: the file's records stay as
// they are, only the new ones and the marker behind them are written.
// original is the file's text, or null when there was no file.
std::optional<std::string> WriteThroughDocument(const std::string &path, TIniFile &ini, const std::string *original,
                                                std::size_t fileRecords, std::span<const SaverKey> keys,
                                                std::span<const std::unique_ptr<t_HS>> pending)
{
    for (const SaverKey &key : keys)
        if (key.AddsSection || ini.SectionExists(key.Section))
            ini.WriteString(key.Section, key.Key, key.Text);
    WriteRecords(ini, fileRecords, pending);
    std::string text = ini.Text();
    if (original && text == *original)
        return std::nullopt;
    if (!ini.UpdateFile())
        ThrowWriteError(path);
    return text;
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

void SettingsStore::Remember(FileStamp stamp, std::string_view text, const SettingsLayout &layout)
{
    if (std::optional<SpotTexts> stands = TextsAt(text, layout))
        Remember(stamp, layout, std::move(*stands));
    else
        Forget();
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
    std::uint64_t fed = 0;
    bool whole = true;
    const FileReadStatus status = ReadFileInPieces(files_.Read, [&](std::string_view piece) {
        fed += piece.size();
        whole = fed <= IniDocument::MaxTextSize && scan.Feed(piece);
        return whole;
    });
    const SettingsStreamScan::Result scanned = scan.Finish();
    const FileStamp after = StampOf(files_.Read);

    if (status == FileReadStatus::Read && whole && scanned.Layout.RecordsInOrder) {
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
        settings = ReadSettings(TIniFile(files_.Read, ReadSettingsFile(files_.Read)));
    }

    const bool oneFile = files_.Read == files_.Write;
    saved_ = oneFile ? settings.HighScores.size() : 0;
    moving_ = oneFile ? 0 : settings.HighScores.size();
    if (oneFile && status == FileReadStatus::Read && whole && scanned.Layout.Spliceable(keys) && before == after)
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
    std::optional<FileReadResult> read;
    if (snapshot_ && snapshot_->stamp == StampOf(files_.Write) && snapshot_->layout.Spliceable(keys)) {
        if (SpliceKeepsText(snapshot_->layout, snapshot_->stands, keys, pending))
            return {};
        read = ReadSettingsFile(files_.Write);
        if (read->status == FileReadStatus::Read && StampOf(files_.Write) == snapshot_->stamp &&
            TextsAt(read->bytes, snapshot_->layout) == snapshot_->stands) {
            SplicedSettings out = SpliceSettings(read->bytes, snapshot_->layout, keys, pending);
            WriteOrThrow(files_.Write, out.Text, &read->bytes);
            saved_ = highScores.size();
            moving_ = 0;
            Remember(StampOf(files_.Write), out.Text, out.Layout);
            return {true, false};
        }
    }

    Forget();
    FileReadResult file = read ? std::move(*read) : ReadSettingsFile(files_.Write);
    if (file.status == FileReadStatus::Unreadable)
        throw SettingsWriteError(WriteErrorText(files_.Write), "the file cannot be read");

    std::vector<RecordView> fileRecords;
    const SettingsLayout layout =
        file.status == FileReadStatus::Read ? ScanSettings(file.bytes, keys, fileRecords) : SettingsLayout{};
    const bool spliceable = layout.Spliceable(keys);
    HighScoreList readByDocument;
    std::optional<std::string> original;
    std::optional<TIniFile> ini;
    if (!spliceable) {
        if (file.status == FileReadStatus::Read)
            original = file.bytes;
        ini.emplace(files_.Write, std::move(file));
        readByDocument = ReadSettings(*ini).HighScores;
        fileRecords = ViewsOf(readByDocument);
    }
    // Another copy that read the same old file may have moved its records
    // here already; they are not added a second time.
    if (moving_ > 0 && fileRecords.size() >= moving_ &&
        std::equal(highScores.begin(), highScores.begin() + static_cast<std::ptrdiff_t>(moving_), fileRecords.begin(),
                   [](const auto &record, const RecordView &onDisk) { return Same(*record, onDisk); })) {
        saved_ = moving_;
        pending = unsaved();
    }
    std::optional<std::string> written;
    std::optional<SplicedSettings> spliced;
    if (spliceable) {
        if (!SpliceKeepsText(file.bytes, layout, keys, pending)) {
            spliced = SpliceSettings(file.bytes, layout, keys, pending);
            WriteOrThrow(files_.Write, spliced->Text, &file.bytes);
        }
    } else {
        written = WriteThroughDocument(files_.Write, *ini, original ? &*original : nullptr, fileRecords.size(), keys,
                                       pending);
    }

    // The file's records as they are now, then this copy's new games; records
    // the list already holds keep their place in memory.
    SaveResult result{spliced.has_value() || written.has_value(), fileRecords.size() < saved_};
    HighScoreList merged;
    merged.reserve(fileRecords.size() + pending.size());
    for (std::size_t i = 0; i < fileRecords.size(); ++i) {
        const RecordView &onDisk = fileRecords[i];
        if (i < saved_ && Same(*highScores[i], onDisk)) {
            merged.push_back(std::move(highScores[i]));
            continue;
        }
        result.RecordsReplaced |= i < saved_;
        merged.push_back(std::make_unique<t_HS>(RecordOf(onDisk)));
    }
    for (std::size_t i = saved_; i < highScores.size(); ++i)
        merged.push_back(std::move(highScores[i]));
    highScores = std::move(merged);
    saved_ = highScores.size();
    moving_ = 0;

    if (spliced) {
        Remember(StampOf(files_.Write), spliced->Text, spliced->Layout);
    } else if (spliceable) {
        Remember(StampOf(files_.Write), file.bytes, layout);
    } else if (written) {
        std::vector<RecordView> ignored;
        const SettingsLayout writtenLayout = ScanSettings(*written, keys, ignored);
        if (writtenLayout.Spliceable(keys))
            Remember(StampOf(files_.Write), *written, writtenLayout);
    }
    return result;
}
