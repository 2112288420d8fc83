#pragma once

#include <functional>

class QWidget;

// Runs the action once, as soon as the window's first paint has reached the
// screen, so work the player does not see yet keeps out of the way of the
// first picture. Should the player press a key or a mouse button before
// then, the action runs first, so what the press does never depends on how
// soon it came.
void AfterFirstPaint(QWidget &window, std::function<void()> action);
