#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct ProgramResult {
    int Status = -1;
    std::string Out;
};

// Runs a shell command line and collects its standard output and exit status
// (POSIX; the tests run on Linux only).
inline ProgramResult RunProgram(const std::string &commandLine)
{
    ProgramResult result;
    FILE *pipe = popen(commandLine.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.Out.append(buffer, n);
    const int status = pclose(pipe);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
