// Guards that a settings file the system will not let us write keeps its old bytes and the error names it.
#include "Settings.h"

#include "RefusedWrite.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Permission bits do not stop root, so as root the step runs in a child
// process that has given up root for an ordinary account.
bool AsOrdinaryUser(const std::function<bool()> &step)
{
    // Without root the permission bits already apply, so the step runs in this process and no
    // child is needed.
    if (::geteuid() != 0)
        return step();
    // A failed fork gives -1, which skips the child's branch and makes the last line return false.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, because once the user is no longer root the process may not change
        // its group. Only the exit code gets back to the parent: 0 when both calls and the step
        // succeed, 1 otherwise.
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(dropped && step() ? 0 : 1);
    }
    int status = 0;
    // A child ended by a signal has no exit code and counts as failure too.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SettingsWriteFailure, FolderThatDoesNotExist)
{
    TempFolder folder;
    // The folder is missing, not only the file; the save has to refuse and must not create the
    // folder on the way.
    const std::string path = folder / "missing/pelorix.INI";
    EXPECT_TRUE(SaveIsRefused(path));
    EXPECT_FALSE(fs::exists(folder.path() / "missing"));
}

TEST(SettingsWriteFailure, FolderInPlaceOfTheFile)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    fs::create_directory(path);
    // A file inside lets the test see whether the folder was emptied or replaced by the save.
    WriteBytes(path + "/inside", OldBytes);
    EXPECT_TRUE(LoadSettings(path).HighScores.empty());
    EXPECT_TRUE(SaveIsRefused(path));
    EXPECT_EQ(ReadBytes(path + "/inside"), OldBytes);
    // One entry means that only the folder itself is left, with no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(SettingsWriteFailure, DeviceInPlaceOfTheFileIsNeitherReadNorWritten)
{
    // Reading /dev/zero never comes to an end, so the load has to turn the device away before
    // reading it; width 15 is the default board's.
    const LoadedSettings loaded = LoadSettings("/dev/zero");
    EXPECT_EQ(loaded.Board.Width, 15);
    EXPECT_TRUE(loaded.HighScores.empty());
    EXPECT_TRUE(SaveIsRefused("/dev/full"));
}

TEST(SettingsWriteFailure, RelativePathIsNamedInFull)
{
    TempFolder folder;
    EXPECT_EQ(RelativeSaveMessage(folder.path()), "Unable to write to " + (folder / "missing/pelorix.INI"));
}

// One row: the permission bits of the folder and the file, and whether a save by an ordinary user
// must succeed with them.
struct PermissionCase {
    const char *what;
    fs::perms folder;
    fs::perms file;
    bool written;
};

TEST(SettingsWriteFailure, ReadOnlyFolderOrFile)
{
    // In the second row the folder's bits would allow putting a new file in the old one's place,
    // yet the read-only file must still be respected. In the third no new file can be created, so
    // only writing into the old one works.
    const PermissionCase cases[] = {
        {"read-only folder and file", fs::perms(0555), fs::perms(0444), false},
        {"read-only file in a writable folder", fs::perms(0777), fs::perms(0444), false},
        {"writable file in a read-only folder is rewritten in place", fs::perms(0555), fs::perms(0666), true},
        {"writable folder and file", fs::perms(0777), fs::perms(0666), true},
    };
    for (const PermissionCase &c : cases) {
        TempFolder root;
        // Lets the ordinary account pass through the root folder to the game folder below it.
        fs::permissions(root.path(), fs::perms(0755));
        const std::string folder = root / "game";
        const std::string path = folder + "/pelorix.INI";
        fs::create_directory(folder);
        WriteBytes(path, OldBytes);
        // With owner and group set to root, the account the child switches to is judged by the
        // bits for others.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(path.c_str(), 0, 0), 0);
        }
        // The bits are set only after the file is written, since a 0555 folder would not let an
        // ordinary user create it.
        fs::permissions(path, c.file);
        fs::permissions(folder, c.folder);

        EXPECT_TRUE(AsOrdinaryUser([&] {
            if (!c.written)
                return SaveIsRefused(path);
            SaveSettings(path, BoardSetup{}, OneRecord());
            return true;
        })) << c.what;

        const LoadedSettings after = LoadSettings(path);
        EXPECT_EQ(after.HighScores.size(), 1u) << c.what;
        EXPECT_EQ(after.HighScores.at(0)->Dims, c.written ? "9x9x3" : "5x5x3") << c.what;
        if (!c.written) {
            EXPECT_EQ(ReadBytes(path), OldBytes) << c.what;
        }
        // The file keeps its bits in every row, so a rewritten 0666 file has not become one with
        // default permissions.
        EXPECT_EQ(fs::status(path).permissions(), c.file) << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << c.what;
        // An ordinary user cannot delete entries from a 0555 folder, so it is made writable again
        // for the clean-up.
        fs::permissions(folder, fs::perms(0755));
    }
}

TEST(SettingsWriteFailure, SaveThroughALinkChangesTheLinkedFile)
{
    TempFolder folder;
    const std::string real = folder / "real.INI";
    const std::string link = folder / "pelorix.INI";
    WriteBytes(real, OldBytes);
    // A save that put a new file at the link's path would replace the link and leave real.INI with
    // its old record.
    fs::create_symlink(real, link);
    SaveSettings(link, BoardSetup{}, OneRecord());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(LoadSettings(real).HighScores.at(0)->Dims, "9x9x3");
}

TEST(SettingsWriteFailure, SaveThroughALinkToNoFileYetCreatesIt)
{
    TempFolder folder;
    const std::string real = folder / "kept/real.INI";
    const std::string link = folder / "pelorix.INI";
    fs::create_directory(folder.path() / "kept");
    // The target is relative and does not exist yet: it is resolved from the link's folder, not
    // the working directory, and only its parent folder "kept" is there.
    fs::create_symlink("kept/real.INI", link);
    SaveSettings(link, BoardSetup{}, OneRecord());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(LoadSettings(real).HighScores.at(0)->Dims, "9x9x3");
}

}
