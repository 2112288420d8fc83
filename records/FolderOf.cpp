/*
 * Cuts a path at its last slash: "a/b/c" gives "a/b".
 */
#include "FolderOf.h"

std::string FolderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
