#pragma once

#include <QWidget>

#include <array>

class QLabel;
struct GameState;
struct PlayerOptions;

// Counts the balls of each colour left on the main board. Holds no state of
// its own: every paint counts the board afresh.
class TFormStats : public QWidget {
    Q_OBJECT

public:
    // With options, the circles carry the ball symbols while the player has
    // them on.
    explicit TFormStats(const GameState &game, const PlayerOptions *options = nullptr);

    QLabel *LabelColor0;
    QLabel *LabelColor1;
    QLabel *LabelColor2;
    QLabel *LabelColor3;
    QLabel *LabelColor4;
    QLabel *LabelColor5;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void FormPaint();
    std::array<QLabel *, 6> Labels() const;

    const GameState &game;
    const PlayerOptions *options;
};

extern TFormStats *FormStats;
