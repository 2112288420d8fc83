#include "GameEndReport.h"

void ReportGameEnd(MessageBoxes &boxes, HighScoreList &highScores, const std::string &dims, int points,
                   int bestMove, int moves, int bonus)
{
    boxes.Info("Bonus", "Bonus: " + std::to_string(bonus));

    // Only earlier games of the very same layout text count; both bests start
    // at 0, so stored results of 0 or less never stand as a record.
    int bestPoints = 0;
    int bestMoveSoFar = 0;
    for (const auto &record : highScores) {
        if (record->Dims != dims)
            continue;
        if (record->Points > bestPoints)
            bestPoints = record->Points;
        if (record->BestMove > bestMoveSoFar)
            bestMoveSoFar = record->BestMove;
    }

    if (points > bestPoints)
        boxes.Info("Nowy rekord", "GRATULACJE!\r\nUstanowiono nowy rekord: " + std::to_string(points) +
                                      "\r\nDotychczasowy rekord to: " + std::to_string(bestPoints));
    if (bestMove > bestMoveSoFar)
        boxes.Info("Najlepszy ruch", "GRATULACJE!\r\nNajalepszy ruch: " + std::to_string(bestMove) +
                                         "\r\nPobity rekord to: " + std::to_string(bestMoveSoFar));

    highScores.push_back(std::make_unique<t_HS>(t_HS{dims, points, bestMove, moves, bonus}));
}
