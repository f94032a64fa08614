/*
 * Counts the capitals of a text, words each letter's share as a German phrase and ranks the
 * letters by count. The steps share the AnalysisState: AnalyzeFrequency loads the text into it,
 * CountLetters raises LetterCounts, and the shares and the ranking read those counters, so
 * counting has to come first. ScanPos and LetterPos serve as loop variables and are left changed.
 */
#include "tests/literal/LiteralLetterFrequency.h"

#include <algorithm>
#include <string>

namespace letterstat::literal {
namespace {

Number& CounterOf(AnalysisState& state, Number letterIndex) {
    return state.LetterCounts[letterIndex - 1];
}

// The share count / base in per cent as worked out by hand: long division to three decimals,
// rounded half up at the second decimal, or from 10,000 on at the sixth digit.
Text ShareText(Number count, Number base, char decimalSeparator) {
    if (count == 0 || base == 0) {
        return std::string("mit 0") + decimalSeparator + "00 %";
    }
    std::string digits = std::to_string(count * 100 / base);
    Number rest = count * 100 % base;
    std::size_t point = digits.size();
    // Appends the decimals without a separator; `point` remembers where it belongs. For 2 of 3,
    // digits becomes 66666, four are kept and the fifth rounds them up to 6667, shown as 66 and
    // 67.
    for (int decimal = 0; decimal < 3; ++decimal) {
        rest *= 10;
        digits.push_back(static_cast<char>('0' + rest / base));
        rest %= base;
    }
    const std::size_t kept = point <= 4 ? point + 2 : 6;
    const bool up = digits[kept] >= '5';
    digits.erase(kept);
    std::size_t i = kept;
    // Rounding up turns trailing nines into zeros and carries on to the left. 19999 of 20000 gives
    // 99995: the four kept nines become 0000, and the 1 put in front makes 100 and 00.
    while (up && i > 0 && digits[i - 1] == '9') {
        digits[--i] = '0';
    }
    if (up && i == 0) {
        digits.insert(digits.begin(), '1');
        ++point;
    } else if (up) {
        ++digits[i - 1];
    }
    digits.resize(std::max(digits.size(), point + 2), '0');
    return "mit " + digits.substr(0, point) + decimalSeparator + digits.substr(point, 2) + " %";
}

} // namespace

FrequencyResult AnalyzeFrequency(AnalysisState& state, std::string_view text,
                                 char decimalSeparator) {
    // The base of the shares is every character, not just the capitals, so the shares of a text
    // with blanks sum to less than 100.
    state.CharTotal = text.size();
    state.WorkText = text;
    state.TextLength = text.size();
    literal::CountLetters(state);
    FrequencyResult result;
    result.Counts = state.LetterCounts;
    for (Number i = 1; i <= LetterCount; ++i) {
        result.ShareTexts[i - 1] =
            ShareText(CounterOf(state, i), state.CharTotal, decimalSeparator);
    }
    result.RankedLetters = literal::RankLetters(state);
    return result;
}

// Adds to what LetterCounts already holds; nothing here clears it.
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
            // Each round looks for the highest count strictly below the last one, so of letters
            // with equal counts only the first is placed. Once no count above 0 is left, the last
            // candidate fills the remaining places: A 3, B 3, C 1 ranks as A, C, C and so on.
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
