/*
 * Strings together words, numbers, punctuation and line breaks, chosen by a random generator,
 * until the wanted length is reached, then cuts to it. The generator starts from a fixed seed and
 * the length only decides when to stop, so with the same standard library a shorter text is the
 * beginning of a longer one. An added draw or a changed weight alters the texts.
 */
#include "GermanLikeText.h"

#include <array>
#include <random>
#include <string_view>

namespace letterstat::bench {
namespace {

// Words with a weight that makes the frequent ones frequent, as in running text: about 2 % of the
// letters are umlauts or ß.
struct WeightedWord {
    std::string_view Word;
    int Weight;
};

// A literal is split where the next letter would be read as a further hex digit: in \xFC followed
// by ber, the b and e would otherwise join the escape.
constexpr auto Words = std::to_array<WeightedWord>({
    {"der", 40},
    {"die", 40},
    {"und", 35},
    {"in", 25},
    {"den", 20},
    {"von", 15},
    {"zu", 15},
    {"das", 15},
    {"mit", 12},
    {"sich", 12},
    {"des", 10},
    {"auf", 10},
    {"f\xFCr", 9},
    {"ist", 9},
    {"im", 8},
    {"dem", 8},
    {"nicht", 8},
    {"ein", 8},
    {"Die", 7},
    {"eine", 7},
    {"als", 6},
    {"auch", 6},
    {"es", 6},
    {"an", 6},
    {"werden", 5},
    {"aus", 5},
    {"er", 5},
    {"hat", 5},
    {"dass", 5},
    {"sie", 5},
    {"nach", 5},
    {"wird", 4},
    {"bei", 4},
    {"einer", 4},
    {"Der", 4},
    {"um", 4},
    {"am", 4},
    {"sind", 4},
    {"noch", 4},
    {"wie", 4},
    {"\xFC"
     "ber",
     3},
    {"w\xE4hrend", 2},
    {"Stra\xDF"
     "e",
     1},
    {"Gr\xF6\xDF"
     "e",
     1},
    {"\xC4nderung", 1},
    {"\xDC"
     "bersicht",
     1},
    {"M\xE4"
     "dchen",
     1},
    {"sch\xF6n", 1},
    {"Verschl\xFCsselung", 1},
    {"Buchstaben", 2},
    {"H\xE4ufigkeit", 1},
    {"Geheimschrift", 1},
    {"Schl\xFCssel", 1},
    {"Klartext", 2},
    {"Zeichen", 2},
    {"Text", 3},
    {"Jahr", 2},
    {"Prozent", 1},
    {"Unterricht", 2},
    {"\xF6"
     "ffentlich",
     1},
    {"Kryptographie", 1},
    {"Nachricht", 2},
    {"Alphabet", 1},
    {"Verfahren", 2},
    {"Beispiel", 2},
    {"Methode", 1},
    {"Sprache", 2},
    {"Wort", 2},
});

constexpr auto Punctuation = std::to_array<std::string_view>({", ", ". ", "; ", ": ", "! ", "? "});

} // namespace

Text GermanLikeText(std::size_t length) {
    std::mt19937 random(1252);
    std::array<int, Words.size()> weights{};
    for (std::size_t i = 0; i < Words.size(); ++i) {
        weights[i] = Words[i].Weight;
    }
    // Draws an index into Words with a chance of weight over total, so "der" comes up ten times as
    // often as "um".
    std::discrete_distribution<std::size_t> word(weights.begin(), weights.end());
    std::uniform_int_distribution<int> percent(0, 99);
    Text text;
    // The extra room takes the last pass, which can overshoot by a word, a mark and a line break.
    text.reserve(length + 64);
    std::size_t lineStart = 0;
    while (text.size() < length) {
        if (percent(random) < 2) {
            // Gives 1 to 3664 in steps of 37.
            text += std::to_string(percent(random) * 37 + 1);
        } else {
            text += Words[word(random)].Word;
        }
        const int mark = percent(random);
        if (mark < 8) {
            // Marks 6 and 7 wrap round to index 0 and 1, so comma and full stop are twice as
            // likely as the others.
            text += Punctuation[mark % Punctuation.size()];
        } else {
            text += ' ';
        }
        if (text.size() - lineStart > 70) {
            text += "\r\n";
            lineStart = text.size();
        }
    }
    // May cut through a word or between CR and LF.
    text.resize(length);
    return text;
}

} // namespace letterstat::bench
