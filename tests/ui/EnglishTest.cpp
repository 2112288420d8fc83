// Guards the English: every window, menu and box the game can show speaks it, and the language follows the desktop.
#include "RecordGame.h"
#include "WindowTour.h"

#include "QtMessageBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>

#include <fstream>
#include <memory>

namespace {

// The words of today's Polish texts, but for those English spells alike
// ("Start", "Bonus", "Relax", "do", "to" ...), and the letters only Polish has.
const QRegularExpression Polish(
    QStringLiteral("[ąćęłńóśźż]|\\b(cofnij|kolorki|wyniki|szerokość|wysokość|kolorów|układ|planszy|liczba|ruchów|"
                   "punkty|ruch|najlepszy|wynik|statystyki|rekordy|symbole|kulach|gra|klawiaturą|analiza|uwaga|czy|"
                   "chcesz|rozpocząć|nową|grę|koniec|podpowiedź|liczę|osiągnięty|paru|zabrakło|pkt|rozegrane|gry|"
                   "nr|ruchy|kombo|tak|nie|gratulacje|nowy|rekord|ustanowiono|dotychczasowy|najalepszy|pobity|"
                   "bobo|nuda|łatwy|miły|kom|ekspert|maniak|pier)\\b"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

// Reports the first Polish word or letter found in the text together with where it was shown.
// Empty text passes; EveryLanguageTest is the one that looks for texts left empty.
void ExpectEnglish(const QString &text, const std::string &where)
{
    const QRegularExpressionMatch match = Polish.match(text);
    EXPECT_FALSE(match.hasMatch()) << where << ": \"" << text.toStdString() << "\" has \""
                                   << match.captured().toStdString() << "\"";
}

// Every text a window shows: its caption, its controls, its menu.
void ExpectEnglishWindow(const QWidget &window, const std::string &where)
{
    // The class name tells the windows apart in a failure message, as several are checked at the
    // same stop.
    const std::string in = where + ", " + window.metaObject()->className();
    ExpectEnglish(window.windowTitle(), in + " caption");
    // findChildren searches the whole tree below the window, so controls nested in panels are
    // covered without naming them.
    for (const QLabel *label : window.findChildren<QLabel *>())
        ExpectEnglish(label->text(), in + " " + label->objectName().toStdString());
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        ExpectEnglish(button->text(), in + " button");
    for (const QLineEdit *edit : window.findChildren<QLineEdit *>())
        ExpectEnglish(edit->text(), in + " edit box");
    for (const QComboBox *list : window.findChildren<QComboBox *>())
        for (int i = 0; i < list->count(); ++i)
            ExpectEnglish(list->itemText(i), in + " list");
    // Column heads are not widgets with a text of their own, so they are read from the table's
    // model.
    for (const QTableView *table : window.findChildren<QTableView *>())
        for (int i = 0; i < table->model()->columnCount(); ++i)
            ExpectEnglish(table->model()->headerData(i, Qt::Horizontal).toString(), in + " column head");
    for (const QMenu *menu : window.findChildren<QMenu *>())
        for (const QAction *item : menu->actions())
            ExpectEnglish(item->text(), in + " menu");
}

// Runs the shared window tour with English chosen. Speak comes before the base set-up, the same
// order in which the tests below install a Translation before they build a TFormMain.
class English : public WindowTour {
protected:
    void SetUp() override
    {
        Speak(Language::English);
        WindowTour::SetUp();
    }
};

}

TEST_F(English, EveryWindowSpeaksEnglishThroughAGame)
{
    // The callback runs at each stop of the tour and goes through the windows again, so texts that
    // change during a game are checked in each state. The stop's name ends up in the failure
    // message.
    Tour([&](const char *stop) {
        for (const QWidget *window : Windows())
            ExpectEnglishWindow(*window, stop);
    });
}

TEST_F(English, EveryMessageBoxSpeaksEnglish)
{
    PlayRecordGame(*form);
    // A game under way: Start asks first.
    form->Game.GameOver = false;
    // With GameOver false and one move made, the finished game looks like one under way, and Start
    // has to ask before replacing it.
    form->Game.Moves = 1;
    form->ButtonStartClick();

    // The order matters, as the whole lists are compared. The figures fit together: a best move of
    // 6, which is what three balls give (3 * 2), and a bonus of 3 make the record of 9.
    const std::vector<RecordingBoxes::Box> expected{
        {"info", "Bonus", "Bonus: 3"},
        {"info", "New record", "CONGRATULATIONS!\r\nNew record: 9\r\nThe record so far was: 0"},
        {"info", "Best move", "CONGRATULATIONS!\r\nBest move: 6\r\nThe record beaten was: 0"},
        {"question", "Attention!", "Do you want to start a new game?"},
    };
    EXPECT_EQ(boxes.shown, expected);
    for (const RecordingBoxes::Box &box : boxes.shown) {
        ExpectEnglish(QString::fromStdString(box.caption), box.kind + " box caption");
        ExpectEnglish(QString::fromStdString(box.text), box.kind + " box text");
    }

    // The real boxes word their buttons themselves.
    QtMessageBoxes real;
    SeenBox seen;
    // The reader has to be armed before the box opens, because AskYesNo does not return until the
    // box is answered. It is armed again for each box below.
    ReadBoxWhenOpen(seen);
    EXPECT_TRUE(real.AskYesNo("Attention!", "Do you want to start a new game?"));
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    // Info and Error share a signature, so one loop calls both through member pointers. Each must
    // offer a single OK button.
    for (const auto show : {&QtMessageBoxes::Info, &QtMessageBoxes::Error}) {
        ReadBoxWhenOpen(seen);
        (real.*show)("Bonus", "Bonus: 0");
        EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
    }
}

TEST(EnglishErrors, AFileThatCannotBeWrittenIsToldInEnglish)
{
    // Declared before the form, so the translation is destroyed after it and stays in place for as
    // long as the form can show text.
    Translation english(Language::English);
    english.Install();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A folder cannot be made under a plain file, whoever runs the test.
    const QString blocker = folder.filePath(QStringLiteral("plain file"));
    // The temporary stream closes at the end of the statement, so the plain file exists before the
    // form is given a path beneath it.
    std::ofstream(blocker.toStdString()) << "x";
    RecordingBoxes boxes;
    TFormMain form(boxes, (blocker + QStringLiteral("/pelorix.INI")).toStdString(), 1);
    // The global points at a local here, so it is set before the game is played and cleared before
    // the form goes out of scope.
    FormMain = &form;
    PlayRecordGame(form);
    FormMain = nullptr;

    // Stops the test if no box was shown, since calling back() on an empty vector is undefined.
    // The error is expected last, after the boxes the record itself brings.
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().kind, "error");
    for (const RecordingBoxes::Box &box : boxes.shown)
        ExpectEnglish(QString::fromStdString(box.caption + "\n" + box.text), box.kind + " box");
}

TEST(Language, TheFirstLanguageThePlayerReadsThatTheGameKnows)
{
    // The region makes no difference, as the three English locales show. The C locale gives
    // Polish, and Swedish, which the game does not know, falls back to English.
    const std::pair<QLocale, Language> cases[] = {
        {QLocale(QLocale::C), Language::Polish},
        {QLocale(QStringLiteral("en_US")), Language::English},
        {QLocale(QStringLiteral("en_GB")), Language::English},
        {QLocale(QStringLiteral("en_IE")), Language::English},
        {QLocale(QStringLiteral("pl_PL")), Language::Polish},
        {QLocale(QStringLiteral("de_DE")), Language::German},
        {QLocale(QStringLiteral("uk_UA")), Language::Ukrainian},
        {QLocale(QStringLiteral("sv_SE")), Language::English},
    };
    for (const auto &[locale, language] : cases)
        EXPECT_EQ(LanguageFor(locale), language) << locale.name().toStdString();
}

TEST(Language, PolishNeedsNoTranslationAndEnglishIsBuiltIn)
{
    // Neither translation is installed; Text looks the words up directly. A text without an entry
    // comes back unchanged, so a missing translation shows the Polish source and not a blank.
    const Translation polish(Language::Polish);
    const Translation english(Language::English);
    EXPECT_EQ(polish.Text("TFormMain", "Kolorki"), QStringLiteral("Kolorki"));
    EXPECT_EQ(english.Text("TFormMain", "Kolorki"), QStringLiteral("Stats"));
    EXPECT_EQ(english.Text("TFormMain", "no such text"), QStringLiteral("no such text"));
    EXPECT_EQ(LanguageNamed(QStringLiteral("pl")), Language::Polish);
    EXPECT_EQ(LanguageNamed(QStringLiteral("en")), Language::English);
    // Names must match a known code exactly: capitals, a region suffix, a full language name and
    // codes of unknown languages all give nullopt, with no fallback such as LanguageFor has.
    for (const char *name : {"", "EN", "en_US", "english", "sv", "pt", "zh"})
        EXPECT_EQ(LanguageNamed(QString::fromUtf8(name)), std::nullopt) << name;
}

// Qt words the right-click menu of every edit box itself; it follows the game's
// language, not Qt's English, whatever the desktop speaks.
TEST(Language, AnEditBoxsOwnMenuSpeaksTheGamesLanguage)
{
    const std::pair<Language, QStringList> cases[] = {
        {Language::Polish,
         {QStringLiteral("&Cofnij"), QStringLiteral("&Przywróć"), QStringLiteral("W&ytnij"),
          QStringLiteral("S&kopiuj"), QStringLiteral("&Wklej"), QStringLiteral("Usuń"),
          QStringLiteral("Zaznacz wszystko")}},
        {Language::English,
         {QStringLiteral("&Undo"), QStringLiteral("&Redo"), QStringLiteral("Cu&t"), QStringLiteral("&Copy"),
          QStringLiteral("&Paste"), QStringLiteral("Delete"), QStringLiteral("Select All")}},
    };
    for (const auto &[language, expected] : cases) {
        Translation translation(language);
        // Each pass installs its own translation, and the edit box and menu are made after it, so
        // Qt words them in that language. They are also destroyed before it.
        translation.Install();
        QLineEdit edit;
        // createStandardContextMenu hands ownership to the caller, so the unique_ptr deletes the
        // menu at the end of the pass.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        // An action's text can carry its shortcut after a tab, as in "&Undo" followed by Ctrl+Z.
        // Only the part before the tab is kept, since shortcuts can differ between platforms.
        for (const QAction *item : menu->actions())
            if (!item->isSeparator())
                items << item->text().section(u'\t', 0, 0);
        // Joining the items compares number, order and wording at once, and a failure prints both
        // menus in full.
        EXPECT_EQ(items.join(u'|').toStdString(), expected.join(u'|').toStdString());
    }
}
