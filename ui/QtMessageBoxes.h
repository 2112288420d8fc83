#pragma once

#include "MessageBoxes.h"

// Application-modal message boxes, their buttons in the player's language.
class QtMessageBoxes : public MessageBoxes {
public:
    void Info(const std::string &caption, const std::string &text) override;
    bool AskYesNo(const std::string &caption, const std::string &text) override;
    void Error(const std::string &caption, const std::string &text) override;
};
