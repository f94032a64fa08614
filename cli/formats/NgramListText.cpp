/*
 * Lays out an n-gram ranking as an aligned text table under a line that says what was counted.
 * RenderNgramList first turns every entry into finished cell texts, then measures the columns,
 * then writes the lines; the order matters because a width is known only once all cells exist.
 */
#include "cli/formats/NgramListText.h"

#include "cli/formats/NumberText.h"
#include "cli/formats/TextColumns.h"

#include <algorithm>
#include <vector>

namespace letterstat::cli {

namespace {

constexpr int ShareDecimals = 2;

std::string Heading(const NgramTable& table) {
    const std::string kind = std::to_string(table.N) + "-Gramme";
    const std::string way = table.Overlapping ? "überlappend, um einen Buchstaben versetzt"
                                              : "in Blöcken zu " + std::to_string(table.N);
    return kind + " (" + way + "): " + std::to_string(table.Total) + " gezählt, " +
           std::to_string(table.Distinct) + " verschieden\n";
}

} // namespace

std::string RenderNgramList(const NgramTable& table, char decimalSeparator) {
    std::string text = Heading(table);
    // Without entries the heading stands alone, with no column titles below it.
    if (table.Ngrams.empty()) {
        return text;
    }
    const std::vector<std::string> headers = {"Platz", "N-Gramm", "Anzahl", "Anteil"};
    std::vector<std::array<std::string, 4>> rows;
    std::size_t place = 0;
    for (const NgramCount& entry : table.Ngrams) {
        // The place is the position in the table, which is taken in the order given, so equal
        // counts still get different places. The share refers to table.Total: 3 of 40 gives "7,50
        // %" with a comma as separator.
        rows.push_back(
            {std::to_string(++place), entry.Ngram, std::to_string(entry.Count),
             DecimalText(PercentOf(entry.Count, table.Total), ShareDecimals, decimalSeparator) +
                 " %"});
    }
    std::array<std::size_t, 4> widths{};
    for (std::size_t column = 0; column < widths.size(); ++column) {
        widths[column] = CharacterWidth(headers[column]);
        for (const auto& row : rows) {
            widths[column] = std::max(widths[column], CharacterWidth(row[column]));
        }
    }
    // Generic because the titles are a vector and the rows are arrays; both need at least four
    // cells in the order of widths. Numbers are aligned right, the n-gram left.
    const auto line = [&](const auto& cells) {
        return PadLeft(cells[0], widths[0]) + "  " + PadRight(cells[1], widths[1]) + "  " +
               PadLeft(cells[2], widths[2]) + "  " + PadLeft(cells[3], widths[3]) + "\n";
    };
    text += '\n' + line(headers);
    for (const auto& row : rows) {
        text += line(row);
    }
    return text;
}

} // namespace letterstat::cli
