// Guards where the results are kept: beside the executable when it can be written there, else in the player's own file.
#include "SettingsLocation.h"

#include "Settings.h"
#include "SettingsFolder.h"
#include "FakeSettingsProbe.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks the choice of settings files twice: a table of invented environments and file states goes
// through SettingsFilesFor with a fake probe, then runs on temporary folders repeat the choice
// with ThisProcessProbe. A real run has a fixed order: choose the files, load from Read, call
// PrepareSettingsFolder, then save to Write. Read and Write can differ, which is how results move
// from the file beside the executable to the player's own one. The last tests cover the folder
// step by itself, with folders that exist, are missing or cannot be made.
const std::string Games = "/usr/games";
const std::string Beside = "/usr/games/pelorix.INI";
const std::string Olas = "/home/ola/.config/pelorix/pelorix.INI";

// The first value stands for XDG_CONFIG_HOME and the second for HOME. An unset variable is
// nullopt, which is distinct from an empty string; the table has a row for each.
const SettingsEnvironment Ola{std::nullopt, "/home/ola"};

TEST(SettingsLocation, TableOfPlaces)
{
    // The four lists say which paths exist, can be written, are the player's own and readable, and
    // which folders take a new file. Take the read-only file in a writable folder: it is read from
    // Beside but saved to Olas, and on the next run the row where the player's file exists
    // applies, so Olas is read too. The closing flag is true in just those rows whose save goes to
    // the player's own folder.
    const LocationCase<SettingsEnvironment> cases[] = {
        {"new file in a writable folder", "/usr/games/pelorix", Ola, {}, {}, {}, {Games}, Beside, Beside, false},
        {"writable file in a closed folder", "/usr/games/pelorix", Ola, {Beside}, {Beside}, {Beside}, {},
         Beside, Beside, false},
        {"extension replaced", "/opt/p/Pelorix.exe", Ola, {}, {}, {}, {"/opt/p"}, "/opt/p/Pelorix.INI",
         "/opt/p/Pelorix.INI", false},
        {"installed copy", "/usr/games/pelorix", Ola, {}, {}, {}, {}, Olas, Olas, true},
        {"another player of the installed copy", "/usr/games/pelorix", {std::nullopt, "/home/ela"}, {}, {}, {},
         {}, "/home/ela/.config/pelorix/pelorix.INI", "/home/ela/.config/pelorix/pelorix.INI", true},
        {"XDG_CONFIG_HOME wins over HOME", "/usr/games/pelorix", {"/cfg", "/home/ola"}, {}, {}, {}, {},
         "/cfg/pelorix/pelorix.INI", "/cfg/pelorix/pelorix.INI", true},
        {"XDG_CONFIG_HOME ending in a slash", "/usr/games/pelorix", {"/cfg/", "/home/ola"}, {}, {}, {}, {},
         "/cfg/pelorix/pelorix.INI", "/cfg/pelorix/pelorix.INI", true},
        {"relative XDG_CONFIG_HOME ignored", "/usr/games/pelorix", {"cfg", "/home/ola"}, {}, {}, {}, {}, Olas,
         Olas, true},
        {"empty XDG_CONFIG_HOME ignored", "/usr/games/pelorix", {"", "/home/ola"}, {}, {}, {}, {}, Olas, Olas,
         true},
        {"no home at all: beside, to report the failed save", "/usr/games/pelorix", {}, {}, {}, {}, {}, Beside,
         Beside, false},
        {"read-only file in a writable folder moves", "/usr/games/pelorix", Ola, {Beside}, {}, {Beside}, {Games},
         Beside, Olas, true},
        {"own readable file beside moves to the player's file", "/usr/games/pelorix", Ola, {Beside}, {},
         {Beside}, {}, Beside, Olas, true},
        {"once the player's file exists, it is read", "/usr/games/pelorix", Ola, {Beside, Olas}, {}, {Beside},
         {}, Olas, Olas, true},
        {"another player's file beside is not taken over", "/usr/games/pelorix", Ola, {Beside}, {}, {}, {},
         Olas, Olas, true},
        {"folder in place of the file beside", "/usr/games/pelorix", Ola, {Beside}, {}, {}, {Games}, Olas, Olas,
         true},
    };
    for (const auto &c : cases)
        c.ExpectChosen(SettingsFilesFor(c.executable, c.given, c.Probe()));
}

