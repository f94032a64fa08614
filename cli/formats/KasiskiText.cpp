/*
 * Writes the result of a Kasiski test as German text: a heading, the repeated sequences as a
 * table, and the number of distances that each period divides. RenderKasiski decides which parts
 * appear, RepeatTable and FactorTable lay them out, and NumberList joins the positions and
 * distances within a row. Columns line up because widths are found before the first line is
 * written.
 */
#include "cli/formats/KasiskiText.h"

#include "cli/formats/TextColumns.h"

#include <algorithm>

namespace letterstat::cli {

namespace {

// Puts the comma before every number but the first, so {3, 15, 27} gives "3, 15, 27" and an empty
// list gives an empty string.
std::string NumberList(const std::vector<Number>& numbers) {
    std::string list;
    for (const Number number : numbers) {
        list += (list.empty() ? "" : ", ") + std::to_string(number);
    }
    return list;
}

std::string RepeatTable(const KasiskiResult& result) {
    const std::string positionsHead = "Positionen";
    std::size_t positionsWidth = CharacterWidth(positionsHead);
    for (const KasiskiRepeat& repeat : result.Repeats) {
        // The list holds only digits, commas and blanks, so its byte count equals its width in
        // characters. Positions 3 and 15 need 5 columns, and the heading keeps the column at 10 or
        // wider.
        positionsWidth = std::max(positionsWidth, NumberList(repeat.Positions).size());
    }
    // The column is never narrower than its heading "Folge" with 5 letters: length 3 gives 5,
    // length 8 gives 8.
    const std::size_t ngramWidth =
        std::max<std::size_t>(5, static_cast<std::size_t>(result.Length));
    std::string text = PadRight("Folge", ngramWidth) + "  Anzahl  " +
                       PadRight(positionsHead, positionsWidth) + "  Abstände\n";
    for (const KasiskiRepeat& repeat : result.Repeats) {
        // The 6 is the width of the heading "Anzahl" and must change with it. The distances come
        // last and stay unpadded, so they need no width of their own.
        text += PadRight(repeat.Ngram, ngramWidth) + "  " +
                PadLeft(std::to_string(repeat.Positions.size()), 6) + "  " +
                PadRight(NumberList(repeat.Positions), positionsWidth) + "  " +
                NumberList(repeat.Distances) + "\n";
    }
    return text;
}

std::string FactorTable(const KasiskiResult& result) {
    std::string text = "Abstände, die die Periode p teilt (über alle " +
                       std::to_string(result.Distances) + " Abstände):\n";
    for (const KasiskiFactor& factor : result.Factors) {
        text += PadLeft(std::to_string(factor.Period), 4) + "  " +
                std::to_string(factor.Distances) + "\n";
    }
    return text;
}

} // namespace

std::string RenderKasiski(const KasiskiResult& result) {
    std::string text = "Kasiski-Test: Folgen von " + std::to_string(result.Length) +
                       " Buchstaben, die mehrmals vorkommen, in " + std::to_string(result.Letters) +
                       " Buchstaben\n";
    if (result.Sequences == 0) {
        text += "Keine Folge kommt mehrmals vor.\n";
    } else {
        text += std::to_string(result.Sequences) + " Folgen, gezeigt " +
                (result.Repeats.size() == result.Sequences
                     ? std::string("alle")
                     : "die ersten " + std::to_string(result.Repeats.size())) +
                ":\n" + RepeatTable(result);
    }
    // The factor table follows in both cases, also when no sequence repeats.
    return text + '\n' + FactorTable(result);
}

} // namespace letterstat::cli
