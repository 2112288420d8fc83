#pragma once

#include "SettingsLocation.h"

#include <set>
#include <string>
#include <vector>

// A file system given as lists of paths.
struct FakeSettingsProbe : SettingsProbe {
    FakeSettingsProbe(const std::vector<std::string> &existing, const std::vector<std::string> &writable,
                      const std::vector<std::string> &ownReadable, const std::vector<std::string> &openFolders)
        : existing(existing.begin(), existing.end()), writable(writable.begin(), writable.end()),
          ownReadable(ownReadable.begin(), ownReadable.end()), openFolders(openFolders.begin(), openFolders.end())
    {
    }

    bool Exists(const std::string &path) const override { return existing.count(path) > 0; }
    bool FileWritable(const std::string &path) const override { return writable.count(path) > 0; }
    bool OwnFileReadable(const std::string &path) const override { return ownReadable.count(path) > 0; }
    bool FolderTakesNewFile(const std::string &folder) const override { return openFolders.count(folder) > 0; }

    std::set<std::string> existing;
    std::set<std::string> writable;
    std::set<std::string> ownReadable;
    std::set<std::string> openFolders;
};
