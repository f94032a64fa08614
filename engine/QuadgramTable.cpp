/*
 * Turns quadgram counts into a table of base-10 logarithms of their probabilities and scores texts
 * against it. The constructor drops entries that are not four capitals, brings the rest into index
 * order, adds up equal ones and writes one logarithm for each. Slots without a count keep a common
 * floor value.
 */
#include "QuadgramTable.h"

#include "QuadgramScore.h"

#include <algorithm>
#include <cmath>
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
    // The counts by quadgram, in order, equal ones added up; a corpus comes sorted already.
    std::vector<std::pair<std::uint32_t, std::uint64_t>> tally;
    tally.reserve(counts.size());
    for (const QuadgramCount& entry : counts) {
        const char* q = entry.Letters;
        if (!IsCapital(q[0]) || !IsCapital(q[1]) || !IsCapital(q[2]) || !IsCapital(q[3])) {
            continue;
        }
        tally.emplace_back(
            Index(LetterIndex(q[0]), LetterIndex(q[1]), LetterIndex(q[2]), LetterIndex(q[3])),
            entry.Count);
        TotalCount += entry.Count;
    }
    const auto byQuadgram = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(tally.begin(), tally.end(), byQuadgram)) {
        std::stable_sort(tally.begin(), tally.end(), byQuadgram);
    }
    // Without any counts the divisor is 1, which avoids a division by zero and puts the floor at
    // -2.
    const double total = TotalCount > 0 ? static_cast<double>(TotalCount) : 1.0;
    // The floor stands for a hundredth of one occurrence: with a total of 1,000,000 it is -8,
    // while a quadgram counted once gets -6.
    FloorValue = static_cast<float>(std::log10(0.01 / total));
    std::fill(Logs, Logs + Size, FloorValue);
    for (std::size_t i = 0; i < tally.size();) {
        const std::uint32_t index = tally[i].first;
        std::uint64_t count = 0;
        for (; i < tally.size() && tally[i].first == index; ++i) {
            count += tally[i].second;
        }
        // A sum of 0 must keep the floor, because its logarithm would be minus infinity.
        if (count > 0) {
            Logs[index] = static_cast<float>(std::log10(static_cast<double>(count) / total));
        }
    }
}

double QuadgramTable::Score(std::string_view text) const {
    QuadgramScore score(*this);
    score.Add(text);
    return score.Total();
}

} // namespace letterstat
