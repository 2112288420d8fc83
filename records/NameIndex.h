#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Finds the first of many entries by a name compared without regard to ASCII
// letter case. The names themselves stay where they are (in the lines of the
// file); the index keeps only a hash and an id per entry in one flat table, so
// half a million keys cost no allocation each, and a probe whose hash differs
// never leaves the table.
class NameIndex {
public:
    static constexpr std::uint32_t None = UINT32_MAX;

    static std::uint32_t Hash(std::string_view name);
    static bool SameName(std::string_view a, std::string_view b);

    // nameOf(id) gives the name an id was added under.
    template <typename NameOf>
    std::uint32_t Find(std::string_view name, std::uint32_t hash, const NameOf &nameOf) const
    {
        if (slots_.empty())
            return None;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot &s = slots_[slot];
            if (s.id == None)
                return None;
            if (s.hash == hash && SameName(nameOf(s.id), name))
                return s.id;
        }
    }

    // Adds the id unless an entry of the same name is already there (the
    // first of equal names is the one that counts); true when added.
    template <typename NameOf>
    bool AddIfNew(std::string_view name, std::uint32_t hash, std::uint32_t id, const NameOf &nameOf)
    {
        if (Find(name, hash, nameOf) != None)
            return false;
        Add(hash, id);
        return true;
    }

    // For a name known to be absent.
    void Add(std::uint32_t hash, std::uint32_t id);

    // Makes room for this many entries in all, so that adding them moves nothing.
    void Reserve(std::size_t entries);

    // Starts loading the table memory a later Find or Add of this hash needs.
    void Prefetch(std::uint32_t hash) const
    {
        if (!slots_.empty())
            __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
    }

private:
    struct Slot {
        std::uint32_t hash;
        std::uint32_t id = None;
    };

    void Rehash(std::size_t slotCount);

    std::vector<Slot> slots_; // a power of two in size, at most half full
    std::size_t count_ = 0;
};
