#include "engine/counting/LetterTally.h"

#include "engine/kernels/WideBlocks.h"
#include "engine/text/CapitalLetters.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace letterstat {
namespace {

// 720 = 16 * 9 * 5 is a multiple of 1 to 6, 8 to 10, 12, 15, 16, 18 and 20; 2002 = 2 * 7 * 11 *
// 13 of 7, 11, 13 and 14; 323 = 17 * 19 of the rest. Together they fit in the second-level cache.
constexpr std::array<int, 3> Moduli = {720, 2002, 323};

// In a text of L letters a counter of modulus M gains at most L / M + 1, so after S letters in T +
// 1 texts no 16-bit counter holds more than S / 323 + T + 1; the counts move to the wide ones
// before that reaches the limit.
constexpr Number CounterLimit = std::numeric_limits<std::uint16_t>::max();
constexpr Number SmallestModulus = 323;
constexpr Number TextsBeforeFlush = CounterLimit / 2;

// Whole blocks of a modulus go to bit-sliced counters, sixteen residues a vector: each letter
// becomes one bit of a 32-bit lane (A bit 0), and the lanes of successive blocks are added with
// carry-save adders, so that a vector of 16 letters costs a widening, a permute and two ternary
// logic operations. Eight levels hold the low bits of each count; a carry out of the eighth, of
// weight 256, goes to the table's 16-bit counters, which the flushes keep from overflowing for
// all counts together.
constexpr std::size_t SliceLanes = 16;
constexpr int SliceLevels = 8;
constexpr std::size_t LevelWords = SliceLevels * SliceLanes; // one group's state

std::size_t SliceGroups(std::size_t modulus) {
    return (modulus + SliceLanes - 1) / SliceLanes;
}

#if defined(__x86_64__)

LETTERSTAT_AVX512_CODE_BEGIN

#define LETTERSTAT_SLICE_TARGET __attribute__((target("avx512f,avx512bw,avx512vl"), always_inline))

// A carry-save adder: s takes the sum bit of s, a and b, the result their carry.
LETTERSTAT_SLICE_TARGET inline __m512i CarrySave(__m512i& s, __m512i a, __m512i b) {
    const __m512i carry = _mm512_ternarylogic_epi32(s, a, b, 0xE8);
    s = _mm512_ternarylogic_epi32(s, a, b, 0x96);
    return carry;
}

// One group of sixteen residues: the letters of successive blocks there, as bits, and the
// 16-bit counters of its residues, letter-major.
struct SliceGroup {
    const unsigned char* Next; // the group's first letter in the next block
    std::size_t Stride;        // the modulus
    __mmask16 Lanes;           // the residues of the group within the modulus
    std::uint16_t* Counts;     // the counter of letter A at the group's first residue
    __m512i BitsLow;           // the bit of each letter, by its low five bits ('A' is 1)
    __m512i BitsHigh;

    // Adds a carry of weight 256 to the counters.
    LETTERSTAT_SLICE_TARGET void AddCarry(__m512i carry) {
        if (_mm512_test_epi32_mask(carry, carry) == 0) {
            return;
        }
        for (int letter = 0; letter < LetterCount; ++letter) {
            std::uint16_t* row = Counts + static_cast<std::size_t>(letter) * Stride;
            const __m256i bit = _mm512_cvtepi32_epi16(_mm512_and_si512(
                _mm512_srli_epi32(carry, static_cast<unsigned>(letter)), _mm512_set1_epi32(1)));
            const __m256i add = _mm256_slli_epi16(bit, SliceLevels);
            _mm256_mask_storeu_epi16(row, Lanes,
                                     _mm256_add_epi16(_mm256_maskz_loadu_epi16(Lanes, row), add));
        }
    }

