// Sixty-four bytes a step: letters packed by compresses, umlauts spread into two letters by
// permutes, digits written from the table; the same bytes as the table loop.
#include "engine/kernels/Avx512Vectors.h"
#include "engine/kernels/CleaningTable.h"
#include "engine/kernels/Kernels.h"

#include <immintrin.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace letterstat::kernels::avx512vbmi {

namespace {

using cleaning::LengthByte;
using cleaning::Replacement;
using cleaning::Replacements;

LETTERSTAT_AVX512_CODE_BEGIN

// The bytes that turn into two letters: the umlauts in either case and the sharp s, whose low six
// bits all differ, so that a 64-entry table indexed by those bits gives their letters.
constexpr std::array<unsigned char, 7> TwoLetterBytes = {0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC};

constexpr std::array<char, VectorBytes> MakeTwoLetterTable(std::size_t letter) {
    std::array<char, VectorBytes> table{};
    for (const unsigned char byte : TwoLetterBytes) {
        table[byte % VectorBytes] = Replacements[byte][letter];
    }
    return table;
}

// Each two-letter byte at the place of its low six bits; every other place holds a byte whose low
// bits differ from the place, so that a byte equals its entry only if it turns into two letters.
constexpr std::array<char, VectorBytes> MakeTwoLetterMatches() {
    std::array<char, VectorBytes> table{};
    for (std::size_t i = 0; i < VectorBytes; ++i) {
        table[i] = static_cast<char>((i + 1) % VectorBytes);
    }
    for (const unsigned char byte : TwoLetterBytes) {
        table[byte % VectorBytes] = static_cast<char>(byte);
    }
    return table;
}

alignas(64) constexpr std::array<char, VectorBytes> TwoLetterMatches = MakeTwoLetterMatches();
alignas(64) constexpr std::array<char, VectorBytes> FirstLetters = MakeTwoLetterTable(0);
alignas(64) constexpr std::array<char, VectorBytes> SecondLetters = MakeTwoLetterTable(1);

LETTERSTAT_AVX512VBMI_TARGET __m512i WideSplat(int byte) {
    return _mm512_set1_epi8(static_cast<char>(byte));
}

LETTERSTAT_AVX512VBMI_TARGET __m512i WideLoad(const std::array<char, VectorBytes>& table) {
    return _mm512_load_si512(table.data());
}

// Stores the bytes of `upper` whose mask bit is set, in order, with one 64-byte store (the
// register form of the compress: the one that writes to memory is slow on some processors).
LETTERSTAT_AVX512VBMI_TARGET char* StoreLetters(__m512i upper, std::uint64_t letters, char* dest) {
    _mm512_storeu_si512(dest, _mm512_maskz_compress_epi8(letters, upper));
    return dest + __builtin_popcountll(letters);
}

// Cleans a block where some byte needs a word: the letters between two such bytes are packed with
// one compress, and each such byte writes its word from the table.
LETTERSTAT_AVX512VBMI_TARGET char* CleanWalking(const unsigned char* block, __m512i upper,
                                                std::uint64_t letters, std::uint64_t replaceable,
                                                char* dest) {
    for (; replaceable != 0; replaceable &= replaceable - 1) {
        const auto at = static_cast<unsigned>(__builtin_ctzll(replaceable));
        const std::uint64_t before = _bzhi_u64(letters, at);
        dest = StoreLetters(upper, before, dest);
        letters ^= before;
        const Replacement& r = Replacements[block[at]];
        std::memcpy(dest, r.data(), r.size());
        dest += r[LengthByte];
    }
    return StoreLetters(upper, letters, dest);
}

// Cleans a block without digits, where each byte turns into at most two letters, without a branch:
// the first letters (or none) and the second letters (or none) of the 64 bytes are interleaved into
// 128 bytes, and the letters among them packed with two compresses.
LETTERSTAT_AVX512VBMI_TARGET char* CleanInterleaved(__m512i v, __m512i upper, std::uint64_t letters,
                                                    std::uint64_t twoLetters, char* dest) {
    const __m512i firsts = _mm512_mask_permutexvar_epi8(_mm512_maskz_mov_epi8(letters, upper),
                                                        twoLetters, v, WideLoad(FirstLetters));
    const __m512i seconds = _mm512_maskz_permutexvar_epi8(twoLetters, v, WideLoad(SecondLetters));
    const __m512i low = _mm512_permutex2var_epi8(firsts, WideLoad(InterleaveLow), seconds);
    const __m512i high = _mm512_permutex2var_epi8(firsts, WideLoad(InterleaveHigh), seconds);
    dest = StoreLetters(low, _mm512_test_epi8_mask(low, low), dest);
    return StoreLetters(high, _mm512_test_epi8_mask(high, high), dest);
}

// Cleans the up to 64 bytes of `v`; zeros beyond the block are neither letters nor replaceable.
// Inlined, so that the constants stay in registers across the blocks.
LETTERSTAT_AVX512VBMI_TARGET inline __attribute__((always_inline)) char*
CleanWide(const unsigned char* block, __m512i v, char* dest) {
    const __m512i folded = _mm512_or_si512(v, WideSplat(0x20));
    const std::uint64_t letters =
        _mm512_cmple_epu8_mask(_mm512_sub_epi8(folded, WideSplat('a')), WideSplat(LetterCount - 1));
    const std::uint64_t digits =
        _mm512_cmple_epu8_mask(_mm512_sub_epi8(v, WideSplat('0')), WideSplat(9));
    // The masked form of the permute: the plain one warns of an undefined source in GCC 12.
    const __m512i matches =
        _mm512_maskz_permutexvar_epi8(~std::uint64_t{0}, v, WideLoad(TwoLetterMatches));
    const std::uint64_t twoLetters = _mm512_cmpeq_epi8_mask(matches, v);
    const __m512i upper = _mm512_and_si512(v, WideSplat(0xDF));
    if (digits != 0) {
        return CleanWalking(block, upper, letters, digits | twoLetters, dest);
    }
    return CleanInterleaved(v, upper, letters, twoLetters, dest);
}

// The same as CleanChunk, sixty-four bytes at a time; the last block is read with a masked load.
LETTERSTAT_AVX512VBMI_TARGET std::size_t CleanChunkCompressed(const unsigned char* bytes,
                                                              std::size_t n, char* dest) {
    char* const start = dest;
    std::size_t i = 0;
    for (; i + VectorBytes <= n; i += VectorBytes) {
        dest = CleanWide(bytes + i, _mm512_loadu_si512(bytes + i), dest);
    }
    if (i < n) {
        const std::uint64_t valid = _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(n - i));
        dest = CleanWide(bytes + i, _mm512_maskz_loadu_epi8(valid, bytes + i), dest);
    }
    return static_cast<std::size_t>(dest - start);
}

LETTERSTAT_AVX512_CODE_END

} // namespace

std::size_t CleanBytes(const unsigned char* bytes, std::size_t n, char* dest) {
    return CleanChunkCompressed(bytes, n, dest);
}

} // namespace letterstat::kernels::avx512vbmi
