#pragma once

#include <string_view>

class TIniFile;

inline constexpr std::string_view OptionsSection = "Options";
inline constexpr std::string_view SymbolsKey = "Symbols";
inline constexpr std::string_view KeyboardKey = "Keyboard";

// What the player turned on for the way the board is shown and played. Both
// are off for anyone who never asked for them.
struct PlayerOptions {
    bool Symbols = false;  // a shape of its colour on every ball
    bool Keyboard = false; // the board takes the focus and a keyboard cursor
};

// A missing value, or one other than 1, reads as off.
PlayerOptions ReadPlayerOptions(const TIniFile &ini);
bool SwitchIsOn(std::string_view value);

// Writes both values only once the file has an options section or an option
// is on, so a file whose player never used them stays line for line as it is.
void WritePlayerOptions(TIniFile &ini, const PlayerOptions &options);
