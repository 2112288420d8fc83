// Guards that records, held side by side in shared blocks, keep their values and places whatever order they are freed in.
#include "HighScore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

namespace {

// Every field tells which record it belongs to; the layout text is long
// enough to live outside the record itself.
t_HS Numbered(int n)
{
    return {"layout of record number " + std::to_string(n), n, n + 1, n + 2, n + 3};
}

bool HoldsItsNumber(const t_HS &record)
{
    return record == Numbered(record.Points);
}

}

TEST(RecordBlocks, RecordsKeepTheirValuesAndPlacesThroughFreeingInAnyOrder)
{
    for (const bool reserved : {false, true}) {
        std::mt19937 random(reserved ? 7 : 11);
        HighScoreList list;
        // Enough for a block of large pages.
        if (reserved)
            ReserveRecords(50'000);
        int next = 0;
        for (int round = 0; round < 4; ++round) {
            while (list.size() < 5000)
                list.push_back(std::make_unique<t_HS>(Numbered(next++)));
            std::set<const t_HS *> places;
            for (const auto &record : list) {
                ASSERT_TRUE(HoldsItsNumber(*record)) << record->Dims << ", reserved " << reserved;
                places.insert(record.get());
            }
            ASSERT_EQ(places.size(), list.size()) << "two records share a place, reserved " << reserved;

            // Freed in random order, so the next ones made take scattered places.
            std::shuffle(list.begin(), list.end(), random);
            list.resize(list.size() / 3);
        }
    }
}
