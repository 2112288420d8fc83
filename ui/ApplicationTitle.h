#pragma once

// Caption of the error boxes and the name the desktop shows for the program.
inline constexpr char ApplicationTitle[] = "Pelorix by Tarvisk";
