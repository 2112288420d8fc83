/*
 * An open-addressing hash table from names to ids, with the hash and the name comparison folding
 * ASCII case alike so that equal names share a hash. Add makes room first and then probes forward
 * to a free slot.
 */
#include "NameIndex.h"

namespace {

unsigned char Folded(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

}

std::uint32_t NameIndex::Hash(std::string_view name)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash ^= Folded(c);
        hash *= 1099511628211ull;
    }
    // Linear probing wants the low bits to depend on every byte.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return static_cast<std::uint32_t>(hash);
}

bool NameIndex::SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Folded(a[i]) != Folded(b[i]))
            return false;
    return true;
}

void NameIndex::Reserve(std::size_t entries)
{
    std::size_t slotCount = slots_.empty() ? 16 : slots_.size();
    // At 16 slots the ninth entry asks for 18, so the table doubles to 32.
    while (entries * 2 > slotCount)
        slotCount *= 2;
    if (slotCount != slots_.size())
        Rehash(slotCount);
}

void NameIndex::Add(std::uint32_t hash, std::uint32_t id)
{
    // Growing comes before the mask is taken, as it changes the slot count; the free slots it
    // guarantees are what end the probing here and in Find.
    Reserve(count_ + 1);
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    while (slots_[slot].id != None)
        slot = (slot + 1) & mask;
    slots_[slot] = {hash, id};
    ++count_;
}

void NameIndex::Rehash(std::size_t slotCount)
{
    std::vector<Slot> old(slotCount);
    old.swap(slots_);
    const std::size_t mask = slotCount - 1;
    for (const Slot &s : old) {
        if (s.id == None)
            continue;
        // The stored hash is enough to place an entry again, so no name is looked up.
        std::size_t slot = s.hash & mask;
        while (slots_[slot].id != None)
            slot = (slot + 1) & mask;
        slots_[slot] = s;
    }
}
