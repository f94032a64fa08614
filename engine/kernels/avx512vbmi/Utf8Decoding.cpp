// Whole 64-byte vectors of German UTF-8 decoded without a branch: lead bytes take the character's
// value and a compress drops the continuation bytes; the same bytes as the sequence-wise decoder.
#include "engine/kernels/Avx512Vectors.h"
#include "engine/kernels/Kernels.h"

#include <immintrin.h>

#include <cstdint>

namespace letterstat::kernels::avx512vbmi {

namespace {

LETTERSTAT_AVX512_CODE_BEGIN

// Blocks of 64 bytes that hold only ASCII and the two-byte forms of U+00A0 to U+00FF, none cut off
// by the end of the block: all of German text but for rare signs. Such a block is valid, and each
// of its characters is its own Windows-1252 byte, so it decodes without a branch: each lead byte
// takes the value of the character (its continuation byte, plus 0x40 after 0xC3), and a compress
// drops the continuation bytes. A block that holds anything else ends the run; the byte after the
// block is read as well.
template <bool Writes>
LETTERSTAT_AVX512VBMI_TARGET inline __attribute__((always_inline)) VectorRun
DecodeVectors(const unsigned char* bytes, std::size_t n, char* out) {
    const __m512i c2 = _mm512_set1_epi8(static_cast<char>(0xC2));
    const __m512i c3 = _mm512_set1_epi8(static_cast<char>(0xC3));
    VectorRun run;
    while (run.taken + VectorBytes < n) {
        const unsigned char* block = bytes + run.taken;
        const __m512i v = _mm512_loadu_si512(block);
        const __m512i next = _mm512_loadu_si512(block + 1);
        const std::uint64_t nonAscii = _mm512_movepi8_mask(v);
        const std::uint64_t afterC2 = _mm512_cmpeq_epi8_mask(v, c2);
        const std::uint64_t afterC3 = _mm512_cmpeq_epi8_mask(v, c3);
        const std::uint64_t leads = afterC2 | afterC3;
        const std::uint64_t continuations =
            _mm512_cmpeq_epi8_mask(_mm512_and_si512(v, _mm512_set1_epi8(static_cast<char>(0xC0))),
                                   _mm512_set1_epi8(static_cast<char>(0x80)));
        // U+0080 to U+009F, after 0xC2, are not all in Windows-1252.
        const std::uint64_t controls =
            afterC2 & _mm512_cmplt_epu8_mask(next, _mm512_set1_epi8(static_cast<char>(0xA0)));
        if (nonAscii != (leads | continuations) || continuations != leads << 1 ||
            (leads >> 63) != 0 || controls != 0) {
            break;
        }
        if constexpr (Writes) {
            const __m512i characters =
                _mm512_mask_add_epi8(next, afterC3, next, _mm512_set1_epi8(0x40));
            const __m512i decoded = _mm512_mask_mov_epi8(v, leads, characters);
            _mm512_storeu_si512(out + run.written,
                                _mm512_maskz_compress_epi8(~continuations, decoded));
            run.written +=
                VectorBytes - static_cast<std::size_t>(__builtin_popcountll(continuations));
        }
        run.taken += VectorBytes;
    }
    return run;
}

} // namespace

LETTERSTAT_AVX512VBMI_TARGET VectorRun DecodeUtf8Vectors(const unsigned char* bytes, std::size_t n,
                                                         char* out) {
    return DecodeVectors<true>(bytes, n, out);
}

LETTERSTAT_AVX512VBMI_TARGET VectorRun CheckUtf8Vectors(const unsigned char* bytes, std::size_t n,
                                                        char* out) {
    return DecodeVectors<false>(bytes, n, out);
}

LETTERSTAT_AVX512_CODE_END

} // namespace letterstat::kernels::avx512vbmi
