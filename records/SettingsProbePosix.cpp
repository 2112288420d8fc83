/*
 * Answers the questions of SettingsProbe from file metadata and permission checks alone, without
 * opening or creating anything. Each answer holds only for the moment it is asked, so a later open
 * can still fail.
 */
#include "SettingsLocation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Access is checked for the effective ids, the ones the saves run under.
bool MayAccess(const std::string &path, int mode)
{
    return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

bool StatOf(const std::string &path, struct stat &info)
{
    // Follows symbolic links: a link to a file counts as that file, and a dangling one as missing.
    return ::stat(path.c_str(), &info) == 0;
}

class PosixProbe final : public SettingsProbe {
public:
    bool Exists(const std::string &path) const override
    {
        struct stat info {};
        return StatOf(path, info);
    }

    bool FileWritable(const std::string &path) const override
    {
        struct stat info {};
        return StatOf(path, info) && S_ISREG(info.st_mode) && MayAccess(path, W_OK);
    }

    bool OwnFileReadable(const std::string &path) const override
    {
        struct stat info {};
        return StatOf(path, info) && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && MayAccess(path, R_OK);
    }

    bool FolderTakesNewFile(const std::string &folder) const override
    {
        struct stat info {};
        // Making an entry in a folder needs search permission as well as write permission.
        return StatOf(folder, info) && S_ISDIR(info.st_mode) && MayAccess(folder, W_OK | X_OK);
    }
};

}

const SettingsProbe &ThisProcessProbe()
{
    static const PosixProbe probe;
    return probe;
}
