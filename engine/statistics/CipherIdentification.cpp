#include "engine/statistics/CipherIdentification.h"

#include "engine/counting/LetterTally.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "engine/statistics/LetterStatistics.h"

#include <cmath>

namespace letterstat {

namespace {

// The period of the greatest rise of the coincidence in its columns over that of the whole text.
void JudgePeriods(const LetterTally& tally, CipherFigures& figures) {
    if (!figures.Ioc || *figures.Ioc <= 0.0 || *figures.Ioc >= 1.0) {
        return;
    }
    const double ioc = *figures.Ioc;
    for (int period = 2; period <= MaxPeriod; ++period) {
        if (tally.Letters() < ColumnLetters * static_cast<Number>(period)) {
            break;
        }
        const std::vector<LetterCountArray> columns = tally.ColumnCounts(period);
        double coincident = 0.0;
        double pairs = 0.0;
        for (const LetterCountArray& column : columns) {
            Number letters = 0;
            for (const Number n : column) {
                coincident += static_cast<double>(n) * (static_cast<double>(n) - 1) / 2;
                letters += n;
            }
            pairs += static_cast<double>(letters) * (static_cast<double>(letters) - 1) / 2;
        }
        const double rise = (coincident - ioc * pairs) / std::sqrt(ioc * (1 - ioc) * pairs);
        if (!figures.PeriodRise || rise > *figures.PeriodRise) {
            figures.Period = period;
            figures.PeriodIoc = MeanColumnCoincidence(columns);
            figures.PeriodRise = rise;
        }
    }
}

CipherFigures FiguresOf(std::span<const Text> texts, const QuadgramTable& quadgrams,
                        const ReferenceTable& reference) {
    LetterTally tally;
    double score = 0.0;
    Number windows = 0;
    for (const Text& text : texts) {
        tally.AddLetters(text);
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
    JudgePeriods(tally, figures);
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
    case TextKind::Random:
        break;
    }
    return "random";
}

CipherIdentity IdentifyCipher(std::span<const Text> texts, const QuadgramTable& quadgrams,
                              const ReferenceTable& reference) {
    CipherIdentity identity;
    identity.Figures = FiguresOf(texts, quadgrams, reference);
    const CipherFigures& f = identity.Figures;
    if (f.QuadgramPerLetter && *f.QuadgramPerLetter >= PlaintextQuadgrams) {
        identity.Kind = TextKind::Plaintext;
    } else if (f.PeriodRise && *f.PeriodRise >= PeriodicRise) {
        identity.Kind = TextKind::Periodic;
        identity.Period = f.Period;
    } else if (f.Ioc && *f.Ioc >= MonoalphabeticIoc) {
        identity.Kind = f.ChiSquarePerLetter && *f.ChiSquarePerLetter <= GermanChiSquarePerLetter
                            ? TextKind::Transposition
                            : TextKind::Monoalphabetic;
    }
    return identity;
}

} // namespace letterstat
