/*
 * Builds the HTML report from finished statistics. ReportHtml turns each figure, table and chart
 * into text and hands them all to FillPage under the placeholder names of the skeleton. The Caesar
 * and broken-cipher sections are filled from smaller skeletons first and then inserted as ready
 * markup. The names here and in the skeletons have to agree exactly, or FillPage throws.
 */
#include "cli/pages/ReportHtml.h"

#include "cli/charts/AutocorrelationChartSvg.h"
#include "cli/charts/LetterChartSvg.h"
#include "cli/charts/MarkupText.h"
#include "cli/charts/PeriodChartSvg.h"
#include "cli/formats/NumberText.h"
#include "cli/pages/PageFiles.h"
#include "cli/pages/PageTemplate.h"
#include "engine/text/FiveBlockStream.h"

#include <algorithm>

namespace letterstat::cli {

namespace {

// Shared by the letter, n-gram and Kasiski tables, so their percentages change together.
constexpr int ShareDecimals = 2;
// Also used for the entropy, not only for the coincidence figures.
constexpr int CoincidenceDecimals = 4;

std::string Escaped(const std::string& text) {
    return EscapeMarkup(text);
}

// The text goes in as it is: whatever could hold markup characters has to be escaped by the
// caller.
std::string Cell(const std::string& text, bool left = false) {
    return left ? "<td class=\"text\">" + text + "</td>" : "<td>" + text + "</td>";
}

// The letters in groups of five, as the blocks command writes them.
std::string InBlocks(const Text& letters) {
    FiveBlockStream blocks;
    // Made large enough for the grouped output first, then cut to the length that Add returns.
    std::string out(FiveBlockStream::Capacity(letters.size()), ' ');
    out.resize(blocks.Add(letters, out.data()));
    return out;
}

// Rank 1 for the most frequent letter; letters of equal count share the better rank.
int RankOf(const LetterCountArray& counts, int letter) {
    // Counts the strictly greater entries and adds 1: counts of 9, 7, 7 and 3 give the ranks 1, 2,
    // 2 and 4.
    return 1 + static_cast<int>(std::count_if(counts.begin(), counts.end(), [&](Number count) {
               return count > counts[letter];
           }));
}

// Lists the inputs in the order given, so the files "a" and "-" become „a“, Standardeingabe. An
// empty list means standard input too, as on the command line.
std::string SourceNames(const ReportData& data) {
    std::string names;
    for (const std::string& file : data.Files) {
        names += (names.empty() ? "" : ", ") +
                 (file == "-" ? std::string("Standardeingabe") : "„" + Escaped(file) + "“");
    }
    return names.empty() ? std::string("Standardeingabe") : names;
}

// Rows for the letters from first up to but not including last, where 0 stands for A. Two calls
// can therefore share the alphabet without a gap or a repeated row.
std::string LetterRows(const LetterStatistics& s, int first, int last, char separator) {
    std::string rows;
    for (int i = first; i < last; ++i) {
        rows +=
            "<tr>" + Cell(std::string(1, static_cast<char>('A' + i)), true) +
            Cell(std::to_string(s.Counts[i])) +
            Cell(DecimalText(PercentOf(s.Counts[i], s.Letters), ShareDecimals, separator) + " %") +
            Cell(std::to_string(RankOf(s.Counts, i))) +
            Cell(DecimalText(100.0 * s.Reference.Shares[i], ShareDecimals, separator) + " %") +
            "</tr>\n";
    }
    return rows;
}

// Keeps the order of the table and numbers its rows from 1; unlike in RankOf, equal counts get
// different places. The percentage is based on table.Total, not on the sum of the rows shown, so a
// shortened list need not add up to 100.
std::string NgramRows(const NgramTable& table, char separator) {
    std::string rows;
    std::size_t place = 0;
    for (const NgramCount& entry : table.Ngrams) {
        rows += "<tr>" + Cell(std::to_string(++place)) + Cell(entry.Ngram, true) +
                Cell(std::to_string(entry.Count)) +
                Cell(DecimalText(PercentOf(entry.Count, table.Total), ShareDecimals, separator) +
                     " %") +
                "</tr>\n";
    }
    if (table.Ngrams.empty()) {
        // The colspan has to match the four cells of a normal row: place, n-gram, count and share.
        rows += "<tr><td class=\"text\" colspan=\"4\">keine</td></tr>\n";
    }
    return rows;
}

// One row for each factor, with its share of all distances found. Without factors the result is
// empty, and no replacement row is written as for n-grams.
std::string KasiskiRows(const KasiskiResult& kasiski, char separator) {
    std::string rows;
    for (const KasiskiFactor& factor : kasiski.Factors) {
        rows += "<tr>" + Cell(std::to_string(factor.Period)) +
                Cell(std::to_string(factor.Distances)) +
                Cell(DecimalText(PercentOf(factor.Distances, kasiski.Distances), ShareDecimals,
                                 separator) +
                     " %") +
                "</tr>\n";
    }
    return rows;
}

std::string CaesarSection(const ReportData& data, char separator) {
    const LetterStatistics& s = data.Statistics;
    // Tested before anything reads s.Caesar, which has no value for a text without letters.
    if (!s.Caesar) {
        return "<p>Der Text enthält keine Buchstaben.</p>\n";
    }
    // One shift drives three figures: it picks the chi-square value, is shown as a number and
    // gives the key letter, so that 3 appears as D.
    const int shift = s.Caesar->Shift;
    const std::string shiftText = std::to_string(shift);
    // The parts only view their texts. The temporary strings live until the end of this full
    // expression, long enough for FillPage to copy them; a list of parts stored in a variable
    // would be left with dangling views.
    return FillPage(pagefiles::ReportCaesarSkeleton,
                    {{"chi-quadrat", FigureText(s.Caesar->ChiSquares[shift], 2, separator)},
                     {"verschiebung", shiftText},
                     {"schluesselbuchstabe", std::string(1, static_cast<char>('A' + shift))},
                     {"geheimtext", InBlocks(data.Opening)},
                     {"klartext", InBlocks(data.CaesarPlain)}});
}

// Shown only when a break reads as German; the sentence says how that is judged.
std::string BrokenSection(const ReportData& data, char separator) {
    if (data.Broken.empty()) {
        // An empty text rather than a missing part: the page skeleton still has the placeholder,
        // and FillPage would throw without an entry for it.
        return "";
    }
    std::string ciphers;
    for (const BrokenCipher& broken : data.Broken) {
        // The ciphers are filled one after another in the order of data.Broken and joined, then
        // placed as one block into the surrounding section.
        ciphers += FillPage(pagefiles::ReportBrokenCipherSkeleton,
                            {{"verfahren", broken.Name},
                             {"schluessel", broken.Key},
                             {"bewertung", FigureText(broken.MeanScore, 2, separator)},
                             {"klartext", InBlocks(broken.Plain)}});
    }
    return FillPage(pagefiles::ReportBrokenSkeleton, {{"entschluesselungen", ciphers}});
}

} // namespace

// The order of the parts does not matter, as FillPage finds them by name. A new figure needs both
// an entry here and a placeholder in the skeleton. The separator is passed on to every helper that
// writes decimals, charts included, so that the page uses one notation throughout.
std::string ReportHtml(const ReportData& data, char separator) {
    const LetterStatistics& s = data.Statistics;
    // With the 26 letters from A to Z this is 13: the first table takes 0 to 12, A to M, and the
    // second 13 to 25, N to Z.
    const int half = LetterCount / 2;
    return FillPage(
        pagefiles::ReportSkeleton,
        {{"stil", pagefiles::ReportCss},
         {"quelle", SourceNames(data)},
         {"buchstaben", std::to_string(s.Letters)},
         {"referenz", Escaped(s.Reference.Name)},
         {"buchstabendiagramm", LetterChartSvg(s, separator)},
         {"buchstaben-a-m", LetterRows(s, 0, half, separator)},
         {"buchstaben-n-z", LetterRows(s, half, LetterCount, separator)},
         {"bigramme-gezaehlt", std::to_string(data.Bigrams.Total)},
         {"bigramme", NgramRows(data.Bigrams, separator)},
         {"trigramme-gezaehlt", std::to_string(data.Trigrams.Total)},
         {"trigramme", NgramRows(data.Trigrams, separator)},
         {"koinzidenzindex", FigureText(s.Ioc, CoincidenceDecimals, separator)},
         {"koinzidenzindex-referenz", DecimalText(s.IocReference, CoincidenceDecimals, separator)},
         {"koinzidenzindex-zufall", DecimalText(s.IocRandom, CoincidenceDecimals, separator)},
         {"entropie", FigureText(s.Entropy, CoincidenceDecimals, separator)},
         {"chi-quadrat", FigureText(s.ChiSquare, 2, separator)},
         {"schluessellaenge", FigureText(s.FriedmanKeyLength, 2, separator)},
         {"periodendiagramm", PeriodChartSvg(s, separator)},
         {"autokorrelationsdiagramm", AutocorrelationChartSvg(s, separator)},
         {"kasiski-buchstaben", std::to_string(data.Kasiski.Letters)},
         {"kasiski-laenge", std::to_string(data.Kasiski.Length)},
         {"kasiski-folgen", std::to_string(data.Kasiski.Sequences)},
         {"kasiski-abstaende", std::to_string(data.Kasiski.Distances)},
         {"kasiski-teiler", KasiskiRows(data.Kasiski, separator)},
         {"caesar", CaesarSection(data, separator)},
         {"gebrochen", BrokenSection(data, separator)}});
}

} // namespace letterstat::cli
