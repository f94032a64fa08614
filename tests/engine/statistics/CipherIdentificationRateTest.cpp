/*
 * Measures how often IdentifyCipher names the right kind of cipher for 300-letter windows of
 * German prose. Each test hands ExpectKind a label, the expected kind and a function that
 * enciphers one window under a fresh random key. ExpectKind slides over the prose, counts the
 * right answers, prints the figures of each wrong one and demands a rate of at least 95 %. The
 * keys come from a generator seeded by the label, so a run can be repeated exactly.
 */
#include "engine/ciphers/CipherTable.h"
#include "engine/ciphers/SplitMix64.h"
#include "engine/ciphers/SubstitutionKey.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/statistics/CipherIdentification.h"
#include "tests/support/ColumnReading.h"
#include "tests/support/GermanProse.h"
#include "tests/support/GermanSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <numeric>

namespace letterstat {
namespace {

using testing::GermanProseLetters;

constexpr std::size_t WindowLetters = 300;

// A key of the given length without repeated letters, so that no shorter period hides in it.
Text DistinctLetterKey(SplitMix64& random, int length) {
    // Shuffling the alphabet and cutting off its front gives distinct letters without having to
    // draw again. The key can therefore have 26 letters at most.
    Text letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int i = LetterCount - 1; i > 0; --i) {
        std::swap(letters[i], letters[random.Below(static_cast<std::uint64_t>(i) + 1)]);
    }
    return letters.substr(0, static_cast<std::size_t>(length));
}

std::vector<int> RandomOrder(SplitMix64& random, int columns) {
    std::vector<int> order(static_cast<std::size_t>(columns));
    std::iota(order.begin(), order.end(), 0);
    for (int i = columns - 1; i > 0; --i) {
        std::swap(order[i], order[random.Below(static_cast<std::uint64_t>(i) + 1)]);
    }
    return order;
}

// A figure that could not be computed is shown as a dash, so that it is not mistaken for zero.
std::string Shown(const std::optional<double>& figure) {
    return figure ? std::to_string(*figure) : std::string("-");
}

// Windows of the prose, each under its own key, must be judged as `kind` (and, for a periodic
// cipher, with the key's length as period) in at least 95 % of them; each failure is shown.
void ExpectKind(const std::string& what, TextKind kind,
                const std::function<Text(const Text&, SplitMix64&, int&)>& encipher) {
    const Text& prose = GermanProseLetters();
    // The seed is a hash of the label, so each label has its own keys, whatever other tests run
    // before it. Renaming a label draws other keys and can shift its rate a little.
    SplitMix64 random(std::accumulate(what.begin(), what.end(), std::uint64_t{0},
                                      [](std::uint64_t h, char c) { return h * 131 + c; }));
    int windows = 0;
    int right = 0;
    // Windows start every 150 letters and so overlap by half: 0 to 299, then 150 to 449. A shorter
    // rest at the end is left out.
    for (std::size_t start = 0; start + WindowLetters <= prose.size(); start += WindowLetters / 2) {
        // The function given by the caller writes the true key length here if the cipher is
        // periodic. The others leave it at 0, which does no harm, as the period is compared for
        // TextKind::Periodic alone.
        int period = 0;
        const Text text = encipher(prose.substr(start, WindowLetters), random, period);
        const std::vector<Text> texts = {text};
        const CipherIdentity identity = IdentifyCipher(texts, GermanQuadgrams(), GermanReference());
        ++windows;
        // An identity without a period never equals the expected number, so it counts as wrong
        // here.
        const bool periodRight = kind != TextKind::Periodic || identity.Period == period;
        if (identity.Kind == kind && periodRight) {
            ++right;
        } else {
            const CipherFigures& f = identity.Figures;
            std::cout << what << " ab " << start << ": " << TextKindName(identity.Kind)
                      << " Periode " << identity.Period.value_or(0) << " (soll " << period
                      << "), ioc " << Shown(f.Ioc) << ", chi/N " << Shown(f.ChiSquarePerLetter)
                      << ", Quadgramme " << Shown(f.QuadgramPerLetter) << ", Periode "
                      << f.Period.value_or(0) << " Anstieg " << Shown(f.PeriodRise)
                      << ", Autokey " << Shown(f.AutokeyQuadgramPerLetter) << "\n";
        }
    }
    std::cout << what << ": " << right << " von " << windows << " Fenstern richtig\n";
    // Guards the rate against too small a sample; with no windows at all the check below would
    // pass. 200 windows need at least 199 * 150 + 300 = 30150 letters of prose, and then up to 10
    // may be judged wrongly.
    ASSERT_GE(windows, 200);
    EXPECT_GE(right, windows * 0.95) << what << ": " << right << " von " << windows;
}

TEST(CipherIdentificationRateTest, PlaintextAndMonoalphabeticCiphers) {
    ExpectKind("Klartext", TextKind::Plaintext,
               [](const Text& plain, SplitMix64&, int&) { return plain; });
    ExpectKind(
        "Caesar", TextKind::Monoalphabetic, [](const Text& plain, SplitMix64& random, int&) {
            // The single key letter runs from B to Z. A is left out because it would return the
            // plaintext, which is not the kind expected here.
            return testing::Vigenere(plain, Text(1, static_cast<char>('B' + random.Below(25))));
        });
    ExpectKind("Substitution", TextKind::Monoalphabetic,
               [](const Text& plain, SplitMix64& random, int&) {
                   return ApplySubstitution(testing::RandomKey(random), plain);
               });
}

TEST(CipherIdentificationRateTest, VigenereOfEveryKeyLengthFromThreeToTwelve) {
    for (int length = 3; length <= 12; ++length) {
        ExpectKind("Vigenère " + std::to_string(length), TextKind::Periodic,
                   [length](const Text& plain, SplitMix64& random, int& period) {
                       // Reports the key length to ExpectKind, which compares it with the period
                       // found.
                       period = length;
                       return testing::Vigenere(plain, DistinctLetterKey(random, length));
                   });
    }
}

TEST(CipherIdentificationRateTest, ColumnarTranspositionsAndRandomLetters) {
    ExpectKind("Transposition", TextKind::Transposition,
               [](const Text& plain, SplitMix64& random, int&) {
                   // Gives 2 to 20 columns, drawn anew for each window.
                   const int columns = 2 + static_cast<int>(random.Below(19));
                   return testing::ReadColumnsInKeyOrder(plain, RandomOrder(random, columns));
               });
    ExpectKind("Zufall", TextKind::Random, [](const Text& plain, SplitMix64& random, int&) {
        // Only the length of the window is used; its letters are replaced.
        Text letters(plain.size(), 'A');
        for (char& c : letters) {
            c = static_cast<char>('A' + random.Below(LetterCount));
        }
        return letters;
    });
}

// The ciphers of pairs and squares, each window under a key drawn by the cipher table.
TEST(CipherIdentificationRateTest, PlayfairAndAdfgx) {
    for (const auto& [name, kind] : {std::pair{"playfair", TextKind::Playfair},
                                     std::pair{"adfgx", TextKind::Adfgx}}) {
        const CipherSpec& cipher = *FindCipher(name);
        // The German name is both the label in the output and the seed of the keys. Capturing the
        // cipher by reference is enough, since ExpectKind calls the function before it returns.
        ExpectKind(std::string(cipher.GermanName), kind,
                   [&cipher](const Text& plain, SplitMix64& random, int&) {
                       return EncipherText(cipher.RandomKey(random), plain);
                   });
    }
}

// Autokey defeats the column coincidence; keywords of 3 to 12 letters.
TEST(CipherIdentificationRateTest, Autokey) {
    ExpectKind("Autokey", TextKind::Autokey, [](const Text& plain, SplitMix64& random, int&) {
        const int length = 3 + static_cast<int>(random.Below(10));
        return EncipherText(AutokeyKey{DistinctLetterKey(random, length)}, plain);
    });
}

} // namespace
} // namespace letterstat
