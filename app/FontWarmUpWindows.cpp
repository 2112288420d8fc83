#include "FontWarmUp.h"

// Qt asks Windows for its fonts, which the system keeps ready.
FontWarmUp::FontWarmUp() = default;
