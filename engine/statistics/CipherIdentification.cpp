/*
 * Judges what kind of cipher produced a set of texts by measuring their letters and holding the
 * figures against fixed thresholds. IdentifyCipher has FiguresOf tally the texts and fill a
 * CipherFigures, which JudgePeriods and CountLetterShapes complete. It then tries the rules in a
 * fixed order, and the first that holds decides. The autokey solver runs only when no other rule
 * has matched, and it adds its figures to the same CipherFigures.
 */
#include "engine/statistics/CipherIdentification.h"

#include "engine/ciphers/CipherTable.h"
#include "engine/counting/LetterTally.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "engine/solvers/AutokeySolver.h"
#include "engine/statistics/LetterStatistics.h"

#include <cmath>

namespace letterstat {

namespace {

// The period of the greatest rise of the coincidence in its columns over that of the whole text.
void JudgePeriods(const LetterTally& tally, CipherFigures& figures) {
    // The rise is divided by a deviation that contains ioc * (1 - ioc), so a coincidence of 0 or 1
    // would divide by zero. The period figures then stay empty and the periodic rule cannot hold.
    if (!figures.Ioc || *figures.Ioc <= 0.0 || *figures.Ioc >= 1.0) {
        return;
    }
    const double ioc = *figures.Ioc;
    for (int period = 2; period <= MaxPeriod; ++period) {
        // A longer period only thins the columns further, so the search ends here. With
        // ColumnLetters at 20, a text of 100 letters is judged for periods 2 to 5, as period 6
        // would need 120.
        if (tally.Letters() < ColumnLetters * static_cast<Number>(period)) {
            break;
        }
        const std::vector<LetterCountArray> columns = tally.ColumnCounts(period);
        double coincident = 0.0;
        double pairs = 0.0;
        for (const LetterCountArray& column : columns) {
            Number letters = 0;
            for (const Number n : column) {
                // A letter that occurs n times in a column makes n(n - 1)/2 equal pairs: 3 for n =
                // 3, none for n = 0 or 1.
                coincident += static_cast<double>(n) * (static_cast<double>(n) - 1) / 2;
                letters += n;
            }
            pairs += static_cast<double>(letters) * (static_cast<double>(letters) - 1) / 2;
        }
        // For ioc 0.04 and 10000 pairs, 400 coincident ones are expected with a deviation of about
        // 19.6, so 500 give a rise of about 5.1, just above PeriodicRise.
        const double rise = (coincident - ioc * pairs) / std::sqrt(ioc * (1 - ioc) * pairs);
        // At an equal rise the smaller period stays. A multiple of the key length has similar
        // column coincidence but fewer pairs, which tends to lower its rise.
        if (!figures.PeriodRise || rise > *figures.PeriodRise) {
            figures.Period = period;
            figures.PeriodIoc = MeanColumnCoincidence(columns);
            figures.PeriodRise = rise;
        }
    }
}

// What tells ADFGX and Playfair: which letters occur, and whether a pair is ever doubled.
void CountLetterShapes(std::span<const Text> texts, const LetterCountArray& counts,
                       CipherFigures& figures) {
    for (int i = 0; i < LetterCount; ++i) {
        const char letter = static_cast<char>('A' + i);
        if (counts[i] > 0) {
            ++figures.DistinctLetters;
        }
        if (letter != 'A' && letter != 'D' && letter != 'F' && letter != 'G' && letter != 'X') {
            figures.OtherThanAdfgx += counts[i];
        }
    }
    figures.LettersJ = counts['J' - 'A'];
    for (const Text& text : texts) {
        figures.EvenTexts = figures.EvenTexts && text.size() % 2 == 0;
        // Steps by two from the text's start, as Playfair pairs letters: ABBA holds AB and BA and
        // counts nothing, AABB counts two. The last letter of an odd text is left out.
        for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
            figures.EqualPairs += text[i] == text[i + 1] ? 1 : 0;
        }
    }
}

// The minimum length matters because an empty text also has no letters outside the five.
bool LooksLikeAdfgx(const CipherFigures& f) {
    return f.Letters >= AdfgxLetters && f.OtherThanAdfgx == 0;
}

// Playfair turns each pair into two different letters of a 25-letter square, so one equal pair,
// one J or one text of odd length is enough to rule it out.
bool LooksLikePlayfair(const CipherFigures& f) {
    return f.Letters >= PlayfairLetters && f.EvenTexts && f.EqualPairs == 0 && f.LettersJ == 0 &&
           f.DistinctLetters <= 25;
}

// The best autokey plaintext: its quadgram score per quadgram and its keyword's length.
void JudgeAutokey(std::span<const Text> texts, const QuadgramTable& quadgrams,
                  const ReferenceTable& reference, CipherFigures& figures) {
    const AutokeySolution solution = SolveAutokey(texts, reference, quadgrams, std::nullopt);
    const CipherKey key = AutokeyKey{solution.Key};
    double score = 0.0;
    Number windows = 0;
    for (const Text& text : texts) {
        // A text of n letters has n - 3 quadgrams. Shorter texts are skipped, since the unsigned
        // subtraction would wrap below three letters.
        if (text.size() >= 4) {
            score += quadgrams.Score(DecipherText(key, text));
            windows += text.size() - 3;
        }
    }
    if (windows > 0) {
        figures.AutokeyQuadgramPerLetter = score / static_cast<double>(windows);
        figures.AutokeyLength = solution.Length;
    }
}

CipherFigures FiguresOf(std::span<const Text> texts, const QuadgramTable& quadgrams,
                        const ReferenceTable& reference) {
    LetterTally tally;
    double score = 0.0;
    Number windows = 0;
    for (const Text& text : texts) {
        tally.AddLetters(text);
        // Ends the text in the tally so that the columns start again with the next one.
        tally.EndText();
        if (text.size() >= 4) {
            score += quadgrams.Score(text);
            windows += text.size() - 3;
        }
    }
    CipherFigures figures;
    figures.Letters = tally.Letters();
    const LetterCountArray counts = tally.Counts();
    figures.Ioc = IndexOfCoincidence(counts);
    if (const auto chi = ChiSquare(counts, reference); chi && figures.Letters > 0) {
        figures.ChiSquarePerLetter = *chi / static_cast<double>(figures.Letters);
    }
    if (windows > 0) {
        figures.QuadgramPerLetter = score / static_cast<double>(windows);
    }
    // Must come after Ioc is set, because JudgePeriods measures the rise against it.
    JudgePeriods(tally, figures);
    CountLetterShapes(texts, counts, figures);
    return figures;
}

} // namespace

