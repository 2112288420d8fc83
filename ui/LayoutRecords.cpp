/*
 * Picks one board layout's records out of the score list and sorts pointers to them, leaving the
 * list itself as it was.
 */
#include "LayoutRecords.h"

#include <algorithm>

int CompareHS(const t_HS &a, const t_HS &b)
{
    // Compared, not subtracted: stored scores may be any 32-bit value.
    if (a.Points > b.Points)
        return -1;
    if (a.Points < b.Points)
        return 1;
    return 0;
}

std::vector<const t_HS *> LayoutRecords(const HighScoreList &highScores, const std::string &dims)
{
    std::vector<const t_HS *> records;
    for (const auto &record : highScores)
        if (record->Dims == dims)
            records.push_back(record.get());
    // Equal scores compare as not less, the strict ordering std::sort requires.
    std::sort(records.begin(), records.end(),
              [](const t_HS *a, const t_HS *b) { return CompareHS(*a, *b) < 0; });
    return records;
}
