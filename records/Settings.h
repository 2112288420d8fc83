#pragma once

#include "HighScore.h"
#include "PlayerOptions.h"

#include <stdexcept>
#include <string>

// The "BoardSetup" section: dimensions of the last game started.
struct BoardSetup {
    int Width = 15;
    int Height = 15;
    int Colors = 4;
};

struct LoadedSettings {
    BoardSetup Board;
    HighScoreList HighScores;
    PlayerOptions Options;
};

// Raised when the settings file cannot be written; what() is
// "Unable to write to " followed by the file's full path.
class SettingsWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings file beside the executable: its path with the extension
// replaced by (or extended with) ".INI".
std::string SettingsPathFor(const std::string &executablePath);

// Reads the board dimensions and the records up to the first missing or
// "???" Dims key. A missing or unreadable file gives the defaults.
LoadedSettings LoadSettings(const std::string &path);

// Writes the dimensions, every record, the end marker and the player's
// options, leaving every other line of the file as it was. On failure the old
// file is untouched and SettingsWriteError is thrown.
void SaveSettings(const std::string &path, const BoardSetup &board, const HighScoreList &highScores,
                  const PlayerOptions &options = {});
