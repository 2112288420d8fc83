#pragma once

#include "HighScore.h"
#include "Settings.h"
#include "SettingsRewrite.h"
#include "SettingsScan.h"

#include <span>
#include <string>
#include <string_view>

struct SplicedSettings {
    std::string Text;
    SettingsLayout Layout; // of Text
};

// A splice as edits to the text, for a text too large to hold: each expects
// the bytes the layout's spots held, and the layout and the bytes at its spots
// are those of the text they make.
struct SplicePlan {
    std::vector<TextEdit> Edits;
    SettingsLayout Layout;
    SpotTexts Stands;
};

SplicePlan PlanSplice(const SettingsLayout &layout, const SpotTexts &stands, std::span<const SaverKey> keys,
                      std::span<const std::unique_ptr<t_HS>> newRecords);

// What a save makes of a text whose layout is spliceable for these keys: their
// values replaced in place, the new records added behind the last stored one
// and the end marker behind them; every other byte stays. These are the bytes
// the general INI document gives for the same writes.
SplicedSettings SpliceSettings(std::string_view text, const SettingsLayout &layout, std::span<const SaverKey> keys,
                               std::span<const std::unique_ptr<t_HS>> newRecords);

// True when that save would give the text back unchanged.
bool SpliceKeepsText(std::string_view text, const SettingsLayout &layout, std::span<const SaverKey> keys,
                     std::span<const std::unique_ptr<t_HS>> newRecords);

// The same, from only the bytes that stand at the layout's spots.
bool SpliceKeepsText(const SettingsLayout &layout, const SpotTexts &stands, std::span<const SaverKey> keys,
                     std::span<const std::unique_ptr<t_HS>> newRecords);
