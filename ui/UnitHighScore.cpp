#include "UnitHighScore.h"

#include "CompanionWindow.h"
#include "GameState.h"
#include "HighScoreTableModel.h"
#include "LayoutRecords.h"
#include "QtText.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <algorithm>
#include <array>
#include <initializer_list>

TFormHighScore *FormHighScore = nullptr;

namespace {

constexpr int ClientWidth = 306;
constexpr int ClientHeight = 226;

struct LabelPlace {
    int left, top, width, height;
};
constexpr LabelPlace UkladCapPlace{2, 8, 71, 13};
constexpr LabelPlace LevelPlace{80, 8, 48, 13};
constexpr LabelPlace CountPlace{184, 8, 99, 13};

constexpr int GridLeft = 0;
constexpr int GridTop = 32;
constexpr int GridWidth = 305;
constexpr int GridHeight = 193;
constexpr int RowHeight = 16;
constexpr std::array<int, HighScoreTableModel::ColumnCount> ColumnWidths{32, 65, 64, 65, 54};

QLabel *MakeLabel(QWidget &parent, const char *name)
{
    auto *label = new QLabel(&parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

struct Caption {
    QLabel *label;
    LabelPlace place;
};

// Captions keep their places unless the font at hand runs wider than the one
// the places were laid out for: then each grows to its text, starts clear of
// the caption before it, and moves left as far as it must to stay inside the
// window.
void PlaceCaptions(std::initializer_list<Caption> captions)
{
    constexpr int Gap = 4;
    int clearFrom = 0;
    for (const Caption &caption : captions) {
        const LabelPlace place = caption.place;
        const int width = std::max(place.width, caption.label->sizeHint().width());
        const int left = std::max(0, std::min(std::max(place.left, clearFrom), ClientWidth - width));
        // Setting even an unchanged geometry repaints the window beneath the
        // label, which would paint the label again, and so on forever.
        const QRect geometry(left, place.top, width, place.height);
        if (caption.label->geometry() != geometry)
            caption.label->setGeometry(geometry);
        clearFrom = left + width + Gap;
    }
}

QTableView *MakeGrid(QWidget &parent, HighScoreTableModel &model)
{
    auto *grid = new QTableView(&parent);
    grid->setObjectName(QStringLiteral("StringGridRes"));
    grid->setGeometry(GridLeft, GridTop, GridWidth, GridHeight);
    grid->setModel(&model);
    grid->setShowGrid(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setWordWrap(false);

    // Fixed row heights let the view place any row without asking the model,
    // which keeps long listings instant.
    QHeaderView *rows = grid->verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(RowHeight);
    rows->setDefaultSectionSize(RowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);

    // The horizontal header is the table's fixed first row.
    QHeaderView *header = grid->horizontalHeader();
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedHeight(RowHeight);
    for (std::size_t i = 0; i < ColumnWidths.size(); ++i)
        header->resizeSection(static_cast<int>(i), ColumnWidths[i]);
    const QString lines = grid->palette().color(QPalette::Mid).name();
    header->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; border: none;"
                                         " border-right: 1px solid %2; border-bottom: 1px solid %2;"
                                         " padding-left: 2px; }")
                              .arg(grid->palette().color(QPalette::ToolTipBase).name(), lines));
    return grid;
}

}

TFormHighScore::TFormHighScore(const GameState &g, const HighScoreList &h)
    : LabelUkladCap(MakeLabel(*this, "LabelUkladCap")), LabelLevel(MakeLabel(*this, "LabelLevel")),
      LabelCount(MakeLabel(*this, "LabelCount")),
      StringGridRes(nullptr), game(g), highScores(h), model(new HighScoreTableModel(this))
{
    StringGridRes = MakeGrid(*this, *model);
    SetUpCompanion(*this, tr("Rekordy"), ClientWidth, ClientHeight);

    QFont bold = LabelLevel->font();
    bold.setBold(true);
    LabelLevel->setFont(bold);
    LabelUkladCap->setText(tr("Układ planszy:"));
    LabelLevel->setText(QStringLiteral("15x15x4"));
    LabelCount->setText(GamesPlayedText(1000));
    PlaceLabels();

    const std::array<QString, HighScoreTableModel::ColumnCount> headers{
        tr("Nr"), tr("Punkty"), tr("Ruchy"), tr("Kombo"), tr("Bonus")};
    for (std::size_t i = 0; i < headers.size(); ++i)
        model->setHeaderData(static_cast<int>(i), Qt::Horizontal, headers[i]);
}

QString TFormHighScore::Cells(int col, int row) const
{
    if (row == 0)
        return model->headerData(col, Qt::Horizontal).toString();
    return model->data(model->index(row - 1, col)).toString();
}

int TFormHighScore::RowCount() const
{
    return model->rowCount() + 1;
}

void TFormHighScore::RecordsReplaced()
{
    model->SetRecords({});
    update();
}

QString TFormHighScore::GamesPlayedText(std::size_t count)
{
    return tr("Rozegrane gry: %1").arg(count);
}

void TFormHighScore::PlaceLabels()
{
    PlaceCaptions({{LabelUkladCap, UkladCapPlace}, {LabelLevel, LevelPlace}, {LabelCount, CountPlace}});
}

void TFormHighScore::paintEvent(QPaintEvent *)
{
    FormPaint();
}

// Changing a label or the listing here repaints those controls, and the
// window beneath a label, once more; that pass finds everything as it is and
// changes nothing, so paints never feed themselves.
void TFormHighScore::FormPaint()
{
    LabelCount->setText(GamesPlayedText(highScores.size()));
    const std::string dims = game.LayoutText();
    LabelLevel->setText(ToQString(dims));
    PlaceLabels();
    model->SetRecords(LayoutRecords(highScores, dims));
}
