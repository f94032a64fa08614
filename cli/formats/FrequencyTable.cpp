/*
 * Draws the letter frequencies as a text table with a bar per letter. Columns are padded while the
 * text is still Windows-1252, where one byte is one character, and only then converted to the
 * output encoding. Bars are produced in the output encoding from the start and are joined on
 * afterwards.
 */
#include "cli/formats/FrequencyTable.h"

#include "cli/encoding/Encoding.h"

#include <algorithm>
#include <cmath>

namespace letterstat::cli {

namespace {

constexpr int EighthsPerColumn = 8;
constexpr char32_t FullBlock = 0x2588;
// U+2589 to U+258F are the blocks of seven eighths down to one eighth.
constexpr char32_t OneEighthBlock = 0x258F;

// count / largest * units, rounded to nearest; 0 when nothing is counted at all.
Number ScaledLength(Number count, Number largest, Number units) {
    if (largest == 0) {
        return 0;
    }
    const long double share = static_cast<long double>(count) / static_cast<long double>(largest);
    // The count must not exceed the largest, or the result passes the given units. For 1 of 3 on
    // 320 units, 106.67 becomes 107.
    return static_cast<Number>(std::lround(share * static_cast<long double>(units)));
}

std::string PadRight(std::string text, std::size_t width) {
    // Taking the larger size keeps a text that is already wider from being cut.
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

std::string PadLeft(const std::string& text, std::size_t width) {
    // The comparison comes first because the sizes are unsigned and the difference would wrap
    // around for a longer text.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string TrimRight(std::string line) {
    // For a line of blanks alone the search returns npos, and adding 1 wraps it to 0, so the whole
    // line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::string RankingLine(const FrequencyResult& result) {
    std::string line = "Rangfolge:";
    for (const char letter : result.RankedLetters) {
        line += ' ';
        line += letter;
    }
    return line;
}

} // namespace

std::string RenderBar(Number count, Number largest, Encoding encoding) {
    if (encoding == Encoding::Cp1252) {
        return std::string(ScaledLength(count, largest, BarColumns), '#');
    }
    // Scaling in eighths, 320 for a full bar, rounds once for the whole bar. With 107 eighths, 13
    // full blocks are drawn and 3 eighths remain.
    const Number eighths = ScaledLength(count, largest, BarColumns * EighthsPerColumn);
    std::string bar;
    for (Number column = 0; column < eighths / EighthsPerColumn; ++column) {
        AppendUtf8(bar, FullBlock);
    }
    if (const Number rest = eighths % EighthsPerColumn; rest != 0) {
        // The code points fall as the blocks grow, so the rest is subtracted: 3 gives 0x258D, the
        // block of three eighths.
        AppendUtf8(bar, OneEighthBlock + 1 - static_cast<char32_t>(rest));
    }
    return bar;
}

std::string RenderFrequencyTable(const FrequencyResult& result, Number charTotal,
                                 Encoding encoding) {
    const Number largest = *std::max_element(result.Counts.begin(), result.Counts.end());
    const std::string countHeader = "Anzahl";
    // The column is at least as wide as its heading, and the largest count has the most digits, so
    // every count fits.
    const std::size_t countWidth = std::max(countHeader.size(), std::to_string(largest).size());
    std::size_t shareWidth = 0;
    for (const Text& share : result.ShareTexts) {
        shareWidth = std::max(shareWidth, share.size());
    }

    std::string table = "Zeichen aktuell im Text: " + std::to_string(charTotal) + "\n\n";
    table += TrimRight("Buchstabe  " + PadLeft(countHeader, countWidth) + "  " +
                       PadRight("Anteil", shareWidth) + "  Verteilung") +
             "\n";
    for (int index = 0; index < LetterCount; ++index) {
        const Number count = result.Counts[index];
        // 9 is the length of "Buchstabe", which keeps the letters' column in line with the
        // heading.
        const std::string row = PadRight(std::string(1, static_cast<char>('A' + index)), 9) + "  " +
                                PadLeft(std::to_string(count), countWidth) + "  " +
                                PadRight(result.ShareTexts[index], shareWidth);
        const std::string bar = RenderBar(count, largest, encoding);
        // A small count can round to no bar at all, such as 1 of 1000; the row is then trimmed so
        // that it does not end in blanks. Otherwise the bar is added after the conversion, as
        // encoding it a second time would garble its bytes.
        table += bar.empty() ? EncodeOutput(TrimRight(row), encoding)
                             : EncodeOutput(row + "  ", encoding) + bar;
        table += '\n';
    }
    table += '\n' + RankingLine(result) + '\n';
    return table;
}

} // namespace letterstat::cli
