#include "UiTestFonts.h"

// fontconfig already stands DejaVu Sans in for every family the machine lacks.
void UseTestFonts() {}
