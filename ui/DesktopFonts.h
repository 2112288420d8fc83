#pragma once

// The windows are laid out for a Latin font, DejaVu Sans where the desktop
// has no font of the families they name. On a Japanese, Chinese or Korean
// Linux desktop fontconfig answers those families with a CJK font instead,
// whose taller lines cut the letters of the fixed-height labels off; there
// the windows keep the Latin font, and only the characters it lacks come
// from the CJK font. Windows draws East Asian text through its own font
// links, so nothing changes there. Call once the application object exists,
// before any window.
void KeepTheWindowsLatinFont();