    LETTERSTAT_SLICE_TARGET __m512i Take() {
        const __m512i letters = _mm512_cvtepu8_epi32(_mm_maskz_loadu_epi8(Lanes, Next));
        Next += Stride;
        return _mm512_permutex2var_epi32(BitsLow, letters, BitsHigh);
    }
};

// Adds 2^K inputs to levels 0 to K - 1 and returns the carry of weight 2^K.
template <int K>
LETTERSTAT_SLICE_TARGET inline __m512i SumInputs(__m512i (&level)[SliceLevels], SliceGroup& in) {
    if constexpr (K == 1) {
        const __m512i a = in.Take();
        const __m512i b = in.Take();
        return CarrySave(level[0], a, b);
    } else {
        const __m512i first = SumInputs<K - 1>(level, in);
        const __m512i second = SumInputs<K - 1>(level, in);
        return CarrySave(level[K - 1], first, second);
    }
}

// Adds bits of weight 2^K to levels K and up; returns the carry of weight 2^SliceLevels.
template <int K>
LETTERSTAT_SLICE_TARGET inline __m512i Ripple(__m512i (&level)[SliceLevels], __m512i bits) {
    for (int k = K; k < SliceLevels; ++k) {
        const __m512i carry = _mm512_and_si512(level[k], bits);
        level[k] = _mm512_xor_si512(level[k], bits);
        bits = carry;
    }
    return bits;
}

// Adds 2^K inputs at level K and up, for the rest of a group's blocks; the carry of weight 256.
template <int K>
LETTERSTAT_SLICE_TARGET inline __m512i AddPart(__m512i (&level)[SliceLevels], SliceGroup& in) {
    if constexpr (K == 0) {
        return Ripple<0>(level, in.Take());
    } else {
        return Ripple<K>(level, SumInputs<K>(level, in));
    }
}

// Adds the rest of a group's blocks, fewer than 2^(K + 1), in parts of its binary digits.
template <int K>
LETTERSTAT_SLICE_TARGET inline void AddRest(__m512i (&level)[SliceLevels], SliceGroup& in,
                                            std::size_t rest) {
    if ((rest >> K) & 1) {
        in.AddCarry(AddPart<K>(level, in));
    }
    if constexpr (K > 0) {
        AddRest<K - 1>(level, in, rest);
    }
}

constexpr std::array<std::uint32_t, 32> MakeLetterBits() {
    std::array<std::uint32_t, 32> bits{};
    for (int letter = 0; letter < LetterCount; ++letter) {
        bits[static_cast<std::size_t>(('A' + letter) % 32)] = std::uint32_t{1} << letter;
    }
    return bits;
}

alignas(64) constexpr std::array<std::uint32_t, 32> LetterBits = MakeLetterBits();

__attribute__((target("avx512f,avx512bw,avx512vl"))) void
AddBlocksSliced(std::uint32_t* sliced, std::uint16_t* counts, std::size_t modulus,
                const unsigned char* letters, std::size_t blocks) {
    SliceGroup in{};
    in.Stride = modulus;
    in.BitsLow = _mm512_load_si512(LetterBits.data());
    in.BitsHigh = _mm512_load_si512(LetterBits.data() + SliceLanes);
    for (std::size_t group = 0; group < SliceGroups(modulus); ++group) {
        const std::size_t start = group * SliceLanes;
        const std::size_t width = std::min(SliceLanes, modulus - start);
        in.Lanes = static_cast<__mmask16>((1u << width) - 1);
        in.Next = letters + start;
        std::uint32_t* const state = sliced + group * LevelWords;
        in.Counts = counts + start;
        __m512i level[SliceLevels];
        for (int k = 0; k < SliceLevels; ++k) {
            level[k] = _mm512_loadu_si512(state + static_cast<std::size_t>(k) * SliceLanes);
        }
        std::size_t rest = blocks;
        for (; rest >= (std::size_t{1} << SliceLevels); rest -= std::size_t{1} << SliceLevels) {
            in.AddCarry(SumInputs<SliceLevels>(level, in));
        }
        AddRest<SliceLevels - 1>(level, in, rest);
        for (int k = 0; k < SliceLevels; ++k) {
            _mm512_storeu_si512(state + static_cast<std::size_t>(k) * SliceLanes, level[k]);
        }
    }
}

#undef LETTERSTAT_SLICE_TARGET

LETTERSTAT_AVX512_CODE_END

bool HasAvx512() {
    static const bool available = __builtin_cpu_supports("avx512f") &&
                                  __builtin_cpu_supports("avx512bw") &&
                                  __builtin_cpu_supports("avx512vl");
    return available;
}

#else

void AddBlocksSliced(std::uint32_t*, std::uint16_t*, std::size_t, const unsigned char*,
                     std::size_t) {}

bool HasAvx512() {
    return false;
}

#endif

} // namespace

LetterTally::ResidueTable::ResidueTable(int modulus)
    : Modulus(modulus), Fresh(static_cast<std::size_t>(modulus) * LetterCount, 0) {}

