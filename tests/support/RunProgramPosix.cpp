/*
 * Runs a command through popen, reading its output to the end before pclose collects the status,
 * and finds neighbouring programs through Linux's /proc/self/exe link.
 */
#include "RunProgram.h"

#include "ReadToEnd.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

ProgramResult RunProgram(const std::string &commandLine)
{
    ProgramResult result;
    FILE *pipe = popen(commandLine.c_str(), "r");
    if (!pipe)
        return result;
    result.Out = ReadToEnd(pipe);
    const int status = pclose(pipe);
    // A command ended by a signal has no exit code and gives -1.
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string SiblingProgram(const std::string &fileName)
{
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return '"' + (folder / fileName).string() + '"';
}
