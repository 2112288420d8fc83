#pragma once

#include "Cell.h"
#include "GameNotices.h"
#include "GameRandom.h"

#include <cstdint>
#include <string>

// The state of one game and its rules. Plain data with the operations the
// window forwards input to; what happened goes out through Notices.
struct GameState {
    // The empty, finished 15 x 15 game the program opens on.
    explicit GameState(std::uint32_t seed);

    t_Board Board{};
    t_Board BoardUndo{};
    int BoardWidth = 15;
    int BoardHeight = 15;
    int BoardColors = 4;
    int CellSize = 16;
    int CurX = 0;
    int CurY = 0;
    int Points = 0;
    int PointsUndo = 0;
    int TmpPoints = 0;
    int Moves = 0;
    int BestMove = 0;
    bool GameOver = true;

    GameRandom Random;
    GameNotices *Notices = nullptr;

    // Values below 1 are raised to 1 and values above the storage or the
    // palettes are cut to them, so no request can hang the deal or reach
    // outside the grid.
    void StartGame(int width, int height, int colors);
    void OnPointerMove(int X, int Y);
    void MakeMove();
    void UndoMove();
    bool IsGameOver() const;

    // "15x15x4": the key by which results are compared and listed.
    std::string LayoutText() const;

private:
    void MarkGroup(int x, int y, int color);
    void ClearMarks();
    int CountMarks() const;
    void LetMarkedFall();
    void CloseEmptyColumns();
    int CountEmpty() const;
};
