#include "engine/text/TextCleaning.h"

#include "engine/kernels/WideBlocks.h"
#include "engine/text/ChunkedCleaning.h"
#include "engine/text/CleaningKernels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace letterstat {

using cleaning::ChunkCleaner;
using cleaning::CleaningKernel;

namespace {

// What one input byte turns into: up to six capitals, with the count of them in the last byte,
// so that one entry is read and all eight bytes can be stored at once.
using Replacement = std::array<char, 8>;

constexpr std::size_t LengthByte = 7;

constexpr Replacement Word(const char* letters) {
    Replacement r{};
    std::size_t length = 0;
    for (; letters[length] != '\0'; ++length) {
        r[length] = letters[length];
    }
    r[LengthByte] = static_cast<char>(length);
    return r;
}

constexpr std::array<Replacement, 256> MakeReplacements() {
    std::array<Replacement, 256> table{};
    for (char c = 'A'; c <= 'Z'; ++c) {
        const char letter[] = {c, '\0'};
        table[static_cast<unsigned char>(c)] = Word(letter);
        table[static_cast<unsigned char>(c + 0x20)] = Word(letter);
    }
    constexpr std::array<const char*, 10> digits = {"NULL",  "EINS",  "ZWEI",   "DREI", "VIER",
                                                    "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
    for (int d = 0; d < 10; ++d) {
        table['0' + d] = Word(digits[d]);
    }
    table[0xC4] = table[0xE4] = Word("AE");
    table[0xD6] = table[0xF6] = Word("OE");
    table[0xDC] = table[0xFC] = Word("UE");
    table[0xDF] = Word("SS");
    return table;
}

constexpr std::array<Replacement, 256> Replacements = MakeReplacements();

constexpr std::size_t BlockBytes = 16;

// Writes what the bytes turn into at dest, which has room for CleanedCapacity(n) bytes, and returns
// the number of bytes written.
inline std::size_t CleanChunk(const unsigned char* bytes, std::size_t n, char* dest) {
    char* const start = dest;
    for (std::size_t i = 0; i < n; ++i) {
        const Replacement& r = Replacements[bytes[i]];
        std::memcpy(dest, r.data(), r.size());
        dest += r[LengthByte];
    }
    return static_cast<std::size_t>(dest - start);
}

#if defined(__x86_64__)

constexpr std::size_t GroupBytes = 8;
constexpr std::size_t VectorBytes = 32;

// For each 8-bit mask, the byte indexes of its set bits in order, then "no byte".
constexpr std::array<std::array<char, BlockBytes>, 256> MakePackShuffles() {
    std::array<std::array<char, BlockBytes>, 256> table{};
    for (std::size_t mask = 0; mask < table.size(); ++mask) {
        std::size_t next = 0;
        for (char bit = 0; bit < static_cast<char>(GroupBytes); ++bit) {
            if ((mask >> bit & 1) != 0) {
                table[mask][next++] = bit;
            }
        }
        while (next < BlockBytes) {
            table[mask][next++] = static_cast<char>(0x80);
        }
    }
    return table;
}

alignas(16) constexpr std::array<std::array<char, BlockBytes>, 256> PackShuffles =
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

#define LETTERSTAT_WIDE_CODE                                                                       \
    __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt")))

constexpr std::size_t WideBytes = 64;

// The bytes that turn into two letters: the umlauts in either case and the sharp s, whose low six
// bits all differ, so that a 64-entry table indexed by those bits gives their letters.
constexpr std::array<unsigned char, 7> TwoLetterBytes = {0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC};

constexpr std::array<char, WideBytes> MakeTwoLetterTable(std::size_t letter) {
    std::array<char, WideBytes> table{};
    for (const unsigned char byte : TwoLetterBytes) {
        table[byte % WideBytes] = Replacements[byte][letter];
    }
    return table;
}

// Each two-letter byte at the place of its low six bits; every other place holds a byte whose low
// bits differ from the place, so that a byte equals its entry only if it turns into two letters.
constexpr std::array<char, WideBytes> MakeTwoLetterMatches() {
    std::array<char, WideBytes> table{};
    for (std::size_t i = 0; i < WideBytes; ++i) {
        table[i] = static_cast<char>((i + 1) % WideBytes);
    }
    for (const unsigned char byte : TwoLetterBytes) {
        table[byte % WideBytes] = static_cast<char>(byte);
    }
    return table;
}

alignas(64) constexpr std::array<char, WideBytes> TwoLetterMatches = MakeTwoLetterMatches();
alignas(64) constexpr std::array<char, WideBytes> FirstLetters = MakeTwoLetterTable(0);
alignas(64) constexpr std::array<char, WideBytes> SecondLetters = MakeTwoLetterTable(1);

LETTERSTAT_WIDE_CODE __m512i WideSplat(int byte) {
    return _mm512_set1_epi8(static_cast<char>(byte));
}

LETTERSTAT_WIDE_CODE __m512i WideLoad(const std::array<char, WideBytes>& table) {
    return _mm512_load_si512(table.data());
}

// Stores the bytes of `upper` whose mask bit is set, in order, with one 64-byte store (the
// register form of the compress: the one that writes to memory is slow on some processors).
LETTERSTAT_WIDE_CODE char* StoreLetters(__m512i upper, std::uint64_t letters, char* dest) {
    _mm512_storeu_si512(dest, _mm512_maskz_compress_epi8(letters, upper));
    return dest + __builtin_popcountll(letters);
}

// Cleans a block where some byte needs a word: the letters between two such bytes are packed with
// one compress, and each such byte writes its word from the table.
LETTERSTAT_WIDE_CODE char* CleanWalking(const unsigned char* block, __m512i upper,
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
LETTERSTAT_WIDE_CODE char* CleanInterleaved(__m512i v, __m512i upper, std::uint64_t letters,
                                            std::uint64_t twoLetters, char* dest) {
    const __m512i firsts = _mm512_mask_permutexvar_epi8(_mm512_maskz_mov_epi8(letters, upper),
                                                        twoLetters, v, WideLoad(FirstLetters));
    const __m512i seconds = _mm512_maskz_permutexvar_epi8(twoLetters, v, WideLoad(SecondLetters));
    const __m512i low = _mm512_permutex2var_epi8(firsts, WideLoad(wide::InterleaveLow), seconds);
    const __m512i high = _mm512_permutex2var_epi8(firsts, WideLoad(wide::InterleaveHigh), seconds);
    dest = StoreLetters(low, _mm512_test_epi8_mask(low, low), dest);
    return StoreLetters(high, _mm512_test_epi8_mask(high, high), dest);
}

// Cleans the up to 64 bytes of `v`; zeros beyond the block are neither letters nor replaceable.
// Inlined, so that the constants stay in registers across the blocks.
LETTERSTAT_WIDE_CODE inline __attribute__((always_inline)) char*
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
LETTERSTAT_WIDE_CODE std::size_t CleanChunkCompressed(const unsigned char* bytes, std::size_t n,
                                                      char* dest) {
    char* const start = dest;
    std::size_t i = 0;
    for (; i + WideBytes <= n; i += WideBytes) {
        dest = CleanWide(bytes + i, _mm512_loadu_si512(bytes + i), dest);
    }
    if (i < n) {
        const std::uint64_t valid = _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(n - i));
        dest = CleanWide(bytes + i, _mm512_maskz_loadu_epi8(valid, bytes + i), dest);
    }
    return static_cast<std::size_t>(dest - start);
}

#undef LETTERSTAT_WIDE_CODE

bool HasAvx2() {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
}

bool HasAvx512Compress() {
    return wide::Available();
}

#endif

bool Overlaps(std::string_view view, const Text& text) {
    const std::less<const char*> before;
    return !before(view.data(), text.data()) && before(view.data(), text.data() + text.size());
}

void CleanInto(Text& out, std::string_view input) {
    CleaningScratch scratch;
    out.clear();
    out.reserve(input.size());
    scratch.Clean(input, [&out](std::string_view letters) { out.append(letters); });
}

} // namespace

std::vector<CleaningKernel> cleaning::AvailableCleaningKernels() {
    std::vector<CleaningKernel> kernels = {{"table", CleanChunk}};
#if defined(__x86_64__)
    if (HasAvx2()) {
        kernels.push_back({"avx2", CleanChunkPacked});
    }
    if (HasAvx512Compress()) {
        kernels.push_back({"avx512-vbmi2", CleanChunkCompressed});
    }
#endif
    return kernels;
}

std::size_t CleanPiece(std::string_view piece, char* dest) {
    static const ChunkCleaner clean = cleaning::AvailableCleaningKernels().back().Clean;
    return clean(reinterpret_cast<const unsigned char*>(piece.data()), piece.size(), dest);
}

// One pass gives the same text as the in-place loop: every byte there is either replaced at once
// or upper-cased and filtered, and an inserted word is never touched again, so the result is the
// concatenation of what each input byte turns into.
const Text& NormalizeText(AnalysisState& state, std::string_view input) {
    if (Overlaps(input, state.WorkText)) {
        Text out;
        CleanInto(out, input);
        state.WorkText = std::move(out);
    } else {
        CleanInto(state.WorkText, input);
    }
    state.CleanedText = state.WorkText;
    state.TextLength = state.WorkText.size();
    state.ScanPos = state.TextLength + 1;
    return state.CleanedText;
}

} // namespace letterstat
