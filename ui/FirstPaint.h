#pragma once

#include <functional>

class QWidget;

// Runs the action once, as soon as the window's first paint has reached the
// screen, so work the player does not see yet keeps out of the way of the
// first picture.
void AfterFirstPaint(QWidget &window, std::function<void()> action);
