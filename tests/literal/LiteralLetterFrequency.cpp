#include "tests/literal/LiteralLetterFrequency.h"

namespace letterstat::literal {
namespace {

Number& CounterOf(AnalysisState& state, Number letterIndex) {
    return state.LetterCounts[letterIndex - 1];
}

} // namespace

FrequencyResult AnalyzeFrequency(AnalysisState& state, std::string_view text,
                                 char decimalSeparator) {
    state.CharTotal = text.size();
    state.WorkText = text;
    state.TextLength = text.size();
    literal::CountLetters(state);
    FrequencyResult result;
    result.Counts = state.LetterCounts;
    for (Number i = 1; i <= LetterCount; ++i) {
        result.ShareTexts[i - 1] =
            letterstat::FormatShare(CounterOf(state, i), state.CharTotal, decimalSeparator);
    }
    result.RankedLetters = literal::RankLetters(state);
    return result;
}

void CountLetters(AnalysisState& state) {
    for (state.ScanPos = 1; state.ScanPos <= state.TextLength; ++state.ScanPos) {
        const auto code = static_cast<unsigned char>(state.WorkText[state.ScanPos - 1]);
        if (code >= 65 && code <= 90) {
            CounterOf(state, code - 64) += 1;
        }
    }
}

std::array<char, LetterCount> RankLetters(AnalysisState& state) {
    std::array<char, LetterCount> ranked{};
    Number candidate = 1;
    Number maximum = CounterOf(state, 1);
    for (state.ScanPos = 2; state.ScanPos <= 26; ++state.ScanPos) {
        if (CounterOf(state, state.ScanPos) > maximum) {
            candidate = state.ScanPos;
            maximum = CounterOf(state, state.ScanPos);
        }
    }
    ranked[0] = static_cast<char>(64 + candidate);
    Number bound = maximum;
    for (state.ScanPos = 2; state.ScanPos <= 26; ++state.ScanPos) {
        Number best = 0;
        for (state.LetterPos = 1; state.LetterPos <= 26; ++state.LetterPos) {
            const Number count = CounterOf(state, state.LetterPos);
            if (count > best && count < bound) {
                candidate = state.LetterPos;
                best = count;
            }
        }
        ranked[state.ScanPos - 1] = static_cast<char>(64 + candidate);
        bound = best;
    }
    return ranked;
}

} // namespace letterstat::literal
