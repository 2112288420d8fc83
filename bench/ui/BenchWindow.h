#pragma once

#include "MessageBoxes.h"
#include "UnitMain.h"

#include <QTemporaryDir>

#include <memory>

class SilentBoxes : public MessageBoxes {
public:
    void Info(const std::string &, const std::string &) override {}
    bool AskYesNo(const std::string &, const std::string &) override { return true; }
    void Error(const std::string &, const std::string &) override {}
};

// A main window with a full-HD outer size; the settings file goes to a
// folder that disappears with it.
class BenchWindow {
public:
    BenchWindow() : form(std::make_unique<TFormMain>(boxes, folder.filePath("bench.INI").toStdString(), 1))
    {
        form->resize(1920 - 16, 1080 - 36);
        form->show();
    }

    TFormMain &operator*() { return *form; }
    TFormMain *operator->() { return form.get(); }

private:
    SilentBoxes boxes;
    QTemporaryDir folder;
    std::unique_ptr<TFormMain> form;
};
