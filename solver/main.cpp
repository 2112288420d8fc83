/*
 * Deals the board that the layout and seed describe, runs the solver on it within the given
 * limits, and prints the score, the number of moves and one column and row per move. Refused
 * arguments give a message and the usage on standard error, with status 2.
 */
#include "GameState.h"
#include "Solver.h"
#include "SolverCommand.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    const ParsedCommand parsed = ParseSolverCommand(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.Ok) {
        std::fprintf(stderr, "pelorix-solver: %s\n%s", parsed.Error.c_str(), SolverUsage);
        return 2;
    }
    const SolverCommand &command = parsed.Command;
    GameState game(command.Seed);
    game.StartGame(command.Width, command.Height, command.Colors);

    Solver solver(SolverBoardFrom(game));
    const SolverLine line = solver.Run(command.Limits);
    std::string out = "score " + std::to_string(line.Score) + "\nmoves " + std::to_string(line.Moves.size()) + "\n";
    for (const SolverMove &move : line.Moves)
        out += std::to_string(move.Col) + " " + std::to_string(move.Row) + "\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
