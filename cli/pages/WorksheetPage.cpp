/*
 * Builds the printable worksheets of a class as one HTML page. For each sheet WorksheetHtml makes
 * two pieces, the task with its hint and the solution with its key explained, and gathers them in
 * separate strings so that the solutions stay apart from the tasks. The pieces are filled into
 * page skeletons from the inside out: hint into sheet, sheets into page. Titles, names and key
 * texts are escaped on the way, while finished markup is passed on as it is and must not be
 * escaped again. The cipher pointer of the data is read without a check, so it must be set.
 */
#include "cli/pages/WorksheetPage.h"

#include "cli/charts/MarkupText.h"
#include "cli/formats/NumberText.h"
#include "cli/pages/PageFiles.h"
#include "cli/pages/PageTemplate.h"
#include "engine/ciphers/CipherTable.h"
#include "engine/counting/LetterTally.h"
#include "engine/statistics/ReferenceTable.h"

#include <algorithm>

namespace letterstat::cli {

namespace {

// Blocks of five letters, and blocks on a line, as a class writes a ciphertext.
constexpr std::size_t BlockLetters = 5;
constexpr std::size_t LineBlocks = 10;
constexpr std::size_t LineLetters = BlockLetters * LineBlocks;

// Letters a pupil writes on one line of the lined room, by hand.
constexpr std::size_t HandwrittenLineLetters = 50;
// Even a very short or empty ciphertext gets this many lines to write on.
constexpr std::size_t MinPlainLines = 3;

constexpr int ShareDecimals = 2;

// A solution of at most this many letters is kept on one page; a longer one runs on over pages.
constexpr std::size_t KeptSolutionLetters = 1000;

// The letters in blocks of five, ten blocks to a line, each line an element of its own.
std::string LetterLines(const Text& letters) {
    // The two loops step by 50 and by 5 letters, and both ends are capped at what is left. 57
    // letters give one line of ten blocks and a second line with blocks of 5 and 2; an empty text
    // gives no line at all.
    std::string lines;
    for (std::size_t line = 0; line < letters.size(); line += LineLetters) {
        lines += "<div>";
        const std::size_t end = std::min(letters.size(), line + LineLetters);
        for (std::size_t block = line; block < end; block += BlockLetters) {
            if (block != line) {
                lines += ' ';
            }
            lines.append(letters, block, std::min(BlockLetters, end - block));
        }
        lines += "</div>\n";
    }
    return lines;
}

// Rounds the number of handwritten lines up and keeps it between 3 and 10. 170 letters give (170 +
// 49) / 50 = 4 lines, 20 letters are raised from 1 to 3, and 501 letters are lowered from 11 to
// 10.
std::string PlainLines(std::size_t letters) {
    const std::size_t count =
        std::clamp((letters + HandwrittenLineLetters - 1) / HandwrittenLineLetters, MinPlainLines,
                   WorksheetMaxPlainLines);
    std::string lines;
    for (std::size_t i = 0; i < count; ++i) {
        lines += "<div class=\"zeile\"></div>";
    }
    return lines;
}

// Takes the letter as an index from 0 for A to 25 for Z; the range is not checked.
std::string LetterName(int letter) {
    return std::string(1, static_cast<char>('A' + letter));
}

// The cells of one row of the frequency hint, for the letters first to last - 1.
template <class CellText> std::string Cells(int first, int last, CellText cellText) {
    // The text of a cell goes in unescaped, so cellText must return text without markup
    // characters, as letters and numbers are.
    std::string cells;
    for (int letter = first; letter < last; ++letter) {
        cells += "<td>" + cellText(letter) + "</td>";
    }
    return cells;
}

// Fills the table in which a pupil compares the counts of this one ciphertext with the German
// shares. Both halves of the alphabet use the same three cell functions, and only the range
// differs: 0 to 12 for A to M, 13 to 25 for N to Z.
std::string FrequencyHint(const WorksheetSheet& sheet, char separator) {
    LetterCountArray counts{};
    for (const char c : sheet.Cipher) {
        // The letter is the index, so the ciphertext may hold nothing but the capitals A to Z;
        // another character would reach outside the array.
        ++counts[static_cast<unsigned char>(c) - 'A'];
    }
    const ReferenceTable& german = GermanReference();
    const auto letter = [](int i) { return LetterName(i); };
    const auto count = [&](int i) { return std::to_string(counts[i]); };
    const auto share = [&](int i) {
        // Shares are kept as fractions and shown in percent: 0.05 becomes 5 before it is
        // formatted.
        return DecimalText(100.0 * german.Shares[i], ShareDecimals, separator);
    };
    const int half = LetterCount / 2;
    return FillPage(pagefiles::WorksheetFrequenciesSkeleton,
                    {{"buchstaben-a-m", Cells(0, half, letter)},
                     {"anzahlen-a-m", Cells(0, half, count)},
                     {"anteile-a-m", Cells(0, half, share)},
                     {"buchstaben-n-z", Cells(half, LetterCount, letter)},
                     {"anzahlen-n-z", Cells(half, LetterCount, count)},
                     {"anteile-n-z", Cells(half, LetterCount, share)}});
}

// The kind of hint is the same for the whole class, but its content comes from the single sheet.
// The result is markup, empty where there is no hint.
std::string HintSection(const WorksheetData& data, const WorksheetSheet& sheet, char separator) {
    switch (data.Hint) {
    case WorksheetHint::None:
        return "";
    case WorksheetHint::Frequencies:
        return FrequencyHint(sheet, separator);
    case WorksheetHint::Period:
        return FillPage(pagefiles::WorksheetPeriodSkeleton,
                        {{"periode", std::to_string(sheet.Period)}});
    case WorksheetHint::Crib:
        // A sheet may lack a crib even when cribs were asked for; it is then printed without a
        // hint.
        if (!sheet.Crib) {
            return "";
        }
        return FillPage(
            pagefiles::WorksheetCribSkeleton,
            {{"wort", sheet.Crib->Word}, {"stelle", std::to_string(sheet.Crib->Position)}});
    }
    // Reached only if Hint holds a value that is none of the cases above.
    return "";
}

// The index counts from 0 and the printed number from 1. SolutionHtml numbers in the same way,
// which is how a pupil's sheet is matched with its solution.
std::string SheetHtml(const WorksheetData& data, std::size_t index, char separator) {
    const WorksheetSheet& sheet = data.Sheets[index];
    return FillPage(pagefiles::WorksheetSheetSkeleton,
                    {{"nummer", std::to_string(index + 1)},
                     {"blaetter", std::to_string(data.Sheets.size())},
                     {"titel", EscapeMarkup(data.Title)},
                     {"chiffre", EscapeMarkup(data.Cipher->GermanName)},
                     {"beschreibung", EscapeMarkup(data.Cipher->Description)},
                     {"buchstaben", std::to_string(sheet.Cipher.size())},
                     {"geheimtext", LetterLines(sheet.Cipher)},
                     {"hinweis", HintSection(data, sheet, separator)},
                     {"klartextzeilen", PlainLines(sheet.Cipher.size())}});
}

// A key said in words where its text alone is hard to read, and drawn where a picture helps: a
// square, an alphabet beneath another.
struct KeyExplanation {
    // Brings its own opening punctuation or space, since that differs from key to key.
    std::string Sentence;           // UTF-8, after the key text; may be empty
    std::vector<std::string> Lines; // monospace lines beneath it
};

std::string Alphabet() {
    std::string letters;
    for (int i = 0; i < LetterCount; ++i) {
        letters += LetterName(i);
    }
    return letters;
}

// Reads the square row by row, so the letter at row 1, column 2 is number 5 + 2 = 7 from 0. With
// coordinates a row starting with K reads "A K ..." and the heading is indented by two places to
// stand above the letters.
std::vector<std::string> SquareLines(const PlayfairKey& key, bool withCoordinates) {
    static constexpr std::string_view Coordinates = "ADFGX";
    std::vector<std::string> lines;
    if (withCoordinates) {
        lines.emplace_back("  A D F G X");
    }
    for (std::size_t row = 0; row < 5; ++row) {
        std::string line = withCoordinates ? std::string(1, Coordinates[row]) + " " : "";
        for (std::size_t column = 0; column < 5; ++column) {
            line += (column == 0 ? "" : " ") + std::string(1, key.Square[row * 5 + column]);
        }
        lines.push_back(line);
    }
    return lines;
}

std::string KeywordSentence(const Text& word, const char* name) {
    return std::string(": ") + name + " der Länge " + std::to_string(word.size());
}

// One overload for each kind of key, so that a new kind does not compile without its words.
struct KeyExplanationOf {
    KeyExplanation operator()(const CaesarKey& key) const {
        // A shift of 3 gives the letter D, because A moves to the letter whose index is the shift.
        const std::string letter = LetterName(key.Shift);
        return {" (" + letter + "): jeder Buchstabe rückt um " + std::to_string(key.Shift) +
                    " Stellen weiter, A wird zu " + letter,
                {}};
    }
    KeyExplanation operator()(const AtbashKey&) const {
        return {"keiner, das Alphabet wird rückwärts gelesen", {}};
    }
    KeyExplanation operator()(const AffineKey& key) const {
        // The formula lets a pupil check by hand: with a = 5 and b = 8, B is 1 and becomes 5 + 8 =
        // 13, which is N.
        return {", also a = " + std::to_string(key.A) + " und b = " + std::to_string(key.B) +
                    ": Geheimbuchstabe = " + std::to_string(key.A) + " · Klarbuchstabe + " +
                    std::to_string(key.B) + " (mod 26, A = 0)",
                {}};
    }
    KeyExplanation operator()(const VigenereKey& key) const {
        return {KeywordSentence(key.Word, "ein Schlüsselwort"), {}};
    }
    KeyExplanation operator()(const BeaufortKey& key) const {
        return {KeywordSentence(key.Word, "ein Schlüsselwort"), {}};
    }
    KeyExplanation operator()(const AutokeyKey& key) const {
        return {KeywordSentence(key.Word, "ein Startwort") +
                    ", auf das als Schlüssel der Klartext folgt",
                {}};
    }
    KeyExplanation operator()(const SubstitutionAlphabet& key) const {
        // Both labels are eight characters wide, so that each cipher letter stands exactly beneath
        // its plain letter. A changed label needs the same width.
        return {": das Geheimalphabet unter dem Klaralphabet",
                {"Klar:   " + Alphabet(),
                 "Geheim: " + std::string(key.Letters.begin(), key.Letters.end())}};
    }
    KeyExplanation operator()(const ColumnKey& key) const {
        return {": " + std::to_string(key.Columns.size()) +
                    " Spalten, von 0 an gezählt, in dieser Folge ausgelesen",
                {}};
    }
    KeyExplanation operator()(const PlayfairKey& key) const {
        return {": das Quadrat, Zeile für Zeile:", SquareLines(key, false)};
    }
    KeyExplanation operator()(const AdfgxKey& key) const {
        return {": das Quadrat mit seinen Zeilen und Spalten A, D, F, G, X, dann " +
                    std::to_string(key.Order.size()) +
                    " Spalten, von 0 an gezählt, in der Folge nach dem Komma ausgelesen:",
                SquareLines(key.Square, true)};
    }
};

// Explains the key through the overload that fits its kind, then sets the plaintext in the same
// blocks as the ciphertext, so that the two can be compared line by line.
std::string SolutionHtml(const WorksheetData& data, std::size_t index) {
    const WorksheetSheet& sheet = data.Sheets[index];
    const KeyExplanation words = std::visit(KeyExplanationOf{}, sheet.Key);
    std::string picture;
    // Keys without a drawing leave the picture empty, so no empty box is printed.
    if (!words.Lines.empty()) {
        picture = "<div class=\"schluesselbild\">";
        for (const std::string& line : words.Lines) {
            picture += EscapeMarkup(line) + "\n";
        }
        picture += "</div>\n";
    }
    return FillPage(pagefiles::WorksheetSolutionSkeleton,
                    {{"lang", sheet.Plain.size() > KeptSolutionLetters ? " lang" : ""},
                     {"nummer", std::to_string(index + 1)},
                     {"schluessel", EscapeMarkup(data.Cipher->KeyText(sheet.Key))},
                     {"erklaerung", EscapeMarkup(words.Sentence)},
                     {"schluesselbild", picture},
                     {"klartext", LetterLines(sheet.Plain)}});
}

std::string SheetCount(std::size_t sheets) {
    return std::to_string(sheets) + (sheets == 1 ? " Blatt" : " Blätter");
}

} // namespace

// Sheets and solutions are built in one pass and so keep the same order. The separator only
// affects the shares in the frequency hint.
std::string WorksheetHtml(const WorksheetData& data, char separator) {
    std::string sheets;
    std::string solutions;
    for (std::size_t i = 0; i < data.Sheets.size(); ++i) {
        sheets += SheetHtml(data, i, separator);
        solutions += SolutionHtml(data, i);
    }
    return FillPage(pagefiles::WorksheetSkeleton,
                    {{"stil", pagefiles::WorksheetCss},
                     {"titel", EscapeMarkup(data.Title)},
                     {"blaetter", sheets},
                     {"blattzahl", SheetCount(data.Sheets.size())},
                     {"chiffre", EscapeMarkup(data.Cipher->GermanName)},
                     {"startwert", std::to_string(data.Seed)},
                     {"loesungen", solutions}});
}

} // namespace letterstat::cli
