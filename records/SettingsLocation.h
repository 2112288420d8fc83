#pragma once

#include "SettingsFiles.h"

#include <optional>
#include <string>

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

// The file system as this process sees it.
const SettingsProbe &ThisProcessProbe();

// The rule for this process: its environment and its view of the file system.
SettingsFiles SettingsFilesForThisProcess(const std::string &executablePath);
