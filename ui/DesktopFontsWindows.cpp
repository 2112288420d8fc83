/*
 * Gives the shared function an empty body, so callers need no platform check.
 */
#include "DesktopFonts.h"

void KeepTheWindowsLatinFont() {}
