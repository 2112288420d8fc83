#pragma once

#include "Settings.h"

#include <filesystem>
#include <memory>
#include <string>

// What the refused-write tests save over, and how they tell a refusal.

inline const std::string OldBytes = "; hand made\n[BoardSetup]\nWidth=9\n[HighScore]\nDims_0=5x5x3\nPoints_0=49";

inline HighScoreList OneRecord()
{
    HighScoreList list;
    list.push_back(std::make_unique<t_HS>(t_HS{"9x9x3", 60, 20, 10, 0}));
    return list;
}

// Saves, and tells whether the save failed with the right message.
inline bool SaveIsRefused(const std::string &path)
{
    try {
        SaveSettings(path, BoardSetup{}, OneRecord());
    } catch (const SettingsWriteError &error) {
        return error.what() == "Unable to write to " + path;
    }
    return false;
}

// The message of a save to "missing/pelorix.INI" made from inside the folder,
// which must name the file by its full path.
inline std::string RelativeSaveMessage(const std::filesystem::path &folder)
{
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::string message;
    try {
        SaveSettings("missing/pelorix.INI", BoardSetup{}, {});
    } catch (const SettingsWriteError &error) {
        message = error.what();
    }
    std::filesystem::current_path(before);
    return message;
}
