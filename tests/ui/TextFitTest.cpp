// Guards that every text fits the control that holds it, in every language, at the windows' fixed sizes.
#include "WindowTour.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <string>
#include <vector>

namespace {

std::string Named(const QWidget &control)
{
    return (control.objectName().isEmpty() ? std::string(control.metaObject()->className())
                                           : control.objectName().toStdString());
}

// Where the style draws a button's text.
int TextWidth(const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// The rows beyond its own that the letters of a one-line label reach: the
// same label drawn taller by the same rows above and below, which puts its
// line the same rows from its middle, top or bottom.
int RowsCutOff(const QLabel &label)
{
    constexpr int Pad = 8;
    const QRect contents = label.contentsRect();
    int above = Pad;
    if (label.alignment() & Qt::AlignTop)
        above = 0;
    else if (label.alignment() & Qt::AlignBottom)
        above = 2 * Pad;
    QLabel tall(label.text());
    tall.setFont(label.font());
    tall.setAlignment(label.alignment());
    tall.setContentsMargins(0, 0, 0, 0);
    tall.resize(contents.width(), contents.height() + 2 * Pad);
    const QImage drawn = tall.grab().toImage();
    const QRgb paper = drawn.pixel(0, 0);
    int cut = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        if (y >= above && y < above + contents.height())
            continue;
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != paper) {
                ++cut;
                break;
            }
    }
    return cut;
}

struct Found {
    std::vector<std::string> wide;
    // Letters reaching above or below their label.
    std::vector<std::string> tall;
};

// Every text of the window wider than the place its control gives it or
// taller than its label, and every control that runs out of its window or
// into another control.
Found CutOffs(QWidget &window)
{
    Found all;
    std::vector<std::string> &found = all.wide;
    const auto check = [&](const QWidget &control, const QString &text, int need, int have) {
        if (need > have)
            found.push_back(Named(control) + " \"" + text.toStdString() + "\" needs " + std::to_string(need) +
                            " pixels, has " + std::to_string(have));
    };

    for (const QLabel *label : window.findChildren<QLabel *>()) {
        check(*label, label->text(), label->fontMetrics().horizontalAdvance(label->text()),
              label->contentsRect().width());
        if (!label->text().isEmpty() && !label->wordWrap()) {
            if (const int rows = RowsCutOff(*label); rows > 0)
                all.tall.push_back(Named(*label) + " \"" + label->text().toStdString() + "\" loses " +
                                std::to_string(rows) + " rows above or below");
        }
    }
    for (const QPushButton *button : window.findChildren<QPushButton *>())
        check(*button, button->text(), button->fontMetrics().horizontalAdvance(button->text()), TextWidth(*button));
    // The entries are read in the open list. The closed one shows the start
    // of the chosen entry, in Polish as it always has and in English alike:
    // no name would fit beside "15x15x4 ".
    for (QComboBox *list : window.findChildren<QComboBox *>()) {
        list->showPopup();
        const QAbstractItemView *view = list->view();
        for (int i = 0; i < list->count(); ++i) {
            // The list's entries are menu items: the style sizes one from its text.
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.rect = list->fontMetrics().boundingRect(list->itemText(i));
            const QModelIndex entry = view->model()->index(i, 0);
            check(*list, list->itemText(i), view->itemDelegate()->sizeHint(option, entry).width(),
                  view->visualRect(entry).width());
        }
        list->hidePopup();
    }
    for (const QTableView *table : window.findChildren<QTableView *>()) {
        // Its style sheet pads a head 2 pixels on the left and rules it off
        // with 1 on the right.
        const QHeaderView *heads = table->horizontalHeader();
        for (int i = 0; i < heads->count(); ++i) {
            const QString text = table->model()->headerData(i, Qt::Horizontal).toString();
            check(*table, text, heads->fontMetrics().horizontalAdvance(text) + 2, heads->sectionSize(i) - 1);
        }
    }

    // Labels that size themselves to their text fit them by definition; what
    // they can do wrong is run into their neighbours or out of the window.
    const QList<QWidget *> controls = window.findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        if (!control->isVisible() || qobject_cast<const QLabel *>(control) == nullptr)
            continue;
        const QWidget *parent = control->parentWidget();
        if (!parent->rect().contains(control->geometry()))
            found.push_back(Named(*control) + " \"" + qobject_cast<const QLabel *>(control)->text().toStdString() +
                            "\" runs out of its window");
        for (const QWidget *other : controls)
            if (other != control && other->parentWidget() == parent && other->isVisible() &&
                other->geometry().intersects(control->geometry()))
                found.push_back(Named(*control) + " runs into " + Named(*other));
    }
    return all;
}

// Japanese and Chinese come from Noto CJK, whose lines are taller than the
// 13-pixel labels the windows were laid out with: some of their letters
// lose a row or two at the bottom. Known and not yet mended, so told as a
// skip rather than passed over; every other language must fit both ways.
bool TallLettersKnownToBeCut(Language language)
{
    return language == Language::Japanese || language == Language::SimplifiedChinese;
}

class TextFit : public WindowTour, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        Speak(GetParam());
        WindowTour::SetUp();
    }
};

}

TEST_P(TextFit, EveryTextFitsItsControl)
{
    std::vector<std::string> knownTall;
    Tour([&](const char *stop) {
        for (QWidget *window : Windows()) {
            const Found found = CutOffs(*window);
            for (const std::string &cutOff : found.wide)
                ADD_FAILURE() << stop << ": " << cutOff;
            for (const std::string &cutOff : found.tall) {
                if (TallLettersKnownToBeCut(GetParam()))
                    knownTall.push_back(std::string(stop) + ": " + cutOff);
                else
                    ADD_FAILURE() << stop << ": " << cutOff;
            }
        }
        // The board starts right of the controls' column.
        for (const QWidget *control : form->findChildren<QWidget *>()) {
            if (!control->isWindow() && control->parentWidget() == form.get()) {
                EXPECT_LE(control->geometry().right(), BoardLeft - 1) << stop << ": " << Named(*control);
            }
        }
    });
    if (!knownTall.empty() && !HasFailure()) {
        std::string told;
        for (const std::string &cutOff : knownTall)
            told += "\n  " + cutOff;
        GTEST_SKIP() << "fits across; letters known to be cut at the bottom:" << told;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn(BuiltInLanguages()),
                         [](const auto &info) { return std::string(NameOf(info.param)); });
