// Ten groups of five and their blanks with one permute and one 64-byte store: the same bytes as
// the byte-wise loop, a step of 50 bytes at a time.
#include "engine/kernels/Avx512Vectors.h"
#include "engine/kernels/Kernels.h"

#include <immintrin.h>

#include <array>
#include <cstdint>

namespace letterstat::kernels::avx512vbmi {

namespace {

constexpr std::size_t GroupSize = 5;
constexpr std::size_t StepGroups = 10;
constexpr std::size_t StepBytes = StepGroups * GroupSize;
constexpr std::size_t StepOutput = StepGroups * (GroupSize + 1);

// Where each byte of ten groups with their blanks comes from; the blanks are set apart.
constexpr std::array<char, VectorBytes> MakeGroupSpread() {
    std::array<char, VectorBytes> index{};
    for (std::size_t i = 0; i < StepOutput; ++i) {
        index[i] = static_cast<char>(i / (GroupSize + 1) * GroupSize + i % (GroupSize + 1));
    }
    return index;
}

alignas(64) constexpr std::array<char, VectorBytes> GroupSpread = MakeGroupSpread();

// The output bytes that are blanks: the last of every six.
constexpr std::uint64_t MakeBlankBits() {
    std::uint64_t bits = 0;
    for (std::size_t i = GroupSize; i < StepOutput; i += GroupSize + 1) {
        bits |= std::uint64_t{1} << i;
    }
    return bits;
}

} // namespace

// Writes ten groups and their blanks per step with one permute and one 64-byte store, starting at
// a group's first byte, for as long as 64 bytes can be read; the four bytes stored beyond the step
// are overwritten by what follows, as at least 14 more bytes of the piece remain. Returns the
// bytes taken; it wrote 6 for every 5 of them.
LETTERSTAT_AVX512VBMI_TARGET std::size_t StepFiveBlocks(const char* source, std::size_t left,
                                                        char* dest) {
    const __m512i spread = _mm512_load_si512(GroupSpread.data());
    const __m512i blanks = _mm512_set1_epi8(' ');
    constexpr std::uint64_t BlankBits = MakeBlankBits();
    std::size_t taken = 0;
    for (; left - taken >= VectorBytes; taken += StepBytes) {
        const __m512i v = _mm512_loadu_si512(source + taken);
        _mm512_storeu_si512(dest, _mm512_mask_permutexvar_epi8(blanks, ~BlankBits, spread, v));
        dest += StepOutput;
    }
    return taken;
}

} // namespace letterstat::kernels::avx512vbmi
