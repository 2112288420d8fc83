#include "RunProgram.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

ProgramResult RunProgram(const std::string &commandLine)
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

std::string SiblingProgram(const std::string &fileName)
{
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return '"' + (folder / fileName).string() + '"';
}
