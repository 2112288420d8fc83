/*
 * Shows the bonus of a finished game, measures its points and best move against the stored records
 * of the same layout, announces each that beats them, and then appends the game to the list. The
 * append has to come last, or the game would be compared with itself.
 */
#include "GameEndReport.h"

#include <initializer_list>

namespace {

// The numbers in place of %1, %2 and so on.
std::string Filled(std::string text, std::initializer_list<int> numbers)
{
    int mark = 1;
    // Numbers go in by position, each at the first place its mark occurs: {50, 40} puts 50 for %1
    // and 40 for %2. A mark absent from the text is skipped but still uses up its number.
    for (const int number : numbers) {
        std::string place(1, '%');
        place += std::to_string(mark++);
        if (const auto at = text.find(place); at != std::string::npos)
            text.replace(at, place.size(), std::to_string(number));
    }
    return text;
}

}

void ReportGameEnd(MessageBoxes &boxes, HighScoreList &highScores, const std::string &dims, int points,
                   int bestMove, int moves, int bonus, Wording word)
{
    const auto said = [word](const char *polish) { return word("GameEndReport", polish); };
    boxes.Info(said(PELORIX_TRANSLATE_NOOP("GameEndReport", "Bonus")),
               Filled(said(PELORIX_TRANSLATE_NOOP("GameEndReport", "Bonus: %1")), {bonus}));

    // Only earlier games of the very same layout text count; both bests start
    // at 0, so stored results of 0 or less never stand as a record.
    int bestPoints = 0;
    int bestMoveSoFar = 0;
    // The two bests are gathered separately and may come from different games.
    for (const auto &record : highScores) {
        if (record->Dims != dims)
            continue;
        if (record->Points > bestPoints)
            bestPoints = record->Points;
        if (record->BestMove > bestMoveSoFar)
            bestMoveSoFar = record->BestMove;
    }

    // Only a strictly higher score counts: against a stored 120, another 120 shows no box, while
    // 121 does.
    if (points > bestPoints)
        boxes.Info(said(PELORIX_TRANSLATE_NOOP("GameEndReport", "Nowy rekord")),
                   Filled(said(PELORIX_TRANSLATE_NOOP("GameEndReport", "GRATULACJE!\r\n"
                                                                       "Ustanowiono nowy rekord: %1\r\n"
                                                                       "Dotychczasowy rekord to: %2")),
                          {points, bestPoints}));
    if (bestMove > bestMoveSoFar)
        boxes.Info(said(PELORIX_TRANSLATE_NOOP("GameEndReport", "Najlepszy ruch")),
                   Filled(said(PELORIX_TRANSLATE_NOOP("GameEndReport", "GRATULACJE!\r\n"
                                                                       "Najalepszy ruch: %1\r\n"
                                                                       "Pobity rekord to: %2")),
                          {bestMove, bestMoveSoFar}));

    // The game is stored whether or not it set a record.
    highScores.push_back(std::make_unique<t_HS>(t_HS{dims, points, bestMove, moves, bonus}));
}
