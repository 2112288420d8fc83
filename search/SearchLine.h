#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A line as the search keeps it: the cell of each move on its search board,
// and the points it earns including the end bonus.
struct SearchLine {
    int Score = -1;
    std::vector<std::int16_t> Cells;
};

// The best complete line so far; every improvement is handed on at once, so
// the caller can show it while the search goes on.
class BestLine {
public:
    explicit BestLine(std::function<void(const SearchLine &)> improved) : improved(std::move(improved)) {}

    void Offer(int score, const std::vector<std::int16_t> &cells)
    {
        if (score <= line.Score)
            return;
        line.Score = score;
        line.Cells = cells;
        improved(line);
    }

    const SearchLine &Get() const { return line; }

private:
    SearchLine line;
    std::function<void(const SearchLine &)> improved;
};
