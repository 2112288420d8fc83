#pragma once

#include "IniFile.h"
#include "Settings.h"

#include <span>
#include <string>

// How a save that merges wrote the file before it streamed it, kept as the
// reference the streamed save must match byte for byte: the whole text as a
// general INI document, the file's own records read from it and kept, the
// keys written one at a time, then the new records behind the file's and the
// end marker behind them.
struct DocumentSaved {
    std::string Text;
    LoadedSettings Read; // what the text held before the save
};

inline DocumentSaved DocumentSave(const std::string &text, std::span<const SaverKey> keys,
                                  std::span<const std::unique_ptr<t_HS>> newRecords)
{
    TIniFile ini("unused.INI", FileReadResult{FileReadStatus::Read, text});
    DocumentSaved saved{{}, ReadSettings(ini)};
    for (const SaverKey &key : keys)
        if (key.AddsSection || ini.SectionExists(key.Section))
            ini.WriteString(key.Section, key.Key, key.Text);
    WriteRecords(ini, saved.Read.HighScores.size(), newRecords);
    saved.Text = ini.Text();
    return saved;
}
