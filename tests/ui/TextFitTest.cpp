// Guards that every text fits the control that holds it, in every language, at the windows' fixed sizes.
#include "WindowTour.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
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

int InkRows(const QImage &image, QRgb paper)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != paper) {
                ++rows;
                break;
            }
    return rows;
}

// The rows of letters a one-line label loses at its top or bottom: its text
// drawn with room around it and nothing clipped, against the label as it
// shows.
int RowsCutOff(const QLabel &label)
{
    QLabel shown;
    shown.setFont(label.font());
    shown.setPalette(label.palette());
    shown.setAlignment(label.alignment());
    shown.setContentsMargins(label.contentsMargins());
    shown.resize(label.size());
    const QRgb paper = shown.grab().toImage().pixel(0, 0);
    shown.setText(label.text());
    const int drawn = InkRows(shown.grab().toImage(), paper);

    constexpr int Pad = 8;
    QImage room(label.width(), label.height() + 2 * Pad, QImage::Format_RGB32);
    room.fill(paper);
    QPainter painter(&room);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(label.foregroundRole()));
    painter.drawText(QRectF(label.contentsRect()).translated(0, Pad),
                     static_cast<int>(label.alignment()) | Qt::TextDontClip, label.text());
    painter.end();
    return InkRows(room, paper) - drawn;
}

// Every text of the window wider than the place its control gives it or
// taller than its label, and every control that runs out of its window or
// into another control.
std::vector<std::string> CutOffs(QWidget &window)
{
    std::vector<std::string> found;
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
                found.push_back(Named(*label) + " \"" + label->text().toStdString() + "\" loses " +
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
    return found;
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
    Tour([&](const char *stop) {
        for (QWidget *window : Windows()) {
            for (const std::string &cutOff : CutOffs(*window))
                ADD_FAILURE() << stop << ": " << cutOff;
        }
        // The board starts right of the controls' column.
        for (const QWidget *control : form->findChildren<QWidget *>()) {
            if (!control->isWindow() && control->parentWidget() == form.get()) {
                EXPECT_LE(control->geometry().right(), BoardLeft - 1) << stop << ": " << Named(*control);
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn(BuiltInLanguages()),
                         [](const auto &info) { return std::string(NameOf(info.param)); });
