#include "engine/counting/NgramCounter.h"

#include "engine/text/CapitalLetters.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

namespace letterstat {
namespace {

// Up to this length a counter for every possible n-gram (26^4 of them) is cheaper than a hash.
constexpr int LongestDense = 4;

// Codes for the hash table are handed over in groups, so that it can fetch their slots early.
constexpr std::size_t SparseBatch = 1024;

// A 32-bit counter can take this many letters before the counts move to the wide ones.
constexpr std::uint64_t FlushCount = std::numeric_limits<std::uint32_t>::max();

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
    if (n <= LongestDense) {
        Dense.assign(Modulus, 0);
        Fresh.assign(Modulus, 0);
    }
}

void NgramCounter::AddLetters(std::string_view letters) {
    if (!AllCapitals(letters)) {
        return AddLetters(CapitalsOf(letters));
    }
    // A piece adds fewer n-grams than it has letters; cut so that no 32-bit counter overflows.
    while (letters.size() > FlushCount - SinceFlush) {
        if (SinceFlush == FlushCount) {
            FlushDense();
            continue;
        }
        const auto n = static_cast<std::size_t>(FlushCount - SinceFlush);
        AddCapitals(letters.substr(0, n));
        letters.remove_prefix(n);
    }
    AddCapitals(letters);
}

void NgramCounter::FlushDense() {
    for (std::size_t code = 0; code < Fresh.size(); ++code) {
        Dense[code] += Fresh[code];
        Fresh[code] = 0;
    }
    SinceFlush = 0;
}

void NgramCounter::AddCapitals(std::string_view letters) {
    SinceFlush += letters.size();
    if (CountBlocks) {
        for (const char c : letters) {
            AddOne(static_cast<unsigned>(c - 'A'));
        }
        return;
    }
    switch (N) {
    case 1:
        return AddSliding<1>(letters);
    case 2:
        return AddSliding<2>(letters);
    case 3:
        return AddSliding<3>(letters);
    case 4:
        return AddSliding<4>(letters);
    case 5:
        return AddSliding<5>(letters);
    case 6:
        return AddSliding<6>(letters);
    case 7:
        return AddSliding<7>(letters);
    default:
        return AddSliding<MaxNgramLength>(letters);
    }
}

// The n-grams that end in the first Size - 1 letters take letters of the pieces before; every
// later one lies wholly in this piece and is computed from its letters alone, so that no
// n-gram's code waits for the one before.
template <int Size> void NgramCounter::AddSliding(std::string_view letters) {
    const std::size_t head = std::min<std::size_t>(Size - 1, letters.size());
    for (std::size_t i = 0; i < head; ++i) {
        AddOne(static_cast<unsigned>(letters[i] - 'A'));
    }
    if (letters.size() < Size) {
        return;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(letters.data());
    std::uint32_t* const counters = Fresh.data();
    std::array<Code, Size> last{}; // the letters of the n-gram that ends at `end`
    for (int k = 0; k + 1 < Size; ++k) {
        last[k + 1] = bytes[k] - 'A';
    }
    std::array<Code, Size <= LongestDense ? 1 : SparseBatch> batch; // codes not yet counted
    std::size_t batched = 0;
    Code code = 0;
    for (std::size_t end = Size - 1; end < letters.size(); ++end) {
        for (int k = 0; k + 1 < Size; ++k) {
            last[k] = last[k + 1];
        }
        last[Size - 1] = bytes[end] - 'A';
        code = 0;
        for (int k = 0; k < Size; ++k) {
            code = code * LetterCount + last[k];
        }
        if constexpr (Size <= LongestDense) {
            ++counters[code];
        } else {
            batch[batched++] = code;
            if (batched == batch.size()) {
                Sparse.IncrementAll(batch);
                batched = 0;
            }
        }
    }
    if constexpr (Size > LongestDense) {
        Sparse.IncrementAll(std::span<const Code>(batch.data(), batched));
    }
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
    Window = (Window * LetterCount + letter) % Modulus;
    Held = std::min(Held + 1, N);
    if (Held == N) {
        Count(Window);
    }
}

void NgramCounter::Count(Code code) {
    if (Dense.empty()) {
        Sparse.Increment(code);
    } else {
        ++Fresh[code];
    }
    ++CountedTotal;
}

void NgramCounter::EndText() {
    Window = 0;
    Held = 0;
}

Number NgramCounter::Distinct() const {
    if (Dense.empty()) {
        return Sparse.Size();
    }
    Number distinct = 0;
    for (Code code = 0; code < Dense.size(); ++code) {
        distinct += DenseCount(code) != 0;
    }
    return distinct;
}

std::vector<NgramCount> NgramCounter::Ranked(std::size_t top) const {
    std::vector<std::pair<Code, Number>> seen;
    if (Dense.empty()) {
        seen = Sparse.Entries();
    } else {
        for (Code code = 0; code < Dense.size(); ++code) {
            if (const Number count = DenseCount(code); count != 0) {
                seen.emplace_back(code, count);
            }
        }
    }
    // Codes of one length sort as their spellings do.
    const auto before = [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    };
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

NgramTable NgramCounter::Table(std::size_t top) const {
    return NgramTable{N, !CountBlocks, CountedTotal, Distinct(), Ranked(top)};
}

Text NgramCounter::Spelled(Code code) const {
    Text ngram(static_cast<std::size_t>(N), 'A');
    for (int i = N - 1; i >= 0; --i) {
        ngram[static_cast<std::size_t>(i)] = static_cast<char>('A' + code % LetterCount);
        code /= LetterCount;
    }
    return ngram;
}

} // namespace letterstat
