#include "LetterTally.h"

#include "CapitalLetters.h"
#include "WideBlocks.h"

#include <algorithm>
#include <cstddef>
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

// Adds whole blocks of letters, each starting at residue 0, to the counters of one modulus, a
// chunk of 64 residues at a time: each letter class compared with the letters of a chunk in all
// blocks, in 8-bit tallies in registers that go to the counters before 255 blocks fill them.
#if defined(__x86_64__)

LETTERSTAT_AVX512_CODE_BEGIN

constexpr int LettersPerPass = 26; // tallies that stay in registers beside the letters
constexpr std::size_t ChunkResidues = 64;
constexpr std::size_t MaxBlocks = 255;

__attribute__((target("avx512f,avx512bw"))) void AddBlocksAvx512(std::uint16_t* counts,
                                                                 std::size_t modulus,
                                                                 const unsigned char* letters,
                                                                 std::size_t blocks) {
    const __m512i one = _mm512_set1_epi8(1);
    for (std::size_t start = 0; start < modulus; start += ChunkResidues) {
        const std::size_t width = std::min(ChunkResidues, modulus - start);
        const __mmask64 lanes = width == 64 ? ~__mmask64{0} : (__mmask64{1} << width) - 1;
        const __mmask32 lowLanes = static_cast<__mmask32>(lanes);
        const __mmask32 highLanes = static_cast<__mmask32>(lanes >> 32);
        for (std::size_t from = 0; from < blocks; from += MaxBlocks) {
            const std::size_t to = std::min(blocks, from + MaxBlocks);
            for (int first = 0; first < LetterCount; first += LettersPerPass) {
                __m512i tallies[LettersPerPass];
                for (__m512i& tally : tallies) {
                    tally = _mm512_setzero_si512();
                }
                for (std::size_t block = from; block < to; ++block) {
                    const __m512i v =
                        _mm512_maskz_loadu_epi8(lanes, letters + block * modulus + start);
                    for (int k = 0; k < LettersPerPass; ++k) {
                        const __mmask64 match = _mm512_cmpeq_epi8_mask(
                            v, _mm512_set1_epi8(static_cast<char>('A' + first + k)));
                        tallies[k] = _mm512_mask_add_epi8(tallies[k], match, tallies[k], one);
                    }
                }
                for (int k = 0; k < LettersPerPass; ++k) {
                    std::uint16_t* row =
                        counts + static_cast<std::size_t>(first + k) * modulus + start;
                    const __m512i low = _mm512_cvtepu8_epi16(_mm512_castsi512_si256(tallies[k]));
                    const __m512i high =
                        _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(tallies[k], 1));
                    _mm512_mask_storeu_epi16(
                        row, lowLanes,
                        _mm512_add_epi16(_mm512_maskz_loadu_epi16(lowLanes, row), low));
                    _mm512_mask_storeu_epi16(
                        row + 32, highLanes,
                        _mm512_add_epi16(_mm512_maskz_loadu_epi16(highLanes, row + 32), high));
                }
            }
        }
    }
}

LETTERSTAT_AVX512_CODE_END

bool HasAvx512() {
    static const bool available =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return available;
}

#else

void AddBlocksAvx512(std::uint16_t*, std::size_t, const unsigned char*, std::size_t) {}

bool HasAvx512() {
    return false;
}

#endif

} // namespace

LetterTally::ResidueTable::ResidueTable(int modulus)
    : Modulus(modulus), Fresh(static_cast<std::size_t>(modulus) * LetterCount, 0) {}

void LetterTally::ResidueTable::Flush() {
    Flushed.resize(Fresh.size(), 0);
    for (std::size_t i = 0; i < Fresh.size(); ++i) {
        Flushed[i] += Fresh[i];
        Fresh[i] = 0;
    }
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
        AddCapitals(letters);
    } else {
        AddCapitals(CapitalsOf(letters));
    }
}

void LetterTally::AddCapitals(std::string_view letters) {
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
        LetterTotal += n;
        letters.remove_prefix(n);
    }
}

// Where the processor has AVX-512 and the letters span whole blocks of a modulus, those go by
// the vector code, table by table; the rest by one scalar pass for the three tables.
void LetterTally::AddRun(const unsigned char* letters, std::size_t n) {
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
        AddBlocksAvx512(table.Fresh.data(), modulus, letters + head, blocks);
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
void LetterTally::AddScalar(const unsigned char* letters, std::size_t n) {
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
    for (ResidueTable& table : Tables) {
        table.Residue = 0;
    }
    if (++TextsSinceFlush == TextsBeforeFlush) {
        Flush();
    }
}

void LetterTally::Flush() {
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
