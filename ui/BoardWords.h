#pragma once

#include <QCoreApplication>
#include <QString>

// What a screen reader says of the board and of what happens on it, in the
// game's language. Colours are named by their index in the palette.
class BoardWords {
    Q_DECLARE_TR_FUNCTIONS(BoardWords)

public:
    static QString BoardName();
    // groupSize 0 is an empty cell, 1 a ball alone.
    static QString CellName(int color, int groupSize, bool symbols);
    // Counted from 1, as a player counts.
    static QString CellPlace(int col, int row);
    static QString ColorCount(int color, int count);
    static QString Figure(const QString &caption, const QString &value);
    static QString PositionName();

    static QString Moved(int color, int balls, int points, int score, int ballsLeft);
    static QString TakenBack(int score);
    static QString UnderCursor(const QString &cellName);
    static QString Dealt(int width, int height, int colors);
};
