/*
 * Ties an IniDocument to a file name: reads and writes go to the document in memory, and
 * UpdateFile hands its whole text to the disk. The state found on opening decides whether saving
 * is allowed at all.
 */
#include "IniFile.h"

#include "IntConversion.h"

// The name is copied into the first argument, not moved, because the arguments may be evaluated in
// either order and the read needs it intact.
TIniFile::TIniFile(std::string fileName) : TIniFile(fileName, ReadFileBytes(fileName)) {}

TIniFile::TIniFile(std::string fileName, FileReadResult file) : fileName_(std::move(fileName))
{
    // A file too large to hold is left alone rather than cut short on saving.
    if (file.bytes.size() > IniDocument::MaxTextSize)
        file.status = FileReadStatus::Unreadable;
    unreadable_ = file.status == FileReadStatus::Unreadable;
    existed_ = file.status == FileReadStatus::Read;
    if (existed_)
        document_ = IniDocument(std::move(file.bytes));
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    return std::string(document_.Find(section, key).value_or(fallback));
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const
{
    const auto value = document_.Find(section, key);
    return value ? StrToIntDef(*value, fallback) : fallback;
}

bool TIniFile::SectionExists(std::string_view section) const
{
    return document_.HasSection(section);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    document_.Set(section, key, value);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value)
{
    document_.Set(section, key, std::to_string(value));
}

bool TIniFile::UpdateFile()
{
    if (unreadable_)
        return false;
    std::string text = document_.Text();
    // The bytes last known to be in the file: the text of the last successful save, else the text
    // read at the start, else null when no file was read.
    const std::string *onDisk = written_ ? &*written_ : existed_ ? &document_.OriginalText() : nullptr;
    if (!ReplaceFileBytes(fileName_, text, onDisk))
        return false;
    // Set only after success, so a failed save leaves the known content as it was for the next
    // try.
    written_ = std::move(text);
    return true;
}
