#pragma once

#include <cstdio>
#include <string>

// Everything a stream has left to give, up to its end.
inline std::string ReadToEnd(std::FILE *stream)
{
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        text.append(buffer, n);
    return text;
}
