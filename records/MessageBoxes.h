#pragma once

#include <string>

// The program's message boxes: a caption, a text (UTF-8), no icon. The Qt
// implementation shows real boxes; tests record and answer them.
class MessageBoxes {
public:
    virtual void Info(const std::string &caption, const std::string &text) = 0;    // OK
    virtual bool AskYesNo(const std::string &caption, const std::string &text) = 0; // Yes is the default
    virtual void Error(const std::string &caption, const std::string &text) = 0;   // stop sign, OK

protected:
    ~MessageBoxes() = default;
};
