#include "QuadgramTable.h"

#include <cmath>

namespace letterstat {

namespace {

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

unsigned LetterIndex(char c) {
    return static_cast<unsigned>(c - 'A');
}

} // namespace

QuadgramTable::QuadgramTable(std::span<const QuadgramCount> counts) : Logs(Size) {
    std::vector<std::uint64_t> tally(Size, 0);
    for (const QuadgramCount& entry : counts) {
        const char* q = entry.Letters;
        if (!IsCapital(q[0]) || !IsCapital(q[1]) || !IsCapital(q[2]) || !IsCapital(q[3])) {
            continue;
        }
        tally[Index(LetterIndex(q[0]), LetterIndex(q[1]), LetterIndex(q[2]), LetterIndex(q[3]))] +=
            entry.Count;
        TotalCount += entry.Count;
    }
    const double total = TotalCount > 0 ? static_cast<double>(TotalCount) : 1.0;
    FloorValue = static_cast<float>(std::log10(0.01 / total));
    for (std::uint32_t i = 0; i < Size; ++i) {
        Logs[i] = tally[i] > 0
                      ? static_cast<float>(std::log10(static_cast<double>(tally[i]) / total))
                      : FloorValue;
    }
}

double QuadgramTable::Score(std::string_view text) const {
    double score = 0;
    std::uint32_t window = 0;
    int filled = 0;
    for (char c : text) {
        if (!IsCapital(c)) {
            continue;
        }
        window = (window * 26 + LetterIndex(c)) % Size;
        if (++filled >= 4) {
            score += Logs[window];
        }
    }
    return score;
}

} // namespace letterstat
