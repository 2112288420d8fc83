#pragma once

#include <string>

// The folder of a path with "/" between names: "." for a bare name, "/" for
// a name at the root.
std::string FolderOf(const std::string &path);
