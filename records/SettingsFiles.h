#pragma once

#include <string>
#include <utility>

// The settings files of one run: the one the results are read from at
// start-up, and the one they are saved to. They differ only when results move
// from an old place to the player's own file.
struct SettingsFiles {
    // One file for both, as for a copy that keeps its results beside itself.
    SettingsFiles(std::string path) : Read(path), Write(std::move(path)) {}
    SettingsFiles(std::string read, std::string write) : Read(std::move(read)), Write(std::move(write)) {}

    std::string Read;
    std::string Write;
    // Set for the player's own file, whose folder may not exist before the
    // first save; a file named by hand is written only where it can already go.
    bool MakeFolder = false;
};
