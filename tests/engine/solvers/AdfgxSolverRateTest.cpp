#include "engine/ciphers/CipherTable.h"
#include "engine/ciphers/SplitMix64.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/solvers/AdfgxSolver.h"
#include "engine/words/GermanWords.h"
#include "tests/support/GermanProse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <numeric>
#include <vector>

namespace letterstat {
namespace {

using testing::AgreeingShare;
using testing::GermanProseLetters;

// A random square and a random order of the columns.
AdfgxKey RandomAdfgxKey(SplitMix64& random, int columns) {
    AdfgxKey key;
    std::size_t next = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (letter != 'J') {
            key.Square.Square[next++] = letter;
        }
    }
    for (std::size_t i = key.Square.Square.size() - 1; i > 0; --i) {
        std::swap(key.Square.Square[i], key.Square.Square[random.Below(i + 1)]);
    }
    key.Order.resize(static_cast<std::size_t>(columns));
    std::iota(key.Order.begin(), key.Order.end(), 0);
    for (std::size_t i = key.Order.size() - 1; i > 0; --i) {
        std::swap(key.Order[i], key.Order[random.Below(i + 1)]);
    }
    return key;
}

// The plaintext as the square gives it back: J as I.
Text WithoutJ(Text plain) {
    std::replace(plain.begin(), plain.end(), 'J', 'I');
    return plain;
}

// A window of the prose of that many letters near the place, from the start of a word to the end
// of one as a message is: a window cut inside a word reads about as well with its last letters
// put in front, which the columns of ADFGX allow.
Text WholeWords(std::size_t place, std::size_t length) {
    const Text& prose = GermanProseLetters();
    const std::vector<std::size_t>& starts = testing::GermanProseWordStarts();
    for (auto word = std::lower_bound(starts.begin(), starts.end(), place); word != starts.end();
         ++word) {
        if (*word + length <= prose.size() &&
            std::binary_search(starts.begin(), starts.end(), *word + length)) {
            return prose.substr(*word, length);
        }
    }
    return prose.substr(place, length);
}

// For each number of columns, windows of whole words of the plaintext length spread over the
// prose, each under its own random key, solved with the default settings on a clock that stands
// still (so that a loaded machine cannot cut the search short: it ends by its own rule); a window
// counts as solved when at least 95 % of its letters come out right. Gives the windows solved.
int SolvedWindows(std::size_t length, int firstColumns, int lastColumns, int windows) {
    const std::size_t proseLength = GermanProseLetters().size();
    AdfgxSettings settings;
    settings.Now = [] { return std::chrono::steady_clock::time_point(); };
    SplitMix64 random(static_cast<std::uint64_t>(firstColumns) * 1000 + length);
    int solved = 0;
    for (int n = firstColumns; n <= lastColumns; ++n) {
        for (int w = 0; w < windows; ++w) {
            const std::size_t place = (static_cast<std::size_t>(w) * 2 + 1) *
                                      (proseLength - 2 * length) /
                                      (2 * static_cast<std::size_t>(windows));
            const Text plain = WholeWords(place, length);
            const Text cipher = EncipherText(RandomAdfgxKey(random, n), plain);
            const AdfgxSolution solution =
                SolveAdfgx(cipher, GermanQuadgrams(), GermanWords(), settings);
            const double right = AgreeingShare(DecipherText(solution.Key, cipher), WithoutJ(plain));
            if (right >= 0.95) {
                ++solved;
            } else {
                std::cout << n << " Spalten, " << length << " Buchstaben ab " << place << ": "
                          << solution.Key.Order.size() << " Spalten gefunden, " << right * 100
                          << " % richtig\n";
            }
        }
    }
    const int total = windows * (lastColumns - firstColumns + 1);
    std::cout << "ADFGX, " << firstColumns;
    if (lastColumns > firstColumns) {
        std::cout << " bis " << lastColumns;
    }
    std::cout << " Spalten, " << length << " Buchstaben: " << solved << " von " << total
              << " gel\xC3\xB6st\n";
    return solved;
}

// The goals: 90 % from 250 letters with 5 to 8 columns, 75 % with 9 to 12; each number of
// columns on its own. Reached: 99 % and 97 %.
TEST(AdfgxSolverRateTest, FiveToEightColumnsFrom250Letters) {
    for (int n = 5; n <= 8; ++n) {
        EXPECT_GE(SolvedWindows(250, n, n, 40), 0.90 * 40) << n;
    }
}

TEST(AdfgxSolverRateTest, NineToTwelveColumnsFrom250Letters) {
    for (int n = 9; n <= 12; ++n) {
        EXPECT_GE(SolvedWindows(250, n, n, 40), 0.75 * 40) << n;
    }
}

// Shorter and longer texts, measured rather than promised: ten windows for each number of
// columns, the shares below those reached (150 letters: 90 % and 72 %; 400 letters: all).
void ExpectSolvedFrom(std::size_t length, double fewColumns, double manyColumns) {
    EXPECT_GE(SolvedWindows(length, 5, 8, 10), fewColumns * 40) << length;
    EXPECT_GE(SolvedWindows(length, 9, 12, 10), manyColumns * 40) << length;
}

TEST(AdfgxSolverRateTest, From150Letters) {
    ExpectSolvedFrom(150, 0.85, 0.65);
}

TEST(AdfgxSolverRateTest, From400Letters) {
    ExpectSolvedFrom(400, 0.95, 0.90);
}

} // namespace
} // namespace letterstat
