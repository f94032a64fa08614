#include "engine/quadgrams/QuadgramSums.h"

#include "engine/kernels/Kernels.h"
#include "engine/kernels/VectorLoops.h"
#include "engine/quadgrams/QuadgramTable.h"

#include <cstdint>

namespace letterstat::quadgram_sums {

namespace {

// The index of a quadgram straight from its four capitals, with no chain from one to the next.
constexpr std::uint32_t CapitalsBias = 'A' * (26 * 26 * 26 + 26 * 26 + 26 + 1);

inline std::uint32_t WindowAt(const unsigned char* c) {
    return c[0] * 17576u + c[1] * 676u + c[2] * 26u + c[3] - CapitalsBias;
}

constexpr std::size_t BatchWindows = vector_loops::QuadgramBatch;

double SumOfRest(const QuadgramTable& table, const unsigned char* c, std::size_t n) {
    double sum = 0;
    for (std::size_t i = 0; i + 4 <= n; ++i) {
        sum += table.LogProbability(WindowAt(c + i));
    }
    return sum;
}

// The sum of the table's values at the indexes of the kernel of the level in use.
double SumByIndexes(const QuadgramTable& table, const unsigned char* c, std::size_t n,
                    kernels::QuadgramIndexesKernel indexesOf) {
    double sums[4] = {0, 0, 0, 0};
    std::size_t i = 0;
    std::uint32_t indexes[BatchWindows];
    for (; i + BatchWindows + 3 <= n; i += BatchWindows) {
        indexesOf(c + i, indexes);
        for (std::size_t j = 0; j < BatchWindows; j += 4) {
            for (std::size_t k = 0; k < 4; ++k) {
                sums[k] += table.LogProbability(indexes[j + k]);
            }
        }
    }
    return (sums[0] + sums[1]) + (sums[2] + sums[3]) + SumOfRest(table, c + i, n - i);
}

} // namespace

// The float values of a real corpus are whole multiples of 2^-22, so every partial sum in double
// is exact up to 2^31 and the order of adding does not matter: four sums that do not wait on
// each other here, sixteen lanes in the AVX-512 kernel.
double Portable(const QuadgramTable& table, const unsigned char* c, std::size_t n) {
    return SumByIndexes(table, c, n, kernels::portable::QuadgramIndexes);
}

double Fastest(const QuadgramTable& table, const unsigned char* c, std::size_t n) {
#if LETTERSTAT_X86_KERNELS
    static const KernelLevel level = ActiveKernelLevel();
    if (level >= KernelLevel::Avx512) {
        double sum = 0;
        const std::size_t taken = kernels::avx512::QuadgramSum(table.Values(), c, n, &sum);
        return sum + SumOfRest(table, c + taken, n - taken);
    }
    if (level >= KernelLevel::Avx2) {
        return SumByIndexes(table, c, n, kernels::avx2::QuadgramIndexes);
    }
#endif
    return Portable(table, c, n);
}

} // namespace letterstat::quadgram_sums
