#pragma once

#include <cstddef>

namespace letterstat {

class QuadgramTable;

// The sum of the values of the overlapping quadgrams of n capitals: the same exact sum for a real
// corpus with the portable kernels and with those of the level in use, which serves the score.
namespace quadgram_sums {

double Portable(const QuadgramTable& table, const unsigned char* capitals, std::size_t n);

// The sum with the kernels of the level in use.
double Fastest(const QuadgramTable& table, const unsigned char* capitals, std::size_t n);

} // namespace quadgram_sums
} // namespace letterstat
