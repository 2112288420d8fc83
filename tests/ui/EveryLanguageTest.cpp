// Guards every language beside Polish and English: every window, menu and box the game can show speaks it, with no text empty and none left in Polish.
#include "RecordGame.h"
#include "WindowTour.h"

#include "QtMessageBoxes.h"
#include "QtText.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QXmlStreamReader>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// Every text the player can read, keyed by where it shows.
using Texts = std::map<std::string, QString>;

void Collect(const QWidget &window, const std::string &stop, Texts &texts)
{
    const std::string in = stop + ", " + window.metaObject()->className();
    texts[in + " caption"] = window.windowTitle();
    int i = 0;
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts[in + " label " + std::to_string(i++) + " " + label->objectName().toStdString()] = label->text();
    i = 0;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        texts[in + " button " + std::to_string(i++) + " " + button->objectName().toStdString()] = button->text();
    i = 0;
    for (const QLineEdit *edit : window.findChildren<QLineEdit *>())
        texts[in + " edit box " + std::to_string(i++)] = edit->text();
    for (const QComboBox *list : window.findChildren<QComboBox *>())
        for (int item = 0; item < list->count(); ++item)
            texts[in + " list entry " + std::to_string(item)] = list->itemText(item);
    for (const QTableView *table : window.findChildren<QTableView *>())
        for (int column = 0; column < table->model()->columnCount(); ++column)
            texts[in + " column head " + std::to_string(column)] =
                table->model()->headerData(column, Qt::Horizontal).toString();
    i = 0;
    for (const QMenu *menu : window.findChildren<QMenu *>())
        for (const QAction *item : menu->actions())
            if (!item->isSeparator())
                texts[in + " menu item " + std::to_string(i++)] = item->text();
}

void Collect(const std::vector<RecordingBoxes::Box> &boxes, const std::string &where, Texts &texts)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::string box = where + " box " + std::to_string(i) + " (" + boxes[i].kind + ")";
        texts[box + " caption"] = QString::fromStdString(boxes[i].caption);
        texts[box + " text"] = QString::fromStdString(boxes[i].text);
    }
}

// The tour of WindowTour, the boxes of a record game, of a game under way
// and of a file that cannot be written, and what Qt itself words: the
// buttons of a real box and an edit box's own menu.
class LanguageTour : public WindowTour {
public:
    Texts Taken(Language language)
    {
        Speak(language);
        WindowTour::SetUp();
        Texts texts;
        Tour([&](const char *stop) {
            for (const QWidget *window : Windows())
                Collect(*window, stop, texts);
        });
        PlayRecordGame(*form);
        form->Game.GameOver = false;
        form->Game.Moves = 1;
        form->ButtonStartClick();
        Collect(boxes.shown, "a record game and Start", texts);

        QtMessageBoxes real;
        SeenBox seen;
        ReadBoxWhenOpen(seen);
        real.AskYesNo("?", "?");
        texts["a real question's buttons"] = seen.buttons.join(u'|');
        ReadBoxWhenOpen(seen);
        real.Info("?", "?");
        texts["a real box's button"] = seen.buttons.join(u'|');
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        int i = 0;
        for (const QAction *item : menu->actions())
            if (!item->isSeparator())
                texts["an edit box's own menu item " + std::to_string(i++)] = item->text();
        WindowTour::TearDown();

        QTemporaryDir blocked;
        // A folder cannot be made under a plain file, whoever runs the test.
        const QString blocker = blocked.filePath(QStringLiteral("plain file"));
        std::ofstream(blocker.toStdString()) << "x";
        RecordingBoxes unwritten;
        Translation words(language);
        words.Install();
        TFormMain unsaved(unwritten, (blocker + QStringLiteral("/pelorix.INI")).toStdString(), 1);
        FormMain = &unsaved;
        PlayRecordGame(unsaved);
        FormMain = nullptr;
        // The message names the file, whose folder differs from run to run.
        for (RecordingBoxes::Box &box : unwritten.shown)
            box.text = ToStdString(ToQString(box.text).replace(blocked.path(), QStringLiteral("FOLDER")));
        Collect(unwritten.shown, "a file that cannot be written", texts);
        return texts;
    }

private:
    void TestBody() override {}
};

Texts TakenIn(Language language)
{
    return LanguageTour().Taken(language);
}

std::vector<Language> TranslatedLanguages()
{
    std::vector<Language> translated;
    for (const Language language : BuiltInLanguages())
        if (language != Language::Polish && language != Language::English)
            translated.push_back(language);
    return translated;
}

// The texts the language's translation keeps as they are in Polish, such as
// a word Czech or Slovak shares with it: its translator chose them so.
std::set<QString> KeptAsPolish(Language language)
{
    QFile file(QStringLiteral(":/translation-sources/pelorix_%1.ts").arg(CodeOf(language)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::set<QString> kept;
    QXmlStreamReader ts(&file);
    QString source;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == u"source")
            source = ts.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (ts.name() == u"translation" && ts.attributes().value(QLatin1StringView("type")).isEmpty() &&
                 ts.readElementText(QXmlStreamReader::IncludeChildElements) == source)
            kept.insert(source);
    }
    EXPECT_FALSE(ts.hasError()) << ts.errorString().toStdString();
    return kept;
}

class EveryLanguage : public ::testing::TestWithParam<Language> {
protected:
    // The same in every test: taken once.
    static const Texts &Polish()
    {
        static const Texts texts = TakenIn(Language::Polish);
        return texts;
    }
    static const Texts &English()
    {
        static const Texts texts = TakenIn(Language::English);
        return texts;
    }
};

}

// A text may read as its Polish only where the English does too (a number,
// a layout, the program's name, a word such as "Start" or "Bonus"; the
// English itself holds no Polish word, which EnglishTest sees to), or where
// the translation keeps that very text.
TEST_P(EveryLanguage, EveryTextIsTranslatedAndNoneIsEmpty)
{
    const Texts texts = TakenIn(GetParam());
    const std::set<QString> kept = KeptAsPolish(GetParam());
    ASSERT_EQ(texts.size(), Polish().size());
    for (const auto &[where, polish] : Polish()) {
        const auto shown = texts.find(where);
        ASSERT_NE(shown, texts.end()) << where;
        const QString &english = English().at(where);
        if (!polish.isEmpty()) {
            EXPECT_FALSE(shown->second.isEmpty()) << where << ": empty, in Polish \"" << polish.toStdString() << "\"";
        }
        EXPECT_TRUE(shown->second != polish || polish == english || kept.contains(polish))
            << where << ": \"" << shown->second.toStdString() << "\" is the Polish";
        if (where.rfind("an edit box's own menu", 0) == 0 || where.rfind("a real question", 0) == 0) {
            EXPECT_NE(shown->second, english) << where << ": \"" << english.toStdString() << "\" is Qt's English";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Translated, EveryLanguage, ::testing::ValuesIn(TranslatedLanguages()),
                         [](const auto &info) { return std::string(NameOf(info.param)); });
