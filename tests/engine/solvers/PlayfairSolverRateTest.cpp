#include "engine/ciphers/CipherTable.h"
#include "engine/ciphers/SplitMix64.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/solvers/PlayfairSolver.h"
#include "engine/words/GermanWords.h"
#include "tests/support/GermanProse.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

namespace letterstat {
namespace {

using testing::GermanProseLetters;

// Windows of the prose spread over all of it, each enciphered under its own random square and
// solved with the default settings on a clock that stands still, so that a loaded machine
// cannot cut a search short: it ends by its own rule. A window counts as solved when its
// plaintext comes back as the true square deciphers it, fillers and all.
void ExpectPlayfairSolved(std::size_t length, int windows, double share) {
    const Text& prose = GermanProseLetters();
    PlayfairSettings settings;
    settings.Now = [] { return std::chrono::steady_clock::time_point(); };
    SplitMix64 random(length);
    int solved = 0;
    double seconds = 0;
    for (int w = 0; w < windows; ++w) {
        const std::size_t start = static_cast<std::size_t>(w) * (prose.size() - length) /
                                  static_cast<std::size_t>(windows);
        const Text plain = prose.substr(start, length);
        const CipherKey key = CipherOf(CipherKind::Playfair).RandomKey(random);
        const Text cipher = EncipherText(key, plain);
        const auto begin = std::chrono::steady_clock::now();
        const PlayfairSolution solution =
            SolvePlayfair(cipher, GermanQuadgrams(), GermanWords(), settings);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        const Text found = DecipherText(solution.Key, cipher);
        if (found == DecipherText(key, cipher)) {
            ++solved;
        } else {
            std::cout << length << " Buchstaben ab " << start << ": " << found << "\n";
        }
    }
    std::cout << "Playfair, " << length << " Buchstaben: " << solved << " von " << windows
              << " gel\xC3\xB6st, im Mittel " << seconds / windows << " s\n";
    EXPECT_GE(solved, share * windows) << length << ": " << solved << " von " << windows;
}

// The goals are 90 % at 150 letters, 75 % at 100 and 40 % at 70; 40, 33 and 22 of 40 are reached.
TEST(PlayfairSolverRateTest, WindowsOf150Letters) {
    ExpectPlayfairSolved(150, 40, 0.9);
}

TEST(PlayfairSolverRateTest, WindowsOf100Letters) {
    ExpectPlayfairSolved(100, 40, 0.75);
}

TEST(PlayfairSolverRateTest, WindowsOf70Letters) {
    ExpectPlayfairSolved(70, 40, 0.4);
}

} // namespace
} // namespace letterstat
