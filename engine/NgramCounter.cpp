/*
 * Turns each n-gram into a base-26 number and counts it, in a flat array for short lengths and in
 * a hash map for longer ones. AddLetters sends a piece either letter by letter through AddOne or
 * through the faster AddDense, and both leave Window and Held so that the next piece continues the
 * same text. EndText clears those two but keeps the counts, which Distinct and Ranked read.
 */
#include "NgramCounter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace letterstat {
namespace {

// Up to this length a counter for every possible n-gram (26^4 of them) is cheaper than a hash.
constexpr int LongestDense = 4;

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// Runs in the constructor's initializer list, before n is checked; a negative n gives 1 and a
// large one wraps, and the constructor then throws.
std::uint64_t PowerOf26(int n) {
    std::uint64_t power = 1;
    for (int i = 0; i < n; ++i) {
        power *= LetterCount;
    }
    return power;
}

} // namespace

NgramCounter::NgramCounter(int n, bool blocks) : N(n), CountBlocks(blocks), Modulus(PowerOf26(n)) {
    if (n < MinNgramLength || n > MaxNgramLength) {
        throw std::invalid_argument("n-gram length out of range");
    }
    // From here on, an empty Dense is the sign that the counts are in Sparse.
    if (n <= LongestDense) {
        Dense.assign(Modulus, 0);
    }
}

void NgramCounter::AddLetters(std::string_view letters) {
    // A skipped byte does not break the window: with n = 2, "AB-C" counts AB and BC.
    if (!std::all_of(letters.begin(), letters.end(), IsCapital)) {
        for (const char c : letters) {
            if (IsCapital(c)) {
                AddOne(static_cast<unsigned>(c - 'A'));
            }
        }
        return;
    }
    if (CountBlocks || Dense.empty()) {
        for (const char c : letters) {
            AddOne(static_cast<unsigned>(c - 'A'));
        }
        return;
    }
    switch (N) {
    case 1:
        return AddDense<1>(letters);
    case 2:
        return AddDense<2>(letters);
    case 3:
        return AddDense<3>(letters);
    default:
        return AddDense<LongestDense>(letters);
    }
}

// The n-grams that end in the first Size - 1 letters take letters of the pieces before; every
// later one lies wholly in this piece and is computed from its letters alone, so that no
// n-gram's code waits for the one before.
template <int Size> void NgramCounter::AddDense(std::string_view letters) {
    // With Size 3, "CDE" after "AB": AddOne counts ABC and BCD here, and the loop below counts
    // CDE.
    const std::size_t head = std::min<std::size_t>(Size - 1, letters.size());
    for (std::size_t i = 0; i < head; ++i) {
        AddOne(static_cast<unsigned>(letters[i] - 'A'));
    }
    // The head was then the whole piece, and AddOne has already updated the window.
    if (letters.size() < Size) {
        return;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(letters.data());
    Code code = 0;
    for (std::size_t end = Size - 1; end < letters.size(); ++end) {
        code = 0;
        for (int k = 0; k < Size; ++k) {
            code = code * LetterCount + (bytes[end + 1 - Size + k] - 'A');
        }
        ++Dense[code];
    }
    // AddOne has added its own n-grams to the total, so only those of the loop are added.
    CountedTotal += letters.size() - (Size - 1);
    Window = code;
    Held = Size;
}

void NgramCounter::AddOne(unsigned letter) {
    if (CountBlocks) {
        Window = Window * LetterCount + letter;
        if (++Held == N) {
            Count(Window);
            Window = 0;
            Held = 0;
        }
        return;
    }
    // The remainder drops the oldest letter: with n = 2, BC is 28, and D gives (28 * 26 + 3) % 676
    // = 55, which is CD.
    Window = (Window * LetterCount + letter) % Modulus;
    Held = std::min(Held + 1, N);
    if (Held == N) {
        Count(Window);
    }
}

void NgramCounter::Count(Code code) {
    if (Dense.empty()) {
        ++Sparse[code];
    } else {
        ++Dense[code];
    }
    ++CountedTotal;
}

void NgramCounter::EndText() {
    Window = 0;
    Held = 0;
}

Number NgramCounter::Distinct() const {
    if (Dense.empty()) {
        return Sparse.size();
    }
    return static_cast<Number>(
        std::count_if(Dense.begin(), Dense.end(), [](Number count) { return count != 0; }));
}

std::vector<NgramCount> NgramCounter::Ranked(std::size_t top) const {
    std::vector<std::pair<Code, Number>> seen;
    if (Dense.empty()) {
        seen.assign(Sparse.begin(), Sparse.end());
    } else {
        for (Code code = 0; code < Dense.size(); ++code) {
            if (Dense[code] != 0) {
                seen.emplace_back(code, Dense[code]);
            }
        }
    }
    // Codes of one length sort as their spellings do.
    const auto before = [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    };
    // Codes are distinct, so ties are fully ordered and the result does not depend on the hash
    // map's order.
    const std::size_t kept = top == 0 ? seen.size() : std::min(top, seen.size());
    std::partial_sort(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(kept), seen.end(),
                      before);
    std::vector<NgramCount> ranked;
    ranked.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        ranked.push_back(NgramCount{Spelled(seen[i].first), seen[i].second});
    }
    return ranked;
}

// Digits come off last letter first; the fixed length N keeps leading A's, which are zeros: code 1
// with N = 3 is "AAB".
Text NgramCounter::Spelled(Code code) const {
    Text ngram(static_cast<std::size_t>(N), 'A');
    for (int i = N - 1; i >= 0; --i) {
        ngram[static_cast<std::size_t>(i)] = static_cast<char>('A' + code % LetterCount);
        code /= LetterCount;
    }
    return ngram;
}

} // namespace letterstat
