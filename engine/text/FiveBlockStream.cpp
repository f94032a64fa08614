#include "engine/text/FiveBlockStream.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace letterstat {
namespace {

constexpr std::size_t GroupSize = 5;

// Ten whole groups with their blanks, the step of the fast loop: 50 bytes in, 60 out.
constexpr std::size_t StepGroups = 10;
constexpr std::size_t StepBytes = StepGroups * GroupSize;
constexpr std::size_t StepOutput = StepGroups * (GroupSize + 1);
constexpr std::size_t WideBytes = 64;

using GroupSteps = std::size_t (*)(const char* source, std::size_t left, char* dest);

// Takes no step: the byte-wise loop does everything.
std::size_t NoSteps(const char*, std::size_t, char*) {
    return 0;
}

#if defined(__x86_64__)

// Where each byte of ten groups with their blanks comes from; the blanks are set apart.
constexpr std::array<char, WideBytes> MakeGroupSpread() {
    std::array<char, WideBytes> index{};
    for (std::size_t i = 0; i < StepOutput; ++i) {
        index[i] = static_cast<char>(i / (GroupSize + 1) * GroupSize + i % (GroupSize + 1));
    }
    return index;
}

alignas(64) constexpr std::array<char, WideBytes> GroupSpread = MakeGroupSpread();

// The output bytes that are blanks: the last of every six.
constexpr std::uint64_t MakeBlankBits() {
    std::uint64_t bits = 0;
    for (std::size_t i = GroupSize; i < StepOutput; i += GroupSize + 1) {
        bits |= std::uint64_t{1} << i;
    }
    return bits;
}

// Writes ten groups and their blanks per step with one permute and one 64-byte store, starting at
// a group's first byte, for as long as 64 bytes can be read; the four bytes stored beyond the step
// are overwritten by what follows, as at least 14 more bytes of the piece remain. Returns the
// bytes taken; it wrote 6 for every 5 of them.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) std::size_t
StepGroupsWide(const char* source, std::size_t left, char* dest) {
    const __m512i spread = _mm512_load_si512(GroupSpread.data());
    const __m512i blanks = _mm512_set1_epi8(' ');
    constexpr std::uint64_t BlankBits = MakeBlankBits();
    std::size_t taken = 0;
    for (; left - taken >= WideBytes; taken += StepBytes) {
        const __m512i v = _mm512_loadu_si512(source + taken);
        _mm512_storeu_si512(dest, _mm512_mask_permutexvar_epi8(blanks, ~BlankBits, spread, v));
        dest += StepOutput;
    }
    return taken;
}

GroupSteps FastestSteps() {
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vbmi")) {
        return StepGroupsWide;
    }
    return NoSteps;
}

#else

GroupSteps FastestSteps() {
    return NoSteps;
}

#endif

} // namespace

// A blank goes before every byte that starts a group, except the very first byte of the text, so
// no blank stands at the start or the end.
std::size_t FiveBlockStream::Add(std::string_view piece, char* dest) {
    char* const start = dest;
    const char* source = piece.data();
    std::size_t left = piece.size();
    std::size_t inGroup = static_cast<std::size_t>(Bytes % GroupSize);
    const bool atTextStart = Bytes == 0;
    Bytes += left;
    if (left > 0 && inGroup == 0 && !atTextStart) {
        *dest++ = ' ';
    }
    if (inGroup != 0 && left > 0) {
        const std::size_t take = std::min(left, GroupSize - inGroup);
        std::memcpy(dest, source, take);
        dest += take;
        source += take;
        left -= take;
        if (left > 0) {
            *dest++ = ' ';
        }
    }
    static const GroupSteps steps = FastestSteps();
    const std::size_t stepped = steps(source, left, dest);
    source += stepped;
    dest += stepped / GroupSize * (GroupSize + 1);
    left -= stepped;
    while (left > GroupSize) {
        std::memcpy(dest, source, GroupSize);
        dest[GroupSize] = ' ';
        dest += GroupSize + 1;
        source += GroupSize;
        left -= GroupSize;
    }
    std::memcpy(dest, source, left);
    dest += left;
    return static_cast<std::size_t>(dest - start);
}

} // namespace letterstat
