#pragma once

#include "RecordingBoxes.h"

// The boxes of the one application object the window tests run in: errors
// that escape an event handler are recorded here.
RecordingBoxes &ApplicationBoxes();
