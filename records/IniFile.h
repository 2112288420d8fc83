#pragma once

#include "FileBytes.h"
#include "IniDocument.h"

#include <optional>
#include <string>

// An INI file read and written one key at a time, like the platform's
// profile-file class: a missing file, section or key reads as the default.
// The file is read once when the object is made; writes collect in memory
// until UpdateFile gives them to the disk in one go.
class TIniFile {
public:
    explicit TIniFile(std::string fileName);
    // Over the file as it was just read.
    TIniFile(std::string fileName, FileReadResult file);

    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    bool SectionExists(std::string_view section) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);

    // Writes the file with every change made so far. False when the file
    // cannot be written, or exists but could not be read (writing it would
    // lose what it holds); the file is then left as it was.
    [[nodiscard]] bool UpdateFile();

    // The text with every change made so far.
    std::string Text() const { return document_.Text(); }

private:
    std::string fileName_;
    IniDocument document_;
    bool existed_ = false;
    bool unreadable_ = false;
    std::optional<std::string> written_; // what the last UpdateFile gave the file
};