// One run of the game on the real file system: read where the rule says, add
// a record, save where the rule says. Gives the file saved to.
std::string RunOnce(const std::string &executable, const std::string &configHome, const std::string &dims)
{
    // HOME is left unset and the config folder is passed in, so the outcome does not depend on the
    // account that runs the tests.
    const SettingsFiles files = SettingsFilesFor(executable, {configHome, std::nullopt}, ThisProcessProbe());
    LoadedSettings loaded = LoadSettings(files.Read);
    // The record is added to what was loaded, so after two runs the file holds both records only
    // if the second run read what the first one saved.
    loaded.HighScores.push_back(std::make_unique<t_HS>(t_HS{dims, 60, 20, 10, 0}));
    // This has to come before the save, because the player's folder may not exist yet on a first
    // run.
    PrepareSettingsFolder(files);
    SaveSettings(files.Write, loaded.Board, loaded.HighScores);
    return files.Write;
}

std::vector<std::string> StoredLayouts(const std::string &path)
{
    std::vector<std::string> layouts;
    for (const auto &record : LoadSettings(path).HighScores)
        layouts.push_back(record->Dims);
    return layouts;
}

TEST(SettingsLocation, CopyInAWritableFolderKeepsItsResultsBesideItself)
{
    TempFolder root;
    fs::create_directory(root.path() / "bin");
    // No file is made at this path: the choice needs the name and its folder, not a real
    // executable.
    const std::string executable = root / "bin/pelorix";

    EXPECT_EQ(RunOnce(executable, root / "cfg", "2x1x1"), root / "bin/pelorix.INI");
    EXPECT_EQ(RunOnce(executable, root / "cfg", "3x1x1"), root / "bin/pelorix.INI");
    EXPECT_EQ(StoredLayouts(root / "bin/pelorix.INI"), (std::vector<std::string>{"2x1x1", "3x1x1"}));
    // A config folder was offered in both runs, yet nothing may be created there while the place
    // beside the executable will do.
    EXPECT_FALSE(fs::exists(root.path() / "cfg"));
}

TEST(SettingsLocation, PlayersOwnFileIsMadeWithItsFoldersAndKept)
{
    TempFolder root;
    // Nothing can be kept beside this copy: a folder stands where the file would.
    fs::create_directories(root.path() / "bin/pelorix.INI");
    const std::string executable = root / "bin/pelorix";
    const std::string own = root / "cfg/deeper/pelorix/pelorix.INI";

    EXPECT_EQ(RunOnce(executable, root / "cfg/deeper", "2x1x1"), own);
    EXPECT_EQ(RunOnce(executable, root / "cfg/deeper", "3x1x1"), own);
    EXPECT_EQ(StoredLayouts(own), (std::vector<std::string>{"2x1x1", "3x1x1"}));
    // The comparison is exact: every level made on the way must be open to its owner alone, with
    // no rights for group or others.
    for (const char *folder : {"cfg", "cfg/deeper", "cfg/deeper/pelorix"})
        EXPECT_EQ(fs::status(root.path() / folder).permissions(), fs::perms::owner_all) << folder;
}

TEST(SettingsLocation, FolderIsMadeOnlyWhenAskedAndExistingOnesKeepTheirRights)
{
    TempFolder root;
    fs::create_directory(root.path() / "shared");
    // The rights are set in a separate step because those given at creation are narrowed by the
    // process umask.
    fs::permissions(root.path() / "shared", fs::perms(0755));

    // MakeFolder is not set here, so a missing folder must stay missing even though a save to this
    // path would need it.
    PrepareSettingsFolder(SettingsFiles(root / "named/pelorix.INI"));
    EXPECT_FALSE(fs::exists(root.path() / "named"));

    SettingsFiles own(root / "shared/pelorix/pelorix.INI");
    own.MakeFolder = true;
    PrepareSettingsFolder(own);
    EXPECT_TRUE(fs::is_directory(root.path() / "shared/pelorix"));
    EXPECT_EQ(fs::status(root.path() / "shared").permissions(), fs::perms(0755));
}

TEST(SettingsLocation, FileWhereTheFolderShouldBeIsReportedBySave)
{
    TempFolder root;
    WriteBytes(root / "cfg", "not a folder");
    SettingsFiles own(root / "cfg/pelorix/pelorix.INI");
    own.MakeFolder = true;
    // This must come back without throwing although cfg is a plain file; the failure is left for
    // the save to report as SettingsWriteError.
    PrepareSettingsFolder(own);
    EXPECT_THROW(SaveSettings(own.Write, BoardSetup{}, {}), SettingsWriteError);
    EXPECT_EQ(ReadBytes(root / "cfg"), "not a folder");
}

}
