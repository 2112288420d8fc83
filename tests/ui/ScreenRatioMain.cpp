// Runs the scaled-screen tests offscreen on five screens side by side, one for each device pixel ratio tested.
#include "PelorixApplication.h"
#include "ScreenRatios.h"
#include "UiTestApplication.h"

#include <QByteArray>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

RecordingBoxes &ApplicationBoxes()
{
    static RecordingBoxes boxes;
    return boxes;
}

namespace {

// The offscreen platform scales a screen by its logical DPI over 96, as
// Windows and X11 do. Each screen is far enough from the next that a window
// lies on one only.
QByteArray ScreensConfiguration()
{
    QJsonArray screens;
    for (std::size_t i = 0; i < TestedRatios.size(); ++i)
        screens.append(QJsonObject{{"name", QStringLiteral("ratio%1").arg(TestedRatios[i])},
                                   {"x", ScreenSpacing * static_cast<int>(i)},
                                   {"y", 0},
                                   {"width", ScreenSide},
                                   {"height", ScreenSide},
                                   {"logicalDpi", qRound(96 * TestedRatios[i])},
                                   {"logicalBaseDpi", 96}});
    return QJsonDocument(QJsonObject{{"screens", screens}}).toJson();
}

}

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);

    // In the working folder and named relative to it: the platform's options
    // are split at colons, so a Windows drive letter would cut the name.
    QTemporaryFile configuration(QStringLiteral("screens-XXXXXX.json"));
    if (!configuration.open() || configuration.write(ScreensConfiguration()) < 0 || !configuration.flush()) {
        std::fprintf(stderr, "cannot write the screens' configuration %s: %s\n",
                     qPrintable(configuration.fileName()), qPrintable(configuration.errorString()));
        return 1;
    }
    const std::string platform =
        "offscreen:configfile=" + QDir::current().relativeFilePath(configuration.fileName()).toStdString();
    std::vector<char *> arguments(argv, argv + argc);
    std::string platformOption = "-platform";
    arguments.push_back(platformOption.data());
    arguments.push_back(const_cast<char *>(platform.c_str()));
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    PelorixApplication application(count, arguments.data(), ApplicationBoxes());
    return RUN_ALL_TESTS();
}
