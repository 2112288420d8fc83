#pragma once

#include "Settings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// One pass over the settings text that reads it as the general INI document
// would, without building an index of its half a million keys. It only
// succeeds for the shape this program writes: the first "HighScore" section
// holds the keys of records 0 .. N-1 in order, then the end marker as its
// last key. Anything else is left to the general document.

// A value's bytes in the text: from behind "=" and its blanks to the line end.
struct ValueSpot {
    std::size_t Start = 0;
    std::size_t End = 0;
};

struct RecordView {
    std::string_view Dims; // into the scanned text
    int Points = 0;
    int BestMove = 0;
    int Moves = 0;
    int Bonus = 0;
};

struct SettingsLayout {
    // Only when true do the records and the marker below stand for the file.
    bool RecordsInOrder = false;
    std::size_t RecordCount = 0;
    ValueSpot Marker;
    std::size_t MarkerLineEnd = 0; // behind its line end
    bool MarkerHasLineEnd = false;

    // These two hold only when the records are in order: the scan stops at
    // the first line out of place.
    BoardSetup Board;                                   // defaults where a key is missing
    std::array<std::optional<ValueSpot>, 3> BoardSpots; // Width, Height, Colors, where present

    // A save can then change values in place and add lines behind the marker.
    bool Spliceable() const
    {
        return RecordsInOrder && BoardSpots[0] && BoardSpots[1] && BoardSpots[2];
    }
};

// Fills records (emptied first) when the records are in order.
SettingsLayout ScanSettings(std::string_view text, std::vector<RecordView> &records);
