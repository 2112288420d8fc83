#pragma once

#include "HighScore.h"

#include <string>
#include <vector>

// Sort order of the records table: negative when a scored more than b,
// positive when less, 0 when equal. Only Points count.
int CompareHS(const t_HS &a, const t_HS &b);

// The records whose Dims equals dims byte for byte, best first. The pointers
// refer into highScores; the order among equal scores is unspecified.
std::vector<const t_HS *> LayoutRecords(const HighScoreList &highScores, const std::string &dims);
