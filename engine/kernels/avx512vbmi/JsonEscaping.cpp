// The JSON string form of 64 Windows-1252 bytes at a time: plain ASCII stored whole, the short
// escapes and Latin-1 letters interleaved with their second bytes and packed by compresses; the
// same bytes as the table.
#include "engine/kernels/Avx512Vectors.h"
#include "engine/kernels/Kernels.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace letterstat::kernels::avx512vbmi {

namespace {

LETTERSTAT_AVX512_CODE_BEGIN

// The bytes written as a backslash and one letter, with that letter. Their low six bits all differ,
// so that 64-entry tables indexed by those bits tell them apart.
struct ShortEscape {
    unsigned char byte;
    char letter;
};
constexpr std::array<ShortEscape, 7> ShortEscapes = {
    {{'"', '"'}, {'\\', '\\'}, {'\b', 'b'}, {'\f', 'f'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}}};

// Each of those bytes at its place; every other place holds a byte whose low bits differ from the
// place, so that a byte equals its entry only if it is one of them.
constexpr std::array<char, VectorBytes> MakeShortEscapeMatches() {
    std::array<char, VectorBytes> table{};
    for (std::size_t i = 0; i < VectorBytes; ++i) {
        table[i] = static_cast<char>((i + 1) % VectorBytes);
    }
    for (const ShortEscape& escape : ShortEscapes) {
        table[escape.byte % VectorBytes] = static_cast<char>(escape.byte);
    }
    return table;
}

constexpr std::array<char, VectorBytes> MakeShortEscapeLetters() {
    std::array<char, VectorBytes> table{};
    for (const ShortEscape& escape : ShortEscapes) {
        table[escape.byte % VectorBytes] = escape.letter;
    }
    return table;
}

alignas(64) constexpr std::array<char, VectorBytes> ShortEscapeMatches = MakeShortEscapeMatches();
alignas(64) constexpr std::array<char, VectorBytes> ShortEscapeLetters = MakeShortEscapeLetters();

LETTERSTAT_AVX512VBMI_TARGET __m512i WideSplat(int byte) {
    return _mm512_set1_epi8(static_cast<char>(byte));
}

// Up to 64 bytes (`valid` of them) whose forms take one or two bytes, without a branch: the first
// and the second bytes of the forms (a second one for escapes and beyond ASCII only) are
// interleaved into 128 bytes and packed with two compresses.
LETTERSTAT_AVX512VBMI_TARGET inline __attribute__((always_inline)) char*
EscapeShortForms(__m512i v, std::uint64_t valid, std::uint64_t high, std::uint64_t escapes,
                 char* dest) {
    const std::uint64_t upperHalf = _mm512_cmpge_epu8_mask(v, WideSplat(0xC0));
    __m512i firsts = _mm512_mask_mov_epi8(v, escapes, WideSplat('\\'));
    firsts = _mm512_mask_mov_epi8(firsts, high, WideSplat(0xC2));
    firsts = _mm512_mask_mov_epi8(firsts, upperHalf, WideSplat(0xC3));
    const __m512i seconds =
        _mm512_mask_permutexvar_epi8(_mm512_and_si512(v, WideSplat(0xBF)), escapes, v,
                                     _mm512_load_si512(ShortEscapeLetters.data()));
    return StoreInterleavedPairs(firsts, seconds, valid, high | escapes, dest);
}

} // namespace

// 64 bytes at a time, by EscapeShortForms where a block holds no other control byte and no byte
// of 0x80 to 0x9F (rare, with longer forms), else byte by byte from the table; the last block is
// read with a masked load.
LETTERSTAT_AVX512VBMI_TARGET std::size_t
EscapeJson(const ByteForms& forms, const unsigned char* bytes, std::size_t n, char* dest) {
    const __m512i matches = _mm512_load_si512(ShortEscapeMatches.data());
    char* const start = dest;
    for (std::size_t i = 0; i < n; i += VectorBytes) {
        std::uint64_t valid;
        const __m512i v = LoadUpTo64(bytes + i, n - i, valid);
        const std::uint64_t high = _mm512_movepi8_mask(v);
        const std::uint64_t escapes =
            _mm512_cmpeq_epi8_mask(_mm512_maskz_permutexvar_epi8(~std::uint64_t{0}, v, matches), v);
        const std::uint64_t longForms =
            (_mm512_cmplt_epu8_mask(v, WideSplat(0x20)) & ~escapes & valid) |
            (high & _mm512_cmplt_epu8_mask(v, WideSplat(0xA0)));
        if ((longForms | high | escapes) == 0) { // plain ASCII, the most common block
            _mm512_storeu_si512(dest, v);
            dest += __builtin_popcountll(valid);
            continue;
        }
        if (longForms == 0) {
            dest = EscapeShortForms(v, valid, high, escapes, dest);
            continue;
        }
        dest = PutForms(forms, bytes, i, std::min(n, i + VectorBytes), dest);
    }
    return static_cast<std::size_t>(dest - start);
}

LETTERSTAT_AVX512_CODE_END

} // namespace letterstat::kernels::avx512vbmi
