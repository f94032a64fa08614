/*
 * Solves Beaufort through the Vigenère solver by flipping the sign of each letter on the way in
 * and of each key letter on the way out. Both entry points end in the same conversion, which
 * carries period, coincidences and refinement flag over unchanged.
 */
#include "engine/solvers/BeaufortSolver.h"

#include "engine/solvers/VigenereSolver.h"

#include <utility>
#include <vector>

namespace letterstat {

namespace {

// The Beaufort solution of the Vigenère one of the negated letters: the figures as they are, the
// key negated back, since -c = p + (-k).
BeaufortSolution FromNegated(VigenereSolution solution) {
    // Must come before the key is moved into the result below.
    NegateLetters(solution.Key.data(), solution.Key.size());
    return BeaufortSolution{solution.Period, std::move(solution.Key), solution.Periods,
                            solution.Refined};
}

} // namespace

void NegateLetters(char* letters, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const char c = letters[i];
        if (c >= 'A' && c <= 'Z') {
            // The remainder keeps A in range: 26 - 0 would otherwise land one past Z. For B, 26 -
            // 1 gives 25, Z.
            letters[i] = static_cast<char>('A' + (LetterCount - (c - 'A')) % LetterCount);
        }
    }
}

// Negates only the key; tally and sample must arrive negated already.
BeaufortSolution SolveBeaufortTally(const LetterTally& negatedTally, std::string_view negatedSample,
                                    const ReferenceTable& reference, const QuadgramTable& quadgrams,
                                    std::optional<int> period) {
    return FromNegated(
        SolveVigenereTally(negatedTally, negatedSample, reference, quadgrams, period));
}

BeaufortSolution SolveBeaufort(std::span<const Text> texts, const ReferenceTable& reference,
                               const QuadgramTable& quadgrams, std::optional<int> period) {
    // The caller's texts are read-only, so copies are negated.
    std::vector<Text> negated(texts.begin(), texts.end());
    for (Text& text : negated) {
        NegateLetters(text.data(), text.size());
    }
    return FromNegated(SolveVigenere(negated, reference, quadgrams, period));
}

} // namespace letterstat
