#pragma once

#include "engine/analysis/AnalysisState.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace letterstat {

// Counters for 64-bit codes that are not known in advance: an open-addressing hash table with
// linear probing that doubles when it is half full.
class CodeCountTable {
public:
    CodeCountTable();

    // Raises the counter of the code by one; codes up to 2^64 - 2.
    void Increment(std::uint64_t code);

    // Increments the counters of all codes, fetching the slots of the later ones from memory
    // while the earlier ones are counted.
    void IncrementAll(std::span<const std::uint64_t> codes);

    // The number of codes counted at least once.
    std::size_t Size() const { return Used; }

    // Every code counted, with its count, in no particular order.
    std::vector<std::pair<std::uint64_t, Number>> Entries() const;

private:
    struct Slot {
        std::uint64_t Key = 0; // the code + 1; 0 marks an empty slot
        Number Count = 0;
    };

    std::size_t Home(std::uint64_t key) const;
    void Grow();

    std::vector<Slot> Slots;
    std::size_t Used = 0;
};

} // namespace letterstat