std::string_view TextKindName(TextKind kind) {
    switch (kind) {
    case TextKind::Plaintext:
        return "plaintext";
    case TextKind::Transposition:
        return "transposition";
    case TextKind::Monoalphabetic:
        return "monoalphabetic";
    case TextKind::Periodic:
        return "periodic";
    case TextKind::Playfair:
        return "playfair";
    case TextKind::Adfgx:
        return "adfgx";
    case TextKind::Autokey:
        return "autokey";
    case TextKind::Random:
        break;
    }
    return "random";
}

CipherIdentity IdentifyCipher(std::span<const Text> texts, const QuadgramTable& quadgrams,
                              const ReferenceTable& reference) {
    CipherIdentity identity;
    identity.Figures = FiguresOf(texts, quadgrams, reference);
    // A reference, not a copy: the autokey figures that JudgeAutokey writes in the last branch are
    // read through it.
    const CipherFigures& f = identity.Figures;
    if (LooksLikeAdfgx(f)) {
        identity.Kind = TextKind::Adfgx;
    } else if (f.QuadgramPerLetter && *f.QuadgramPerLetter >= PlaintextQuadgrams) {
        identity.Kind = TextKind::Plaintext;
    } else if (LooksLikePlayfair(f)) {
        identity.Kind = TextKind::Playfair;
    } else if (f.PeriodRise && *f.PeriodRise >= PeriodicRise) {
        // Tested before the coincidence of the whole text, because a very short key can leave that
        // above MonoalphabeticIoc as well.
        identity.Kind = TextKind::Periodic;
        identity.Period = f.Period;
    } else if (f.Ioc && *f.Ioc >= MonoalphabeticIoc) {
        // Transposition only moves letters, so their shares still fit the reference; substitution
        // keeps the coincidence but gives the shares to other letters. Without a chi-squared value
        // the kind is monoalphabetic.
        identity.Kind = f.ChiSquarePerLetter && *f.ChiSquarePerLetter <= GermanChiSquarePerLetter
                            ? TextKind::Transposition
                            : TextKind::Monoalphabetic;
    } else {
        JudgeAutokey(texts, quadgrams, reference, identity.Figures);
        // If this fails too, Kind keeps its initial value, Random.
        if (f.AutokeyQuadgramPerLetter && *f.AutokeyQuadgramPerLetter >= AutokeyQuadgrams) {
            identity.Kind = TextKind::Autokey;
        }
    }
    return identity;
}

} // namespace letterstat
