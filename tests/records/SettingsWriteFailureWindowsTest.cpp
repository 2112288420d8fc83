// Guards Windows saves: refused writes keep the old file and name it; a folder named outside ASCII works.
#include "Settings.h"

#include "RefusedWrite.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A folder name outside both ASCII and the system's narrow code page.
const std::string PlayerFolder = "Wyniki gier \u2013 \u0141\u00f3d\u017a";
// The same name spelled as wide characters, which lets a test reach the folder without going
// through PathFromUtf8.
const wchar_t *const PlayerFolderWide = L"Wyniki gier \u2013 \u0141\u00f3d\u017a";

// Counts what stands directly in the folder, without going into subfolders, to show whether a save
// left a temporary file behind.
std::size_t EntriesIn(const std::string &folder)
{
    const fs::path path = PathFromUtf8(folder);
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(path), fs::directory_iterator()));
}

// Uses the wide call because the narrow one reads the path in the system's code page, which may
// lack the player's letters.
DWORD AttributesOf(const std::string &path)
{
    return ::GetFileAttributesW(PathFromUtf8(path).c_str());
}

// Sets the whole set of attributes instead of adding to it, so FILE_ATTRIBUTE_NORMAL clears
// read-only and hidden. The assertion leaves only this helper; the caller goes on with the failure
// recorded.
void SetAttributes(const std::string &path, DWORD attributes)
{
    ASSERT_TRUE(::SetFileAttributesW(PathFromUtf8(path).c_str(), attributes)) << path;
}