// Moves the bit slices and then the small counters to the wide counters.
void LetterTally::ResidueTable::Flush() {
    FoldSliced();
    Flushed.resize(Fresh.size(), 0);
    for (std::size_t i = 0; i < Fresh.size(); ++i) {
        Flushed[i] += Fresh[i];
        Fresh[i] = 0;
    }
}

// Adds the counts of the bit slices to the small counters, which hold all counts since the last
// flush without overflowing.
void LetterTally::ResidueTable::FoldSliced() {
    if (!SlicedHoldsCounts) {
        return;
    }
    const auto modulus = static_cast<std::size_t>(Modulus);
    for (std::size_t residue = 0; residue < modulus; ++residue) {
        const std::uint32_t* const level =
            Sliced.data() + residue / SliceLanes * LevelWords + residue % SliceLanes;
        for (std::size_t letter = 0; letter < LetterCount; ++letter) {
            unsigned count = 0;
            for (int k = 0; k < SliceLevels; ++k) {
                count += ((level[static_cast<std::size_t>(k) * SliceLanes] >> letter) & 1u) << k;
            }
            Fresh[letter * modulus + residue] =
                static_cast<std::uint16_t>(Fresh[letter * modulus + residue] + count);
        }
    }
    std::fill(Sliced.begin(), Sliced.end(), 0);
    SlicedHoldsCounts = false;
}

Number LetterTally::ResidueTable::Cell(int residue, int letter) const {
    const std::size_t i = static_cast<std::size_t>(letter) * static_cast<std::size_t>(Modulus) +
                          static_cast<std::size_t>(residue);
    return (Flushed.empty() ? 0 : Flushed[i]) + Fresh[i];
}

LetterTally::LetterTally()
    : Tables{ResidueTable(Moduli[0]), ResidueTable(Moduli[1]), ResidueTable(Moduli[2])} {}

void LetterTally::AddLetters(std::string_view letters) {
    if (AllCapitals(letters)) {
        Hold(letters);
    } else {
        Hold(CapitalsOf(letters));
    }
}

void LetterTally::Hold(std::string_view capitals) {
    while (!capitals.empty()) {
        const std::size_t n = std::min(capitals.size(), BatchLetters);
        std::memcpy(ReserveCapitals(n), capitals.data(), n);
        CommitCapitals(n);
        capitals.remove_prefix(n);
    }
}

char* LetterTally::ReserveCapitals(std::size_t n) {
    if (n > BatchLetters) {
        throw std::invalid_argument("more room than a batch asked for");
    }
    if (!Held) {
        Held = std::make_unique_for_overwrite<char[]>(BatchLetters);
    }
    if (BatchLetters - HeldLetters < n) {
        AddHeld();
    }
    return Held.get() + HeldLetters;
}

void LetterTally::CommitCapitals(std::size_t n) {
    HeldLetters += n;
    LetterTotal += n;
}

void LetterTally::AddHeld() const {
    if (HeldLetters > 0) {
        AddCapitals(std::string_view(Held.get(), HeldLetters));
        HeldLetters = 0;
    }
}

// Counts the held letters and moves the bit slices to the counters that the queries read.
void LetterTally::Settle() const {
    AddHeld();
    for (ResidueTable& table : Tables) {
        table.FoldSliced();
    }
}

void LetterTally::AddCapitals(std::string_view letters) const {
    while (!letters.empty()) {
        // Each ended text lowers the capacity, which may then lie below the letters added.
        const Number capacity = (CounterLimit - 1 - TextsSinceFlush) * SmallestModulus;
        if (SinceFlush >= capacity) {
            Flush();
            continue;
        }
        const auto n =
            static_cast<std::size_t>(std::min<Number>(letters.size(), capacity - SinceFlush));
        AddRun(reinterpret_cast<const unsigned char*>(letters.data()), n);
        SinceFlush += n;
        letters.remove_prefix(n);
    }
}

