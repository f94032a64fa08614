/*
 * Builds the texts that the tool prints about itself: a short usage for a wrong call, the full
 * help and the version. Usage and help begin with the same synopsis, so the call syntax is worded
 * once for both. The texts are finished strings that take no options, so --encoding does not
 * change them.
 */
#include "HelpText.h"

namespace letterstat::cli {

namespace {

// Ends with a newline, so that whatever is appended starts on its own line. Commands and options
// are listed here by hand and again in the explanation, so a change to them has to be made in
// both.
constexpr const char* Synopsis =
    "Aufruf: letterstat-cli clean|freq|blocks|bigrams [--json] [--encoding utf-8|cp1252]\n"
    "                       [--decimal-separator C] [DATEI]\n";

// A raw string, so that escapes such as "\x20" and "\n" are shown as typed. The delimiter "help"
// is needed because the text itself contains a closing parenthesis followed by a quote, in
// "(leer)", which would end a plain raw string. The line break right after the opening parenthesis
// belongs to the text and puts a blank line below the synopsis.
constexpr const char* Explanation = R"help(
Buchstabenstatistik deutscher Texte auf der Kommandozeile: dieselbe Auswertung wie im Fenster von
letterstat, für Skripte, den Unterricht und die Stapelverarbeitung.

Befehle:
  clean    bereinigt den Text: Kleinbuchstaben werden groß, Ziffern als deutsche Zahlwörter
           ausgeschrieben, Ä, Ö, Ü und ß als AE, OE, UE und SS geschrieben; alle anderen Zeichen,
           auch Leerzeichen und Zeilenumbrüche, fallen weg. Ein leerer Text wird abgewiesen.
  freq     zählt die Buchstaben A bis Z und gibt je Buchstaben die Anzahl, den Anteil an allen
           Zeichen des Textes und einen maßstäblichen Balken aus, danach die Rangfolge
           (Rang 1 zuerst). Ein leerer Text wird abgewiesen.
  blocks   teilt den Text, so wie er ist, in Blöcke zu fünf Zeichen, getrennt durch je ein
           Leerzeichen.
  bigrams  die zehn Plätze der Bigramme mit den höchsten Zählungen, einer je Zeile: Platz,
           Bigramm, Anzahl.

Eingabe: DATEI, oder die Standardeingabe, wenn DATEI fehlt oder "-" ist. Ein Text je Aufruf; die
Buchstabenzähler beginnen bei 0. Der Text wird genommen, wie er ist: auch ein Zeilenumbruch am
Ende gehört dazu (bei freq zählt er zu den Zeichen, bei bigrams bildet er Bigramme).

Optionen:
  --json                 das Ergebnis als JSON ausgeben, immer in UTF-8:
                           clean, blocks: {"text": ..., "length": ...}
                           freq: {"charTotal": ..., "counts": {"A": ..., ...},
                                  "shares": {"A": "mit 12,50 %", ...}, "ranking": ["E", ...]}
                           bigrams: {"textLength": ...,
                                     "places": [{"bigram": "EN", "count": 3}, ...]}
  --encoding utf-8|cp1252
                         Kodierung der Eingabe und der Ausgabe (Vorgabe: utf-8). In utf-8 wird
                         jedes Zeichen, das es in Windows-1252 nicht gibt, als ein "?" gelesen,
                         und ungültiges UTF-8 wird abgewiesen. In cp1252 gilt jedes Byte, wie es
                         ist.
  --decimal-separator C  das Dezimaltrennzeichen der Anteile: genau ein Zeichen, das es in
                         Windows-1252 gibt. Ohne die Option gilt die Ländereinstellung (LC_ALL,
                         sonst LC_NUMERIC, sonst LANG): eine deutsche wie de_DE.UTF-8 gibt ein
                         Komma, C, POSIX oder keine einen Punkt.
  -h, --help             diese Hilfe ausgeben
  --version              die Version ausgeben

Bigramme ohne --json: das Leerzeichen erscheint als "␣" (bei --encoding cp1252 als "\x20"), der
Tabulator als "\t", der Zeilenvorschub als "\n", der Wagenrücklauf als "\r", jedes andere
Steuerzeichen als "\x" mit zwei Hexadezimalziffern und der umgekehrte Schrägstrich als "\\".
Ein Platz ohne eigenes Bigramm zeigt "??" mit 0, ein leerer Platz "(leer)" mit 0.

Exit-Status: 0 bei Erfolg, 1 bei fehlerhafter Eingabe (leerer Text bei clean und freq, ungültiges
UTF-8, nicht lesbare Datei) und bei Schreibfehlern, 2 bei falschem Aufruf.
)help";

} // namespace

std::string UsageText() {
    // The conversion to std::string comes first because two character pointers cannot be added.
    // Dispatch sends this text to standard error, after the message about the wrong call.
    return std::string(Synopsis) + "Hilfe: letterstat-cli --help\n";
}

std::string HelpText() {
    return std::string(Synopsis) + Explanation;
}

std::string VersionText() {
    // LETTERSTAT_VERSION has to expand to something that can be appended to a std::string, such as
    // a string literal.
    return std::string("letterstat-cli ") + LETTERSTAT_VERSION + '\n';
}

} // namespace letterstat::cli
