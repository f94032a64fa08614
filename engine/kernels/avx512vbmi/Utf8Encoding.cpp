// The UTF-8 form of 64 Windows-1252 bytes at a time: ASCII stored whole, ASCII with Latin-1 letters
// interleaved with their continuation bytes and packed by compresses; the same bytes as the table.
#include "engine/kernels/Avx512Vectors.h"
#include "engine/kernels/Kernels.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>

namespace letterstat::kernels::avx512vbmi {

namespace {

LETTERSTAT_AVX512_CODE_BEGIN

// Encodes up to 64 bytes (`valid` of them) that hold only ASCII and 0xA0 to 0xFF, without a
// branch: each byte and its continuation byte (kept beyond ASCII only) are interleaved into 128
// bytes and packed with two compresses.
LETTERSTAT_AVX512VBMI_TARGET inline __attribute__((always_inline)) char*
EncodeLatinVector(__m512i v, std::uint64_t valid, std::uint64_t high, char* dest) {
    const std::uint64_t upperHalf =
        _mm512_cmpge_epu8_mask(v, _mm512_set1_epi8(static_cast<char>(0xC0)));
    __m512i leads = _mm512_mask_mov_epi8(v, high, _mm512_set1_epi8(static_cast<char>(0xC2)));
    leads = _mm512_mask_mov_epi8(leads, upperHalf, _mm512_set1_epi8(static_cast<char>(0xC3)));
    const __m512i continuations = _mm512_and_si512(v, _mm512_set1_epi8(static_cast<char>(0xBF)));
    return StoreInterleavedPairs(leads, continuations, valid, high, dest);
}

} // namespace

// 64 bytes at a time, by EncodeLatinVector where a block holds no byte of 0x80 to 0x9F (whose
// characters take three bytes or are rare), else byte by byte from the table; the last block is
// read with a masked load.
LETTERSTAT_AVX512VBMI_TARGET std::size_t
EncodeUtf8(const ByteForms& forms, const unsigned char* bytes, std::size_t n, char* dest) {
    char* const start = dest;
    for (std::size_t i = 0; i < n; i += VectorBytes) {
        std::uint64_t valid;
        const __m512i v = LoadUpTo64(bytes + i, n - i, valid);
        const std::uint64_t high = _mm512_movepi8_mask(v);
        const std::uint64_t wide =
            high & _mm512_cmplt_epu8_mask(v, _mm512_set1_epi8(static_cast<char>(0xA0)));
        if (high == 0) { // ASCII, the same bytes in both encodings
            _mm512_storeu_si512(dest, v);
            dest += __builtin_popcountll(valid);
            continue;
        }
        if (wide == 0) {
            dest = EncodeLatinVector(v, valid, high, dest);
            continue;
        }
        dest = PutForms(forms, bytes, i, std::min(n, i + VectorBytes), dest);
    }
    return static_cast<std::size_t>(dest - start);
}

LETTERSTAT_AVX512_CODE_END

} // namespace letterstat::kernels::avx512vbmi
