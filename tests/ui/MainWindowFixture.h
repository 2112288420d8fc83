#pragma once

// Mouse events from the tests take the window system's road, so they reach
// whichever control is under the pointer, as the player's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "BoardGeometry.h"
#include "BoardPicture.h"
#include "Canvas.h"
#include "RecordingBoxes.h"
#include "UnitHighScore.h"
#include "UnitMain.h"
#include "UnitStats.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A main window of its own for each test, with a settings file in a fresh
// folder and recorded message boxes.
class MainWindowTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    RecordingBoxes boxes;
    std::unique_ptr<TFormMain> form;

    std::string SettingsPath() const { return folder.filePath(QStringLiteral("pelorix.INI")).toStdString(); }

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        form = std::make_unique<TFormMain>(boxes, SettingsPath(), 1);
        FormMain = form.get();
    }

    void TearDown() override { form.reset(); }

    void ShowWindow()
    {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void ActivateWindow()
    {
        ShowWindow();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // The pictured board, in play, at the given cell size, with no cell
    // under the pointer yet, so the next hover always marks a group.
    void PutBoard(const std::vector<std::string> &rows, int cellSize = 25)
    {
        SetBoard(form->Game, rows);
        form->Game.CellSize = cellSize;
        form->Game.CurX = -1;
        form->Game.CurY = -1;
    }

    // Client pixel at the centre of a cell.
    QPoint CellCentre(int col, int row) const
    {
        const int s = form->Game.CellSize;
        return {BoardLeft + col * s + s / 2, BoardTop + row * s + s / 2};
    }

    QImage Shot() const { return form->grab().toImage(); }
};

inline QRgb Rgb(TColor color)
{
    return ToQColor(color).rgb();
}

inline QRgb PixelAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y) | 0xFF000000u;
}

// The main window with both companion windows, as the program runs it.
class WithCompanionsTest : public MainWindowTest {
protected:
    std::unique_ptr<TFormStats> stats;
    std::unique_ptr<TFormHighScore> highScore;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        stats = std::make_unique<TFormStats>(form->Game);
        highScore = std::make_unique<TFormHighScore>(form->Game, form->HighScores);
        FormStats = stats.get();
        FormHighScore = highScore.get();
    }

    void TearDown() override
    {
        FormStats = nullptr;
        FormHighScore = nullptr;
        highScore.reset();
        stats.reset();
        MainWindowTest::TearDown();
    }
};
