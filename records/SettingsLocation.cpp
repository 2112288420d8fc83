#include "SettingsLocation.h"

#include "FolderOf.h"
#include "Settings.h"

#include <cstdlib>

namespace {

bool IsAbsolute(const std::optional<std::string> &path)
{
    return path && !path->empty() && path->front() == '/';
}

// The player's own settings file, or nothing when the environment names no
// home. A relative XDG_CONFIG_HOME is ignored, as the XDG rules ask.
std::optional<std::string> PlayersFile(const SettingsEnvironment &environment)
{
    std::string configHome;
    if (IsAbsolute(environment.XdgConfigHome))
        configHome = *environment.XdgConfigHome;
    else if (IsAbsolute(environment.Home))
        configHome = *environment.Home + "/.config";
    else
        return std::nullopt;
    while (configHome.size() > 1 && configHome.back() == '/')
        configHome.pop_back();
    return configHome + "/pelorix/pelorix.INI";
}

std::optional<std::string> FromEnvironment(const char *name)
{
    const char *value = std::getenv(name);
    if (!value)
        return std::nullopt;
    return std::string(value);
}

}

SettingsFiles SettingsFilesFor(const std::string &executablePath, const SettingsEnvironment &environment,
                               const SettingsProbe &probe)
{
    const std::string beside = SettingsPathFor(executablePath);
    const bool besideExists = probe.Exists(beside);
    if (besideExists ? probe.FileWritable(beside) : probe.FolderTakesNewFile(FolderOf(beside)))
        return SettingsFiles(beside);

    const std::optional<std::string> own = PlayersFile(environment);
    if (!own)
        return SettingsFiles(beside);
    const bool moveFromBeside = besideExists && !probe.Exists(*own) && probe.OwnFileReadable(beside);
    SettingsFiles files(moveFromBeside ? beside : *own, *own);
    files.MakeFolder = true;
    return files;
}

SettingsFiles SettingsFilesForThisProcess(const std::string &executablePath)
{
    return SettingsFilesFor(executablePath, {FromEnvironment("XDG_CONFIG_HOME"), FromEnvironment("HOME")},
                            ThisProcessProbe());
}
