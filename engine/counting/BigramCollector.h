#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/analysis/BigramRanking.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace letterstat {

// The bigram ranking of a text that arrives in pieces, exact and with memory bounded by the
// alphabet of bigrams: it keeps the total of every pair and the first ten occurrences of each.
class BigramCollector {
public:
    BigramCollector();

    // Carries the 32-bit counters into wide ones every carryEvery bytes at the latest; a small
    // value lets a test reach what otherwise takes gigabytes.
    explicit BigramCollector(Number carryEvery);

    // Takes the next piece of the text; a bigram may span two pieces.
    void Add(std::string_view piece);

    // Length of the text so far.
    Number Length() const { return Bytes; }

    // The ten places of the text so far, as the whole-text ranking gives them.
    std::array<BigramPlace, BigramPlaceCount> Places() const;

private:
    // An occurrence of a pair that was among the first ten of that pair.
    struct Record {
        Number Position;      // 1-based start position of the pair
        std::uint16_t Pair;   // first byte * 256 + second byte
        std::uint8_t Earlier; // occurrences of the pair before this one
    };

    // A pair as two bytes read from the text at once: first byte + second byte * 256.
    using Cell = std::uint16_t;

    using Counter = std::uint32_t;

    void AddSegment(const unsigned char* bytes, std::size_t n);
    void Count(Counter* totals, Cell cell, Number position);
    void Note(Cell cell, Number position);
    void Carry();
    Number TotalOf(Cell cell) const;

    // Occurrences of each pair since the last carry, in two tables that take turns by position,
    // so that a pair repeated at every position does not wait on its own previous store; 32 bits,
    // so that the cells of a text's pairs take few cache lines, carried into 64-bit totals before
    // they could overflow.
    struct CounterRelease {
        void operator()(Counter* counters) const;
    };
    std::unique_ptr<Counter[], CounterRelease>
        Memory; // zero pages from the system, mapped when touched
    Counter* Totals;
    std::vector<Number> Carried; // empty until the first carry, which few texts reach
    Number SinceCarry = 0;
    Number CarryEvery;
    std::vector<Record> Records;
    Number Bytes = 0;
    unsigned char Last = 0; // the last byte so far
};

} // namespace letterstat
