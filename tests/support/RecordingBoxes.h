#pragma once

#include "MessageBoxes.h"

#include <deque>
#include <string>
#include <vector>

// Stands in for the message boxes: keeps every box shown, in order, and
// answers questions from a queue (Yes when the queue is empty).
class RecordingBoxes : public MessageBoxes {
public:
    struct Box {
        std::string kind; // "info", "question" or "error"
        std::string caption;
        std::string text;
        bool operator==(const Box &) const = default;
    };

    std::vector<Box> shown;
    std::deque<bool> answers;

    void Info(const std::string &caption, const std::string &text) override
    {
        shown.push_back({"info", caption, text});
    }

    bool AskYesNo(const std::string &caption, const std::string &text) override
    {
        shown.push_back({"question", caption, text});
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void Error(const std::string &caption, const std::string &text) override
    {
        shown.push_back({"error", caption, text});
    }
};
