#pragma once

#include <cstddef>

namespace letterstat {

class QuadgramTable;

// The ways to add up the values of the overlapping quadgrams of n capitals, each the same exact
// sum for a real corpus; the fastest the processor has serves the score, and the tests run each.
namespace quadgram_sums {

double Portable(const QuadgramTable& table, const unsigned char* capitals, std::size_t n);

// Sixteen quadgrams a step with AVX-512; only where Avx512Available().
double Avx512(const QuadgramTable& table, const unsigned char* capitals, std::size_t n);
bool Avx512Available();

// The fastest of them.
double Fastest(const QuadgramTable& table, const unsigned char* capitals, std::size_t n);

} // namespace quadgram_sums
} // namespace letterstat
