#include "engine/text/FiveBlockStream.h"

#include "engine/kernels/Kernels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace letterstat {
namespace {

constexpr std::size_t GroupSize = 5;

// Writes whole groups with their blanks from a group's first byte, as many as a kernel takes at a
// time; returns the bytes taken.
using GroupSteps = std::size_t (*)(const char* source, std::size_t left, char* dest);

// Takes no step: the byte-wise loop does everything.
std::size_t NoSteps(const char*, std::size_t, char*) {
    return 0;
}

GroupSteps FastestSteps() {
    return PickKernel<GroupSteps>(NoSteps, nullptr, nullptr,
                                  LETTERSTAT_X86_KERNEL(kernels::avx512vbmi::StepFiveBlocks));
}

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
