#pragma once

#include "FileBytes.h"
#include "HighScore.h"
#include "Settings.h"
#include "SettingsSurvey.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A change to a text at one place: the bytes from Start to End give way to
// what Emit hands out. Expected, when set, is what those bytes must be.
struct TextEdit {
    std::uint64_t Start = 0;
    std::uint64_t End = 0;
    std::function<bool(const ByteSink &)> Emit;
    std::optional<std::string> Expected;
};

// Copies the text from source into sink with the edits made, which are in
// order and do not overlap; a missing file is an empty text. False when the
// sink refused bytes, or the text could not be read, did not hold what an
// edit expected or was shorter than its last edit.
bool CopyWithEdits(const PieceSource &source, std::span<const TextEdit> edits, const ByteSink &sink);

// The edits a save makes to a settings text in any shape: the keys written
// and each new record's five keys, numbered from the survey's record count
// on, then the end marker, one key at a time as the general INI document
// writes them. The text is read through once more to find where the keys
// stand; its survey says where new ones go.
class SettingsRewrite {
public:
    SettingsRewrite(std::span<const SaverKey> keys, const SettingsSurvey &survey,
                    std::span<const std::unique_ptr<t_HS>> newRecords);

    FileReadStatus Locate(const PieceSource &source);

    // After Locate: false when the edits would give the text back as it is.
    bool Changes() const;
    std::vector<TextEdit> Edits() const;

private:
    struct Replacement {
        std::uint64_t Start;
        std::uint64_t End;
        std::size_t Write;
    };

    std::size_t Count() const { return saverWrites_.size() + records_.size() * 5 + 1; }
    std::size_t SectionOfWrite(std::size_t w) const;
    void AppendLine(std::string &out, std::size_t w) const;
    std::string Value(std::size_t w) const;
    // The write a key line of the survey's section s stands for, or Count().
    std::size_t WriteFor(std::size_t s, std::string_view key) const;
    bool EmitMissing(std::size_t s, const ByteSink &sink) const;

    const SettingsSurvey &survey_;
    std::span<const SaverKey> keys_;
    std::vector<std::size_t> saverWrites_; // the keys written, by their index in keys_
    std::vector<std::size_t> saverSections_;
    std::span<const std::unique_ptr<t_HS>> records_;
    std::uint64_t firstIndex_;
    std::size_t recordsSection_;
    std::vector<bool> found_;
    std::vector<Replacement> replacements_;
    bool unchangedValues_ = true;
};
