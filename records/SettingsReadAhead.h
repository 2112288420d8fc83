#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Files from this size on, some 360,000 games, are read while the window
// is already shown.
inline constexpr std::uint64_t LongHistoryBytes = std::uint64_t{32} << 20;

// Of a file that long, the few keys the window needs are read at once on a
// thread of their own, so that the reading goes on while the rest of the
// program starts up; a smaller or missing file is left to the load.
void ReadSettingsKeysAhead(const std::string &path);

// What was read ahead from that file, waited for if the reading is not done:
// the values of SaverValues::Keys(), as ReadSectionKeys gives them. False,
// with values left alone, when nothing was read from the file as it is now.
bool TakeSettingsKeysReadAhead(const std::string &path, std::vector<std::optional<std::string>> &values);
