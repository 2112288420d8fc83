/*
 * Reads and writes the player's two switches as integers in the INI file, where 1 alone means on.
 */
#include "PlayerOptions.h"

#include "IniFile.h"

#include "IntConversion.h"

namespace {

bool ReadSwitch(const TIniFile &ini, std::string_view key)
{
    return ini.ReadInteger(OptionsSection, key, 0) == 1;
}

}

bool SwitchIsOn(std::string_view value)
{
    return StrToIntDef(value, 0) == 1;
}

PlayerOptions ReadPlayerOptions(const TIniFile &ini)
{
    return {ReadSwitch(ini, SymbolsKey), ReadSwitch(ini, KeyboardKey)};
}

void WritePlayerOptions(TIniFile &ini, const PlayerOptions &options)
{
    if (!options.Symbols && !options.Keyboard && !ini.SectionExists(OptionsSection))
        return;
    // Both keys are written even when off, so that switching an option off replaces its earlier 1.
    ini.WriteInteger(OptionsSection, SymbolsKey, options.Symbols ? 1 : 0);
    ini.WriteInteger(OptionsSection, KeyboardKey, options.Keyboard ? 1 : 0);
}