// Where the processor has AVX-512 and the letters span whole blocks of a modulus, those go by
// the vector code, table by table; the rest by one scalar pass for the three tables.
void LetterTally::AddRun(const unsigned char* letters, std::size_t n) const {
    if (!HasAvx512() || n < 2 * static_cast<std::size_t>(Tables[1].Modulus)) {
        AddScalar(letters, n);
        return;
    }
    for (ResidueTable& table : Tables) {
        const auto modulus = static_cast<std::size_t>(table.Modulus);
        const std::size_t head =
            std::min(n, (modulus - static_cast<std::size_t>(table.Residue)) % modulus);
        AddToTable(table, letters, head);
        const std::size_t blocks = (n - head) / modulus;
        if (blocks > 0) {
            if (table.Sliced.empty()) {
                table.Sliced.assign(SliceGroups(modulus) * LevelWords, 0);
            }
            AddBlocksSliced(table.Sliced.data(), table.Fresh.data(), modulus, letters + head,
                            blocks);
            table.SlicedHoldsCounts = true;
        }
        const std::size_t tail = head + blocks * modulus;
        AddToTable(table, letters + tail, n - tail);
    }
}

// Letters at successive residues of one table, from its current one on.
void LetterTally::AddToTable(ResidueTable& table, const unsigned char* letters, std::size_t n) {
    const auto modulus = static_cast<std::size_t>(table.Modulus);
    auto residue = static_cast<std::size_t>(table.Residue);
    std::uint16_t* const counts = table.Fresh.data();
    for (std::size_t i = 0; i < n; ++i) {
        ++counts[static_cast<std::size_t>(letters[i] - 'A') * modulus + residue];
        residue = residue + 1 == modulus ? 0 : residue + 1;
    }
    table.Residue = static_cast<int>(residue);
}

// One pass for the three tables, in runs up to the next wrap of any residue, so that no letter
// needs a test.
void LetterTally::AddScalar(const unsigned char* letters, std::size_t n) const {
    ResidueTable& a = Tables[0];
    ResidueTable& b = Tables[1];
    ResidueTable& c = Tables[2];
    const auto ma = static_cast<std::size_t>(a.Modulus);
    const auto mb = static_cast<std::size_t>(b.Modulus);
    const auto mc = static_cast<std::size_t>(c.Modulus);
    while (n > 0) {
        const auto ra = static_cast<std::size_t>(a.Residue);
        const auto rb = static_cast<std::size_t>(b.Residue);
        const auto rc = static_cast<std::size_t>(c.Residue);
        const std::size_t run = std::min({n, ma - ra, mb - rb, mc - rc});
        std::uint16_t* const ca = a.Fresh.data() + ra;
        std::uint16_t* const cb = b.Fresh.data() + rb;
        std::uint16_t* const cc = c.Fresh.data() + rc;
        for (std::size_t i = 0; i < run; ++i) {
            const std::size_t letter = letters[i] - 'A';
            ++ca[letter * ma + i];
            ++cb[letter * mb + i];
            ++cc[letter * mc + i];
        }
        letters += run;
        n -= run;
        a.Residue = static_cast<int>((ra + run) % ma);
        b.Residue = static_cast<int>((rb + run) % mb);
        c.Residue = static_cast<int>((rc + run) % mc);
    }
}

void LetterTally::EndText() {
    AddHeld();
    for (ResidueTable& table : Tables) {
        table.Residue = 0;
    }
    if (++TextsSinceFlush == TextsBeforeFlush) {
        Flush();
    }
}

void LetterTally::Flush() const {
    for (ResidueTable& table : Tables) {
        table.Flush();
    }
    SinceFlush = 0;
    TextsSinceFlush = 0;
}

LetterCountArray LetterTally::Counts() const {
    return ColumnCounts(1).front();
}

const LetterTally::ResidueTable& LetterTally::TableFor(int period) const {
    for (const ResidueTable& table : Tables) {
        if (table.Modulus % period == 0) {
            return table;
        }
    }
    throw std::invalid_argument("period out of range");
}

// Position k stands in residue k mod M; since p divides M, its column k mod p is that residue
// mod p.
std::vector<LetterCountArray> LetterTally::ColumnCounts(int period) const {
    if (period < 1 || period > MaxPeriod) {
        throw std::invalid_argument("period out of range");
    }
    Settle();
    const ResidueTable& table = TableFor(period);
    std::vector<LetterCountArray> columns(static_cast<std::size_t>(period), LetterCountArray{});
    for (int residue = 0; residue < table.Modulus; ++residue) {
        LetterCountArray& column = columns[static_cast<std::size_t>(residue % period)];
        for (int letter = 0; letter < LetterCount; ++letter) {
            column[letter] += table.Cell(residue, letter);
        }
    }
    return columns;
}

} // namespace letterstat
