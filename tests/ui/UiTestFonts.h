#pragma once

// Gives the window tests the same fonts on every system: DejaVu Sans, which
// Linux's fontconfig substitutes for the families the windows name.
void UseTestFonts();
