/*
 * Breaks an affine cipher by trying every factor a with every shift b, decrypting the text's
 * distinct quadgrams and keeping the key with the highest weighted sum of log-probabilities.
 */
#include "engine/solvers/AffineSolver.h"

#include "engine/quadgrams/DistinctQuadgrams.h"
#include "engine/quadgrams/QuadgramTable.h"

#include <cstdint>
#include <vector>

namespace letterstat {

namespace {

// Found by trial: 3 gives 9, since 27 % 26 is 1; a factor without an inverse falls through to 1.
int Inverse(int a) {
    for (int x = 1; x < LetterCount; ++x) {
        if (a * x % LetterCount == 1) {
            return x;
        }
    }
    return 1;
}

} // namespace

AffineSolution SolveAffine(std::string_view text, const QuadgramTable& table) {
    AffineSolution best;
    const std::vector<WeightedQuadgram> quadgrams = DistinctQuadgrams(text);
    if (quadgrams.empty()) {
        return best;
    }
    bool first = true;
    for (const int a : AffineFactors) {
        const int inverse = Inverse(a);
        for (int b = 0; b < LetterCount; ++b) {
            std::uint8_t plain[LetterCount];
            for (int y = 0; y < LetterCount; ++y) {
                // Adding LetterCount keeps the remainder from going negative: a = 3, b = 5, y = 2
                // gives 9 * 23 % 26 = 25.
                plain[y] = static_cast<std::uint8_t>(inverse * (y - b + LetterCount) % LetterCount);
            }
            double score = 0;
            for (const WeightedQuadgram& q : quadgrams) {
                score += q.Weight * table.LogProbability(QuadgramTable::Index(
                                        plain[q.Letters[0]], plain[q.Letters[1]],
                                        plain[q.Letters[2]], plain[q.Letters[3]]));
            }
            // The first key is taken whatever its score; on a tie the earlier key stays.
            if (first || score > best.Score) {
                best = {{a, b}, score};
                first = false;
            }
        }
    }
    return best;
}

} // namespace letterstat
