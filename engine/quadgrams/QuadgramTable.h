#pragma once

#include "engine/counting/PageBuffer.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace letterstat {

// One quadgram of a corpus (four capitals) and how often it occurs there.
struct QuadgramCount {
    char Letters[5];
    std::uint32_t Count;
};

// A table in its built-in form: one byte a quadgram, by index, standing for the base-10
// log-probability Lowest + Step × byte.
struct QuadgramLevels {
    std::span<const std::string_view> Pieces; // the 26^4 bytes in order, cut into pieces
    float Lowest = 0;
    float Step = 0;
    std::uint64_t Total = 0; // the quadgrams counted in the corpus
};

// The base-10 log-probabilities of all 26^4 quadgrams of a corpus, with a floor for those it lacks.
class QuadgramTable {
public:
    static constexpr std::uint32_t Size = 26 * 26 * 26 * 26;

    // Counts must hold capitals only; a quadgram listed twice adds up.
    explicit QuadgramTable(std::span<const QuadgramCount> counts);

    // The values of a table in its built-in form; missing bytes count as 0.
    explicit QuadgramTable(const QuadgramLevels& levels);

    // The quadgram of the letter indices a, b, c, d (0 to 25) as one number.
    static constexpr std::uint32_t Index(unsigned a, unsigned b, unsigned c, unsigned d) {
        return ((a * 26 + b) * 26 + c) * 26 + d;
    }

    float LogProbability(std::uint32_t index) const { return Logs[index]; }

    // All Size values, by index.
    const float* Values() const { return Logs; }

    // The lowest value: of a table of counts, that of a quadgram the corpus lacks, a hundredth of
    // one occurrence.
    float Floor() const { return FloorValue; }

    // The number of quadgrams counted in the corpus.
    std::uint64_t Total() const { return TotalCount; }

    // The sum over the overlapping quadgrams of the letters A to Z of a text; other bytes are
    // skipped, so "ER DE" scores as "ERDE".
    double Score(std::string_view text) const;

private:
    PageBuffer Memory;
    float* Logs;
    float FloorValue = 0;
    std::uint64_t TotalCount = 0;
};

} // namespace letterstat
