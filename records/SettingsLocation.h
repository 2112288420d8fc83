#pragma once

#include "SettingsFiles.h"

#include <optional>
#include <string>
#include <vector>

// What the location rule asks of the file system, by full path.
class SettingsProbe {
public:
    virtual ~SettingsProbe() = default;
    virtual bool Exists(const std::string &path) const = 0;
    // A regular file this process may rewrite.
    virtual bool FileWritable(const std::string &path) const = 0;
    // A regular file this process may read and that belongs to the player
    // running it, so no one takes over another player's results.
    virtual bool OwnFileReadable(const std::string &path) const = 0;
    virtual bool FolderTakesNewFile(const std::string &folder) const = 0;
};

// The environment values the rule depends on; unset ones stay empty.
struct SettingsEnvironment {
    std::optional<std::string> XdgConfigHome;
    std::optional<std::string> Home;
};

// Where the results are kept. The file beside the executable whenever it can
// be written there; otherwise the player's own
// $XDG_CONFIG_HOME/pelorix/pelorix.INI (~/.config/... without the variable),
// read from the file beside the executable until the player's own exists.
SettingsFiles SettingsFilesFor(const std::string &executablePath, const SettingsEnvironment &environment,
                               const SettingsProbe &probe);

// The system folders the Windows rule depends on, as the system names them,
// with '/' between names; unknown ones stay empty.
struct WindowsFolders {
    std::optional<std::string> RoamingAppData;
    std::vector<std::string> ProgramFiles;
};

// Where the results are kept on Windows. A portable copy keeps them beside
// itself whenever it can write there. An installed copy, one under a Program
// Files folder, keeps each user's in %APPDATA%/Pelorix/pelorix.INI even where
// it could write beside itself (as under Wine), read from the file beside the
// executable until the user's own exists.
SettingsFiles WindowsSettingsFilesFor(const std::string &executablePath, const WindowsFolders &folders,
                                      const SettingsProbe &probe);

// The file system as this process sees it.
const SettingsProbe &ThisProcessProbe();

// The rule of this system for this process: its environment or the system's
// folders, and its view of the file system.
SettingsFiles SettingsFilesForThisProcess(const std::string &executablePath);

// This program's executable as the system names it, asked before any toolkit
// is up; empty when the system cannot say.
std::string ThisExecutablePath();
