#include "engine/ciphers/CipherTable.h"
#include "engine/ciphers/SplitMix64.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/solvers/AutokeySolver.h"
#include "engine/solvers/BeaufortSolver.h"
#include "engine/statistics/ReferenceTable.h"
#include "tests/support/GermanProse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <vector>

namespace letterstat {
namespace {

using testing::GermanProseLetters;

// A key of the given length without repeated letters, so that no shorter period hides in it.
Text DistinctLetterKey(SplitMix64& random, int length) {
    Text key;
    while (static_cast<int>(key.size()) < length) {
        const char letter = static_cast<char>('A' + random.Below(LetterCount));
        if (key.find(letter) == Text::npos) {
            key += letter;
        }
    }
    return key;
}

// Any key of the given length: in autokey a keyword that repeats a shorter one is a key of its
// own.
Text RandomKey(SplitMix64& random, int length) {
    Text key;
    while (static_cast<int>(key.size()) < length) {
        key += static_cast<char>('A' + random.Below(LetterCount));
    }
    return key;
}

// How many windows of the length, spread over the whole prose (at least 120 of them where the
// prose holds that many without overlap), a solver breaks, each window under its own random key;
// the windows it misses are printed.
template <typename Solve, typename MakeKey>
int SolvedWindows(std::size_t length, int keyLength, std::uint64_t seed, MakeKey makeKey,
                  Solve solve, int& windows) {
    const Text& prose = GermanProseLetters();
    SplitMix64 random(seed);
    const std::size_t step = std::max(length, prose.size() / 120);
    windows = 0;
    int solved = 0;
    for (std::size_t start = 0; start + length <= prose.size(); start += step) {
        const Text key = makeKey(random, keyLength);
        const Text found = solve(prose.substr(start, length), key);
        ++windows;
        if (found == key) {
            ++solved;
        } else {
            std::cout << length << " Buchstaben ab " << start << ": " << key << " als " << found
                      << "\n";
        }
    }
    return solved;
}

Text SolvedBeaufortKey(const Text& plain, const Text& key) {
    const std::vector<Text> texts{EncipherText(BeaufortKey{key}, plain)};
    return SolveBeaufort(texts, GermanReference(), GermanQuadgrams(), std::nullopt).Key;
}

Text SolvedAutokeyKey(const Text& plain, const Text& key) {
    const std::vector<Text> texts{EncipherText(AutokeyKey{key}, plain)};
    return SolveAutokey(texts, GermanReference(), GermanQuadgrams(), std::nullopt).Key;
}

// Key lengths 3 to 12 with the given letters per key letter, the period not given.
void ExpectBeaufortKeys(std::size_t perKeyLetter, double share) {
    for (int keyLength = 3; keyLength <= 12; ++keyLength) {
        const std::size_t length = perKeyLetter * static_cast<std::size_t>(keyLength);
        int windows = 0;
        const int keys = SolvedWindows(length, keyLength, perKeyLetter * 100 + keyLength,
                                       DistinctLetterKey, SolvedBeaufortKey, windows);
        ASSERT_GE(windows, 100);
        std::cout << "Beaufort, " << perKeyLetter << " je Schl\xC3\xBCsselbuchstabe, L\xC3\xA4nge "
                  << keyLength << ": " << keys << " von " << windows << " gel\xC3\xB6st\n";
        EXPECT_GE(keys, share * windows)
            << perKeyLetter << " je Buchstabe, " << keyLength << ": " << keys << " von " << windows;
    }
}

TEST(PeriodicSolverRateTest, BeaufortWith15LettersPerKeyLetter) {
    ExpectBeaufortKeys(15, 0.95);
}

TEST(PeriodicSolverRateTest, BeaufortWith20LettersPerKeyLetter) {
    ExpectBeaufortKeys(20, 0.98);
}

// Keyword lengths first to last in windows of the given letters (or letters per keyword letter),
// the length not given.
void ExpectAutokeyKeys(int first, int last, std::size_t letters, bool perKeyLetter, double share) {
    for (int keyLength = first; keyLength <= last; ++keyLength) {
        const std::size_t length =
            perKeyLetter ? letters * static_cast<std::size_t>(keyLength) : letters;
        int windows = 0;
        const int keys = SolvedWindows(length, keyLength, 7000 + length + keyLength, RandomKey,
                                       SolvedAutokeyKey, windows);
        ASSERT_GE(windows, 100);
        std::cout << "Autokey, " << length << " Buchstaben, L\xC3\xA4nge " << keyLength << ": "
                  << keys << " von " << windows << " gel\xC3\xB6st\n";
        EXPECT_GE(keys, share * windows)
            << length << " Buchstaben, " << keyLength << ": " << keys << " von " << windows;
    }
}

TEST(PeriodicSolverRateTest, AutokeyWith20LettersPerKeywordLetter) {
    ExpectAutokeyKeys(3, 12, 20, true, 0.95);
}

TEST(PeriodicSolverRateTest, AutokeyIn100Letters) {
    ExpectAutokeyKeys(3, 8, 100, false, 0.90);
}

} // namespace
} // namespace letterstat
