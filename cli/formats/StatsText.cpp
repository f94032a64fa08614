/*
 * Renders letter statistics as German text in up to four blocks parted by blank lines. RenderStats
 * collects the single figures as label and value pairs, which Aligned sets in two columns, and
 * then appends the period, autocorrelation and Caesar tables. The Caesar table needs a Caesar
 * result and is left out without one, while the figure line for it remains and says "kein Wert".
 */
#include "cli/formats/StatsText.h"

#include "cli/formats/NumberText.h"
#include "cli/formats/TextColumns.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace letterstat::cli {

namespace {

constexpr int CoincidenceDecimals = 4;
constexpr int FigureDecimals = 2;

using Rows = std::vector<std::pair<std::string, std::string>>;

// Takes two passes: the widest label must be known before the first line is written. Widths are in
// characters, not bytes, since labels such as "Schlüssellänge" hold umlauts that take two bytes
// each.
std::string Aligned(const Rows& rows) {
    std::size_t width = 0;
    for (const auto& [label, value] : rows) {
        width = std::max(width, CharacterWidth(label));
    }
    std::string text;
    for (const auto& [label, value] : rows) {
        text += PadRight(label, width) + "  " + value + "\n";
    }
    return text;
}

// Shows the chosen shift with its own distance, looked up by using the shift as index: shift 3
// with 21.5 at ChiSquares[3] gives "3 (Chi-Quadrat 21,50)".
std::string CaesarLine(const LetterStatistics& s, char separator) {
    if (!s.Caesar) {
        return "kein Wert";
    }
    return std::to_string(s.Caesar->Shift) + " (Chi-Quadrat " +
           FigureText(s.Caesar->ChiSquares[s.Caesar->Shift], FigureDecimals, separator) + ")";
}

std::string PeriodTable(const LetterStatistics& s, char separator) {
    std::string text =
        "Mittlere Koinzidenz der Spalten je Periode (Buchstabe k in Spalte k mod p):\n";
    for (int period = 1; period <= MaxPeriod; ++period) {
        // The table starts at period 1, stored at index 0. A period without a value keeps its line
        // and shows "kein Wert", so the numbering has no gaps.
        text += PadLeft(std::to_string(period), 4) + "  " +
                FigureText(s.Periods[period - 1], CoincidenceDecimals, separator) + "\n";
    }
    return text;
}

// Takes no separator because coincidences are whole counts. Shift 0 is not listed; shift 1 is read
// from index 0.
std::string AutocorrelationTable(const LetterStatistics& s) {
    std::string text = "Autokorrelation (Stellen i mit Buchstabe i gleich Buchstabe i + s):\n";
    for (int shift = 1; shift <= MaxAutocorrelationShift; ++shift) {
        text += PadLeft(std::to_string(shift), 4) + "  " +
                std::to_string(s.Autocorrelation[shift - 1]) + "\n";
    }
    return text;
}

// Reads s.Caesar without testing it, so the caller must make sure it holds a value.
std::string CaesarTable(const LetterStatistics& s, char separator) {
    std::string text = "Chi-Quadrat je Caesar-Verschiebung (der Text um j zurückgeschoben):\n";
    // Here the shift is the index itself, starting at 0 for the unshifted text. The mark follows
    // the stored Shift and is not searched for again, so it agrees with the figure line above.
    for (int shift = 0; shift < LetterCount; ++shift) {
        text += PadLeft(std::to_string(shift), 4) + "  " +
                FigureText(s.Caesar->ChiSquares[shift], FigureDecimals, separator) +
                (shift == s.Caesar->Shift ? "  <- kleinster Wert" : "") + "\n";
    }
    return text;
}

} // namespace

std::string RenderStats(const LetterStatistics& s, char separator) {
    const std::string& name = s.Reference.Name;
    // Figures that may be missing use FigureText; the two comparison values are plain numbers and
    // use DecimalText. The order here is the order of the lines.
    const Rows rows = {
        {"Buchstaben", std::to_string(s.Letters)},
        {"Koinzidenzindex", FigureText(s.Ioc, CoincidenceDecimals, separator)},
        {"Koinzidenzindex der Referenz " + name,
         DecimalText(s.IocReference, CoincidenceDecimals, separator)},
        {"Koinzidenzindex zufälliger Buchstaben",
         DecimalText(s.IocRandom, CoincidenceDecimals, separator)},
        {"Entropie (Bit je Buchstabe)", FigureText(s.Entropy, CoincidenceDecimals, separator)},
        {"Chi-Quadrat gegen " + name, FigureText(s.ChiSquare, FigureDecimals, separator)},
        {"Schlüssellänge nach Friedman",
         FigureText(s.FriedmanKeyLength, FigureDecimals, separator)},
        {"Caesar-Verschiebung", CaesarLine(s, separator)},
    };
    std::string text =
        Aligned(rows) + '\n' + PeriodTable(s, separator) + '\n' + AutocorrelationTable(s);
    if (s.Caesar) {
        text += '\n' + CaesarTable(s, separator);
    }
    return text;
}

} // namespace letterstat::cli
