// Letters packed eight at a time with one shuffle, where no byte of the eight needs a word: the
// same bytes as the table loop, at a fraction of its stores.
#include "engine/kernels/CleaningTable.h"
#include "engine/kernels/Kernels.h"

#include <immintrin.h>

#include <array>
#include <cstdint>

namespace letterstat::kernels::avx2 {

namespace {

using cleaning::CleanChunk;
using cleaning::LengthByte;
using cleaning::Replacements;

constexpr std::size_t ShuffleBytes = 16;
constexpr std::size_t GroupBytes = 8;
constexpr std::size_t VectorBytes = 32;

// For each 8-bit mask, the byte indexes of its set bits in order, then "no byte".
constexpr std::array<std::array<char, ShuffleBytes>, 256> MakePackShuffles() {
    std::array<std::array<char, ShuffleBytes>, 256> table{};
    for (std::size_t mask = 0; mask < table.size(); ++mask) {
        std::size_t next = 0;
        for (char bit = 0; bit < static_cast<char>(GroupBytes); ++bit) {
            if ((mask >> bit & 1) != 0) {
                table[mask][next++] = bit;
            }
        }
        while (next < ShuffleBytes) {
            table[mask][next++] = static_cast<char>(0x80);
        }
    }
    return table;
}

alignas(16) constexpr std::array<std::array<char, ShuffleBytes>, 256> PackShuffles =
    MakePackShuffles();

#define LETTERSTAT_VECTOR_CODE __attribute__((target("avx2,popcnt")))

LETTERSTAT_VECTOR_CODE __m256i Splat(int byte) {
    return _mm256_set1_epi8(static_cast<char>(byte));
}

LETTERSTAT_VECTOR_CODE __m256i InRange(__m256i v, int first, int count) {
    const __m256i offset = _mm256_sub_epi8(v, Splat(first));
    return _mm256_cmpeq_epi8(_mm256_min_epu8(offset, Splat(count - 1)), offset);
}

// The bytes that need a word: digits, umlauts in either case and the sharp s.
LETTERSTAT_VECTOR_CODE unsigned ReplaceableMask(__m256i v, __m256i folded) {
    __m256i any = InRange(v, '0', 10);
    any = _mm256_or_si256(any, _mm256_cmpeq_epi8(folded, Splat(0xE4)));
    any = _mm256_or_si256(any, _mm256_cmpeq_epi8(folded, Splat(0xF6)));
    any = _mm256_or_si256(any, _mm256_cmpeq_epi8(folded, Splat(0xFC)));
    any = _mm256_or_si256(any, _mm256_cmpeq_epi8(v, Splat(0xDF)));
    return static_cast<unsigned>(_mm256_movemask_epi8(any));
}

// Stores the bytes of the low half of `bytes` whose mask bit is set, in order, and moves on.
LETTERSTAT_VECTOR_CODE char* PackGroup(__m128i bytes, unsigned mask, char* dest) {
    const __m128i shuffle =
        _mm_load_si128(reinterpret_cast<const __m128i*>(PackShuffles[mask].data()));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dest), _mm_shuffle_epi8(bytes, shuffle));
    return dest + __builtin_popcount(mask);
}

// Cleans one group of eight bytes: by the table where a byte needs a word, else by packing its
// letters, which are already upper-cased in `group`, together with one shuffle.
LETTERSTAT_VECTOR_CODE char* CleanGroup(const unsigned char* bytes, __m128i group,
                                        unsigned replaceable, unsigned letters, char* dest) {
    if ((replaceable & 0xFF) != 0) {
        return dest + CleanChunk(bytes, GroupBytes, dest);
    }
    return PackGroup(group, letters & 0xFF, dest);
}

// The same as CleanChunk, thirty-two bytes at a time.
LETTERSTAT_VECTOR_CODE std::size_t CleanChunkPacked(const unsigned char* bytes, std::size_t n,
                                                    char* dest) {
    char* const start = dest;
    std::size_t i = 0;
    for (; i + VectorBytes <= n; i += VectorBytes) {
        const unsigned char* block = bytes + i;
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block));
        const __m256i folded = _mm256_or_si256(v, Splat(0x20));
        const unsigned replaceable = ReplaceableMask(v, folded);
        const auto letters =
            static_cast<unsigned>(_mm256_movemask_epi8(InRange(folded, 'a', LetterCount)));
        const __m256i upper = _mm256_and_si256(v, Splat(0xDF));
        const __m128i low = _mm256_castsi256_si128(upper);
        const __m128i high = _mm256_extracti128_si256(upper, 1);
        dest = CleanGroup(block, low, replaceable, letters, dest);
        dest = CleanGroup(block + 8, _mm_srli_si128(low, 8), replaceable >> 8, letters >> 8, dest);
        dest = CleanGroup(block + 16, high, replaceable >> 16, letters >> 16, dest);
        dest =
            CleanGroup(block + 24, _mm_srli_si128(high, 8), replaceable >> 24, letters >> 24, dest);
    }
    dest += CleanChunk(bytes + i, n - i, dest);
    return static_cast<std::size_t>(dest - start);
}
#undef LETTERSTAT_VECTOR_CODE

} // namespace

std::size_t CleanBytes(const unsigned char* bytes, std::size_t n, char* dest) {
    return CleanChunkPacked(bytes, n, dest);
}

} // namespace letterstat::kernels::avx2
