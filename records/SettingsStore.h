#pragma once

#include "FileStamp.h"
#include "HighScore.h"
#include "Settings.h"
#include "SettingsFiles.h"
#include "SettingsScan.h"

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <string_view>

// The settings files of one run of the program, shared with any other copy
// running at the same time. Records are only ever added: a save writes the
// records the file holds at that moment, followed by this copy's games not
// yet in it, and the list in memory becomes that merged list.
class SettingsStore {
public:
    // How long a save waits for the lock, past the last save another copy
    // made meanwhile, before it goes ahead without it.
    static constexpr std::chrono::milliseconds LockWait{2000};

    explicit SettingsStore(SettingsFiles files, std::chrono::milliseconds lockWait = LockWait);

    // Reads the Read file. When it is not the Write file, every record read
    // counts as a game not yet in the Write file. A very long history goes on
    // arriving in the list returned after the call; the list's first use, or
    // a Save, waits for it.
    LoadedSettings Load();

    struct SaveResult {
        bool Written = false;         // false when the file already held exactly this
        bool RecordsReplaced = false; // records of the list were freed; pointers to them are gone
    };

    // Merges under the lock between copies and writes the Write file if that
    // changes it; highScores, which may only have grown since the last Load
    // or Save, becomes the merged list. On SettingsWriteError the file and
    // highScores are as they were.
    SaveResult Save(const SaverValues &values, HighScoreList &highScores);

private:
    struct Snapshot {
        FileStamp stamp;
        SettingsLayout layout; // spliceable
        SpotTexts stands;      // of layout
    };

    // What a reading of the whole file gives.
    struct Reading {
        BoardSetup Board;
        PlayerOptions Options;
        HighScoreList::Records Records;
        std::optional<Snapshot> Remembered;
    };
    // What the store learns once a history read on its own thread is in.
    struct Arrival {
        std::size_t Records;
        std::optional<Snapshot> Remembered;
    };

    static Reading ReadAll(const SettingsFiles &files);
    void Arrived(std::size_t records, std::optional<Snapshot> snapshot);
    void Remember(FileStamp stamp, const SettingsLayout &layout, SpotTexts stands);
    void Forget() { snapshot_.reset(); }

    SettingsFiles files_;
    std::chrono::milliseconds lockWait_;
    // Records of the list, from the front, that the Write file holds.
    std::size_t saved_ = 0;
    // Records of the list, from the front, read from another file than the
    // Write file and not yet known to be in it.
    std::size_t moving_ = 0;
    // The Write file as this copy last read or wrote it, kept only in the
    // shape a save can splice into: where its keys and records stand, not its
    // text. A save that changes nothing then reads nothing, and one that
    // adds games reads the file but need not parse it again.
    std::optional<Snapshot> snapshot_;
    std::future<Arrival> arrival_; // while a long history is read
};
