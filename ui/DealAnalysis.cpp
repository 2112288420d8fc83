/*
 * Shares one worker between the par search and the hint searches. Requests only record what is
 * wanted, in deal and hintBoard, and call StartNext, which picks the next search if none is
 * running. Each finished search clears running and calls StartNext again, so the chain goes on
 * until nothing is wanted. An interrupted par search leaves par empty, and that is what makes it
 * start over.
 */
#include "DealAnalysis.h"

#include "GameState.h"

namespace {

bool SameBoard(const SolverBoard &a, const SolverBoard &b)
{
    if (a.Width != b.Width || a.Height != b.Height)
        return false;
    for (int x = 0; x < a.Width; ++x)
        for (int y = 0; y < a.Height; ++y)
            if (a.Color[x][y] != b.Color[x][y])
                return false;
    return true;
}

}

DealAnalysis::DealAnalysis(const GameState &g, AnalysisLimits l, HintFound found) :
    game(g), limits(l), hintFound(std::move(found))
{
}

void DealAnalysis::DealStarted()
{
    worker.Cancel();
    running = Search::None;
    // Recorded even before Enable, which then finds this deal waiting and starts its par.
    deal = SolverBoardFrom(game);
    par.reset();
    // A hint asked for on the old deal is forgotten, not carried over to the new one.
    hintBoard.reset();
    StartNext();
}

void DealAnalysis::Enable()
{
    if (enabled)
        return;
    enabled = true;
    StartNext();
}

void DealAnalysis::AskHint()
{
    if (!enabled)
        return;
    if (running != Search::None) {
        worker.Cancel();
        running = Search::None;
    }
    hintBoard = SolverBoardFrom(game);
    StartNext();
}

void DealAnalysis::StartNext()
{
    if (!enabled || running != Search::None)
        return;
    // The hint is looked at first. The par is searched only while it has no result, so once found
    // it is not searched again for the same deal.
    if (hintBoard) {
        running = Search::Hint;
        worker.Start(*hintBoard, limits.Hint, [this](const SolverLine &line) { HintLineFound(line); });
    } else if (deal && !par) {
        running = Search::Par;
        parThreads = SearchThreads(*deal, limits.Par);
        worker.Start(*deal, limits.Par, [this](const SolverLine &line) { ParFound(line); });
    }
}

void DealAnalysis::ParFound(const SolverLine &line)
{
    running = Search::None;
    par = line.Score;
    StartNext();
}

void DealAnalysis::HintLineFound(const SolverLine &line)
{
    running = Search::None;
    // The board is read again because the game may have moved on during the search; a move for the
    // earlier position would then be wrong.
    const bool fits = hintBoard && SameBoard(*hintBoard, SolverBoardFrom(game));
    // Emptied before the report, or StartNext would search the same hint again. Should hintFound
    // ask for another hint, that search is already running and the StartNext below does nothing.
    hintBoard.reset();
    if (fits && !line.Moves.empty())
        hintFound(line.Moves.front());
    StartNext();
}

std::optional<int> DealAnalysis::Par() const
{
    return par;
}

std::chrono::seconds DealAnalysis::ParSeconds() const
{
    return std::chrono::duration_cast<std::chrono::seconds>(limits.Par.WallClock);
}

int DealAnalysis::ParThreads() const
{
    return parThreads;
}

bool DealAnalysis::HasDeal() const
{
    return deal.has_value();
}

bool DealAnalysis::ParSearching() const
{
    return running == Search::Par;
}

bool DealAnalysis::HintSearching() const
{
    return running == Search::Hint;
}

double DealAnalysis::Progress() const
{
    return worker.Progress();
}

int DealAnalysis::SearchesStarted() const
{
    return worker.Started();
}
