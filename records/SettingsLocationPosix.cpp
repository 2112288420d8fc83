#include "SettingsLocation.h"

#include <cstdlib>

namespace {

std::optional<std::string> FromEnvironment(const char *name)
{
    const char *value = std::getenv(name);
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
