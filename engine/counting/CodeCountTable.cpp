/*
 * Tallies codes in one flat array of slots. A lookup walks from the key's home slot, wrapping at
 * the end, until it meets the key or an empty slot. Growth recomputes every home, so slot
 * references do not outlive it.
 */
#include "engine/counting/CodeCountTable.h"

namespace letterstat {
namespace {

// A power of two, which doubling preserves: Home shifts by its exponent and the probes use size -
// 1 as a mask.
constexpr std::size_t InitialSlots = 1 << 12;

// How many codes ahead the slot is fetched: enough to cover a trip to main memory.
constexpr std::size_t FetchAhead = 16;

} // namespace

CodeCountTable::CodeCountTable() : Slots(InitialSlots) {}

// Fibonacci hashing: the top bits of the key times 2^64 / φ spread neighbouring codes apart.
std::size_t CodeCountTable::Home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >>
                                    (64 - __builtin_ctzll(Slots.size())));
}

void CodeCountTable::Increment(std::uint64_t code) {
    const std::uint64_t key = code + 1;
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        Slot& slot = Slots[i];
        if (slot.Key == key) {
            ++slot.Count;
            return;
        }
        if (slot.Key == 0) {
            slot = Slot{key, 1};
            // With 4096 slots the 2049th distinct code triggers growth, so a probe always finds an
            // empty slot to stop at.
            if (++Used * 2 > Slots.size()) {
                Grow();
            }
            return;
        }
    }
}

void CodeCountTable::IncrementAll(std::span<const std::uint64_t> codes) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i + FetchAhead < codes.size()) {
            __builtin_prefetch(&Slots[Home(codes[i + FetchAhead] + 1)], 1);
        }
        Increment(codes[i]);
    }
}

void CodeCountTable::Grow() {
    std::vector<Slot> old(Slots.size() * 2);
    old.swap(Slots);
    const std::size_t mask = Slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.Key != 0) {
            std::size_t i = Home(slot.Key);
            // The old keys are distinct, so the first empty slot will do without comparing keys,
            // and Used stays unchanged.
            while (Slots[i].Key != 0) {
                i = (i + 1) & mask;
            }
            Slots[i] = slot;
        }
    }
}

std::vector<std::pair<std::uint64_t, Number>> CodeCountTable::Entries() const {
    std::vector<std::pair<std::uint64_t, Number>> entries;
    entries.reserve(Used);
    for (const Slot& slot : Slots) {
        if (slot.Key != 0) {
            entries.emplace_back(slot.Key - 1, slot.Count);
        }
    }
    return entries;
}

} // namespace letterstat
