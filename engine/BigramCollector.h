#pragma once

#include "AnalysisState.h"
#include "BigramRanking.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace letterstat {

// The bigram ranking of a text that arrives in pieces, exact and with memory bounded by the
// alphabet of bigrams: it keeps the total of every pair and the first ten occurrences of each.
class BigramCollector {
public:
    BigramCollector();

    // Carries the 32-bit counters into wide ones every carryEvery positions at the latest; a
    // small value lets a test reach what otherwise takes gigabytes.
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

    void AddSegment(std::string_view segment);
    void Carry();
    std::uint32_t NewSymbol(unsigned char byte);
    std::size_t CellOf(std::uint16_t pair) const;
    Number TotalOf(std::uint16_t pair) const;

    // The bytes of the text numbered in the order of their first appearance; NoSymbol if absent.
    std::array<std::uint16_t, 256> SymbolOf{};
    std::uint32_t Symbols = 0;
    // Cell of a pair: number of its first byte << StrideShift, plus number of its second byte.
    // The stride grows with the alphabet, so a text of few distinct bytes needs small tables.
    std::uint32_t StrideShift = 5;
    // Pair occurrences since the last carry into WideTotals, two counters a cell: one for even
    // and one for odd positions, so that a pair repeated at every position does not wait on its
    // own previous store, and both share a cache line.
    std::vector<std::uint32_t> Totals;
    std::vector<Number> WideTotals; // empty until the first carry
    Number SinceCarry = 0;          // positions counted in Totals
    Number CarryEvery;
    // Occurrences of each pair so far, saturating at ten: read at every byte, written rarely.
    std::vector<std::uint8_t> Seen;
    std::vector<Record> Records;
    Number Bytes = 0;
    unsigned char Last = 0; // the last byte so far
};

} // namespace letterstat
