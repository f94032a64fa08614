/*
 * Counts each quadgram in a tally with one slot per table index, then walks the tally upwards and
 * splits each index that occurred into its four letters.
 */
#include "engine/quadgrams/DistinctQuadgrams.h"

#include "engine/quadgrams/QuadgramTable.h"

namespace letterstat {

std::vector<WeightedQuadgram> DistinctQuadgrams(std::string_view text) {
    std::vector<std::uint64_t> tally(QuadgramTable::Size, 0);
    std::uint32_t window = 0;
    std::size_t filled = 0;
    for (char c : text) {
        if (c < 'A' || c > 'Z') {
            continue;
        }
        // The remainder drops the oldest letter: BAAA is 17576, and a further A gives 456976,
        // which wraps to 0, the index of AAAA. Until four capitals have gone in, the window is not
        // yet a quadgram.
        window = (window * 26 + static_cast<std::uint32_t>(c - 'A')) % QuadgramTable::Size;
        if (++filled >= 4) {
            ++tally[window];
        }
    }
    std::vector<WeightedQuadgram> distinct;
    for (std::uint32_t q = 0; q < QuadgramTable::Size; ++q) {
        if (tally[q] > 0) {
            distinct.push_back(
                {{static_cast<std::uint8_t>(q / (26 * 26 * 26)),
                  static_cast<std::uint8_t>(q / (26 * 26) % 26),
                  static_cast<std::uint8_t>(q / 26 % 26), static_cast<std::uint8_t>(q % 26)},
                 static_cast<double>(tally[q])});
        }
    }
    return distinct;
}

} // namespace letterstat
