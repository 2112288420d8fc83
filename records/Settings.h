#pragma once

#include "HighScore.h"
#include "PlayerOptions.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The "BoardSetup" section: dimensions of the last game started.
struct BoardSetup {
    int Width = 15;
    int Height = 15;
    int Colors = 4;
};

// One key a save writes whatever the file holds.
struct SaverKey {
    std::string_view Section;
    std::string_view Key;
    std::string Text;
    // False for a key written only into a section the file already has.
    bool AddsSection = true;
};

// What a save writes whatever the file holds: of two copies saving to one
// file, the one that saves last decides these. Another such value is one
// more field here and its keys in Keys().
struct SaverValues {
    SaverValues(BoardSetup board = {}, PlayerOptions options = {}) : Board(board), Options(options) {}

    BoardSetup Board;
    PlayerOptions Options;

    // In the order they are written.
    std::vector<SaverKey> Keys() const;
};

struct LoadedSettings {
    BoardSetup Board;
    HighScoreList HighScores;
    PlayerOptions Options;
};

// Raised when the settings file cannot be written; what() is
// "Unable to write to " followed by the file's full path, Reason() what the
// system gave as the cause.
class SettingsWriteError : public std::runtime_error {
public:
    explicit SettingsWriteError(const std::string &message, std::string reason = {}) :
        std::runtime_error(message), reason_(std::move(reason))
    {
    }
    const std::string &Reason() const { return reason_; }

private:
    std::string reason_;
};

class TIniFile;

// The settings file beside the executable: its path with the extension
// replaced by (or extended with) ".INI".
std::string SettingsPathFor(const std::string &executablePath);

// Reads the board dimensions and the records up to the first missing or
// "???" Dims key. A missing or unreadable file gives the defaults.
LoadedSettings LoadSettings(const std::string &path);

// The same, from a file already opened.
LoadedSettings ReadSettings(const TIniFile &ini);

// Writes each record's five keys, numbered from first on, and the end marker
// behind them.
void WriteRecords(TIniFile &ini, std::size_t first, std::span<const std::unique_ptr<t_HS>> records);

// "Unable to write to " and the full path.
std::string WriteErrorText(const std::string &path);

// Writes the dimensions, every record, the end marker and the player's
// options, leaving every other line of the file as it was. On failure the old
// file is untouched and SettingsWriteError is thrown.
void SaveSettings(const std::string &path, const BoardSetup &board, const HighScoreList &highScores,
                  const PlayerOptions &options = {});
