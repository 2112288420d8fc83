#pragma once

#include <memory>

class TFormAnalysis;
class TFormHighScore;
class TFormMain;
class TFormStats;

// The statistics, records and Analiza windows of a main window, as the
// program runs them: they stay hidden until asked for, so they are built only
// once the main window's first paint is on the screen, and from then on are
// reached through FormStats, FormHighScore and FormAnalysis. They read the
// main window's state, so they go before it; a search still running is
// cancelled as its window goes.
class CompanionWindows {
public:
    explicit CompanionWindows(TFormMain &formMain);
    ~CompanionWindows();
    CompanionWindows(const CompanionWindows &) = delete;
    CompanionWindows &operator=(const CompanionWindows &) = delete;

    bool Built() const { return formAnalysis != nullptr; }

private:
    void Build(TFormMain &formMain);

    std::unique_ptr<TFormStats> formStats;
    std::unique_ptr<TFormHighScore> formHighScore;
    std::unique_ptr<TFormAnalysis> formAnalysis;
};
