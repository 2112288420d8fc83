#pragma once

#include "Solver.h"

#include <cstdint>
#include <string>
#include <vector>

// What `pelorix-solver LAYOUT SEED [--seconds S | --nodes N] [--threads T]` asks for.
struct SolverCommand {
    int Width = 0;
    int Height = 0;
    int Colors = 0;
    std::uint32_t Seed = 0;
    SolverLimits Limits;
};

struct ParsedCommand {
    bool Ok = false;
    SolverCommand Command;
    std::string Error; // why the arguments were refused
};

// The arguments after the program's name.
ParsedCommand ParseSolverCommand(const std::vector<std::string> &args);

extern const char *const SolverUsage;