// Another program's hold on the file while the save runs.
class OpenedElsewhere {
public:
    // share says what others may do while the handle is open: 0 refuses every other attempt to
    // read, write or delete the file. A failed open does not throw, so callers check Held() before
    // relying on the hold.
    OpenedElsewhere(const std::string &path, DWORD share)
        : handle_(::CreateFileW(PathFromUtf8(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    // Two objects with the same handle would close it twice, so the hold cannot be copied.
    OpenedElsewhere(const OpenedElsewhere &) = delete;
    OpenedElsewhere &operator=(const OpenedElsewhere &) = delete;
    ~OpenedElsewhere()
    {
        if (Held())
            ::CloseHandle(handle_);
    }
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not with null.
    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// What stands at the path before the save: nothing, a file with the old bytes, or a folder that
// has the old bytes in a file inside it.
enum class OldFile { None, Plain, FolderInPlace };

// One reason for a refusal; the fields that do not apply to a row are 0 or false.
struct RefusalCase {
    const char *what;
    const char *file; // inside the player's folder
    OldFile old;
    DWORD attributes; // given to the old file; 0 for none
    bool heldWithoutSharing;
};

TEST(SettingsWriteFailureWindows, RefusedWritesLeaveTheOldFile)
{
    const RefusalCase cases[] = {
        {"read-only attribute", "pelorix.INI", OldFile::Plain, FILE_ATTRIBUTE_READONLY, false},
        {"read-only and hidden", "pelorix.INI", OldFile::Plain, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, false},
        {"folder in place of the file", "pelorix.INI", OldFile::FolderInPlace, 0, false},
        {"folder that does not exist", "missing/pelorix.INI", OldFile::None, 0, false},
        {"held open by another program that shares nothing", "pelorix.INI", OldFile::Plain, 0, true},
    };
    for (const RefusalCase &c : cases) {
        TempFolder root;
        const std::string folder = root / PlayerFolder;
        fs::create_directory(PathFromUtf8(folder));
        const std::string path = folder + "/" + c.file;
        // The file whose bytes have to survive: the settings file itself, or "inside" within the
        // folder that took its name.
        const std::string kept = c.old == OldFile::FolderInPlace ? path + "/inside" : path;
        if (c.old == OldFile::FolderInPlace)
            fs::create_directory(PathFromUtf8(path));
        if (c.old != OldFile::None)
            WriteBytes(kept, OldBytes);
        // Comes after the write, since a read-only file could no longer be filled.
        if (c.attributes != 0)
            SetAttributes(path, c.attributes);

        {
            // The hold lives only in this inner block. It has to be closed before the bytes are
            // read back, because a handle that shares nothing would refuse the test's own reading
            // as well.
            std::optional<OpenedElsewhere> hold;
            if (c.heldWithoutSharing) {
                hold.emplace(path, 0);
                ASSERT_TRUE(hold->Held()) << c.what;
            }
            EXPECT_TRUE(SaveIsRefused(path)) << c.what;
        }

        if (c.old != OldFile::None) {
            EXPECT_EQ(ReadBytes(kept), OldBytes) << c.what;
        }
        // No entry when the subfolder was missing, so the save did not create it; otherwise just
        // the old file or folder, with nothing left beside it.
        EXPECT_EQ(EntriesIn(folder), c.old == OldFile::None ? 0u : 1u) << c.what;
        if (c.attributes != 0) {
            // Masked to the row's own bits, since Windows may set others, such as the archive bit.
            EXPECT_EQ(AttributesOf(path) & c.attributes, c.attributes) << c.what;
            // Windows does not delete a read-only file, so the attribute has to go before the
            // temporary folder is cleaned up.
            SetAttributes(path, FILE_ATTRIBUTE_NORMAL);
        }
    }
}

TEST(SettingsWriteWindows, FolderNamedOutsideAsciiIsWrittenAndReadBack)
{
    TempFolder root;
    const std::string folder = root / PlayerFolder;
    fs::create_directory(PathFromUtf8(folder));
    // Named through the wide literal, so a wrong conversion cannot hide here.
    ASSERT_TRUE(fs::is_directory(root.path() / PlayerFolderWide));
    const std::string path = folder + "/pelorix.INI";

    SaveSettings(path, BoardSetup{9, 8, 3}, OneRecord());
    EXPECT_TRUE(fs::is_regular_file(root.path() / PlayerFolderWide / L"pelorix.INI"));
    // Not const, because the loaded list gets a second record and goes back into the next save.
    LoadedSettings loaded = LoadSettings(path);
    EXPECT_EQ(loaded.Board.Width, 9);
    ASSERT_EQ(loaded.HighScores.size(), 1u);

    // The second save replaces the file that is now there.
    loaded.HighScores.push_back(std::make_unique<t_HS>(t_HS{"5x5x2", 12, 6, 3, 1}));
    SaveSettings(path, loaded.Board, loaded.HighScores);
    EXPECT_EQ(LoadSettings(path).HighScores.size(), 2u);
    EXPECT_EQ(EntriesIn(folder), 1u);
}

// Which file the path leads to: a file put in another's place has another
// index, a file rewritten in place keeps its own.
std::uint64_t FileIndexOf(const std::string &path)
{
    // Access 0 is enough to ask about the file without reading it, and sharing everything keeps
    // this handle from getting in others' way.
    const HANDLE file =
        ::CreateFileW(PathFromUtf8(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = file != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(file, &info);
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
    // The index comes in two 32-bit halves: high 1 and low 2 give 4294967298. The high half is
    // widened before the shift, as shifting a 32-bit value by 32 is undefined. 0 stands for an
    // index that could not be read.
    return known ? (std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow) : 0;
}

// How the new content got to the path, told by the file index: a new index, the old one, or
// whichever the system allows.
enum class Outcome { NewFileTakesItsPlace, OldFileRewritten, Either };

// One state of the old file before a save that must succeed, and the way the save is expected to
// get there.
struct ReplaceCase {
    const char *what;
    DWORD attributes; // given to the old file; 0 for none
    bool held;        // open in another program when the save starts
    DWORD share;      // what that program lets others do with it
    int lettingGoMs;  // when it closes the file; 0 for after the save
    Outcome outcome;
};

TEST(SettingsWriteWindows, OldFileIsReplacedKeepingWhatMarksIt)
{
    // The rows with a holder differ in what it shares. Without FILE_SHARE_DELETE the file cannot
    // be replaced but can be written, so its index must stay. In the last row the reader lets go
    // after 20 ms and a new index is expected, so where the open file blocks replacing, a first
    // refusal must not lead straight to rewriting in place.
    const ReplaceCase cases[] = {
        {"plain file", 0, false, 0, 0, Outcome::NewFileTakesItsPlace},
        {"hidden file stays hidden", FILE_ATTRIBUTE_HIDDEN, false, 0, 0, Outcome::NewFileTakesItsPlace},
        // Wine refuses to replace an open file even where its holder shares
        // deletion; newer Windows may replace it.
        {"held open by a reader that shares everything", 0, true,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0, Outcome::Either},
        {"held open by a reader that lets it be written but not replaced", 0, true, FILE_SHARE_READ | FILE_SHARE_WRITE,
         0, Outcome::OldFileRewritten},
        {"held open for a moment by a reader, as another copy reads it", 0, true,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 20, Outcome::NewFileTakesItsPlace},
    };
    for (const ReplaceCase &c : cases) {
        TempFolder root;
        const std::string folder = root / PlayerFolder;
        fs::create_directory(PathFromUtf8(folder));
        const std::string path = folder + "/pelorix.INI";
        WriteBytes(path, OldBytes);
        if (c.attributes != 0)
            SetAttributes(path, c.attributes);
        // Read before the save, as it is what the final comparison rests on; 0 would mean that it
        // is unknown, hence the assertion.
        const std::uint64_t oldIndex = FileIndexOf(path);
        ASSERT_NE(oldIndex, 0u) << c.what;
        {
            // Declared before the thread that resets it, so it outlives that thread, which is
            // joined inside this block.
            std::optional<OpenedElsewhere> hold;
            if (c.held) {
                hold.emplace(path, c.share);
                ASSERT_TRUE(hold->Held()) << c.what;
            }
            std::thread lettingGo;
            // With 0 no thread is started and the hold stays until the block ends, after the save.
            // Otherwise only the thread touches the hold between here and the join.
            if (c.lettingGoMs > 0)
                lettingGo = std::thread([&hold, &c] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(c.lettingGoMs));
                    hold.reset();
                });
            SaveSettings(path, BoardSetup{}, OneRecord());
            // A thread that is still joinable when destroyed ends the program, and joining also
            // makes certain that the file is closed before it is read back.
            if (lettingGo.joinable())
                lettingGo.join();
        }
        const LoadedSettings after = LoadSettings(path);
        ASSERT_EQ(after.HighScores.size(), 1u) << c.what;
        EXPECT_EQ(after.HighScores[0]->Dims, "9x9x3") << c.what;
        // The 12 bytes are the whole comment line with its line end; a save that wrote the file
        // from scratch would lose it.
        EXPECT_EQ(ReadBytes(path).substr(0, 12), "; hand made\n") << c.what;
        // Compared both ways within the mask: a hidden file must stay hidden, and a plain one must
        // not become hidden or read-only.
        EXPECT_EQ(AttributesOf(path) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY), c.attributes) << c.what;
        EXPECT_EQ(EntriesIn(folder), 1u) << c.what;
        if (c.outcome != Outcome::Either) {
            // Two yes-or-no answers are compared: the index is the old one exactly when the row
            // expects a rewrite in place.
            EXPECT_EQ(FileIndexOf(path) == oldIndex, c.outcome == Outcome::OldFileRewritten) << c.what;
        }
    }
}

TEST(SettingsWriteFailureWindows, DeviceInPlaceOfTheFileIsNeitherReadNorWritten)
{
    // NUL reads as empty, which gives the default board and no records.
    const LoadedSettings loaded = LoadSettings("NUL");
    EXPECT_EQ(loaded.Board.Width, 15);
    EXPECT_TRUE(loaded.HighScores.empty());
    // Windows accepts writes to NUL and drops them, so without a check of its own the save would
    // seem to succeed while storing nothing.
    EXPECT_THROW(SaveSettings("NUL", BoardSetup{}, OneRecord()), SettingsWriteError);
}

TEST(SettingsWriteFailureWindows, RelativePathIsNamedInFull)
{
    TempFolder root;
    const std::string folder = root / PlayerFolder;
    fs::create_directory(PathFromUtf8(folder));
    // The expected path goes from wide back to UTF-8, so the message must carry the player's
    // letters unharmed.
    EXPECT_EQ(RelativeSaveMessage(PathFromUtf8(folder)),
              "Unable to write to " + Utf8FromPath(PathFromUtf8(folder) / "missing" / "pelorix.INI"));
}

}
