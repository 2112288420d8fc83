#pragma once

#include <QGuiApplication>
#include <QScreen>

#include <array>

// The device pixel ratios of the offscreen screens the scaled-screen tests
// run on: common laptop and 4K scales, and ratio 1 to compare with.
inline constexpr std::array<double, 5> TestedRatios{1.0, 1.25, 1.5, 2.0, 3.0};

// Screens in device pixels, each this far to the right of the one before.
inline constexpr int ScreenSide = 3600;
inline constexpr int ScreenSpacing = 4000;

inline QScreen *ScreenWithRatio(double ratio)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}
