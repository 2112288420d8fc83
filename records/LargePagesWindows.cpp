#include "LargePages.h"

// Windows gives large pages only to accounts holding a privilege players
// don't have, so blocks keep their small pages.
void PreferLargePages(void *, std::size_t) {}
