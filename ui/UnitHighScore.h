#pragma once

#include "HighScore.h"

#include <QWidget>

class HighScoreTableModel;
class QLabel;
class QTableView;
struct GameState;

// Lists the finished games of the current layout, best first. Holds no state
// of its own: every paint rebuilds the labels and the listing.
class TFormHighScore : public QWidget {
    Q_OBJECT

public:
    TFormHighScore(const GameState &game, const HighScoreList &highScores);

    QLabel *LabelUkladCap;
    QLabel *LabelLevel;
    QLabel *LabelCount;
    QTableView *StringGridRes;

    // The table as a grid of text cells: row 0 is the header, rows 1 to n the
    // records, row n + 1 the blank row; RowCount() is n + 2.
    QString Cells(int col, int row) const;
    int RowCount() const;

    // Records of the list were freed and replaced: the listing lets go of
    // them at once and is rebuilt at the next paint.
    void RecordsReplaced();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void FormPaint();
    void PlaceLabels();
    static QString GamesPlayedText(std::size_t count);

    const GameState &game;
    const HighScoreList &highScores;
    HighScoreTableModel *model;
};

extern TFormHighScore *FormHighScore;
