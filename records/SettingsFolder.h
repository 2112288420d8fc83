#pragma once

#include "SettingsFiles.h"

// Before a save: makes the folder of the file the results go to, with any
// missing folder above it, when the files ask for it. The new folders are the
// player's alone. A folder that cannot be made is left for the save to report.
void PrepareSettingsFolder(const SettingsFiles &files);
