#include "BigramRanking.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace letterstat {
namespace {

// A pair of bytes as first * alphabet size + second, in the dense numbering of the alphabet.
using PairCode = std::uint16_t;

constexpr std::size_t BlockSize = 512;
constexpr std::size_t Places = BigramPlaceCount;
constexpr std::string_view Marker = "??";

using ByteVector = unsigned char __attribute__((vector_size(32)));

// The lowest and the highest byte of a non-empty text.
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
std::pair<unsigned char, unsigned char>
ByteRange(const unsigned char* bytes, std::size_t n) {
    ByteVector low = bytes[0] + ByteVector{};
    ByteVector high = low;
    std::size_t i = 0;
    for (; i + sizeof(ByteVector) <= n; i += sizeof(ByteVector)) {
        ByteVector v;
        std::memcpy(&v, bytes + i, sizeof v);
        low = low < v ? low : v;
        high = high > v ? high : v;
    }
    unsigned char lowest = bytes[0];
    unsigned char highest = bytes[0];
    for (std::size_t b = 0; b < sizeof(ByteVector); ++b) {
        lowest = std::min(lowest, low[b]);
        highest = std::max(highest, high[b]);
    }
    for (; i < n; ++i) {
        lowest = std::min(lowest, bytes[i]);
        highest = std::max(highest, bytes[i]);
    }
    return {lowest, highest};
}

// The range of byte values in the text, numbered from 0, so that the table of pair counts is only
// as big as the text's alphabet needs: 26 * 26 entries for a cleaned text.
class Alphabet {
public:
    explicit Alphabet(std::string_view text);

    std::size_t Size() const { return Count; }
    std::size_t NumberOf(char byte) const { return static_cast<unsigned char>(byte) - Lowest; }
    Text Pair(PairCode code) const {
        return {static_cast<char>(Lowest + code / Count), static_cast<char>(Lowest + code % Count)};
    }

private:
    unsigned char Lowest = 0;
    std::size_t Count = 0;
};

Alphabet::Alphabet(std::string_view text) {
    if (!text.empty()) {
        const auto [lowest, highest] =
            ByteRange(reinterpret_cast<const unsigned char*>(text.data()), text.size());
        Lowest = lowest;
        Count = std::size_t{highest} - lowest + 1;
    }
}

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
    std::size_t BlockStart(std::size_t block) const { return Places + block * BlockSize; }
    std::size_t BlockEnd(std::size_t block) const { return std::min(Size, BlockStart(block + 1)); }

    std::size_t TextSize;
    std::size_t Size;
    Alphabet TextAlphabet;
    std::unique_ptr<PairCode[]> Codes;
    std::unique_ptr<Number[]> Counts;
    // Highest count in each block of entries behind the ten places, so that the selection can
    // pass over a block that cannot hold a greater count.
    std::vector<Number> BlockMaxima;
};

EntryTable::EntryTable(std::string_view text)
    : TextSize(text.size()), Size(text.size() >= 4 ? text.size() - 3 : 0),
      TextAlphabet(Size > 0 ? text : std::string_view()),
      Codes(std::make_unique_for_overwrite<PairCode[]>(Size)),
      Counts(std::make_unique_for_overwrite<Number[]>(Size)) {
    const std::size_t behind = Size > Places ? Size - Places : 0;
    BlockMaxima.assign((behind + BlockSize - 1) / BlockSize, 0);
    Collect(text);
}

// Counting from the right end, the running count of a pair at position p is the number of its
// occurrences from p on: the count that the quadratic collection gives entry p.
void EntryTable::Collect(std::string_view text) {
    if (Size == 0) {
        return;
    }
    const std::size_t k = TextAlphabet.Size();
    std::vector<Number> pairCounts(k * k, 0);
    std::size_t right = TextAlphabet.NumberOf(text[TextSize - 1]);
    const auto countAt = [&](std::size_t p) {
        const std::size_t left = TextAlphabet.NumberOf(text[p]);
        const auto code = static_cast<PairCode>(left * k + right);
        right = left;
        return std::pair(code, ++pairCounts[code]);
    };
    countAt(Size + 1);
    countAt(Size);
    for (std::size_t block = BlockMaxima.size(); block-- > 0;) {
        Number maximum = 0;
        for (std::size_t p = BlockEnd(block); p-- > BlockStart(block);) {
            const auto [code, count] = countAt(p);
            Codes[p] = code;
            Counts[p] = count;
            maximum = std::max(maximum, count);
        }
        BlockMaxima[block] = maximum;
    }
    for (std::size_t p = std::min(Size, Places); p-- > 0;) {
        std::tie(Codes[p], Counts[p]) = countAt(p);
    }
}

void EntryTable::SelectPlaces() {
    for (std::size_t place = 0; place < std::min(Size, Places); ++place) {
        SelectPlace(place);
    }
}

// One scan of the exchange selection: every later entry with a count greater than the place's
// current one is exchanged with it.
void EntryTable::SelectPlace(std::size_t place) {
    RaiseFrom(place, place + 1, std::min(Size, Places));
    for (std::size_t block = 0; block < BlockMaxima.size(); ++block) {
        if (BlockMaxima[block] > Counts[place]) {
            RaiseFrom(place, BlockStart(block), BlockEnd(block));
            BlockMaxima[block] =
                *std::max_element(Counts.get() + BlockStart(block), Counts.get() + BlockEnd(block));
        }
    }
}

void EntryTable::RaiseFrom(std::size_t place, std::size_t from, std::size_t to) {
    for (std::size_t j = from; j < to; ++j) {
        if (Counts[j] > Counts[place]) {
            std::swap(Codes[place], Codes[j]);
            std::swap(Counts[place], Counts[j]);
        }
    }
}

BigramPlace EntryTable::Place(std::size_t index) const {
    if (index < Size) {
        return {TextAlphabet.Pair(Codes[index]), Counts[index]};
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
