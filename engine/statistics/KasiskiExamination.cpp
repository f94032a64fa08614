#include "engine/statistics/KasiskiExamination.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

namespace letterstat {

namespace {

// The bits of a sequence of `length` letters written in base 26.
int CodeBits(int length) {
    std::uint64_t largest = 1;
    for (int k = 0; k < length; ++k) {
        largest *= LetterCount;
    }
    return static_cast<int>(std::bit_width(largest - 1));
}

// A run of equal sequences in the sorted keys.
struct Group {
    std::size_t First = 0; // index of its first key
    std::size_t Count = 0;
};

// Counts the distance for every period from 2 to maxPeriod that divides it. A 32-bit distance is
// tested by one multiplication (d divides n exactly when n * ceil(2^64 / d) mod 2^64 < ceil(2^64 /
// d)), several times faster than a division; `inverses` holds ceil(2^64 / p) for each p.
void AddFactors(std::uint64_t distance, int maxPeriod, const std::vector<std::uint64_t>& inverses,
                std::vector<Number>& factors) {
    if (distance <= UINT32_MAX) {
        for (std::size_t p = 2; p <= static_cast<std::size_t>(maxPeriod); ++p) {
            factors[p] += distance * inverses[p] <= inverses[p] - 1 ? 1 : 0;
        }
        return;
    }
    for (int p = 2; p <= maxPeriod; ++p) {
        factors[static_cast<std::size_t>(p)] +=
            distance % static_cast<std::uint64_t>(p) == 0 ? 1 : 0;
    }
}

// Sorts the keys by their sequence bits alone, keeping the order of equal sequences: the keys
// come by ascending position, so this is the order of a full sort. Least significant digit
// first, in passes of at most 11 bits, so each pass's counts stay in the first-level cache.
void SortBySequence(std::vector<std::uint64_t>& keys, int positionBits, int codeBits) {
    constexpr int MaxDigitBits = 11;
    const int passes = (codeBits + MaxDigitBits - 1) / MaxDigitBits;
    const int digitBits = (codeBits + passes - 1) / passes;
    const std::uint64_t digitMask = (std::uint64_t{1} << digitBits) - 1;
    // Left uninitialised: every pass writes all of it before reading it.
    const std::unique_ptr<std::uint64_t[]> other(new std::uint64_t[keys.size()]);
    std::uint64_t* from = keys.data();
    std::uint64_t* to = other.get();
    std::vector<std::size_t> starts(std::size_t{1} << digitBits);
    for (int pass = 0; pass < passes; ++pass) {
        const int shift = positionBits + pass * digitBits;
        std::fill(starts.begin(), starts.end(), 0);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            ++starts[(from[i] >> shift) & digitMask];
        }
        std::size_t sum = 0;
        for (std::size_t& start : starts) {
            sum += std::exchange(start, sum);
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            to[starts[(from[i] >> shift) & digitMask]++] = from[i];
        }
        std::swap(from, to);
    }
    if (from != keys.data()) {
        std::copy(from, from + keys.size(), keys.data());
    }
}

} // namespace

Number KasiskiLetterLimit(int length) {
    return Number{1} << (64 - CodeBits(length));
}

// Each key holds the sequence in its high bits and its position in the low ones, so that one
// sort brings equal sequences together with their positions ascending.
KasiskiResult ExamineKasiski(std::string_view capitals, int length, std::size_t top,
                             int maxPeriod) {
    if (length < MinKasiskiLength || length > MaxKasiskiLength || maxPeriod < 1) {
        throw std::invalid_argument("Kasiski length or period out of range");
    }
    if (capitals.size() > KasiskiLetterLimit(length)) {
        throw std::length_error("text too long for the Kasiski keys");
    }
    KasiskiResult result;
    result.Length = length;
    result.Letters = capitals.size();
    const auto n = static_cast<std::size_t>(length);
    const int positionBits = 64 - CodeBits(length);
    const std::uint64_t positionMask =
        positionBits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << positionBits) - 1;

    std::vector<std::uint64_t> keys;
    if (capitals.size() >= n) {
        keys.reserve(capitals.size() - n + 1);
        // The weight of a sequence's first letter: taking it off as the window moves on is the
        // remainder by that weight without a division.
        std::uint64_t firstWeight = 1;
        for (std::size_t k = 1; k < n; ++k) {
            firstWeight *= LetterCount;
        }
        const auto letter = [&](std::size_t i) {
            return static_cast<std::uint64_t>(capitals[i] - 'A');
        };
        std::uint64_t code = 0;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            code = code * LetterCount + letter(i);
        }
        for (std::size_t i = n - 1; i < capitals.size(); ++i) {
            code = code * LetterCount + letter(i);
            keys.push_back(code << positionBits | (i + 1 - n));
            code -= letter(i + 1 - n) * firstWeight;
        }
    }
    SortBySequence(keys, positionBits, CodeBits(length));

    std::vector<Number> factors(static_cast<std::size_t>(std::max(maxPeriod, 1)) + 1, 0);
    std::vector<std::uint64_t> inverses(factors.size(), 0);
    for (std::size_t p = 2; p < inverses.size(); ++p) {
        inverses[p] = UINT64_MAX / p + 1;
    }
    std::vector<Group> groups;
    for (std::size_t first = 0; first < keys.size();) {
        std::size_t end = first + 1;
        while (end < keys.size() && (keys[end] >> positionBits) == (keys[first] >> positionBits)) {
            const std::uint64_t distance =
                (keys[end] & positionMask) - (keys[end - 1] & positionMask);
            AddFactors(distance, maxPeriod, inverses, factors);
            ++end;
        }
        if (end - first > 1) {
            groups.push_back({first, end - first});
            result.Distances += end - first - 1;
        }
        first = end;
    }
    result.Sequences = groups.size();
    for (int p = 2; p <= maxPeriod; ++p) {
        result.Factors.push_back({p, factors[static_cast<std::size_t>(p)]});
    }

    const std::size_t shown = top == 0 ? groups.size() : std::min(top, groups.size());
    const auto byCountThenPosition = [&](const Group& a, const Group& b) {
        if (a.Count != b.Count) {
            return a.Count > b.Count;
        }
        return (keys[a.First] & positionMask) < (keys[b.First] & positionMask);
    };
    std::partial_sort(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(shown),
                      groups.end(), byCountThenPosition);
    for (std::size_t g = 0; g < shown; ++g) {
        KasiskiRepeat repeat;
        const auto firstPosition = static_cast<std::size_t>(keys[groups[g].First] & positionMask);
        repeat.Ngram = Text(capitals.substr(firstPosition, n));
        for (std::size_t k = 0; k < groups[g].Count; ++k) {
            repeat.Positions.push_back(keys[groups[g].First + k] & positionMask);
            if (k > 0) {
                repeat.Distances.push_back(repeat.Positions[k] - repeat.Positions[k - 1]);
            }
        }
        result.Repeats.push_back(std::move(repeat));
    }
    return result;
}

} // namespace letterstat
