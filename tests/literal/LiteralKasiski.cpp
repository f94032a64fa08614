/*
 * Collects the start positions of every substring of the given length, keeps those found at least
 * twice and tests the gaps between neighbouring finds for divisibility by each candidate period.
 * The factors, the distance total and Sequences come from all repeats; only then does `top`
 * shorten the list that goes into Repeats.
 */
#include "tests/literal/LiteralKasiski.h"

#include <algorithm>
#include <map>

namespace letterstat::literal {

KasiskiResult ExamineKasiski(const Text& letters, int length, std::size_t top, int maxPeriod) {
    const auto n = static_cast<std::size_t>(length);
    std::map<Text, std::vector<Number>> places;
    for (std::size_t i = 0; i + n <= letters.size(); ++i) {
        places[letters.substr(i, n)].push_back(i);
    }
    KasiskiResult result;
    result.Length = length;
    result.Letters = letters.size();
    std::vector<KasiskiRepeat> repeats;
    for (const auto& [ngram, positions] : places) {
        if (positions.size() < 2) {
            continue;
        }
        KasiskiRepeat repeat{ngram, positions, {}};
        for (std::size_t k = 1; k < positions.size(); ++k) {
            // Only neighbouring finds are paired: positions 0, 6 and 15 give the distances 6 and
            // 9, not 15 as well.
            repeat.Distances.push_back(positions[k] - positions[k - 1]);
        }
        repeats.push_back(repeat);
    }
    for (int p = 2; p <= maxPeriod; ++p) {
        KasiskiFactor factor{p, 0};
        for (const KasiskiRepeat& repeat : repeats) {
            for (const Number distance : repeat.Distances) {
                if (distance % static_cast<Number>(p) == 0) {
                    ++factor.Distances;
                }
            }
        }
        result.Factors.push_back(factor);
    }
    for (const KasiskiRepeat& repeat : repeats) {
        result.Distances += repeat.Distances.size();
    }
    // No two repeats tie on both keys, since substrings of one length at one place are the same,
    // so the order is fully determined.
    std::sort(repeats.begin(), repeats.end(), [](const KasiskiRepeat& a, const KasiskiRepeat& b) {
        if (a.Positions.size() != b.Positions.size()) {
            return a.Positions.size() > b.Positions.size();
        }
        return a.Positions.front() < b.Positions.front();
    });
    result.Sequences = repeats.size();
    if (top != 0 && repeats.size() > top) {
        repeats.resize(top);
    }
    result.Repeats = repeats;
    return result;
}

} // namespace letterstat::literal
