#include "FiveBlockStream.h"

#include <algorithm>
#include <cstring>

namespace letterstat {
namespace {

constexpr std::size_t GroupSize = 5;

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
