#pragma once

#include "Settings.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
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

// Where a key that a save writes in place stands.
struct KeySpot {
    bool SectionPresent = false;
    std::optional<ValueSpot> Value; // of the first such key in the first such section
};

struct SettingsLayout {
    // Only when true do the records, the marker and the keys below stand for
    // the file: the scan stops at the first line out of place.
    bool RecordsInOrder = false;
    std::size_t RecordCount = 0;
    ValueSpot Marker;
    std::size_t MarkerLineEnd = 0; // behind its line end
    bool MarkerHasLineEnd = false;
    std::vector<KeySpot> Keys; // one per key scanned for, in that order

    // True when a save of these keys can change values in place and add
    // lines behind the marker: each key is there, or is one not to be
    // written because its section is missing.
    bool Spliceable(std::span<const SaverKey> keys) const;
};

// Fills records (emptied first) when the records are in order, and finds the
// keys a save writes.
SettingsLayout ScanSettings(std::string_view text, std::span<const SaverKey> keys, std::vector<RecordView> &records);

// The bytes standing at a layout's spots: each key's value (empty where it
// has none) and the end marker's. A save compares only these to tell whether
// it would change the text.
struct SpotTexts {
    std::vector<std::string> Keys;
    std::string Marker;

    friend bool operator==(const SpotTexts &, const SpotTexts &) = default;
};

// Empty when the layout does not fit in the text.
std::optional<SpotTexts> TextsAt(std::string_view text, const SettingsLayout &layout);

class SettingsScanner;

using RecordSink = std::function<void(const RecordView &)>;

// The scan above over a text that comes in pieces, as from a file read through
// a small buffer: nothing of the text is kept but the line being read. The
// records go to the sink as they are read; a record's Dims lives only during
// that call.
class SettingsStreamScan {
public:
    SettingsStreamScan(std::span<const SaverKey> keys, const RecordSink &sink);
    ~SettingsStreamScan();
    SettingsStreamScan(const SettingsStreamScan &) = delete;
    SettingsStreamScan &operator=(const SettingsStreamScan &) = delete;

    // False once the text is out of the shape the scan reads, or holds a
    // line longer than any this program writes: what follows can change
    // nothing, and need not be fed.
    bool Feed(std::string_view piece);

    struct Result {
        SettingsLayout Layout;
        SpotTexts Stands; // of Layout
    };
    // After the last piece.
    Result Finish();

private:
    static constexpr std::size_t LongestLine = std::size_t{1} << 16;

    std::unique_ptr<SettingsScanner> scanner_;
    std::string line_;           // the start of a line whose end has not come yet
    std::size_t lineStart_ = 0;  // where it starts in the text
    bool gaveUp_ = false;        // at a line too long to hold
};
