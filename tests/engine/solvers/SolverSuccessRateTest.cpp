#include "engine/solvers/AffineSolver.h"
#include "engine/solvers/SubstitutionSolver.h"
#include "engine/solvers/TranspositionSolver.h"
#include "engine/solvers/VigenereSolver.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/statistics/LetterStatistics.h"
#include "engine/statistics/ReferenceTable.h"
#include "engine/words/GermanWords.h"
#include "tests/support/GermanProse.h"
#include "tests/support/GermanSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace letterstat {
namespace {

using testing::AgreeingShare;
using testing::GermanProseLetters;

// The default substitution search on a clock that stands still, so that a loaded machine cannot
// cut it short: it ends by its own rule well within the default time.
SubstitutionSettings UnhurriedSubstitution() {
    SubstitutionSettings settings;
    settings.Now = [] { return std::chrono::steady_clock::time_point(); };
    return settings;
}

// Windows of the prose, each under its own random key, solved with the default settings.
TEST(SolverSuccessRateTest, SubstitutionFrom400Letters) {
    const Text& prose = GermanProseLetters();
    const std::size_t length = 400;
    SplitMix64 random(2024);
    int windows = 0;
    int solved = 0;
    for (std::size_t start = 0; start + length <= prose.size(); start += length / 2) {
        const Text plain = prose.substr(start, length);
        const Text cipher = ApplySubstitution(testing::RandomKey(random), plain);
        const SubstitutionSolution solution =
            SolveSubstitution(cipher, GermanQuadgrams(), GermanWords(), UnhurriedSubstitution());
        const double share = AgreeingShare(ApplySubstitution(solution.Key, cipher), plain);
        ++windows;
        if (share >= 0.95) {
            ++solved;
        } else {
            std::cout << "Fenster ab " << start << ": " << share * 100 << " % richtig\n";
        }
    }
    ASSERT_GE(windows, 150);
    EXPECT_GE(solved, windows * 0.99) << solved << " von " << windows;
}

// Short windows spread over the whole prose: the share of them solved at 50, 60, 80 and 100
// letters (the goals are 55 %, 80 %, 90 % and 95 %; 77 %, 89 %, 95 % and 99 % are reached).
TEST(SolverSuccessRateTest, SubstitutionOfShortWindows) {
    const Text& prose = GermanProseLetters();
    struct LengthTarget {
        std::size_t Length;
        double Share;
    };
    SplitMix64 random(80);
    for (const LengthTarget target : {LengthTarget{50, 0.55}, LengthTarget{60, 0.80},
                                      LengthTarget{80, 0.90}, LengthTarget{100, 0.95}}) {
        int windows = 0;
        int solved = 0;
        for (std::size_t start = 0; start + target.Length <= prose.size();
             start += prose.size() / 150) {
            const Text plain = prose.substr(start, target.Length);
            const Text cipher = ApplySubstitution(testing::RandomKey(random), plain);
            const SubstitutionSolution solution = SolveSubstitution(
                cipher, GermanQuadgrams(), GermanWords(), UnhurriedSubstitution());
            const double share = AgreeingShare(ApplySubstitution(solution.Key, cipher), plain);
            ++windows;
            if (share >= 0.95) {
                ++solved;
            } else {
                std::cout << target.Length << " Buchstaben ab " << start << ": " << share * 100
                          << " % richtig\n";
            }
        }
        ASSERT_GE(windows, 150);
        std::cout << target.Length << " Buchstaben: " << solved << " von " << windows
                  << " gel\xC3\xB6st\n";
        EXPECT_GE(solved, target.Share * windows)
            << target.Length << ": " << solved << " von " << windows;
    }
}

LetterCountArray CountsOf(const Text& letters) {
    LetterCountArray counts{};
    for (const char c : letters) {
        ++counts[c - 'A'];
    }
    return counts;
}

// Every shift of every window, in disjoint windows of the prose.
TEST(SolverSuccessRateTest, CaesarFrom50Letters) {
    const Text& prose = GermanProseLetters();
    for (const std::size_t length : {50u, 80u, 200u}) {
        int windows = 0;
        int solved = 0;
        for (std::size_t start = 0; start + length <= prose.size(); start += length) {
            const Text plain = prose.substr(start, length);
            int right = 0;
            for (int shift = 0; shift < LetterCount; ++shift) {
                const Text cipher =
                    testing::Vigenere(plain, Text(1, static_cast<char>('A' + shift)));
                right +=
                    BestCaesarShift(CaesarChiSquares(CountsOf(cipher), GermanReference())) == shift
                        ? 1
                        : 0;
            }
            ++windows;
            if (right == LetterCount) {
                ++solved;
            } else {
                std::cout << length << " Buchstaben ab " << start << ": " << plain << "\n";
            }
        }
        // The one window below 80 letters that fails is a cat's walk over the keyboard.
        EXPECT_GE(solved, length < 80 ? windows - 1 : windows) << length;
    }
}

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

// Key lengths 3 to 12 with 80 letters per key letter, in windows that overlap by half.
TEST(SolverSuccessRateTest, VigenereWith80LettersPerKeyLetter) {
    const Text& prose = GermanProseLetters();
    SplitMix64 random(77);
    for (int keyLength = 3; keyLength <= 12; ++keyLength) {
        const std::size_t length = 80 * static_cast<std::size_t>(keyLength);
        int windows = 0;
        int periods = 0;
        int keys = 0;
        for (std::size_t start = 0; start + length <= prose.size(); start += length / 2) {
            const Text key = DistinctLetterKey(random, keyLength);
            const std::vector<Text> texts{testing::Vigenere(prose.substr(start, length), key)};
            const VigenereSolution solution =
                SolveVigenere(texts, GermanReference(), GermanQuadgrams(), std::nullopt);
            ++windows;
            periods += solution.Period == keyLength ? 1 : 0;
            keys += solution.Key == key ? 1 : 0;
        }
        EXPECT_GE(periods, 0.97 * windows) << keyLength << ": " << periods << " von " << windows;
        EXPECT_GE(keys, 0.95 * windows) << keyLength << ": " << keys << " von " << windows;
    }
}

// Disjoint windows of 50 and 80 letters, each under its own random key.
TEST(SolverSuccessRateTest, AffineFrom50Letters) {
    const Text& prose = GermanProseLetters();
    SplitMix64 random(312);
    for (const std::size_t length : {50u, 80u}) {
        int windows = 0;
        int solved = 0;
        for (std::size_t start = 0; start + length <= prose.size(); start += length) {
            const Text plain = prose.substr(start, length);
            const AffineKey key{AffineFactors[random.Below(AffineFactors.size())],
                                static_cast<int>(random.Below(LetterCount))};
            const AffineSolution solution =
                SolveAffine(EncipherAffine(key, plain), GermanQuadgrams());
            ++windows;
            if (solution.Key.A == key.A && solution.Key.B == key.B) {
                ++solved;
            } else {
                std::cout << length << " Buchstaben ab " << start << ": " << plain << "\n";
            }
        }
        ASSERT_GE(windows, 500);
        // As for Caesar, the one window of 50 letters that fails is a cat's walk over the keyboard.
        EXPECT_GE(solved, length < 80 ? windows - 1 : windows) << length;
    }
}

// For each number of columns, windows of that many full rows and a last row of a random length
// (most often short), spread over the prose and opening at a word as a message does (a window cut
// inside a word reads about as well turned round by a letter), each under its own random order;
// the number of columns is not given, the time is the default.
void ExpectTranspositionsSolved(int firstColumns, int lastColumns, std::size_t rows, int windows,
                                double share) {
    const Text& prose = GermanProseLetters();
    const std::vector<std::size_t>& starts = testing::GermanProseWordStarts();
    // The default search, on a clock that stands still, so that a loaded machine cannot cut it
    // short: it ends by its own rule well within the default time.
    TranspositionSettings settings;
    settings.Now = [] { return std::chrono::steady_clock::time_point(); };
    SplitMix64 random(static_cast<std::uint64_t>(firstColumns) * 1000 + rows);
    for (int n = firstColumns; n <= lastColumns; ++n) {
        const std::size_t columns = static_cast<std::size_t>(n);
        int solved = 0;
        for (int w = 0; w < windows; ++w) {
            const std::size_t length = rows * columns + random.Below(columns);
            const std::size_t spread = static_cast<std::size_t>(w) * (prose.size() - length) /
                                       static_cast<std::size_t>(windows);
            const auto word = std::lower_bound(starts.begin(), starts.end(), spread);
            const std::size_t start =
                word != starts.end() && *word + length <= prose.size() ? *word : spread;
            const Text plain = prose.substr(start, length);
            TranspositionKey key(columns);
            std::iota(key.begin(), key.end(), 0);
            for (std::size_t i = columns - 1; i > 0; --i) {
                std::swap(key[i], key[random.Below(i + 1)]);
            }
            const Text cipher = EncipherColumns(key, plain);
            const std::vector<Text> texts{cipher};
            const TranspositionSolution solution =
                SolveTransposition(texts, GermanQuadgrams(), std::nullopt, settings);
            const Text found = DecipherColumns(solution.Key, cipher);
            if (found == plain) {
                ++solved;
            } else {
                std::cout << n << " Spalten, " << length << " Buchstaben ab " << start << ": "
                          << solution.Columns << " Spalten gefunden\n  " << plain << "\n  " << found
                          << "\n";
            }
        }
        EXPECT_GE(solved, share * windows) << n << " Spalten: " << solved << " von " << windows;
    }
}

TEST(SolverSuccessRateTest, TranspositionOf5To10ColumnsWith10Rows) {
    ExpectTranspositionsSolved(5, 10, 10, 40, 0.85);
}

TEST(SolverSuccessRateTest, TranspositionOf11To15ColumnsWith15Rows) {
    ExpectTranspositionsSolved(11, 15, 15, 30, 0.90);
}

// Key lengths 3 to 12 with 15 and 20 letters per key letter, where the column coincidence cannot
// tell the period: windows spread over the whole prose.
TEST(SolverSuccessRateTest, VigenereWith15And20LettersPerKeyLetter) {
    const Text& prose = GermanProseLetters();
    SplitMix64 random(15);
    struct ColumnTarget {
        std::size_t PerKeyLetter;
        double Share;
    };
    for (const ColumnTarget target : {ColumnTarget{15, 0.95}, ColumnTarget{20, 0.98}}) {
        for (int keyLength = 3; keyLength <= 12; ++keyLength) {
            const std::size_t length = target.PerKeyLetter * static_cast<std::size_t>(keyLength);
            const std::size_t step = std::max(length, prose.size() / 120);
            int windows = 0;
            int keys = 0;
            for (std::size_t start = 0; start + length <= prose.size(); start += step) {
                const Text key = DistinctLetterKey(random, keyLength);
                const std::vector<Text> texts{testing::Vigenere(prose.substr(start, length), key)};
                const VigenereSolution solution =
                    SolveVigenere(texts, GermanReference(), GermanQuadgrams(), std::nullopt);
                ++windows;
                if (solution.Key == key) {
                    ++keys;
                } else {
                    std::cout << length << " Buchstaben ab " << start << ": " << key << " als "
                              << solution.Key << "\n";
                }
            }
            ASSERT_GE(windows, 100);
            EXPECT_GE(keys, target.Share * windows)
                << target.PerKeyLetter << " je Buchstabe, " << keyLength << ": " << keys << " von "
                << windows;
        }
    }
}

} // namespace
} // namespace letterstat
