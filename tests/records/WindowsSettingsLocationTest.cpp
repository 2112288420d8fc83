// Guards where a Windows copy keeps its results: beside a portable copy, in each user's AppData for an installed one.
#include "SettingsLocation.h"

#include "FakeSettingsProbe.h"

#include <gtest/gtest.h>

namespace {

// Installed lies under one of the program folders listed in Ola, Portable under none of them; the
// expected places turn on that difference.
const std::string Installed = "C:/Program Files/Pelorix/pelorix.exe";
// The file beside a copy has the executable's own path with .exe replaced by .INI.
const std::string InstalledBeside = "C:/Program Files/Pelorix/pelorix.INI";
const std::string Portable = "D:/Games/Pelorix/pelorix.exe";
const std::string PortableBeside = "D:/Games/Pelorix/pelorix.INI";
const std::string Olas = "C:/Users/Ola/AppData/Roaming/Pelorix/pelorix.INI";
// The AppData folder comes first, then the folders that mark a copy as installed.
const WindowsFolders Ola{"C:/Users/Ola/AppData/Roaming", {"C:/Program Files", "C:/Program Files (x86)"}};

TEST(WindowsSettingsLocation, TableOfPlaces)
{
    // The two paths near the end of a row are the expected places. They differ only in the row
    // where a file is moved: the first is still the one beside the program, the second already the
    // user's. The closing flag is true in just the rows whose second place is Olas. "C:/Program
    // Files Old" begins with the text of a program folder, so comparing bare prefixes would
    // wrongly take it for an installed copy.
    const LocationCase<WindowsFolders> cases[] = {
        {"portable copy in a folder of the player's", Portable, Ola, {}, {}, {}, {"D:/Games/Pelorix"},
         PortableBeside, PortableBeside, false},
        {"portable copy with its file", Portable, Ola, {PortableBeside}, {PortableBeside}, {PortableBeside}, {},
         PortableBeside, PortableBeside, false},
        {"portable copy on a read-only medium", Portable, Ola, {}, {}, {}, {}, Olas, Olas, true},
        {"installed copy, Program Files closed as on Windows", Installed, Ola, {}, {}, {}, {}, Olas, Olas, true},
        {"installed copy, Program Files open as under Wine", Installed, Ola, {}, {}, {},
         {"C:/Program Files/Pelorix"}, Olas, Olas, true},
        {"installed copy, writable file beside it is moved once", Installed, Ola, {InstalledBeside},
         {InstalledBeside}, {InstalledBeside}, {"C:/Program Files/Pelorix"}, InstalledBeside, Olas, true},
        {"installed copy once the user's file exists", Installed, Ola, {InstalledBeside, Olas}, {InstalledBeside},
         {InstalledBeside}, {}, Olas, Olas, true},
        {"32-bit Program Files", "C:/Program Files (x86)/Pelorix/pelorix.exe", Ola, {}, {}, {},
         {"C:/Program Files (x86)/Pelorix"}, Olas, Olas, true},
        {"case and slashes do not matter", "c:\\PROGRAM FILES\\Pelorix\\pelorix.exe", Ola, {}, {}, {}, {}, Olas,
         Olas, true},
        {"a folder merely named alike is portable", "C:/Program Files Old/Pelorix/pelorix.exe", Ola, {}, {}, {},
         {"C:/Program Files Old/Pelorix"}, "C:/Program Files Old/Pelorix/pelorix.INI",
         "C:/Program Files Old/Pelorix/pelorix.INI", false},
        {"no AppData: beside, to report the failed save", Installed, {std::nullopt, {"C:/Program Files"}}, {}, {},
         {}, {}, InstalledBeside, InstalledBeside, false},
    };
    // Each row makes its own probe, so no row depends on the one before.
    for (const auto &c : cases)
        c.ExpectChosen(WindowsSettingsFilesFor(c.executable, c.given, c.Probe()));
}

}
