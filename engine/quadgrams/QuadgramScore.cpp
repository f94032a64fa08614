/*
 * Scores a text piece by piece, each piece reduced to runs of capitals that go to the summing
 * kernels. Up to three letters are carried from run to run, so the split into pieces does not
 * change which quadgrams are counted. A text must be closed with EndText before the next begins,
 * while the sum runs on.
 */
#include "engine/quadgrams/QuadgramScore.h"

#include "engine/quadgrams/QuadgramSums.h"
#include "engine/text/CapitalLetters.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace letterstat {

QuadgramScore::QuadgramScore(const QuadgramTable& table) : Table(table) {}

void QuadgramScore::Add(std::string_view piece) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
    if (AllCapitals(piece)) {
        AddCapitals(bytes, piece.size());
        return;
    }
    constexpr std::size_t RunLetters = 4096;
    std::array<unsigned char, RunLetters> run{};
    std::size_t filled = 0;
    for (const unsigned char c : piece) {
        if (c >= 'A' && c <= 'Z') {
            run[filled++] = c;
            if (filled == run.size()) {
                AddCapitals(run.data(), filled);
                filled = 0;
            }
        }
    }
    AddCapitals(run.data(), filled);
}

// The quadgrams that begin in the held letters, then those of the letters alone.
void QuadgramScore::AddCapitals(const unsigned char* letters, std::size_t n) {
    // With ABC held and DEFG new, the seam ABCDEF gives ABCD, BCDE and CDEF, and the letters alone
    // give DEFG. A fourth new letter in the seam would count DEFG twice.
    unsigned char seam[6];
    std::memcpy(seam, Last, Held);
    const std::size_t taken = std::min<std::size_t>(n, 3);
    std::memcpy(seam + Held, letters, taken);
    const std::size_t seamLength = Held + taken;
    Sum += quadgram_sums::Fastest(Table, seam, seamLength);
    Sum += quadgram_sums::Fastest(Table, letters, n);
    const std::size_t kept = std::min<std::size_t>(seamLength, 3);
    if (n >= 3) {
        std::memcpy(Last, letters + n - 3, 3);
    } else {
        // Fewer than three new letters leave older ones in use: ABC held and D new keep BCD.
        std::memmove(Last, seam + seamLength - kept, kept);
    }
    Held = kept;
}

} // namespace letterstat
