#include "HighScore.h"

#include "LargePages.h"

#include <mutex>
#include <new>
#include <vector>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(start, bytes) ((void)(start), (void)(bytes))
#define ASAN_UNPOISON_MEMORY_REGION(start, bytes) ((void)(start), (void)(bytes))
#endif

namespace {

// A record's place in a block; a free one holds the next free place. Every
// place not holding a record is poisoned for AddressSanitizer, so a record
// used after it is freed is still caught.
union Place {
    Place *nextFree;
    alignas(t_HS) unsigned char record[sizeof(t_HS)];
};

// Blocks are never given back: a freed place takes the next record made.
class RecordPool {
public:
    void *Take()
    {
        const std::lock_guard lock(mutex_);
        Place *place = free_;
        if (place != nullptr) {
            ASAN_UNPOISON_MEMORY_REGION(place, sizeof(Place));
            free_ = place->nextFree;
        } else {
            if (next_ == end_)
                NewBlock(SmallBlock);
            place = next_++;
            ASAN_UNPOISON_MEMORY_REGION(place, sizeof(Place));
        }
        return place;
    }

    void Give(void *record)
    {
        const std::lock_guard lock(mutex_);
        auto *place = static_cast<Place *>(record);
        place->nextFree = free_;
        free_ = place;
        ASAN_POISON_MEMORY_REGION(place, sizeof(Place));
    }

    void Reserve(std::size_t count)
    {
        const std::lock_guard lock(mutex_);
        if (count > SmallBlock && static_cast<std::size_t>(end_ - next_) < count)
            NewBlock(count);
    }

private:
    static constexpr std::size_t SmallBlock = 1024;

    void NewBlock(std::size_t places)
    {
        std::size_t bytes = places * sizeof(Place);
        void *block = nullptr;
        if (bytes >= LargePageBytes) {
            bytes = (bytes + LargePageBytes - 1) / LargePageBytes * LargePageBytes;
            block = ::operator new(bytes, std::align_val_t{LargePageBytes});
            PreferLargePages(block, bytes);
        } else {
            block = ::operator new(bytes);
        }
        blocks_.push_back(block);
        ASAN_POISON_MEMORY_REGION(block, bytes);
        next_ = static_cast<Place *>(block);
        end_ = next_ + bytes / sizeof(Place);
    }

    std::mutex mutex_;
    Place *free_ = nullptr;
    Place *next_ = nullptr; // the first place of the newest block never used
    Place *end_ = nullptr;
    std::vector<void *> blocks_; // so a leak checker sees every block held
};

// Never destroyed: a record held by an object of static duration may be
// freed after any other static has gone.
RecordPool &Pool()
{
    static RecordPool *const pool = new RecordPool;
    return *pool;
}

}

void *t_HS::operator new(std::size_t size)
{
    return size == sizeof(t_HS) ? Pool().Take() : ::operator new(size);
}

void t_HS::operator delete(void *record, std::size_t size) noexcept
{
    if (record == nullptr)
        return;
    if (size == sizeof(t_HS))
        Pool().Give(record);
    else
        ::operator delete(record);
}

void ReserveRecords(std::size_t count)
{
    Pool().Reserve(count);
}
