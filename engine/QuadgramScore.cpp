#include "QuadgramScore.h"

#include "CapitalLetters.h"
#include "QuadgramTable.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace letterstat {

namespace {

// The index of a quadgram straight from its four capitals, with no chain from one to the next.
constexpr std::uint32_t CapitalsBias = 'A' * (26 * 26 * 26 + 26 * 26 + 26 + 1);

inline std::uint32_t WindowAt(const unsigned char* c) {
    return c[0] * 17576u + c[1] * 676u + c[2] * 26u + c[3] - CapitalsBias;
}

// The sum of the values of the overlapping quadgrams of capitals, in four sums that do not wait
// on each other. The float values of a real corpus are whole multiples of 2^-22, so each sum is
// exact up to 2^31 and the order does not matter.
constexpr std::size_t Ahead = 32;

double SumOfWindows(const QuadgramTable& table, const unsigned char* c, std::size_t n) {
    double sums[4] = {0, 0, 0, 0};
    std::size_t i = 0;
    for (; i + 7 + Ahead <= n; i += 4) {
        for (std::size_t k = 0; k < 4; ++k) {
            __builtin_prefetch(table.Address(WindowAt(c + i + k + Ahead)));
            sums[k] += table.LogProbability(WindowAt(c + i + k));
        }
    }
    for (; i + 7 <= n; i += 4) {
        for (std::size_t k = 0; k < 4; ++k) {
            sums[k] += table.LogProbability(WindowAt(c + i + k));
        }
    }
    for (; i + 4 <= n; ++i) {
        sums[0] += table.LogProbability(WindowAt(c + i));
    }
    return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

} // namespace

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
    unsigned char seam[6];
    std::memcpy(seam, Last, Held);
    const std::size_t taken = std::min<std::size_t>(n, 3);
    std::memcpy(seam + Held, letters, taken);
    const std::size_t seamLength = Held + taken;
    Sum += SumOfWindows(Table, seam, seamLength);
    Sum += SumOfWindows(Table, letters, n);
    const std::size_t kept = std::min<std::size_t>(seamLength, 3);
    if (n >= 3) {
        std::memcpy(Last, letters + n - 3, 3);
    } else {
        std::memmove(Last, seam + seamLength - kept, kept);
    }
    Held = kept;
}

} // namespace letterstat
