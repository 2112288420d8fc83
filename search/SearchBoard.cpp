/*
 * Turns the game's grid into packed columns and provides the steps a search repeats on them: list
 * the groups, remove one, key the result. FindGroups and RemoveGroup flood-fill from a cell with a
 * stack of their own and read neighbours without bounds checks. That relies on every cell without
 * a ball being EmptyCell, so RemoveGroup restores this, along with the heights, counts and
 * left-packed columns, before it returns.
 */
#include "SearchBoard.h"

#include "Solver.h"

#include <algorithm>
#include <cstring>

namespace {

// Marks the group's cells while RemoveGroup works. Being negative it matches no colour, so the
// fill enters no cell twice.
constexpr std::int8_t Removed = -2;

}

SearchBoard SearchBoardFrom(const SolverBoard &board)
{
    SearchBoard out;
    out.FullWidth = std::clamp(board.Width, 0, MaxBoardSize);
    out.FullHeight = std::clamp(board.Height, 0, MaxBoardSize);
    for (int x = 0; x < out.FullWidth; ++x) {
        int height = 0;
        for (int y = out.FullHeight - 1; y >= 0; --y) {
            const int color = board.Color[x][y];
            if (color < 0 || color >= MaxColors)
                continue;
            out.Cell[SearchBoard::At(out.Width, height++)] = static_cast<std::int8_t>(color);
            ++out.Count[color];
        }
        // A column without balls takes no place: heights 3, 0, 2 become columns 0 and 1 with
        // heights 3 and 2, while FullWidth still counts all three.
        if (height > 0)
            out.Height[out.Width++] = static_cast<std::uint8_t>(height);
        out.Balls += height;
    }
    return out;
}

void FindGroups(const SearchBoard &board, GroupList &out)
{
    std::array<bool, SearchBoard::CellCount> seen{};
    std::array<std::int16_t, SearchBoard::CellCount> stack;
    out.Count = 0;
    for (int col = 0; col < board.Width; ++col)
        for (int row = 0; row < board.Height[col]; ++row) {
            const int start = SearchBoard::At(col, row);
            if (seen[start])
                continue;
            const std::int8_t color = board.Cell[start];
            int top = 0;
            int size = 0;
            seen[start] = true;
            stack[top++] = static_cast<std::int16_t>(start);
            while (top > 0) {
                const int cell = stack[--top];
                ++size;
                ForNeighbours(cell, [&](int next) {
                    if (!seen[next] && board.Cell[next] == color) {
                        // Marked when pushed rather than when popped, so a cell enters the stack
                        // at most once and CellCount entries are enough.
                        seen[next] = true;
                        stack[top++] = static_cast<std::int16_t>(next);
                    }
                });
            }
            if (size >= 2)
                out.Groups[out.Count++] =
                    SearchGroup{static_cast<std::int16_t>(start), static_cast<std::int16_t>(size), color};
        }
}

// Looks only up and to the right, since two touching balls are found from the lower or left one.
bool HasMove(const SearchBoard &board)
{
    for (int col = 0; col < board.Width; ++col)
        for (int row = 0; row < board.Height[col]; ++row) {
            const int cell = SearchBoard::At(col, row);
            const int color = board.Cell[cell];
            if (board.Cell[cell + 1] == color || board.Cell[cell + SearchBoard::Stride] == color)
                return true;
        }
    return false;
}

int RemoveGroup(SearchBoard &board, int cell, ChangedColumns *changed)
{
    const std::int8_t color = board.Cell[cell];
    if (color < 0)
        return 0;
    std::array<std::int16_t, SearchBoard::CellCount> stack;
    int top = 0;
    int size = 0;
    int firstCol = SearchBoard::ColOf(cell);
    int lastCol = firstCol;
    board.Cell[cell] = Removed;
    stack[top++] = static_cast<std::int16_t>(cell);
    while (top > 0) {
        const int at = stack[--top];
        ++size;
        const int col = SearchBoard::ColOf(at);
        firstCol = std::min(firstCol, col);
        lastCol = std::max(lastCol, col);
        ForNeighbours(at, [&](int next) {
            if (board.Cell[next] == color) {
                board.Cell[next] = Removed;
                stack[top++] = static_cast<std::int16_t>(next);
            }
        });
    }
    // Only this one cell was marked, so putting its colour back undoes everything. changed is not
    // written in this case.
    if (size < 2) {
        board.Cell[cell] = color;
        return size;
    }

    bool columnEmptied = false;
    // The group is connected, so it had a ball in each of these columns. Balls drop in place: with
    // height 5 and rows 1 and 2 removed, rows 3 and 4 become 1 and 2 and the height becomes 3.
    for (int col = firstCol; col <= lastCol; ++col) {
        std::int8_t *column = &board.Cell[SearchBoard::At(col, 0)];
        const int height = board.Height[col];
        int kept = 0;
        for (int row = 0; row < height; ++row)
            if (column[row] != Removed)
                column[kept++] = column[row];
        std::fill(column + kept, column + height, static_cast<std::int8_t>(EmptyCell));
        board.Height[col] = static_cast<std::uint8_t>(kept);
        columnEmptied = columnEmptied || kept == 0;
    }
    // Taken before Width shrinks, so that the range includes the columns about to be vacated: with
    // Width 6 and a group in columns 2 to 3 that empties one of them, it is 2 to 5.
    if (changed != nullptr)
        *changed = ChangedColumns{firstCol, columnEmptied ? board.Width - 1 : lastCol};
    if (columnEmptied) {
        int kept = firstCol;
        for (int col = firstCol; col < board.Width; ++col) {
            if (board.Height[col] == 0)
                continue;
            if (kept != col) {
                std::copy_n(&board.Cell[SearchBoard::At(col, 0)], SearchBoard::Stride,
                            &board.Cell[SearchBoard::At(kept, 0)]);
                board.Height[kept] = board.Height[col];
            }
            ++kept;
        }
        // The vacated columns may still hold old balls, which a neighbour test from the last
        // column would match.
        for (int col = kept; col < board.Width; ++col) {
            std::fill_n(&board.Cell[SearchBoard::At(col, 0)], SearchBoard::Stride,
                        static_cast<std::int8_t>(EmptyCell));
            board.Height[col] = 0;
        }
        board.Width = kept;
    }
    board.Count[color] = static_cast<std::int16_t>(board.Count[color] - size);
    board.Balls -= size;
    return size;
}

// Feeds the cells through mix as a chain, four words per column, so the order of the columns
// counts. The full rectangle's size is left out, so keys compare only boards that share it.
std::uint64_t BoardKey(const SearchBoard &board)
{
    const auto mix = [](std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    // The cells above a column's top are always empty, so a column is keyed
    // by whole words of its cells.
    static_assert(SearchBoard::Stride % 8 == 0);
    std::uint64_t key = 0x2545F4914F6CDD1Dull;
    for (int col = 0; col < board.Width; ++col)
        for (int at = 0; at < SearchBoard::Stride; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, &board.Cell[static_cast<std::size_t>(SearchBoard::At(col, at))], sizeof word);
            key = mix(key + word);
        }
    return key;
}
