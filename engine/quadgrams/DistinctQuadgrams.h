#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace letterstat {

// A distinct quadgram of a text, its letters as 0 to 25, with the number of its occurrences.
struct WeightedQuadgram {
    std::uint8_t Letters[4];
    double Weight;
};

// The distinct quadgrams of the capitals of a text (other bytes are passed over), in the order of
// their table index, so that a solver scores a key in one pass over them rather than over the text.
std::vector<WeightedQuadgram> DistinctQuadgrams(std::string_view text);

} // namespace letterstat
