#include "cli/pages/ReportHtml.h"

#include "cli/charts/LetterChartSvg.h"
#include "cli/charts/MarkupText.h"
#include "cli/charts/PeriodChartSvg.h"
#include "cli/formats/NumberText.h"

#include <algorithm>

namespace letterstat::cli {

namespace {

constexpr int ShareDecimals = 2;
constexpr int CoincidenceDecimals = 4;
constexpr std::size_t BlockLetters = 5;

constexpr const char* Style = R"(
@page { size: A4; margin: 14mm 14mm 16mm 14mm; }
* { box-sizing: border-box; }
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; font-size: 10.5pt;
       color: #222; margin: 0 auto; max-width: 182mm; padding: 8mm 0; line-height: 1.35; }
h1 { font-size: 19pt; margin: 0 0 2mm; }
h2 { font-size: 13.5pt; margin: 7mm 0 2mm; border-bottom: 1px solid #999;
     break-after: avoid; page-break-after: avoid; }
p { margin: 1.5mm 0; }
svg { width: 100%; height: auto; display: block; }
figure, .keep, .columns > div, table.figures tr, p.letters {
    break-inside: avoid; page-break-inside: avoid; }
figure { margin: 2mm 0; }
table { border-collapse: collapse; font-size: 9.5pt; }
th, td { padding: 0.6mm 2mm; border-bottom: 1px solid #ddd; text-align: right; }
td { white-space: nowrap; }
th { background: #eee; vertical-align: bottom; }
td.text, th.text { text-align: left; }
.columns { display: flex; gap: 6mm; align-items: flex-start; }
.columns > div { flex: 1 1 0; min-width: 0; }
.columns table { width: 100%; }
table.figures { width: 100%; }
table.figures td:first-child { white-space: nowrap; }
table.figures td.explain { text-align: left; color: #444; white-space: normal; }
.letters { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: 11pt;
           letter-spacing: 0.05em; word-spacing: 0.4em; }
.note { color: #555; font-size: 9pt; }
)";

std::string Escaped(const std::string& text) {
    return EscapeMarkup(text);
}

std::string Cell(const std::string& text, bool left = false) {
    return left ? "<td class=\"text\">" + text + "</td>" : "<td>" + text + "</td>";
}

std::string Header(const std::string& text, bool left = false) {
    return left ? "<th class=\"text\">" + text + "</th>" : "<th>" + text + "</th>";
}

std::string InBlocks(const Text& letters) {
    std::string out;
    for (std::size_t i = 0; i < letters.size(); i += BlockLetters) {
        out += (i == 0 ? "" : " ") + letters.substr(i, BlockLetters);
    }
    return out;
}

Text MovedBack(const Text& letters, int shift) {
    Text moved = letters;
    for (char& c : moved) {
        c = static_cast<char>('A' + (c - 'A' + LetterCount - shift) % LetterCount);
    }
    return moved;
}

// Rank 1 for the most frequent letter; letters of equal count share the better rank.
int RankOf(const LetterCountArray& counts, int letter) {
    return 1 + static_cast<int>(std::count_if(counts.begin(), counts.end(), [&](Number count) {
               return count > counts[letter];
           }));
}

std::string SourceLine(const ReportData& data) {
    std::string names;
    for (const std::string& file : data.Files) {
        names += (names.empty() ? "" : ", ") +
                 (file == "-" ? std::string("Standardeingabe") : "„" + Escaped(file) + "“");
    }
    return "<p>Quelle: " + (names.empty() ? std::string("Standardeingabe") : names) + ". " +
           std::to_string(data.Statistics.Letters) +
           " Buchstaben nach der Bereinigung: Kleinbuchstaben groß, Ziffern als Zahlwörter, "
           "Ä, Ö, Ü und ß als AE, OE, UE und SS; alle anderen Zeichen fallen weg.</p>\n";
}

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

std::string LetterTable(const LetterStatistics& s, char separator) {
    const std::string head = "<tr>" + Header("Buchstabe", true) + Header("Anzahl") +
                             Header("Anteil") + Header("Rang") +
                             Header("Referenz " + Escaped(s.Reference.Name)) + "</tr>\n";
    const int half = LetterCount / 2;
    return "<div class=\"columns\"><div><table>" + head + LetterRows(s, 0, half, separator) +
           "</table></div><div><table>" + head + LetterRows(s, half, LetterCount, separator) +
           "</table></div></div>\n";
}

std::string NgramTableHtml(const NgramTable& table, const std::string& kind, char separator) {
    std::string html = "<div><table><caption>" + kind + " (" + std::to_string(table.Total) +
                       " gezählt)</caption>\n<tr>" + Header("Platz") + Header(kind, true) +
                       Header("Anzahl") + Header("Anteil") + "</tr>\n";
    std::size_t place = 0;
    for (const NgramCount& entry : table.Ngrams) {
        html += "<tr>" + Cell(std::to_string(++place)) + Cell(entry.Ngram, true) +
                Cell(std::to_string(entry.Count)) +
                Cell(DecimalText(PercentOf(entry.Count, table.Total), ShareDecimals, separator) +
                     " %") +
                "</tr>\n";
    }
    if (table.Ngrams.empty()) {
        html += "<tr><td class=\"text\" colspan=\"4\">keine</td></tr>\n";
    }
    return html + "</table></div>\n";
}

std::string FigureRow(const std::string& name, const std::string& value,
                      const std::string& meaning) {
    return "<tr><td class=\"text\">" + name + "</td>" + Cell(value) + "<td class=\"explain\">" +
           meaning + "</td></tr>\n";
}

std::string FigureTable(const LetterStatistics& s, char separator) {
    const std::string name = Escaped(s.Reference.Name);
    std::string html = "<table class=\"figures\">\n<tr>" + Header("Kennzahl", true) +
                       Header("Wert") + Header("Bedeutung", true) + "</tr>\n";
    html += FigureRow("Buchstaben", std::to_string(s.Letters),
                      "Die Zahl der Buchstaben A bis Z nach der Bereinigung.");
    html += FigureRow("Koinzidenzindex", FigureText(s.Ioc, CoincidenceDecimals, separator),
                      "Die Wahrscheinlichkeit, dass zwei zufällig gezogene Buchstaben des Textes "
                      "gleich sind: deutscher Klartext und einfache Substitutionen liegen nahe "
                      "dem Wert der Referenz, ein Vigenère-Text mit langem Schlüssel nahe dem "
                      "Wert zufälliger Buchstaben.");
    html += FigureRow("Koinzidenzindex der Referenz " + name,
                      DecimalText(s.IocReference, CoincidenceDecimals, separator),
                      "Der Koinzidenzindex eines Textes, der genau die Anteile der Referenz hat "
                      "(Summe der quadrierten Anteile).");
    html += FigureRow("Koinzidenzindex zufälliger Buchstaben",
                      DecimalText(s.IocRandom, CoincidenceDecimals, separator),
                      "Der Wert für 26 gleich häufige Buchstaben, 1/26.");
    html += FigureRow("Entropie", FigureText(s.Entropy, CoincidenceDecimals, separator),
                      "Der mittlere Informationsgehalt eines Buchstabens in Bit; gleich häufige "
                      "Buchstaben gäben den Höchstwert log₂ 26 ≈ 4,70.");
    html += FigureRow("Chi-Quadrat gegen " + name, FigureText(s.ChiSquare, 2, separator),
                      "Der Abstand der Buchstabenverteilung von der Referenz: je kleiner, desto "
                      "ähnlicher ist der Text der Sprache der Referenz.");
    html += FigureRow("Schlüssellänge nach Friedman", FigureText(s.FriedmanKeyLength, 2, separator),
                      "Die aus dem Koinzidenzindex geschätzte Länge eines Vigenère-Schlüssels; "
                      "nahe 1 für Klartext oder eine einfache Substitution.");
    return html + "</table>\n";
}

std::string CaesarSection(const ReportData& data, char separator) {
    const LetterStatistics& s = data.Statistics;
    std::string html = "<section>\n<h2>Caesar-Verschiebung</h2>\n";
    if (!s.Caesar) {
        return html + "<p>Der Text enthält keine Buchstaben.</p>\n</section>\n";
    }
    const int shift = s.Caesar->Shift;
    html += "<p>Für jede Verschiebung j wird der Text um j Buchstaben zurückgeschoben (aus B wird "
            "bei j = 1 ein A) und sein Chi-Quadrat gegen die Referenz bestimmt. Den kleinsten "
            "Wert, " +
            FigureText(s.Caesar->ChiSquares[shift], 2, separator) + ", hat die Verschiebung <b>" +
            std::to_string(shift) + "</b> (Schlüsselbuchstabe " +
            std::string(1, static_cast<char>('A' + shift)) +
            "). Ist der Text eine Caesar-Verschlüsselung, so ergibt sie den Klartext:</p>\n";
    html += "<p class=\"letters\">" + InBlocks(data.Opening) + "</p>\n";
    html += "<p>um " + std::to_string(shift) + " zurückgeschoben:</p>\n";
    html += "<p class=\"letters\">" + InBlocks(MovedBack(data.Opening, shift)) + "</p>\n";
    return html + "</section>\n";
}

// Shown only when a break reads as German; the sentence says how that is judged.
std::string BrokenSection(const ReportData& data, char separator) {
    if (data.Broken.empty()) {
        return "";
    }
    std::string html = "<section class=\"keep\">\n<h2>Gebrochene Verschlüsselung</h2>\n";
    for (const BrokenCipher& broken : data.Broken) {
        html += "<p>" + broken.Name + " mit dem Schlüssel <b>" + broken.Key +
                "</b>: die ersten Buchstaben entschlüsselt, im Mittel " +
                FigureText(broken.MeanScore, 2, separator) +
                " als log₁₀-Wahrscheinlichkeit je Quadgramm:</p>\n";
        html += "<p class=\"letters\">" + InBlocks(broken.Plain) + "</p>\n";
    }
    html +=
        "<p>Eine Entschlüsselung gilt als plausibel und steht hier, wenn ihre ersten Buchstaben "
        "im Mittel je Quadgramm mindestens −4,5 erreichen (deutscher Text liegt um −3,5 bis −4, "
        "zufällige Buchstaben um −6) und um mindestens 1 über dem Geheimtext liegen.</p>\n";
    return html + "</section>\n";
}

} // namespace

std::string ReportHtml(const ReportData& data, char separator) {
    const LetterStatistics& s = data.Statistics;
    std::string html = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>Buchstabenstatistik</title>\n<style>" +
                       std::string(Style) + "</style>\n</head>\n<body>\n";
    html += "<h1>Buchstabenstatistik</h1>\n" + SourceLine(data);
    html += "<section>\n<h2>Häufigkeit der Buchstaben</h2>\n<figure>" +
            LetterChartSvg(s, separator) + "</figure>\n" + LetterTable(s, separator) +
            "<p class=\"note\">Anteil: an allen Buchstaben des Textes. Rang 1 hat der häufigste "
            "Buchstabe; gleich häufige teilen sich einen Rang.</p>\n</section>\n";
    html += "<section class=\"keep\">\n<h2>Bigramme und Trigramme</h2>\n<p>Die häufigsten Folgen "
            "von zwei und "
            "drei Buchstaben, überlappend gezählt (um einen Buchstaben versetzt), nie über das "
            "Ende einer Datei hinweg.</p>\n<div class=\"columns\">" +
            NgramTableHtml(data.Bigrams, "Bigramm", separator) +
            NgramTableHtml(data.Trigrams, "Trigramm", separator) + "</div>\n</section>\n";
    html += "<section>\n<h2>Kennzahlen</h2>\n" + FigureTable(s, separator) + "</section>\n";
    html += "<section class=\"keep\">\n<h2>Perioden</h2>\n<p>Für jede Periode p von 1 bis 20 "
            "kommen die "
            "Buchstaben reihum in p Spalten (Buchstabe k in Spalte k mod p, in jeder Datei von "
            "0 an). Bei der Länge eines Vigenère-Schlüssels und ihren Vielfachen steigt die "
            "mittlere Koinzidenz der Spalten auf den Wert der Sprache.</p>\n<figure>" +
            PeriodChartSvg(s, separator) + "</figure>\n</section>\n";
    html += CaesarSection(data, separator);
    html += BrokenSection(data, separator);
    return html + "</body>\n</html>\n";
}

} // namespace letterstat::cli
