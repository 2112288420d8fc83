/*
 * Flood-fills each group of equal colour once and writes its final size into all of its cells. The
 * scan starts a fill at each ball not yet seen, and the fill's list serves as both queue and
 * member record.
 */
#include "GroupSizes.h"

#include "GameState.h"

#include <utility>
#include <vector>

// Reads the colours only: the marks of the group under the pointer are left
// as they are, so asking never changes what the window shows.
t_GroupSizes GroupSizes(const GameState &game)
{
    t_GroupSizes sizes{};
    std::array<std::array<bool, MaxBoardSize>, MaxBoardSize> seen{};
    std::vector<std::pair<int, int>> group;
    group.reserve(MaxBoardSize * MaxBoardSize);
    for (int x = 0; x < game.BoardWidth; ++x)
        for (int y = 0; y < game.BoardHeight; ++y) {
            const int color = game.Board[x][y].Color;
            if (seen[x][y] || color == EmptyCell)
                continue;
            group.assign(1, {x, y});
            seen[x][y] = true;
            // The list grows while it is walked, so the index is checked against the current size.
            for (std::size_t next = 0; next < group.size(); ++next) {
                const auto [cx, cy] = group[next];
                const auto visit = [&](int nx, int ny) {
                    if (nx < 0 || nx >= game.BoardWidth || ny < 0 || ny >= game.BoardHeight || seen[nx][ny] ||
                        game.Board[nx][ny].Color != color)
                        return;
                    // Set on entering the list, so a cell reached from two neighbours is counted
                    // once.
                    seen[nx][ny] = true;
                    group.emplace_back(nx, ny);
                };
                visit(cx - 1, cy);
                visit(cx + 1, cy);
                visit(cx, cy - 1);
                visit(cx, cy + 1);
            }
            for (const auto &[gx, gy] : group)
                sizes[gx][gy] = static_cast<int>(group.size());
        }
    return sizes;
}
