#include "BigramCollector.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

namespace letterstat {
namespace {

constexpr std::uint16_t NoSymbol = std::numeric_limits<std::uint16_t>::max();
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

} // namespace

BigramCollector::BigramCollector() : BigramCollector(std::numeric_limits<std::uint32_t>::max()) {}

BigramCollector::BigramCollector(Number carryEvery) : CarryEvery(std::max<Number>(carryEvery, 1)) {
    SymbolOf.fill(NoSymbol);
}

// Numbers a new byte: a row of cells for it, and when the alphabet outgrows the stride, tables
// with twice the stride, into which the counts so far move.
std::uint32_t BigramCollector::NewSymbol(unsigned char byte) {
    const std::uint32_t symbol = Symbols++;
    SymbolOf[byte] = static_cast<std::uint16_t>(symbol);
    const auto regrow = [&](auto& table, std::size_t perCell, std::uint32_t shift) {
        std::remove_reference_t<decltype(table)> grown((std::size_t{Symbols} << shift) * perCell);
        const std::size_t oldRow = (std::size_t{1} << StrideShift) * perCell;
        for (std::size_t row = 0; row < symbol && !table.empty(); ++row) {
            std::copy_n(table.begin() + row * oldRow, oldRow,
                        grown.begin() + (row << shift) * perCell);
        }
        table = std::move(grown);
    };
    if (Symbols > (1u << StrideShift)) {
        const std::uint32_t shift = StrideShift + 1;
        regrow(Totals, 2, shift);
        regrow(Seen, 1, shift);
        if (!WideTotals.empty()) {
            regrow(WideTotals, 1, shift);
        }
        StrideShift = shift;
    } else {
        const std::size_t cells = std::size_t{Symbols} << StrideShift;
        Totals.resize(2 * cells, 0);
        Seen.resize(cells, 0);
        if (!WideTotals.empty()) {
            WideTotals.resize(cells, 0);
        }
    }
    return symbol;
}

void BigramCollector::Carry() {
    WideTotals.resize(Seen.size(), 0);
    for (std::size_t cell = 0; cell < WideTotals.size(); ++cell) {
        WideTotals[cell] += Number{Totals[2 * cell]} + Totals[2 * cell + 1];
    }
    std::fill(Totals.begin(), Totals.end(), 0);
    SinceCarry = 0;
}

void BigramCollector::Add(std::string_view piece) {
    while (!piece.empty()) {
        if (SinceCarry == CarryEvery) {
            Carry();
        }
        const auto segment =
            static_cast<std::size_t>(std::min<Number>(piece.size(), CarryEvery - SinceCarry));
        AddSegment(piece.substr(0, segment));
        piece.remove_prefix(segment);
    }
}

// Counts a segment that fits into the 32-bit counters before the next carry.
void BigramCollector::AddSegment(std::string_view piece) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
    const std::size_t n = piece.size();
    std::size_t i = 0;
    if (n == 0) {
        return;
    }
    SinceCarry += n;
    if (Bytes == 0) {
        Last = bytes[0];
        NewSymbol(Last);
        i = 1;
    }
    // Locals, since a store through the byte table could otherwise alias the members.
    unsigned char last = Last;
    std::uint32_t shift = StrideShift;
    std::uint32_t lastRow = std::uint32_t{SymbolOf[last]} << shift;
    std::uint32_t* totals = Totals.data();
    std::uint8_t* seen = Seen.data();
    const Number base = Bytes;
    for (; i < n; ++i) {
        const unsigned char byte = bytes[i];
        std::uint32_t symbol = SymbolOf[byte];
        if (symbol == NoSymbol) {
            symbol = NewSymbol(byte);
            shift = StrideShift;
            lastRow = std::uint32_t{SymbolOf[last]} << shift;
            totals = Totals.data();
            seen = Seen.data();
        }
        const std::uint32_t cell = lastRow + symbol;
        const Number position = base + i; // 1-based start of the pair that ends at this byte
        if (seen[cell] < Kept) {
            Records.push_back({position, static_cast<std::uint16_t>(last << 8 | byte), seen[cell]});
            ++seen[cell];
        }
        ++totals[2 * cell + (position & 1)];
        last = byte;
        lastRow = symbol << shift;
    }
    Last = last;
    Bytes += n;
}

std::size_t BigramCollector::CellOf(std::uint16_t pair) const {
    return (std::size_t{SymbolOf[pair >> 8]} << StrideShift) + SymbolOf[pair & 0xFF];
}

Number BigramCollector::TotalOf(std::uint16_t pair) const {
    const std::size_t cell = CellOf(pair);
    const Number wide = WideTotals.empty() ? 0 : WideTotals[cell];
    return wide + Totals[2 * cell] + Totals[2 * cell + 1];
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
        list.push_back({TotalOf(record.Pair) - record.Earlier, record.Pair});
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
