#include "BigramRanking.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace letterstat {
namespace {

using PairCode = std::uint16_t;

constexpr std::size_t PairCodeCount = 65536;
constexpr std::size_t BlockSize = 512;
constexpr std::string_view Marker = "??";

// The entries of the start positions 1 to n - 3. The two entries after them always hold the
// marker with 0 and never move, since no count is below 0, so they need no storage.
class EntryTable {
public:
    explicit EntryTable(std::string_view text);

    void SelectPlaces();
    BigramPlace Place(std::size_t index) const;

private:
    void Collect(std::string_view text);
    void SelectPlace(std::size_t place);
    void RaiseFrom(std::size_t place, std::size_t from, std::size_t to);
    void Exchange(std::size_t a, std::size_t b);
    Number BlockMaximum(std::size_t block) const;

    std::size_t TextSize;
    std::size_t Size;
    std::unique_ptr<PairCode[]> Codes;
    std::unique_ptr<Number[]> Counts;
    // Highest count in each block of entries behind the ten places, so that the selection can
    // pass over a block that cannot hold a greater count.
    std::vector<Number> BlockMaxima;
};

PairCode PairAt(std::string_view text, std::size_t index) {
    return static_cast<PairCode>(static_cast<unsigned char>(text[index]) << 8 |
                                 static_cast<unsigned char>(text[index + 1]));
}

EntryTable::EntryTable(std::string_view text)
    : TextSize(text.size()), Size(text.size() >= 4 ? text.size() - 3 : 0),
      Codes(std::make_unique_for_overwrite<PairCode[]>(Size)),
      Counts(std::make_unique_for_overwrite<Number[]>(Size)) {
    const std::size_t tail = Size > BigramPlaceCount ? Size - BigramPlaceCount : 0;
    BlockMaxima.assign((tail + BlockSize - 1) / BlockSize, 0);
    Collect(text);
}

// Counting from the right end, the running count of a pair at position p is the number of its
// occurrences from p on: the count that the quadratic collection gives entry p.
void EntryTable::Collect(std::string_view text) {
    if (Size == 0) {
        return;
    }
    std::vector<Number> pairCounts(PairCodeCount, 0);
    ++pairCounts[PairAt(text, Size + 1)];
    ++pairCounts[PairAt(text, Size)];
    for (std::size_t p = Size; p-- > BigramPlaceCount;) {
        const PairCode code = PairAt(text, p);
        const Number count = ++pairCounts[code];
        Codes[p] = code;
        Counts[p] = count;
        Number& maximum = BlockMaxima[(p - BigramPlaceCount) / BlockSize];
        maximum = std::max(maximum, count);
    }
    for (std::size_t p = std::min(Size, std::size_t{BigramPlaceCount}); p-- > 0;) {
        const PairCode code = PairAt(text, p);
        Codes[p] = code;
        Counts[p] = ++pairCounts[code];
    }
}

void EntryTable::SelectPlaces() {
    for (std::size_t place = 0; place < std::min(Size, std::size_t{BigramPlaceCount}); ++place) {
        SelectPlace(place);
    }
}

// One scan of the exchange selection: every later entry with a count greater than the place's
// current one is exchanged with it.
void EntryTable::SelectPlace(std::size_t place) {
    RaiseFrom(place, place + 1, std::min(Size, std::size_t{BigramPlaceCount}));
    for (std::size_t block = 0; block < BlockMaxima.size(); ++block) {
        if (BlockMaxima[block] <= Counts[place]) {
            continue;
        }
        const std::size_t from = BigramPlaceCount + block * BlockSize;
        RaiseFrom(place, from, std::min(Size, from + BlockSize));
        BlockMaxima[block] = BlockMaximum(block);
    }
}

void EntryTable::RaiseFrom(std::size_t place, std::size_t from, std::size_t to) {
    for (std::size_t j = from; j < to; ++j) {
        if (Counts[j] > Counts[place]) {
            Exchange(place, j);
        }
    }
}

void EntryTable::Exchange(std::size_t a, std::size_t b) {
    std::swap(Codes[a], Codes[b]);
    std::swap(Counts[a], Counts[b]);
}

Number EntryTable::BlockMaximum(std::size_t block) const {
    const std::size_t from = BigramPlaceCount + block * BlockSize;
    const std::size_t to = std::min(Size, from + BlockSize);
    return *std::max_element(Counts.get() + from, Counts.get() + to);
}

BigramPlace EntryTable::Place(std::size_t index) const {
    if (index < Size) {
        const PairCode code = Codes[index];
        return {Text{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}, Counts[index]};
    }
    if (index + 1 < TextSize) {
        return {Text(Marker), 0};
    }
    return {};
}

} // namespace

std::array<BigramPlace, BigramPlaceCount> RankBigrams(AnalysisState& state, std::string_view text) {
    state.TextLength = text.size();
    EntryTable table(text);
    table.SelectPlaces();
    std::array<BigramPlace, BigramPlaceCount> places;
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i] = table.Place(i);
    }
    return places;
}

} // namespace letterstat
