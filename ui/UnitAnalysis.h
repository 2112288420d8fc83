#pragma once

#include "DealAnalysis.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
struct GameState;

// The par of the deal in play, the points against it, and a hint on request.
// No search and no timer starts before the window is first shown; from then
// on every deal is searched in the background, shown or not.
class TFormAnalysis : public QWidget {
    Q_OBJECT

public:
    explicit TFormAnalysis(const GameState &game, AnalysisLimits limits = {});

    QLabel *LabelPar;
    QLabel *LabelScore;
    QLabel *LabelVerdict;
    QPushButton *ButtonHint;

    // Told by the main window each time a deal is made: the board as it
    // stands is the one the par belongs to.
    void DealStarted();
    void ButtonHintClick();

    bool Searching() const;
    bool Polling() const;
    int SearchesStarted() const;

signals:
    // The cell whose group the search would remove first from the board as
    // it stands.
    void HintFound(int col, int row);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Refresh();
    void KeepPolling();
    QString ParText() const;
    QString VerdictText() const;

    const GameState &game;
    DealAnalysis analysis;
    QTimer *poll;
};

extern TFormAnalysis *FormAnalysis;
