/*
 * Turns each notice into a short text line appended to one list, so a test can compare both the
 * content and the order of what the model reported.
 */
#pragma once

#include "GameNotices.h"

#include <string>
#include <vector>

// Keeps every notice of the model as a short line, in order.
class RecordingNotices : public GameNotices {
public:
    std::vector<std::string> seen;

    void HoveredCell(int col, int row) override
    {
        seen.push_back("cell " + std::to_string(col) + " " + std::to_string(row));
    }
    void GroupValue(int value) override { seen.push_back("value " + std::to_string(value)); }
    void BoardChanged(BoardChange change) override
    {
        // Any change other than Move is recorded as "undone".
        seen.push_back(change == BoardChange::Move ? "moved" : "undone");
    }
    void GameEnded(int bonus) override { seen.push_back("ended " + std::to_string(bonus)); }
};
