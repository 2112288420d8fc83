/*
 * Creates the missing folders above the settings file, collecting them from the innermost outwards
 * and making them in the opposite order.
 */
#include "SettingsFolder.h"

#include <filesystem>
#include <vector>

void PrepareSettingsFolder(const SettingsFiles &files)
{
    namespace fs = std::filesystem;
    if (!files.MakeFolder)
        return;
    std::error_code error;
    std::vector<fs::path> missing;
    // Through char8_t, so that a UTF-8 path stays one where the system's
    // narrow encoding is another.
    const fs::path file(std::u8string(files.Write.begin(), files.Write.end()));
    for (fs::path folder = file.parent_path(); !folder.empty() && !fs::exists(folder, error);
         folder = folder.parent_path()) {
        missing.push_back(folder);
        // A root is its own parent, so without this the walk would never end where the root does
        // not exist.
        if (folder == folder.parent_path())
            break;
    }
    // Backwards, so that each parent exists before its child.
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (!fs::create_directory(*folder, error))
            return;
        fs::permissions(*folder, fs::perms::owner_all, fs::perm_options::replace, error);
    }
}
