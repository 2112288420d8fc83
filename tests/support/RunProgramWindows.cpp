#include "RunProgram.h"

#include "ReadToEnd.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>

ProgramResult RunProgram(const std::string &commandLine)
{
    ProgramResult result;
    // cmd.exe takes the outer quotes off a command line that starts with a
    // quote, so the whole line gets a pair of its own.
    FILE *pipe = _popen(('"' + commandLine + '"').c_str(), "rt");
    if (!pipe)
        return result;
    result.Out = ReadToEnd(pipe);
    result.Status = _pclose(pipe);
    return result;
}

std::string SiblingProgram(const std::string &fileName)
{
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    const auto folder = std::filesystem::path(std::wstring(path, length)).parent_path();
    return '"' + (folder / fileName).string() + '"';
}
