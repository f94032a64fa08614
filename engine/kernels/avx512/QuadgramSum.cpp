// Sixteen quadgrams a step, their values fetched by one gather and added in sixteen lanes: with
// exact sums (see the portable sum), the same total as one quadgram at a time.
#include "engine/kernels/Avx512Vectors.h"
#include "engine/kernels/Kernels.h"

#include <immintrin.h>

#include <cstdint>

namespace letterstat::kernels::avx512 {

namespace {

constexpr std::uint32_t CapitalsBias = 'A' * (26 * 26 * 26 + 26 * 26 + 26 + 1);

} // namespace

LETTERSTAT_AVX512_CODE_BEGIN

// Sixteen capitals from c on as 32-bit numbers.
LETTERSTAT_AVX512_TARGET inline __m512i Widened(const unsigned char* c) {
    return _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c)));
}

LETTERSTAT_AVX512_TARGET std::size_t QuadgramSum(const float* values, const unsigned char* c,
                                                 std::size_t n, double* sum) {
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
        const __m512 gathered = _mm512_i32gather_ps(index, values, sizeof(float));
        low = _mm512_add_pd(low, _mm512_cvtps_pd(_mm512_castps512_ps256(gathered)));
        high = _mm512_add_pd(high, _mm512_cvtps_pd(_mm256_castpd_ps(
                                       _mm512_extractf64x4_pd(_mm512_castps_pd(gathered), 1))));
    }
    *sum = _mm512_reduce_add_pd(_mm512_add_pd(low, high));
    return i;
}

LETTERSTAT_AVX512_CODE_END

} // namespace letterstat::kernels::avx512
