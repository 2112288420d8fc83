// Guards what the settings location learns from the Windows file system: which files exist, may be written or read, and which folders take a new file.
#include "SettingsLocation.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Asks ThisProcessProbe its four questions about files and folders made for the test and compares
// the answers with a table. Each row names a path inside one fresh folder and the answer expected
// to each question. The folder's contents are counted afterwards, because finding out whether a
// folder takes a new file must not leave one there.
struct ProbeCase {
    const char *what;
    const char *path; // in a fresh folder named outside ASCII
    bool exists;
    bool fileWritable;
    bool ownFileReadable;
    bool folderTakesNewFile;
};

TEST(SettingsProbeWindows, TableOfPlaces)
{
    TempFolder root;
    const std::string folder = root / "Wyniki gier \u2013 \u0141\u00f3d\u017a";
    fs::create_directory(PathFromUtf8(folder));
    WriteBytes(folder + "/plain.INI", "[S]\r\n");
    WriteBytes(folder + "/read-only.INI", "[S]\r\n");
    // Asserted, since without the attribute the read-only row would test an ordinary file.
    ASSERT_TRUE(::SetFileAttributesW(PathFromUtf8(folder + "/read-only.INI").c_str(), FILE_ATTRIBUTE_READONLY));
    fs::create_directory(PathFromUtf8(folder + "/folder.INI"));

    // The last column asks about the path itself as a folder, so it is true for folder.INI and the
    // dot and false for plain files. The read-only file cannot be written but still counts as
    // readable.
    const ProbeCase cases[] = {
        {"plain file", "plain.INI", true, true, true, false},
        {"read-only file", "read-only.INI", true, false, true, false},
        {"folder in place of the file", "folder.INI", true, false, false, true},
        {"missing file", "missing.INI", false, false, false, false},
        {"the folder itself", ".", true, false, false, true},
    };
    const SettingsProbe &probe = ThisProcessProbe();
    for (const ProbeCase &c : cases) {
        const std::string path = folder + "/" + c.path;
        EXPECT_EQ(probe.Exists(path), c.exists) << c.what;
        EXPECT_EQ(probe.FileWritable(path), c.fileWritable) << c.what;
        EXPECT_EQ(probe.OwnFileReadable(path), c.ownFileReadable) << c.what;
        EXPECT_EQ(probe.FolderTakesNewFile(path), c.folderTakesNewFile) << c.what;
    }
    // The three entries are plain.INI, read-only.INI and folder.INI.
    EXPECT_EQ(std::distance(fs::directory_iterator(PathFromUtf8(folder)), fs::directory_iterator()), 3)
        << "the probe of the folder leaves nothing behind";
    ::SetFileAttributesW(PathFromUtf8(folder + "/read-only.INI").c_str(), FILE_ATTRIBUTE_NORMAL);
}

}
