// Guards the pelorix-solver command: its printed line replays in the game to its score, and bad arguments get status 2.
#include "GameState.h"
#include "LineReplay.h"
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Already quoted by SiblingProgram, so a folder name with spaces stays one shell word and
// arguments can follow after a space.
const std::string Program = SiblingProgram(PELORIX_SOLVER_NAME);

// Reads "score N", "moves M" and M lines "COL ROW"; false when the text has another shape.
bool ReadLine(const std::string &text, SolverLine &line)
{
    std::istringstream in(text);
    std::string word;
    std::size_t moves = 0;
    // Each label is compared before word is read into again: for "score 12 moves 3", word holds
    // "score" at the first comparison and "moves" at the second.
    if (!(in >> word >> line.Score) || word != "score" || !(in >> word >> moves) || word != "moves")
        return false;
    for (std::size_t i = 0; i < moves; ++i) {
        SolverMove move;
        if (!(in >> move.Col >> move.Row))
            return false;
        line.Moves.push_back(move);
    }
    // True only when nothing but whitespace is left, so output after the M moves is refused.
    return !(in >> word);
}

}

TEST(SolverCommand, PrintsALineThatReplaysToItsScore)
{
    struct Case {
        std::string layout;
        std::uint32_t seed;
        int width, height, colors;
        std::string limit;
    };
    // The numbers repeat the layout text because the test deals the same board itself for the
    // replay. 4294967295 is the largest 32-bit seed, an empty limit leaves the command to its
    // defaults, and a budget of one node must still give a line that reaches the end of the game.
    const Case cases[] = {
        {"15x15x4", 1, 15, 15, 4, "--nodes 20000"},
        {"10x10x3", 4294967295u, 10, 10, 3, "--seconds 0.2"},
        {"4x4x2", 3, 4, 4, 2, ""},
        {"30x1x6", 0, 30, 1, 6, "--nodes 1"},
        {"20x20x5", 2, 20, 20, 5, "--threads 3 --nodes 30000"},
        {"12x12x4", 5, 12, 12, 4, "--seconds 0.2 --threads 1"},
    };
    for (const Case &c : cases) {
        const ProgramResult result = RunProgram(Program + " " + c.layout + " " + std::to_string(c.seed) + " " + c.limit);
        ASSERT_EQ(result.Status, 0) << c.layout;
        SolverLine line;
        ASSERT_TRUE(ReadLine(result.Out, line)) << result.Out;
        GameState game(c.seed);
        game.StartGame(c.width, c.height, c.colors);
        EXPECT_TRUE(ReplaysToItsScore(game, line)) << c.layout << " " << c.seed;
    }
}

// Two runs are compared under the same thread setting; lines from different settings are not
// compared with each other. The limit is in nodes because one in seconds would depend on the
// machine's speed.
TEST(SolverCommand, TheSameNodeBudgetAndThreadsPrintTheSameLine)
{
    for (const char *threads : {"", " --threads 1", " --threads 4"}) {
        const std::string command = Program + " 15x15x4 9 --nodes 30000" + threads;
        const ProgramResult first = RunProgram(command);
        const ProgramResult second = RunProgram(command);
        EXPECT_EQ(first.Status, 0) << threads;
        // Two empty outputs would also compare equal.
        EXPECT_FALSE(first.Out.empty()) << threads;
        EXPECT_EQ(first.Out, second.Out) << threads;
    }
}

TEST(SolverCommand, BadArgumentsGetAMessageAndStatus2)
{
    // 4294967296 is 2^32, one past the largest seed accepted above. --nodes and --seconds each
    // pass alone above but must be refused together.
    const char *const arguments[] = {
        "",
        "15x15x4",
        "15x15 1",
        "15x15x4x2 1",
        "0x15x4 1",
        "31x15x4 1",
        "15x15x7 1",
        "15x-1x4 1",
        "axbxc 1",
        "15x15x4 -1",
        "15x15x4 4294967296",
        "15x15x4 1x",
        "15x15x4 1 --seconds",
        "15x15x4 1 --seconds 0",
        "15x15x4 1 --seconds -2",
        "15x15x4 1 --seconds nan",
        "15x15x4 1 --seconds 1e9",
        "15x15x4 1 --nodes 0",
        "15x15x4 1 --nodes 1.5",
        "15x15x4 1 --nodes -5",
        "15x15x4 1 --depth 3",
        "15x15x4 1 --nodes 10 --seconds 1",
        "15x15x4 1 --nodes 10 --nodes 10",
        "15x15x4 1 --threads",
        "15x15x4 1 --threads 0",
        "15x15x4 1 --threads 257",
        "15x15x4 1 --threads two",
        "15x15x4 1 --threads 2 --threads 2",
        "15x15x4 1 --threads 2 --nodes 10 --seconds 1",
        "15x15x4 1 --nodes 10 --threads 2 --depth 3",
    };
    for (const char *args : arguments) {
        // RunProgram collects standard output only, so the shell joins the error stream to it and
        // the usage text is found on either.
        const ProgramResult result = RunProgram(Program + " " + args + " 2>&1");
        EXPECT_EQ(result.Status, 2) << "'" << args << "'";
        EXPECT_NE(result.Out.find("usage: pelorix-solver"), std::string::npos) << "'" << args << "'";
        EXPECT_EQ(result.Out.find("score"), std::string::npos) << "'" << args << "'";
    }
}
