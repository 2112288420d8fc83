#pragma once

#include "Canvas.h"

// One shape per ball colour, so the colours can be told apart without seeing
// them.
enum class BallSymbol { None, Ring, Cross, Dot, Triangle, Plus };

BallSymbol SymbolOf(int color);

// Black or white, whichever has the higher contrast ratio with the ball.
TColor SymbolInk(TColor ball);

// Draws the colour's symbol centred in the square ball box whose top-left
// pixel is (left, top), scaled to its size. Leaves the canvas colours as it
// found them.
void DrawBallSymbol(TCanvas &canvas, int color, TColor ball, int left, int top, int size);
