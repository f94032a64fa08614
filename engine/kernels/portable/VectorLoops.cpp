// The vector loops compiled for any processor: GCC lowers the vectors to what the target has.
#include "engine/kernels/VectorLoops.h"
#include "engine/kernels/Kernels.h"

#include <cstring>

namespace letterstat::kernels::portable {

bool AllCapitals(const unsigned char* bytes, std::size_t n) {
    return vector_loops::AllCapitals(bytes, n);
}

// A byte histogram in four interleaved tables, so that runs of one letter do not wait on one
// counter: without wide vector registers this beats 26 vector compares per byte.
void AddCapitals(const unsigned char* bytes, std::size_t n, std::uint64_t* counts) {
    constexpr std::size_t Tables = 4;
    constexpr std::size_t MaxChunk = std::size_t{1} << 30; // keeps every 32-bit counter in range
    std::uint32_t tally[Tables][256];
    while (n > 0) {
        const std::size_t chunk = n < MaxChunk ? n : MaxChunk;
        std::memset(tally, 0, sizeof tally);
        std::size_t i = 0;
        for (; i + Tables <= chunk; i += Tables) {
            for (std::size_t t = 0; t < Tables; ++t) {
                ++tally[t][bytes[i + t]];
            }
        }
        for (; i < chunk; ++i) {
            ++tally[0][bytes[i]];
        }
        for (int letter = 0; letter < vector_loops::Letters; ++letter) {
            for (std::size_t t = 0; t < Tables; ++t) {
                counts[letter] += tally[t]['A' + letter];
            }
        }
        bytes += chunk;
        n -= chunk;
    }
}

void ShiftBack(unsigned char* bytes, const unsigned char* shifts, std::size_t n) {
    vector_loops::ShiftBack(bytes, shifts, n);
}

void QuadgramIndexes(const unsigned char* capitals, std::uint32_t* indexes) {
    vector_loops::QuadgramIndexes(capitals, indexes);
}

void ShiftCoincidences(const unsigned char* bytes, std::size_t n, std::uint64_t* counts) {
    vector_loops::ShiftCoincidences<vector_loops::ByteVector16>(bytes, n, counts);
}

} // namespace letterstat::kernels::portable
