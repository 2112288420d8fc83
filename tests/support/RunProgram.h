#pragma once

#include <string>

struct ProgramResult {
    int Status = -1;
    std::string Out;
};

// Runs a command line through the system's shell and collects its standard
// output and exit status.
ProgramResult RunProgram(const std::string &commandLine);

// A program built beside the running test, quoted for a command line.
std::string SiblingProgram(const std::string &fileName);
