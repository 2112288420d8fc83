#include "SettingsLocation.h"

#include "FolderOf.h"
#include "Settings.h"

#include <algorithm>
#include <cctype>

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

bool BesideWritable(const std::string &beside, const SettingsProbe &probe)
{
    return probe.Exists(beside) ? probe.FileWritable(beside) : probe.FolderTakesNewFile(FolderOf(beside));
}

// The player's own file, read from the file beside the executable until it
// exists; or, with no own file to be had, the file beside, whose save then
// reports why it failed.
SettingsFiles OwnFile(const std::string &beside, const std::optional<std::string> &own, const SettingsProbe &probe)
{
    if (!own)
        return SettingsFiles(beside);
    const bool moveFromBeside = probe.Exists(beside) && !probe.Exists(*own) && probe.OwnFileReadable(beside);
    SettingsFiles files(moveFromBeside ? beside : *own, *own);
    files.MakeFolder = true;
    return files;
}

// Windows names are compared without regard to case or to which slash
// separates them.
std::string ComparableWindowsPath(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return path;
}

bool IsUnder(const std::string &path, const std::string &folder)
{
    const std::string inside = ComparableWindowsPath(folder) + '/';
    return !folder.empty() && ComparableWindowsPath(path).compare(0, inside.size(), inside) == 0;
}

}

SettingsFiles SettingsFilesFor(const std::string &executablePath, const SettingsEnvironment &environment,
                               const SettingsProbe &probe)
{
    const std::string beside = SettingsPathFor(executablePath);
    if (BesideWritable(beside, probe))
        return SettingsFiles(beside);
    return OwnFile(beside, PlayersFile(environment), probe);
}

SettingsFiles WindowsSettingsFilesFor(const std::string &executablePath, const WindowsFolders &folders,
                                      const SettingsProbe &probe)
{
    const std::string beside = SettingsPathFor(executablePath);
    const bool installed = std::any_of(folders.ProgramFiles.begin(), folders.ProgramFiles.end(),
                                       [&](const std::string &folder) { return IsUnder(executablePath, folder); });
    if (!installed && BesideWritable(beside, probe))
        return SettingsFiles(beside);
    std::optional<std::string> own;
    if (folders.RoamingAppData && !folders.RoamingAppData->empty())
        own = *folders.RoamingAppData + "/Pelorix/pelorix.INI";
    return OwnFile(beside, own, probe);
}
