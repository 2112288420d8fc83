#pragma once

#include "TempFolder.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

// Another copy of the program holding the lock on one settings file: it takes
// the lock before the constructor returns, then lets it go after a moment,
// ends without letting go, keeps it until it is destroyed, or keeps it while
// it saves game after game for a while, as copies saving in turn would.
enum class Holder { Releases, EndsHoldingIt, KeepsIt, KeepsSaving };

// How long a KeepsSaving holder saves.
inline constexpr std::chrono::milliseconds SavingFor{3000};

// What a KeepsSaving holder does holding the lock: writes the file afresh
// with its own games, one more each time, a few milliseconds apart. A save
// of any other copy it finds there is written over.
inline void SaveGameAfterGame(const std::string &path)
{
    const auto end = std::chrono::steady_clock::now() + SavingFor;
    std::string records;
    for (int game = 0; std::chrono::steady_clock::now() < end; ++game) {
        const std::string n = std::to_string(game);
        records += "Dims_" + n + "=other\r\nPoints_" + n + "=" + n + "\r\nBestMove_" + n + "=1\r\nMoves_" + n +
                   "=1\r\nBonus_" + n + "=0\r\n";
        WriteBytes(path, "[HighScore]\r\n" + records + "Dims_" + std::to_string(game + 1) + "=???\r\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

class OtherCopy {
public:
    OtherCopy(const std::string &path, Holder holder);
    OtherCopy(const OtherCopy &) = delete;
    OtherCopy &operator=(const OtherCopy &) = delete;
    ~OtherCopy();

private:
    struct Process;
    std::unique_ptr<Process> process_;
};
