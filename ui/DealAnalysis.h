#pragma once

#include "SearchWorker.h"
#include "Solver.h"

#include <chrono>
#include <functional>
#include <optional>

struct GameState;

struct AnalysisLimits {
    // Every core for at most five seconds per deal, a second per hint; no
    // node limit, so a faster machine searches deeper.
    SolverLimits Par{0, std::chrono::seconds(5)};
    SolverLimits Hint{0, std::chrono::seconds(1)};
};

// The par of the deal in play and the hints asked for, searched one at a time
// in the background. Nothing is searched before Enable; from then on every
// deal is. A hint waits for no par: it interrupts the par's search, which
// starts over once the hint is found.
class DealAnalysis {
public:
    using HintFound = std::function<void(const SolverMove &move)>;

    DealAnalysis(const GameState &game, AnalysisLimits limits, HintFound hintFound);

    // The board as it stands now is the new deal; any search still running
    // for the old one is cancelled and its line dropped.
    void DealStarted();
    void Enable();
    // A search from the board as it stands; its move is reported only if the
    // board is still the same when the search ends.
    void AskHint();

    std::optional<int> Par() const;
    // How the par was searched for: the clock's cap and the threads it ran on.
    std::chrono::seconds ParSeconds() const;
    int ParThreads() const;
    bool HasDeal() const;
    bool ParSearching() const;
    bool HintSearching() const;
    double Progress() const;
    int SearchesStarted() const;

private:
    enum class Search { None, Par, Hint };

    void StartNext();
    void ParFound(const SolverLine &line);
    void HintLineFound(const SolverLine &line);

    const GameState &game;
    AnalysisLimits limits;
    HintFound hintFound;
    SearchWorker worker;
    Search running = Search::None;
    bool enabled = false;
    std::optional<SolverBoard> deal;
    std::optional<int> par;
    int parThreads = 1;
    std::optional<SolverBoard> hintBoard;
};
