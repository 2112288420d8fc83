#pragma once

#include "SettingsLocation.h"

#include <gtest/gtest.h>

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

// One row of a table of places: a file system, and where the rule should
// read and write in it. Given is what the rule takes besides the executable:
// the environment on Linux, the system's folders on Windows.
template <typename Given>
struct LocationCase {
    const char *what;
    std::string executable;
    Given given;
    std::vector<std::string> existing;
    std::vector<std::string> writable;
    std::vector<std::string> ownReadable;
    std::vector<std::string> openFolders;
    std::string read;
    std::string write;
    bool makeFolder;

    FakeSettingsProbe Probe() const { return {existing, writable, ownReadable, openFolders}; }

    void ExpectChosen(const SettingsFiles &files) const
    {
        EXPECT_EQ(files.Read, read) << what;
        EXPECT_EQ(files.Write, write) << what;
        EXPECT_EQ(files.MakeFolder, makeFolder) << what;
    }
};
