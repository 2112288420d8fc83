#pragma once

#include <cstddef>

// A fresh process pays a page fault for every small page it first touches,
// and a long history touches thousands of them while it loads. Asked for a
// block just allocated and not yet touched, the system backs the parts of it
// that can be by large pages instead, where it has them; elsewhere this does
// nothing.
void PreferLargePages(void *start, std::size_t bytes);

// The size and alignment of a large page: a block of whole large pages,
// aligned so, can be backed by them entirely.
inline constexpr std::size_t LargePageBytes = std::size_t{2} << 20;
