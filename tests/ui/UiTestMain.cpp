// Runs every window test inside one application object, offscreen unless told otherwise.
#include "DesktopFonts.h"
#include "PelorixApplication.h"
#include "UiTestApplication.h"
#include "UiTestFonts.h"

#include <gtest/gtest.h>

RecordingBoxes &ApplicationBoxes()
{
    static RecordingBoxes boxes;
    return boxes;
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    PelorixApplication application(argc, argv, ApplicationBoxes());
    UseTestFonts();
    KeepTheWindowsLatinFont();
    return RUN_ALL_TESTS();
}
