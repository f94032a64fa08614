#include "engine/counting/BigramCollector.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace letterstat {
namespace {

constexpr std::uint8_t Kept = BigramPlaceCount;
constexpr std::string_view Marker = "??";

// An entry of the exchange selection: a pair and its count from its position on.
struct Entry {
    Number Count;
    std::uint16_t Pair;
};

constexpr std::size_t BlockSize = 256;

void RaiseFrom(std::vector<Entry>& list, std::size_t place, std::size_t from, std::size_t to) {
    for (std::size_t j = from; j < to; ++j) {
        if (list[j].Count > list[place].Count) {
            std::swap(list[place], list[j]);
        }
    }
}

// The exchange selection for places 0 to filled - 1. The entries behind the places are scanned in
// blocks with their highest count, so that a block that holds no greater count is passed over:
// it would exchange nothing.
void SelectPlaces(std::vector<Entry>& list, std::size_t filled) {
    const std::size_t behind = list.size() > filled ? list.size() - filled : 0;
    std::vector<Number> maxima((behind + BlockSize - 1) / BlockSize, 0);
    const auto blockStart = [&](std::size_t block) { return filled + block * BlockSize; };
    const auto blockEnd = [&](std::size_t block) {
        return std::min(list.size(), blockStart(block + 1));
    };
    const auto maximumOf = [&](std::size_t block) {
        Number maximum = 0;
        for (std::size_t j = blockStart(block); j < blockEnd(block); ++j) {
            maximum = std::max(maximum, list[j].Count);
        }
        return maximum;
    };
    for (std::size_t block = 0; block < maxima.size(); ++block) {
        maxima[block] = maximumOf(block);
    }
    for (std::size_t place = 0; place < filled; ++place) {
        RaiseFrom(list, place, place + 1, filled);
        for (std::size_t block = 0; block < maxima.size(); ++block) {
            if (maxima[block] > list[place].Count) {
                RaiseFrom(list, place, blockStart(block), blockEnd(block));
                maxima[block] = maximumOf(block);
            }
        }
    }
}

Text PairText(std::uint16_t pair) {
    return {static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)};
}

constexpr std::size_t CellCount = 1 << 16;

constexpr std::uint16_t Swapped(std::uint16_t twoBytes) {
    return static_cast<std::uint16_t>(twoBytes << 8 | twoBytes >> 8);
}

} // namespace

BigramCollector::BigramCollector() : BigramCollector(std::numeric_limits<Counter>::max()) {}

// A segment adds one to at most as many counters of a table as it has bytes.
BigramCollector::BigramCollector(Number carryEvery)
    : Memory(static_cast<Counter*>(std::calloc(2 * CellCount, sizeof(Counter)))),
      Totals(Memory.get()),
      CarryEvery(std::clamp<Number>(carryEvery, 1, std::numeric_limits<Counter>::max())) {
    if (!Memory) {
        throw std::bad_alloc();
    }
}

void BigramCollector::CounterRelease::operator()(Counter* counters) const {
    std::free(counters);
}

// Keeps the occurrence if fewer than ten of its pair came before. Called when the table at hand
// holds fewer than ten since the last carry, which it must for the occurrence to be kept.
void BigramCollector::Note(Cell cell, Number position) {
    const Number earlier = TotalOf(cell);
    if (earlier < Kept) {
        Records.push_back({position, Swapped(cell), static_cast<std::uint8_t>(earlier)});
    }
}

inline void BigramCollector::Count(Counter* totals, Cell cell, Number position) {
    const Counter total = totals[cell];
    if (total < Kept) [[unlikely]] {
        Note(cell, position);
    }
    totals[cell] = total + 1;
}

void BigramCollector::Carry() {
    Carried.resize(CellCount, 0);
    for (std::size_t cell = 0; cell < CellCount; ++cell) {
        Carried[cell] += Number{Totals[cell]} + Totals[CellCount + cell];
        Totals[cell] = Totals[CellCount + cell] = 0;
    }
    SinceCarry = 0;
}

void BigramCollector::Add(std::string_view piece) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
    for (std::size_t done = 0; done < piece.size();) {
        if (SinceCarry == CarryEvery) {
            Carry();
        }
        const auto n = static_cast<std::size_t>(
            std::min<Number>(piece.size() - done, CarryEvery - SinceCarry));
        AddSegment(bytes + done, n);
        SinceCarry += n;
        done += n;
    }
}

void BigramCollector::AddSegment(const unsigned char* bytes, std::size_t n) {
    Counter* const even = Totals;
    Counter* const odd = even + CellCount;
    // Position of the pair that ends at byte i of the segment is base + i.
    const Number base = Bytes;
    if (Bytes != 0) {
        Count(even, static_cast<Cell>(Last | bytes[0] << 8), base);
    }
    std::size_t i = 1;
    const auto cellAt = [bytes](std::size_t end) {
        Cell cell;
        std::memcpy(&cell, bytes + end - 1, sizeof cell);
        return std::endian::native == std::endian::little ? cell : Swapped(cell);
    };
    for (; i + 1 < n; i += 2) {
        Count(odd, cellAt(i), base + i);
        Count(even, cellAt(i + 1), base + i + 1);
    }
    if (i < n) {
        Count(odd, cellAt(i), base + i);
    }
    Last = bytes[n - 1];
    Bytes += n;
}

Number BigramCollector::TotalOf(Cell cell) const {
    const Number carried = Carried.empty() ? 0 : Carried[cell];
    return carried + Totals[cell] + Totals[CellCount + cell];
}

// The entries 1 to n - 3 of the whole-text table, of which only the first ten occurrences of
// each pair are kept. Position p is at most the p-th occurrence of its pair, so entries 1 to 10
// are always kept. An entry that is not kept has a count below Total - 9, while the ten kept
// entries of its pair all count more, so it lies below the tenth-greatest count. Such low entries
// never reach the ten places, and in the exchange selection the path of every higher entry does
// not depend on them: a low entry at a place is displaced by the first higher one found, and
// exchanges among lows only move lows among places that no higher entry takes. So the selection
// on the kept entries, in their order, gives the same ten places.
std::array<BigramPlace, BigramPlaceCount> BigramCollector::Places() const {
    const Number entries = Bytes >= 4 ? Bytes - 3 : 0;
    std::vector<Entry> list;
    list.reserve(Records.size());
    for (const Record& record : Records) {
        if (record.Position > entries) {
            break; // the two last start positions have no entry; the records are in order
        }
        list.push_back({TotalOf(Swapped(record.Pair)) - record.Earlier, record.Pair});
    }
    const std::size_t filled = static_cast<std::size_t>(std::min<Number>(entries, Kept));
    SelectPlaces(list, filled);
    std::array<BigramPlace, BigramPlaceCount> places;
    for (std::size_t index = 0; index < places.size(); ++index) {
        if (index < filled) {
            places[index] = {PairText(list[index].Pair), list[index].Count};
        } else if (index + 1 < Bytes) {
            places[index] = {Text(Marker), 0};
        }
    }
    return places;
}

} // namespace letterstat
