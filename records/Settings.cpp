/*
 * Carries the board size, the high scores and the player's options between memory and the INI
 * file. Loading walks the numbered record keys up to an end marker; saving writes the same keys
 * and the marker, then commits them with one UpdateFile call. Keys() lists the values other than
 * records separately, so its names and its rule for the options must stay in step with
 * SaveSettings and WritePlayerOptions.
 */
#include "Settings.h"

#include "IniFile.h"

#include <filesystem>

namespace {

constexpr std::string_view BoardSection = "BoardSetup";
constexpr std::string_view ScoreSection = "HighScore";
constexpr std::string_view EndMarker = "???";

std::string Indexed(std::string_view name, std::size_t index)
{
    std::string key(name);
    key += std::to_string(index);
    return key;
}

// Through char8_t, so that the path stays UTF-8 where the system's own
// narrow encoding is another one. A path that is already full is named as
// given, separators and all.
std::string FullPath(const std::string &path)
{
    const std::filesystem::path given(std::u8string(path.begin(), path.end()));
    if (given.is_absolute())
        return path;
    // With an error code the call does not throw for a path it cannot resolve, and the message
    // falls back to the path as given.
    std::error_code error;
    const auto absolute = std::filesystem::absolute(given, error);
    if (error)
        return path;
    const std::u8string text = absolute.u8string();
    return {text.begin(), text.end()};
}

}

std::vector<SaverKey> SaverValues::Keys() const
{
    // Only a player who turned an option on ever gets the options section.
    const bool optionsOn = Options.Symbols || Options.Keyboard;
    // The option keys carry optionsOn as AddsSection: with both options off they are meant only
    // for a file that already has the section, the same condition WritePlayerOptions tests.
    return {{BoardSection, "Width", std::to_string(Board.Width)},
            {BoardSection, "Height", std::to_string(Board.Height)},
            {BoardSection, "Colors", std::to_string(Board.Colors)},
            {OptionsSection, SymbolsKey, Options.Symbols ? "1" : "0", optionsOn},
            {OptionsSection, KeyboardKey, Options.Keyboard ? "1" : "0", optionsOn}};
}

std::string SettingsPathFor(const std::string &executablePath)
{
    const auto slash = executablePath.rfind('/');
    const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = executablePath.rfind('.');
    // A dot counts only within the file name: in "/opt/my.app/game" the last dot lies before the
    // name starts, so ".INI" is appended to the whole path.
    const bool hasExtension = dot != std::string::npos && dot >= nameStart;
    return executablePath.substr(0, hasExtension ? dot : executablePath.size()) + ".INI";
}

LoadedSettings LoadSettings(const std::string &path)
{
    return ReadSettings(TIniFile(path));
}

std::string WriteErrorText(const std::string &path)
{
    return "Unable to write to " + FullPath(path);
}

LoadedSettings ReadSettings(const TIniFile &ini)
{
    LoadedSettings settings;
    settings.Board.Width = ini.ReadInteger(BoardSection, "Width", 15);
    settings.Board.Height = ini.ReadInteger(BoardSection, "Height", 15);
    settings.Board.Colors = ini.ReadInteger(BoardSection, "Colors", 4);

    for (std::size_t i = 0;; ++i) {
        // The marker doubles as the default, so a missing key ends the list just as a written
        // marker does, and a gap in the numbering hides every record behind it.
        std::string dims = ini.ReadString(ScoreSection, Indexed("Dims_", i), EndMarker);
        if (dims == EndMarker)
            break;
        auto record = std::make_unique<t_HS>();
        record->Dims = std::move(dims);
        // A record missing one of its numbers is kept, with 0 in that place.
        record->Points = ini.ReadInteger(ScoreSection, Indexed("Points_", i), 0);
        record->BestMove = ini.ReadInteger(ScoreSection, Indexed("BestMove_", i), 0);
        record->Moves = ini.ReadInteger(ScoreSection, Indexed("Moves_", i), 0);
        record->Bonus = ini.ReadInteger(ScoreSection, Indexed("Bonus_", i), 0);
        settings.HighScores.push_back(std::move(record));
    }
    settings.Options = ReadPlayerOptions(ini);
    return settings;
}

void WriteRecords(TIniFile &ini, std::size_t first, std::span<const std::unique_ptr<t_HS>> records)
{
    std::size_t i = first;
    for (const auto &record : records) {
        ini.WriteString(ScoreSection, Indexed("Dims_", i), record->Dims);
        ini.WriteInteger(ScoreSection, Indexed("Points_", i), record->Points);
        ini.WriteInteger(ScoreSection, Indexed("BestMove_", i), record->BestMove);
        ini.WriteInteger(ScoreSection, Indexed("Moves_", i), record->Moves);
        ini.WriteInteger(ScoreSection, Indexed("Bonus_", i), record->Bonus);
        ++i;
    }
    // With first 3 and two records, the marker lands on Dims_5; with no records it lands on first
    // itself. Higher-numbered keys from a longer list are not removed here, but the marker stops
    // the reader before them.
    ini.WriteString(ScoreSection, Indexed("Dims_", i), EndMarker);
}

void SaveSettings(const std::string &path, const BoardSetup &board, const HighScoreList &highScores,
                  const PlayerOptions &options)
{
    TIniFile ini(path);
    ini.WriteInteger(BoardSection, "Width", board.Width);
    ini.WriteInteger(BoardSection, "Height", board.Height);
    ini.WriteInteger(BoardSection, "Colors", board.Colors);
    WriteRecords(ini, 0, highScores);
    WritePlayerOptions(ini, options);
    // All keys reach the disk together or none does, so a refused write can
    // no longer leave the file half old, half new.
    if (!ini.UpdateFile())
        throw SettingsWriteError(WriteErrorText(path));
}
