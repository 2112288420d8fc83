// Guards that the two menu options survive a restart, and that a player who never turns them on finds no trace in the settings file.
#include "MainWindowFixture.h"
#include "Settings.h"

#include <QAction>
#include <QFile>

namespace {

// Takes the main window through closing and reopening on one settings file, and compares both the
// file's text and the reopened window's state. Destroying the form saves the settings, so each
// test releases it before reading the file, and a new form on the same path stands for the
// restart.
std::string FileText(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    // Opened without text translation, so the line ends stay as stored. A file that cannot be
    // opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The options section's lines, up to the next section or the end of the file.
std::string OptionsLines(const std::string &text)
{
    const auto start = text.find("[Options]");
    if (start == std::string::npos)
        return {};
    const auto next = text.find("\r\n[", start);
    // The search stops at the line end before the next bracket, and the 2 keeps that line end.
    // With the section at 0 and both options in it, next is 32 and the result has 34 characters.
    return text.substr(start, next == std::string::npos ? std::string::npos : next + 2 - start);
}

}

TEST_F(MainWindowTest, OptionsNeverTurnedOnLeaveNoLineInTheFile)
{
    // On and off again within one run must leave no section, unlike options that were once stored
    // as on.
    form->SymbolsItem->trigger();
    form->SymbolsItem->trigger();
    ASSERT_FALSE(form->SymbolsItem->isChecked());
    form.reset();
    const std::string text = FileText(SettingsPath());
    EXPECT_EQ(text, "[BoardSetup]\r\nWidth=15\r\nHeight=15\r\nColors=4\r\n[HighScore]\r\nDims_0=???\r\n");
}

TEST_F(MainWindowTest, OptionsTurnedOnFromTheMenuAreStoredAndBackAfterARestart)
{
    struct Case {
        bool symbols, keyboard;
        const char *lines;
    };
    const Case cases[] = {
        {true, false, "[Options]\r\nSymbols=1\r\nKeyboard=0\r\n"},
        {false, true, "[Options]\r\nSymbols=0\r\nKeyboard=1\r\n"},
        {true, true, "[Options]\r\nSymbols=1\r\nKeyboard=1\r\n"},
    };
    for (const Case &c : cases) {
        // Closed before the file is removed, since closing could write the previous case's options
        // back.
        form.reset();
        QFile::remove(QString::fromStdString(SettingsPath()));
        form = std::make_unique<TFormMain>(boxes, SettingsPath(), 1);
        if (c.symbols)
            form->SymbolsItem->trigger();
        if (c.keyboard)
            form->KeyboardItem->trigger();
        form.reset();
        const std::string text = FileText(SettingsPath());
        EXPECT_EQ(OptionsLines(text), c.lines);

        form = std::make_unique<TFormMain>(boxes, SettingsPath(), 1);
        EXPECT_EQ(form->SymbolsItem->isChecked(), c.symbols) << c.lines;
        EXPECT_EQ(form->KeyboardItem->isChecked(), c.keyboard) << c.lines;
        EXPECT_EQ(form->Options.Symbols, c.symbols) << c.lines;
        EXPECT_EQ(form->Options.Keyboard, c.keyboard) << c.lines;
        // The keyboard option also decides whether the window can take the focus, so a restart
        // must restore that too.
        EXPECT_EQ(form->focusPolicy(), c.keyboard ? Qt::TabFocus : Qt::NoFocus) << c.lines;
    }

    // Turned off again, the section stays and says so.
    form->SymbolsItem->trigger();
    // The last case left both options on, so one trigger each turns them off.
    form->KeyboardItem->trigger();
    form.reset();
    const std::string text = FileText(SettingsPath());
    EXPECT_EQ(OptionsLines(text), "[Options]\r\nSymbols=0\r\nKeyboard=0\r\n");
    const LoadedSettings stored = LoadSettings(SettingsPath());
    EXPECT_FALSE(stored.Options.Symbols);
    EXPECT_FALSE(stored.Options.Keyboard);
}
