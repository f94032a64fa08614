#include "engine/quadgrams/QuadgramSums.h"

#include "engine/kernels/WideBlocks.h"
#include "engine/quadgrams/QuadgramTable.h"

#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace letterstat::quadgram_sums {

namespace {

// The index of a quadgram straight from its four capitals, with no chain from one to the next.
constexpr std::uint32_t CapitalsBias = 'A' * (26 * 26 * 26 + 26 * 26 + 26 + 1);

inline std::uint32_t WindowAt(const unsigned char* c) {
    return c[0] * 17576u + c[1] * 676u + c[2] * 26u + c[3] - CapitalsBias;
}

constexpr std::size_t BlockWindows = 64;
constexpr std::uint32_t PairBias = 'A' * 27;

// The indexes of the BlockWindows quadgrams from c on, which need BlockWindows + 3 letters: as
// pairs of letter pairs, in loops of fixed length that become vector code.
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void BlockIndexes(const unsigned char* c, std::uint32_t* indexes) {
    std::uint32_t pairs[BlockWindows + 2];
    for (std::size_t j = 0; j < BlockWindows + 2; ++j) {
        pairs[j] = c[j] * 26u + c[j + 1] - PairBias;
    }
    for (std::size_t j = 0; j < BlockWindows; ++j) {
        indexes[j] = pairs[j] * 676u + pairs[j + 2];
    }
}

double SumOfRest(const QuadgramTable& table, const unsigned char* c, std::size_t n) {
    double sum = 0;
    for (std::size_t i = 0; i + 4 <= n; ++i) {
        sum += table.LogProbability(WindowAt(c + i));
    }
    return sum;
}

} // namespace

// The float values of a real corpus are whole multiples of 2^-22, so every partial sum in double
// is exact up to 2^31 and the order of adding does not matter: four sums that do not wait on
// each other here, sixteen lanes below.
double Portable(const QuadgramTable& table, const unsigned char* c, std::size_t n) {
    double sums[4] = {0, 0, 0, 0};
    std::size_t i = 0;
    std::uint32_t indexes[BlockWindows];
    for (; i + BlockWindows + 3 <= n; i += BlockWindows) {
        BlockIndexes(c + i, indexes);
        for (std::size_t j = 0; j < BlockWindows; j += 4) {
            for (std::size_t k = 0; k < 4; ++k) {
                sums[k] += table.LogProbability(indexes[j + k]);
            }
        }
    }
    return (sums[0] + sums[1]) + (sums[2] + sums[3]) + SumOfRest(table, c + i, n - i);
}

#if defined(__x86_64__)

LETTERSTAT_AVX512_CODE_BEGIN

// Sixteen capitals from c on as 32-bit numbers.
__attribute__((target("avx512f"))) inline __m512i Widened(const unsigned char* c) {
    return _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c)));
}

__attribute__((target("avx512f"))) double Avx512(const QuadgramTable& table, const unsigned char* c,
                                                 std::size_t n) {
    const __m512i bias = _mm512_set1_epi32(CapitalsBias);
    const __m512i first = _mm512_set1_epi32(26 * 26 * 26);
    const __m512i second = _mm512_set1_epi32(26 * 26);
    const __m512i third = _mm512_set1_epi32(26);
    __m512d low = _mm512_setzero_pd();
    __m512d high = _mm512_setzero_pd();
    std::size_t i = 0;
    for (; i + 16 + 3 <= n; i += 16) {
        __m512i index = _mm512_add_epi32(_mm512_mullo_epi32(Widened(c + i), first),
                                         _mm512_mullo_epi32(Widened(c + i + 1), second));
        index = _mm512_add_epi32(index, _mm512_mullo_epi32(Widened(c + i + 2), third));
        index = _mm512_sub_epi32(_mm512_add_epi32(index, Widened(c + i + 3)), bias);
        const __m512 values = _mm512_i32gather_ps(index, table.Values(), sizeof(float));
        low = _mm512_add_pd(low, _mm512_cvtps_pd(_mm512_castps512_ps256(values)));
        high = _mm512_add_pd(high, _mm512_cvtps_pd(_mm256_castpd_ps(
                                       _mm512_extractf64x4_pd(_mm512_castps_pd(values), 1))));
    }
    return _mm512_reduce_add_pd(_mm512_add_pd(low, high)) + SumOfRest(table, c + i, n - i);
}

LETTERSTAT_AVX512_CODE_END

bool Avx512Available() {
    return __builtin_cpu_supports("avx512f");
}

#else

double Avx512(const QuadgramTable& table, const unsigned char* c, std::size_t n) {
    return Portable(table, c, n);
}

bool Avx512Available() {
    return false;
}

#endif

double Fastest(const QuadgramTable& table, const unsigned char* c, std::size_t n) {
    static const bool avx512 = Avx512Available();
    return avx512 ? Avx512(table, c, n) : Portable(table, c, n);
}

} // namespace letterstat::quadgram_sums
