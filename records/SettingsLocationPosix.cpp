/*
 * Hands SettingsFilesFor two environment variables and this process's access probe, and finds the
 * executable's path through /proc.
 */
#include "SettingsLocation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::optional<std::string> FromEnvironment(const char *name)
{
    const char *value = std::getenv(name);
    // An unset variable gives nullopt; one set to nothing gives an empty string.
    if (!value)
        return std::nullopt;
    return std::string(value);
}

}

SettingsFiles SettingsFilesForThisProcess(const std::string &executablePath)
{
    return SettingsFilesFor(executablePath, {FromEnvironment("XDG_CONFIG_HOME"), FromEnvironment("HOME")},
                            ThisProcessProbe());
}

std::string ThisExecutablePath()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::string() : path.string();
}
