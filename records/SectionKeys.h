#pragma once

#include "Settings.h"
#include "SettingsSurvey.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The values of these keys as the general INI document reads them, each from
// the first section of its name, without reading every line: only a line
// that opens with "[" is looked at, and the lines of those sections. A text
// of hundreds of megabytes is read about as fast as its bytes go by.
FileReadStatus ReadSectionKeys(const PieceSource &source, std::span<const SaverKey> keys,
                               std::vector<std::optional<std::string>> &values);
