/*
 * Breaks an affine cipher by trying all 312 keys and keeping the one whose plaintext has the
 * highest quadgram score. The text is reduced once to its distinct quadgrams with weights, so each
 * key costs one table lookup per distinct quadgram instead of a full decryption. The functions for
 * enciphering and deciphering work through tables of 26 letters.
 */
#include "engine/ciphers/AffineSolver.h"

#include "engine/quadgrams/DistinctQuadgrams.h"
#include "engine/quadgrams/QuadgramTable.h"

#include <cstdint>
#include <vector>

namespace letterstat {

namespace {

// For 5 the result is 21, since 105 = 4 * 26 + 1. The final 1 is not reached for the values in
// AffineFactors, which all have an inverse.
int Inverse(int a) {
    for (int x = 1; x < LetterCount; ++x) {
        if (a * x % LetterCount == 1) {
            return x;
        }
    }
    return 1;
}

Text MapCapitals(const std::array<char, LetterCount>& table, std::string_view text) {
    Text result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = table[static_cast<unsigned char>(c - 'A')];
        }
    }
    return result;
}

} // namespace

std::array<char, LetterCount> AffineDecryptionTable(AffineKey key) {
    std::array<char, LetterCount> table{};
    for (int x = 0; x < LetterCount; ++x) {
        table[static_cast<std::size_t>((key.A * x + key.B) % LetterCount)] =
            static_cast<char>('A' + x);
    }
    return table;
}

Text EncipherAffine(AffineKey key, std::string_view text) {
    std::array<char, LetterCount> table{};
    for (int x = 0; x < LetterCount; ++x) {
        table[static_cast<std::size_t>(x)] =
            static_cast<char>('A' + (key.A * x + key.B) % LetterCount);
    }
    return MapCapitals(table, text);
}

Text DecipherAffine(AffineKey key, std::string_view text) {
    return MapCapitals(AffineDecryptionTable(key), text);
}

AffineSolution SolveAffine(std::string_view text, const QuadgramTable& table) {
    AffineSolution best;
    const std::vector<WeightedQuadgram> quadgrams = DistinctQuadgrams(text);
    // Without a quadgram no key can be told from another, so the default solution is returned.
    if (quadgrams.empty()) {
        return best;
    }
    bool first = true;
    for (const int a : AffineFactors) {
        const int inverse = Inverse(a);
        for (int b = 0; b < LetterCount; ++b) {
            std::uint8_t plain[LetterCount];
            for (int y = 0; y < LetterCount; ++y) {
                // Adding 26 before the multiplication keeps the remainder from being negative.
                // With a = 5, b = 5 and y = 2 this is 21 * 23 mod 26 = 15, and 5 * 15 + 5 leads
                // back to 2.
                plain[y] = static_cast<std::uint8_t>(inverse * (y - b + LetterCount) % LetterCount);
            }
            double score = 0;
            for (const WeightedQuadgram& q : quadgrams) {
                score += q.Weight * table.LogProbability(QuadgramTable::Index(
                                        plain[q.Letters[0]], plain[q.Letters[1]],
                                        plain[q.Letters[2]], plain[q.Letters[3]]));
            }
            // The first key is taken whatever its score, so the starting value of best.Score plays
            // no part; on a tie the earlier key stays.
            if (first || score > best.Score) {
                best = {{a, b}, score};
                first = false;
            }
        }
    }
    return best;
}

} // namespace letterstat
