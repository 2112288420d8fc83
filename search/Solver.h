#pragma once

#include "Cell.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

struct GameState;

// A board as the solver sees it: colours only, indexed [column][row] like the
// game's own, with EmptyCell for no ball. Marks play no part in a search.
struct SolverBoard {
    int Width = 0;
    int Height = 0;
    std::array<std::array<std::int8_t, MaxBoardSize>, MaxBoardSize> Color{};
};

// A copy of the board in play, so a search never touches the live game.
SolverBoard SolverBoardFrom(const GameState &game);

// One move: a cell of the group to remove, on the board as it stands when
// the move is made.
struct SolverMove {
    int Col = 0;
    int Row = 0;
    friend bool operator==(const SolverMove &, const SolverMove &) = default;
};

// A line of moves from the given board to the end of the game, and what it
// scores from there: n * (n - 1) per move plus one point per empty cell left
// at the end, which the last move brings (a board with no move earns 0).
struct SolverLine {
    int Score = 0;
    std::vector<SolverMove> Moves;
};

struct SolverLimits {
    // The deterministic budget: the same board and node count give the same
    // line on every machine. A node is one move tried on a copy of the board.
    // 0 means no node limit: the clock alone ends the search.
    std::uint64_t Nodes = 0;
    // Whichever of the two runs out first ends the search.
    std::chrono::steady_clock::duration WallClock = std::chrono::seconds(5);
    // Threads searching at once; 0 means one per core. A node budget is
    // shared out between them, so one board, node count and thread count
    // give the same line on every machine.
    int Threads = 0;
    // Which of the search's random plays is used: another seed tries other
    // lines of the same kind, so that strength can be measured over several
    // seeds rather than on one seed's luck. The game always plays seed 0.
    std::uint64_t Seed = 0;
};

// The threads a search of the board with these limits runs on: at least one,
// and only one for a board small enough to be solved exactly.
int SearchThreads(const SolverBoard &board, const SolverLimits &limits);

// Where a search reads the time. A test gives its own, so that the clock runs
// out when the test says and never because the machine was slow.
using SolverClock = std::function<std::chrono::steady_clock::time_point()>;

// One search over one board. Run blocks the calling thread; Cancel, Progress
// and BestSoFar may be called from any other thread while it runs.
class Solver {
public:
    // The board as the game keeps it: balls at the bottom of their columns,
    // empty columns at the right.
    explicit Solver(const SolverBoard &board, SolverClock clock = [] { return std::chrono::steady_clock::now(); });

    Solver(const Solver &) = delete;
    Solver &operator=(const Solver &) = delete;

    // Searches until the budget or the clock runs out, or Cancel is called;
    // returns the best line found.
    SolverLine Run(const SolverLimits &limits);

    // Makes a running (or the next) Run return within 50 ms, with the best
    // complete line found so far. The solver stays cancelled.
    void Cancel();

    // The fraction of the node budget used so far, 0..1; with no node limit
    // (Nodes == 0) the fraction of the clock cap used instead. 1 once a search
    // has proved its line the best there is.
    double Progress() const;

    SolverLine BestSoFar() const;

    // Nodes searched so far in this run (or the last one), for measuring speed.
    std::uint64_t NodesUsed() const;

private:
    SolverBoard start_;
    SolverClock clock_;
    std::atomic<bool> cancelled_{false};
    std::atomic<std::uint64_t> nodesUsed_{0};
    std::atomic<std::uint64_t> nodeBudget_{1};
    std::atomic<std::chrono::steady_clock::rep> startTicks_{0};
    std::atomic<std::chrono::steady_clock::rep> clockTicks_{1};
    std::atomic<std::chrono::steady_clock::rep> endTicks_{0};
    std::atomic<bool> proved_{false};
    mutable std::mutex bestMutex_;
    SolverLine best_;
};
