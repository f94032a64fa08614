/*
 * Fills a flat array with one float for each quadgram index, from either counts or stored byte
 * levels. Counts are read twice: the first pass adds up the total and checks the order, the second
 * merges equal neighbours and writes the log10 of their share. Quadgrams that never occur keep a
 * floor below that of a single occurrence. Score runs a text through a fresh QuadgramScore, so
 * whole texts and pieces share one path.
 */
#include "engine/quadgrams/QuadgramTable.h"

#include "engine/quadgrams/QuadgramScore.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace letterstat {

namespace {

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

unsigned LetterIndex(char c) {
    return static_cast<unsigned>(c - 'A');
}

} // namespace

QuadgramTable::QuadgramTable(std::span<const QuadgramCount> counts)
    : Memory(Size * sizeof(float)), Logs(static_cast<float*>(Memory.Data())) {
    using Entry = std::pair<std::uint32_t, std::uint64_t>;
    const auto entryOf = [](const QuadgramCount& count) -> std::optional<Entry> {
        const char* q = count.Letters;
        if (!IsCapital(q[0]) || !IsCapital(q[1]) || !IsCapital(q[2]) || !IsCapital(q[3])) {
            return std::nullopt;
        }
        return Entry{
            Index(LetterIndex(q[0]), LetterIndex(q[1]), LetterIndex(q[2]), LetterIndex(q[3])),
            count.Count};
    };
    // A corpus comes sorted by quadgram, so equal ones stand together; else a sorted copy.
    std::vector<Entry> entries;
    bool sorted = true;
    std::uint32_t last = 0;
    for (const QuadgramCount& count : counts) {
        if (const auto entry = entryOf(count)) {
            TotalCount += entry->second;
            sorted = sorted && entry->first >= last;
            last = entry->first;
        }
    }
    if (!sorted) {
        for (const QuadgramCount& count : counts) {
            if (const auto entry = entryOf(count)) {
                entries.push_back(*entry);
            }
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
    }
    // The floor stands for a hundredth of an occurrence: with a total of 1000000 it is log10(1e-8)
    // = -8, against -6 for a quadgram seen once. An empty corpus takes 1 as its total, which
    // avoids a division by zero and puts the floor at -2.
    const double total = TotalCount > 0 ? static_cast<double>(TotalCount) : 1.0;
    FloorValue = static_cast<float>(std::log10(0.01 / total));
    std::fill(Logs, Logs + Size, FloorValue);
    // Runs of one quadgram, added up, in order.
    std::optional<Entry> run;
    const auto finish = [&] {
        // A run whose counts add up to 0 keeps the floor, as its logarithm would be minus
        // infinity.
        if (run && run->second > 0) {
            Logs[run->first] =
                static_cast<float>(std::log10(static_cast<double>(run->second) / total));
        }
    };
    const auto take = [&](const Entry& entry) {
        if (run && run->first == entry.first) {
            run->second += entry.second;
            return;
        }
        finish();
        run = entry;
    };
    if (sorted) {
        for (const QuadgramCount& count : counts) {
            if (const auto entry = entryOf(count)) {
                take(*entry);
            }
        }
    } else {
        for (const Entry& entry : entries) {
            take(entry);
        }
    }
    // A run is written only when the next one begins, so the last is written here.
    finish();
}

QuadgramTable::QuadgramTable(const QuadgramLevels& levels)
    : Memory(Size * sizeof(float)), Logs(static_cast<float*>(Memory.Data())),
      FloorValue(levels.Lowest), TotalCount(levels.Total) {
    std::size_t given = 0;
    for (const std::string_view piece : levels.Pieces) {
        // Bytes beyond the table's size are cut off, and a short input leaves the rest at the
        // lowest level. The cast below makes byte 0xFF 255 steps, where a signed char would give
        // -1.
        for (const char byte : piece.substr(0, Size - given)) {
            Logs[given++] = levels.Lowest + levels.Step * static_cast<unsigned char>(byte);
        }
    }
    std::fill(Logs + given, Logs + Size, levels.Lowest);
}

double QuadgramTable::Score(std::string_view text) const {
    QuadgramScore score(*this);
    score.Add(text);
    return score.Total();
}

} // namespace letterstat
