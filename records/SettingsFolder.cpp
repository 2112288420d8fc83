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
    for (fs::path folder = fs::path(files.Write).parent_path(); !folder.empty() && !fs::exists(folder, error);
         folder = folder.parent_path()) {
        missing.push_back(folder);
        if (folder == folder.parent_path())
            break;
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (!fs::create_directory(*folder, error))
            return;
        fs::permissions(*folder, fs::perms::owner_all, fs::perm_options::replace, error);
    }
}
