/*
 * Counts the letters of a text, formats their shares as percentages and ranks them. Counting adds
 * to the counters in the shared state, and FrequencyOf reads them together with CharTotal, so both
 * must be set before it is called. Shares are rounded on decimal digits in a string rather than in
 * binary, which makes halves round up predictably.
 */
#include "engine/analysis/LetterFrequency.h"

#include "engine/kernels/Kernels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace letterstat {
namespace {

constexpr int ShareDecimals = 2;
constexpr int ShareSignificantDigits = 6;
constexpr int ExactDigits = 18;

// The decimal digits of a value and the place of its decimal point: value = 0.d1d2... * 10^Point.
struct DecimalForm {
    // The value 12.5 is held as the digits 125 with Point 2, and 0.05 as the digit 5 with Point
    // -1.
    std::string Digits;
    int Point = 0;

    // Places outside the stored digits read as 0, which supplies the zeros after the point of a
    // small value and those behind a short one.
    char DigitAt(int index) const {
        return index >= 0 && index < static_cast<int>(Digits.size()) ? Digits[index] : '0';
    }
};

// The value rounded to nearest at 18 significant digits.
DecimalForm ToDecimal(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", ExactDigits - 1, value);
    DecimalForm form;
    const char* c = buffer;
    for (; *c != 'e'; ++c) {
        if (*c != '.') {
            form.Digits.push_back(*c);
        }
    }
    // The printed form has one digit before its point, while this form has none, hence the added
    // 1: 1.25e+01 gives Point 2.
    form.Point = std::atoi(c + 1) + 1;
    return form;
}

// Keeps the first `keep` digits, a following digit of 5 or more rounding up.
void RoundHalfUp(DecimalForm& form, int keep) {
    // Here even the first digit lies at least one place beyond the last one kept, so the value
    // rounds to zero. With keep at 0 the first digit still decides: 0.005 becomes 0.01.
    if (keep < 0) {
        form.Digits.clear();
        return;
    }
    const bool up = keep < static_cast<int>(form.Digits.size()) && form.Digits[keep] >= '5';
    form.Digits.resize(std::min<std::size_t>(keep, form.Digits.size()));
    if (!up) {
        return;
    }
    // The carry runs left through the nines. For 99.996 with four digits kept, 9999 turns into
    // 0000, a 1 goes in front and Point rises to 3, which reads as 100.00.
    int i = static_cast<int>(form.Digits.size()) - 1;
    for (; i >= 0 && form.Digits[i] == '9'; --i) {
        form.Digits[i] = '0';
    }
    if (i >= 0) {
        ++form.Digits[i];
    } else {
        form.Digits.insert(form.Digits.begin(), '1');
        ++form.Point;
    }
}

std::string FixedTwoDecimals(const DecimalForm& form, char decimalSeparator) {
    std::string out;
    // A value below 1 has no digits before the point, so the single 0 is written here.
    if (form.Point <= 0) {
        out.push_back('0');
    }
    for (int i = 0; i < form.Point; ++i) {
        out.push_back(form.DigitAt(i));
    }
    out.push_back(decimalSeparator);
    for (int i = 0; i < ShareDecimals; ++i) {
        out.push_back(form.DigitAt(form.Point + i));
    }
    return out;
}

// Adds the capitals of the bytes to the 26 counters with the kernel of the level in use.
void AddCapitals(const unsigned char* bytes, std::size_t n, Number* counts) {
    // The static variable makes the choice of kernel happen once, at the first call.
    static const kernels::AddCapitalsKernel add =
        PickKernel(kernels::portable::AddCapitals,
                   LETTERSTAT_X86_KERNEL(kernels::avx2::AddCapitals), nullptr, nullptr);
    add(bytes, n, counts);
}
} // namespace

// The counters are not cleared here, while CharTotal is replaced. For the shares of this text
// alone, ClearLetterCounts has to run first.
FrequencyResult AnalyzeFrequency(AnalysisState& state, std::string_view text,
                                 char decimalSeparator) {
    state.CharTotal = text.size();
    state.WorkText = text;
    state.TextLength = text.size();
    CountLetters(state);
    return FrequencyOf(state, decimalSeparator);
}

void CountLetters(AnalysisState& state) {
    // TextLength is set separately from WorkText, so the smaller of the two limits the range read.
    const std::size_t n = std::min<std::size_t>(state.TextLength, state.WorkText.size());
    AddLetterCounts(state, std::string_view(state.WorkText).substr(0, n));
}

void AddLetterCounts(AnalysisState& state, std::string_view piece) {
    AddLetterCounts(state.LetterCounts, piece);
}

void AddLetterCounts(std::array<Number, LetterCount>& counts, std::string_view piece) {
    AddCapitals(reinterpret_cast<const unsigned char*>(piece.data()), piece.size(), counts.data());
}

FrequencyResult FrequencyOf(const AnalysisState& state, char decimalSeparator) {
    FrequencyResult result;
    result.Counts = state.LetterCounts;
    for (int i = 0; i < LetterCount; ++i) {
        result.ShareTexts[i] =
            FormatShare(state.LetterCounts[i], state.CharTotal, decimalSeparator);
    }
    result.RankedLetters = RankLetters(state.LetterCounts);
    return result;
}

// The value count / base * 100 in extended precision, written with 18 significant digits and
// then rounded half-up to two decimals, or from 10,000 on to six significant digits.
Text FormatShare(Number count, Number base, char decimalSeparator) {
    DecimalForm form;
    // With a count or base of 0 the form stays empty and prints as 0.00, and no division takes
    // place.
    if (base != 0 && count != 0) {
        long double value = static_cast<long double>(count) / static_cast<long double>(base);
        value *= 100.0L;
        form = ToDecimal(value);
        // Two decimals need Point + 2 digits, capped at six: 12.5 keeps four, while 12345.678
        // keeps six and prints as 12345.70.
        RoundHalfUp(form, std::min(ShareSignificantDigits, form.Point + ShareDecimals));
    }
    return "mit " + FixedTwoDecimals(form, decimalSeparator) + " %";
}

// Each rank takes the highest count strictly below the previous one, so a tie yields only its
// first letter. Counts of 5 for A and B, 2 for C and 0 elsewhere give A, then C for all remaining
// ranks. A count of 0 never beats the starting best, so candidate then stays as it was.
std::array<char, LetterCount> RankLetters(const std::array<Number, LetterCount>& counts) {
    std::array<char, LetterCount> ranked{};
    int candidate = 0;
    for (int letter = 1; letter < LetterCount; ++letter) {
        if (counts[letter] > counts[candidate]) {
            candidate = letter;
        }
    }
    ranked[0] = static_cast<char>('A' + candidate);
    Number bound = counts[candidate];
    for (int rank = 1; rank < LetterCount; ++rank) {
        Number best = 0;
        for (int letter = 0; letter < LetterCount; ++letter) {
            if (counts[letter] > best && counts[letter] < bound) {
                candidate = letter;
                best = counts[letter];
            }
        }
        ranked[rank] = static_cast<char>('A' + candidate);
        bound = best;
    }
    return ranked;
}

} // namespace letterstat
