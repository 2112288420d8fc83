#pragma once

#include "HighScore.h"
#include "MessageBoxes.h"
#include "Wording.h"

#include <string>

// What the player is told when a game ends, and its entry into the records:
// the bonus, then a new best score and a new best move of the same layout
// when they beat the stored ones, then the record appended. The boxes speak
// the language `word` gives.
void ReportGameEnd(MessageBoxes &boxes, HighScoreList &highScores, const std::string &dims, int points,
                   int bestMove, int moves, int bonus, Wording word = InPolish);
