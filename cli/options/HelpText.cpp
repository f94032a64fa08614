/*
 * Puts together the help, the short usage and the version as UTF-8 strings. Part of the help is
 * fixed text, broken into lines by hand; the rest is built at each call from the command, cipher
 * and solver tables, so that their entries appear without a change here. Wrapped sets the built
 * paragraphs to the common width, and OptionLine uses it for entries in two columns. The pieces
 * are joined without separators, so each must bring its own line ends and blank lines.
 */
#include "cli/options/HelpText.h"

#include "cli/cipher/BlockLines.h"
#include "cli/commands/CommandTable.h"
#include "cli/options/Options.h"
#include "cli/solve/SolverTable.h"
#include "engine/ciphers/CipherTable.h"
#include "engine/kernels/KernelLevel.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace letterstat::cli {

namespace {

// Follows the last command name directly, hence the space at the start. The second line is
// indented with fixed spaces to stand under the command names, so it must be moved by hand if the
// words before them change.
constexpr const char* SynopsisOptions = " [--json] [--encoding utf-8|cp1252]\n"
                                        "                       [--decimal-separator C] [DATEI]\n";

// The line break right after the opening delimiter belongs to the text and makes the blank line
// after the synopsis. The one before the closing delimiter lets the list of commands start on a
// line of its own.
constexpr const char* Introduction = R"help(
Buchstabenstatistik deutscher Texte auf der Kommandozeile: dieselbe Auswertung wie im Fenster von
letterstat, für Skripte, den Unterricht und die Stapelverarbeitung.

Befehle:
)help";

// Printed as it stands, without Wrapped, so new text must be broken by hand at the width of the
// other lines. The option descriptions start at column 25 to agree with OptionColumn, which
// OptionLine uses for the built entries. The list of solvers follows the last paragraph directly,
// so that paragraph has to stay at the end.
constexpr const char* Explanation = R"help(
Eingabe: DATEI, oder die Standardeingabe, wenn DATEI fehlt oder "-" ist. Ein Text je Aufruf; die
Buchstabenzähler beginnen bei 0. Der Text wird genommen, wie er ist: auch ein Zeilenumbruch am
Ende gehört dazu (bei freq zählt er zu den Zeichen, bei bigrams bildet er Bigramme). Die Eingabe
wird stückweise gelesen und die Ausgabe geschrieben, während sie entsteht; der Speicherbedarf
hängt nicht von der Größe des Textes ab.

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
                         Eine Byte-Order-Mark (EF BB BF) ganz am Anfang einer Datei wird in
                         utf-8 übergangen, nur dort; an jeder anderen Stelle gilt sie als "?".
  --decimal-separator C  das Dezimaltrennzeichen der Anteile: genau ein Zeichen, das es in
                         Windows-1252 gibt. Ohne die Option gilt die Ländereinstellung (LC_ALL,
                         sonst LC_NUMERIC, sonst LANG): eine deutsche wie de_DE.UTF-8 gibt ein
                         Komma, C, POSIX oder keine einen Punkt.
  -h, --help             diese Hilfe ausgeben
  --version              die Version ausgeben

Brechen (solve) und Werkbank (workbench): Die Eingabe wird wie bei clean bereinigt; bei mehreren
DATEIen gilt jede als für sich verschlüsselt, vom ersten Buchstaben an. Die Bewertung ist die
Summe der log10-Wahrscheinlichkeiten der Quadgramme des Klartextes nach der eingebauten deutschen
Quadgrammtafel (höher ist deutscher); sie folgt dem Klartext. caesar und vigenere lesen eine
reguläre Datei zweimal, erst zum Zählen, dann für den Klartext, und halten so nichts von ihr im
Speicher; aus einer Pipe halten sie die bereinigten Buchstaben.
)help";

// Starts without a line break, because these options continue the list that SolverList has just
// written. The named delimiter is needed: the text contains a closing parenthesis followed by a
// quotation mark, in "(leer)", which would end a plain raw string there. In a raw string sequences
// such as \t and \x20 are also printed as written, which is what the passage on bigrams needs. The
// ranges for --period and --columns are plain text here and do not follow a change of the limits
// in the code.
constexpr const char* ExplanationOptions =
    R"help(  --period P             die Periode bei vigenere und beaufort, die Länge des Schlüsselworts bei
                         autokey vorgeben (1 bis 20)
  --columns N            die Zahl der Spalten bei transposition vorgeben (2 bis 20)
  --seed S               Startwert der Neustarts (Vorgabe 1): gleicher Startwert, gleiche Suche,
                         solange die Zeit reicht
  --seconds T            Zeitrahmen der Suche in Sekunden (Vorgabe: siehe oben)
  --reference de|TABELLE.json  die Buchstabenreferenz von caesar, vigenere und workbench
  -o DATEI               das Ergebnis in DATEI statt auf die Standardausgabe schreiben
  JSON von solve: {"cipher": "vigenere", "key": "KRYPTO", "keyText": "KRYPTO", "plaintext": "...",
                   "score": x, "letters": N, ...}; keyText ist der Schlüssel, wie decrypt --key
                   ihn liest; key ist bei caesar die Zahl k (dazu "keyLetter" und "chiSquares"),
                   bei vigenere und beaufort die Buchstaben (dazu "period", "periodGiven",
                   "periods": [{"period": p, "ioc": x}, ...], "refined", "reference"), bei
                   autokey das Schlüsselwort (dazu "keywordLength", "keywordLengthGiven",
                   "lengths": [{"length": m, "quadgramPerLetter": x}, ...], "refined",
                   "reference"), bei substitution die 26 Buchstaben (dazu "cipherAlphabet",
                   "seed", "restarts", "outOfTime"), bei affine {"a": a, "b": b}, bei
                   transposition die Liste der Spalten (dazu "columns", "columnsGiven", "seed",
                   "restarts", "outOfTime"), bei playfair die 25 Buchstaben des Quadrats (dazu
                   "seed", "restarts", "outOfTime"), bei adfgx {"square": "...", "order": [...]}
                   (dazu "columns", "seed", "restarts", "outOfTime"); ohne Buchstaben sind key,
                   keyText und score null.
workbench schreibt eine Seite ohne Verweise nach außen (CSS und JavaScript eingebettet), die auch
offline aus einer Datei läuft: Geheimtext in Fünferblöcken mit der Entschlüsselung darunter, die
Anteile neben denen der Referenz, 26 Felder für die Zuordnung, die Bi- und Trigramme und die
Knöpfe "Vorschlag nach Häufigkeit", "Automatisch lösen" (der Schlüssel von solve substitution)
und "Zurücksetzen". Gezeigt werden höchstens die ersten 20000 Buchstaben.

Ungültiges UTF-8: Eine Datei (auch eine umgeleitete Standardeingabe) wird zuerst ganz geprüft;
ist sie ungültig, bleibt die Standardausgabe leer. Aus einer Pipe wird gelesen, wie es kommt: die
Ausgabe kann dann vor der ungültigen Stelle abbrechen. In beiden Fällen endet der Aufruf mit
Exit-Status 1 und dem Byte-Offset der ungültigen Bytefolge.

Bigramme ohne --json: das Leerzeichen erscheint als "␣" (bei --encoding cp1252 als "\x20"), der
Tabulator als "\t", der Zeilenvorschub als "\n", der Wagenrücklauf als "\r", jedes andere
Steuerzeichen als "\x" mit zwei Hexadezimalziffern und der umgekehrte Schrägstrich als "\\".
Ein Platz ohne eigenes Bigramm zeigt "??" mit 0, ein leerer Platz "(leer)" mit 0.

Exit-Status: 0 bei Erfolg, 1 bei fehlerhafter Eingabe (leerer Text bei clean und freq, ungültiges
UTF-8, nicht lesbare Datei) und bei Schreibfehlern, 2 bei falschem Aufruf, 141 ohne Meldung, wenn
der Leser der Ausgabe vorzeitig aufhört (wie bei letterstat-cli clean DATEI | head): so enden
auch die Standardwerkzeuge an einer geschlossenen Pipe.
)help";

// The formulas, thresholds, defaults and JSON members are typed out here, not taken from the code
// that computes them, so a change there has to be repeated in this text. In the rules of identify
// the order matters as much as the numbers: they are listed as tried one after the other, so a
// text that meets rules 2 and 3 is named by rule 2.
constexpr const char* StatisticsExplanation = R"help(
Die Statistikbefehle ngrams, stats, reference, chart und report:
  letterstat-cli ngrams [-n N] [--top K] [--blocks] [--json|--csv] [DATEI...]
  letterstat-cli stats [--reference de|TABELLE.json] [--json] [DATEI...]
  letterstat-cli kasiski [-n L] [--top K] [--max-period P] [--json|--csv] [DATEI]
  letterstat-cli identify [--json] [DATEI...]
  letterstat-cli reference [--csv] [-o TABELLE.json] [DATEI...]
  letterstat-cli chart [--reference de|TABELLE.json] [-o DATEI.svg] [DATEI...]
  letterstat-cli report [--reference de|TABELLE.json] [-o DATEI.html] [DATEI...]
Sie lesen eine oder mehrere Dateien als ein Korpus: jede wird bereinigt wie bei clean, die
Zählungen addieren sich, und kein N-Gramm reicht über das Ende einer Datei hinaus. Ein leerer Text
wird abgewiesen wie bei clean; ein Text ohne Buchstaben gibt 0 und null (im Text "kein Wert"), wo
eine Kennzahl keinen Wert hat. --encoding gilt für die Eingabe und die Textform; JSON, CSV, SVG
und HTML sind immer UTF-8. -o DATEI schreibt das Ergebnis in DATEI statt auf die Standardausgabe.

ngrams zählt die N-Gramme der bereinigten Buchstaben, überlappend (um einen Buchstaben
versetzt) oder mit --blocks in aufeinanderfolgenden Blöcken zu N (ein kurzer Rest fällt weg).
Anders als bigrams, das die zehn Plätze des Fensters auf dem Text, wie er ist, berechnet
(Leerzeichen und Satzzeichen eingeschlossen, mit der Zählung ab jeder Stelle), ist das die
einfache Zählung über den bereinigten Text.
  --json: {"n":N,"overlapping":true|false,"total":T,"distinct":D,
           "ngrams":[{"ngram":"ER","count":C,"share":S}, ...]}, S = 100·C/T
  --csv:  place,ngram,count,share

stats, mit N Buchstaben, den Anzahlen n_A..n_Z und den Anteilen p_A..p_Z der Referenz:
  letters            N
  ioc                Σ n_i(n_i−1) / (N(N−1)), null bei weniger als 2 Buchstaben
  iocReference       Σ p_i²
  iocRandom          1/26
  entropy            −Σ (n_i/N)·log2(n_i/N), in Bit je Buchstabe
  chiSquare          Σ (n_i − N·p_i)² / (N·p_i); ein Buchstabe mit p_i = 0 zählt nicht mit,
                     wenn er fehlt, und macht den Wert unendlich (null), wenn er vorkommt
  friedmanKeyLength  (iocReference − iocRandom)·N / ((N−1)·ioc − N·iocRandom + iocReference),
                     null, wo der Nenner nicht positiv ist
  periods            für p = 1 bis 20 der mittlere ioc der p Spalten (Buchstabe k einer Datei
                     in Spalte k mod p, k ab 0 in jeder Datei; Spalten mit weniger als 2
                     Buchstaben zählen nicht mit)
  autocorrelation    für s = 1 bis 40 die Anzahl der Stellen i mit Buchstabe i gleich
                     Buchstabe i + s, beide in derselben Datei, über die Dateien summiert
  caesar             shift: das j mit dem kleinsten chiSquares[j]; chiSquares[j]: das
                     Chi-Quadrat des um j zurückgeschobenen Textes (A−1 = Z)
  --json: {"letters":N,"ioc":x,"iocReference":x,"iocRandom":x,"entropy":x,"chiSquare":x,
           "friedmanKeyLength":x,"periods":[{"period":1,"ioc":x}, ...],
           "autocorrelation":[{"shift":1,"coincidences":c}, ...],
           "caesar":{"shift":k,"chiSquares":[26 Zahlen]},
           "reference":{"name":"de","shares":{"A":x, ...}}}

kasiski liest einen Text (eine DATEI) und sucht jede Folge von L Buchstaben (-n, 3 bis 8, Vorgabe
3), die mindestens zweimal vorkommt: ihre Positionen (ab 0) und der Abstand jedes Vorkommens zum
nächsten, nach der Zahl der Vorkommen und dann nach der ersten Position geordnet; gezeigt werden
die ersten K (--top, Vorgabe 20, 0: alle). Für jedes p von 2 bis P (--max-period, 2 bis 100,
Vorgabe 20) zählt es, wie viele aller Abstände p teilt, über alle Wiederholungen, nicht nur die
gezeigten: die Periode einer Vigenère-Chiffre teilt die meisten. Die Wiederholungen werden über
eine Sortierung gefunden; dafür hält kasiski etwa 9 Byte je Buchstabe im Speicher.
  --json: {"length":L,"letters":N,"distances":D,
           "repeats":[{"ngram":"...","positions":[...],"distances":[...]}, ...],
           "factors":[{"period":p,"distances":k}, ...]}, D: die Zahl aller Abstände
  --csv:  period,distances

identify sagt, welche Art von Text die Buchstaben wohl sind, als Hilfe für den Unterricht. Jede
DATEI gilt als für sich verschlüsselt: die Spalten beginnen in jeder neu, kein Quadgramm reicht
über ihr Ende. Kennzahlen: quadgramPerLetter, die Quadgrammbewertung (log10, eingebaute deutsche
Tafel) geteilt durch die Zahl der Quadgramme; ioc, der Koinzidenzindex; chiSquarePerLetter, das
Chi-Quadrat gegen die deutschen Anteile geteilt durch N; für jede Periode p von 2 bis 20 mit
mindestens 20 Buchstaben in jeder Spalte der Anstieg (C − ioc·P) / sqrt(ioc·(1 − ioc)·P), mit C
den gleichen und P allen Paaren von Buchstaben derselben Spalte: period ist die Periode des
größten Anstiegs (periodRise), periodIoc die mittlere Koinzidenz ihrer Spalten. Die Regeln, in
dieser Reihenfolge:
  0. nur A, D, F, G und X, mindestens 20 Buchstaben  adfgx (otherThanAdfgx = 0)
  1. quadgramPerLetter ≥ −5,4                       plaintext (deutscher Klartext)
  2. gerade Zahl in jeder DATEI, equalPairs = 0, lettersJ = 0, distinctLetters ≤ 25,
     mindestens 40 Buchstaben                       playfair (kein Paar aus zwei gleichen)
  3. periodRise ≥ 5,0                               periodic, mit period als Periode
  4. ioc ≥ 0,052 und chiSquarePerLetter ≤ 1,0       transposition (deutsche Anteile, umgestellt)
     ioc ≥ 0,052 und chiSquarePerLetter > 1,0       monoalphabetic (etwa Caesar)
  5. autokeyQuadgramPerLetter ≥ −6,0                autokey (ein Schlüsselwort von 1 bis 12
                                                    Buchstaben macht den Text deutsch)
  6. sonst                                          random (nahe an zufälligen Buchstaben)
Auf Fenstern von 300 Buchstaben deutscher Prosa trifft das die Art in mindestens 98 % der
Fenster, bei Klartext, Caesar, Substitution, Vigenère (Schlüssellängen 3 bis 12),
Spaltentransposition, Playfair, ADFGX, Autokey (Schlüsselwörter von 3 bis 12 Buchstaben) und
zufälligen Buchstaben. Die Textform gibt zu jeder Kennzahl ihre Schwelle und einen Satz.
  --json: {"kind":"plaintext"|"transposition"|"monoalphabetic"|"periodic"|"playfair"|
           "adfgx"|"autokey"|"random",
           "period":P|null,"figures":{"letters":N,"ioc":x,"chiSquarePerLetter":x,
           "quadgramPerLetter":x,"period":p,"periodIoc":x,"periodRise":x,"otherThanAdfgx":n,
           "equalPairs":n,"distinctLetters":n,"lettersJ":n,"evenTexts":true|false,
           "autokeyQuadgramPerLetter":x,"autokeyLength":m}}; autokeyQuadgramPerLetter und
           autokeyLength nur, wo Regel 5 geprüft wurde, sonst null

Referenz: "de" ist eingebaut: die Buchstabenanteile der deutschen Zitate aus Debians Paket
fortunes-de (GPL-2+), bereinigt wie bei clean, ohne die Zeilen mit den Namen der Urheber.
reference schreibt eine eigene Tabelle: {"name":"...","letters":N,"shares":{"A":x, ...}};
--reference TABELLE.json liest sie. Abgewiesen wird eine Tabelle, die kein gültiges JSON ist,
der einer der 26 Anteile fehlt, mit einem negativen Anteil oder deren Anteile nicht bis auf 1e-6
die Summe 1 ergeben.

CSV (freq, bigrams, ngrams, reference, kasiski) nach RFC 4180: Kopfzeile, Zeilenende CR LF, Punkt als
Dezimaltrennzeichen, UTF-8. freq: letter,count,share,rank (rank leer für einen Buchstaben, den die
Rangfolge nicht nennt); bigrams: place,bigram,count.
)help";

// Only the calling form is fixed here; CipherExplanation adds the rest from the tables. The break
// at the start makes the blank line that sets this section off from the one before.
constexpr const char* CipherSynopsis = R"help(
Verschlüsseln (encrypt) und Entschlüsseln (decrypt):
  letterstat-cli encrypt|decrypt CHIFFRE [--key K | --keyword W] [--seed S]
                         [--no-blocks|--keep-spaces] [--json] [-o DATEI] [DATEI...]
)help";

// Takes a single DATEI, unlike encrypt and decrypt above. The values of --hint appear again in
// WorksheetExplanation, and both places must name the same ones.
constexpr const char* WorksheetSynopsis = R"help(
Arbeitsblätter (worksheet):
  letterstat-cli worksheet CHIFFRE [--key K | --keyword W] [--seed S] [--pupils N] [--letters L]
                           [--hint none|frequencies|period|crib] [--title T] [-o DATEI.html] DATEI
)help";

// The width of the help's lines, in characters.
constexpr std::size_t HelpWidth = 100;

// Characters, not bytes, of a UTF-8 text.
std::size_t Width(std::string_view text) {
    // In UTF-8 every byte of a character after its first has the bits 10 at the top, so the mask
    // leaves 0x80 for it and it is not counted. For ü, the bytes C3 BC, the mask gives C0 and 80:
    // one character. Counting bytes instead would break lines with umlauts too early.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The words of the text in lines of at most HelpWidth characters, each after the indent, the
// first after the head instead (which is as wide as the indent or wider).
std::string Wrapped(const std::string& head, std::size_t indent, const std::string& text) {
    std::string lines = head;
    // The head counts towards the first line, so a long one leaves less room there; later lines
    // start from the indent.
    std::size_t column = Width(head);
    // Reading word by word turns each run of spaces or line breaks in the text into one gap, so
    // layout inside the text is lost. The callers' adjacent string literals need a space where
    // they meet, or two words would become one.
    std::istringstream words(text);
    bool first = true;
    for (std::string word; words >> word;) {
        // The 1 stands for the space before the word, so a line may be exactly 100 characters
        // wide. The first word stays with the head even if it does not fit, and a word wider than
        // a line is not split but runs over.
        if (!first && column + 1 + Width(word) > HelpWidth) {
            lines += "\n" + std::string(indent, ' ');
            // The indent takes the place of the space, so none is added before the word that opens
            // a new line.
            column = indent;
        } else if (!first) {
            lines += ' ';
            ++column;
        }
        lines += word;
        column += Width(word);
        first = false;
    }
    // The line end is added even for an empty text, so the next piece of the help can follow
    // directly.
    return lines + "\n";
}

// The column where the description of an option starts.
constexpr std::size_t OptionColumn = 25;

// An option and its description, in the two columns of the help's options.
std::string OptionLine(const std::string& option, const std::string& text) {
    const std::string head = "  " + option;
    // Pads the head to the column: "--seed S" gives a head of 10 characters and gets 15 spaces.
    // The min keeps the unsigned subtraction from wrapping when the head is wider than the column.
    // Such a head gets no space at all before its description, so an option should have at most 22
    // characters to leave a gap.
    return Wrapped(head + std::string(OptionColumn - std::min(OptionColumn, head.size()), ' '),
                   OptionColumn, text);
}

std::string Number(std::size_t n) {
    return std::to_string(n);
}

// The names of the ciphers without a key, for the rule that decrypt needs one.
std::string KeylessCiphers() {
    std::string names;
    for (const CipherSpec& cipher : CipherTable()) {
        // A cipher without a function to read a key is taken to have none; CipherList uses the
        // same test.
        if (cipher.ReadKey == nullptr) {
            // The comma goes before each name but the first, so none is left over at the end of
            // the list.
            names += (names.empty() ? "" : ", ") + std::string(cipher.Name);
        }
    }
    return names;
}

// Every cipher of the table: its name, its German name and what its key may be.
std::string CipherList() {
    // A first pass finds the longest name, because the column of the descriptions must be known
    // before the first line is written.
    std::size_t width = 0;
    for (const CipherSpec& cipher : CipherTable()) {
        width = std::max(width, cipher.Name.size());
    }
    // Two spaces before the name and two after the longest one. If the longest name has 13
    // letters, the indent is 17, and a name of 6 letters is followed by 9 spaces. As width is the
    // largest size, the padding below cannot become negative.
    const std::size_t indent = 2 + width + 2;
    std::string list;
    for (const CipherSpec& cipher : CipherTable()) {
        const std::string name(cipher.Name);
        std::string text = std::string(cipher.GermanName) + ". " + std::string(cipher.Description);
        if (cipher.ReadKey == nullptr) {
            text += " Ohne Schlüssel.";
        } else {
            // The full stop is added here, so the key forms in the table are to be written without
            // one. Whether --keyword is offered depends on the cipher having a function that reads
            // a keyword.
            text += " Schlüssel: " + std::string(cipher.KeyForms) + "." +
                    (cipher.ReadKeyword != nullptr ? " Auch mit --keyword." : " Kein --keyword.");
        }
        list += Wrapped("  " + name + std::string(indent - 2 - name.size(), ' '), indent, text);
    }
    return list;
}

// Every solver of the solver table: how it finds its key, and its time budget where it searches.
std::string SolverList() {
    std::string list;
    for (const SolverSpec& solver : SolverTable()) {
        std::string text(solver.help);
        // Solvers without a default time are listed without --seed and --seconds, so setting this
        // function in the table is what makes the help mention both.
        if (solver.defaultSeconds != nullptr) {
            char seconds[32];
            // The format drops zeros that say nothing, so 20.0 is shown as 20 and 2.5 as 2.5. With
            // at most six significant digits and an exponent the result fits the 32 bytes easily.
            std::snprintf(seconds, sizeof seconds, "%g", solver.defaultSeconds());
            text += " (--seed, --seconds; Vorgabe " + std::string(seconds) + " s)";
        }
        // The name comes from the cipher table, so a solver is listed under the same name as its
        // cipher.
        list += OptionLine(std::string(CipherOf(solver.Kind).Name), text);
    }
    return list;
}

std::string CipherExplanation() {
    // Taken from the constant, so these sentences follow a change of the block length, unlike the
    // numbers in the fixed texts above.
    const std::string block = Number(BlockLines::BlockLetters);
    std::string text = CipherSynopsis;
    // An empty head and indent 0 give a plain paragraph that starts at the left edge.
    text += Wrapped("", 0,
                    "Die Eingabe wird wie bei clean bereinigt; mehrere DATEIen sind ein Text, eine "
                    "nach der anderen. Sie wird stückweise gelesen, verschlüsselt und geschrieben; "
                    "nur die Chiffren, die den ganzen Text umstellen, halten ihn im Speicher. Ein "
                    "leerer Text wird abgewiesen wie bei clean. Die Chiffren:");
    // Comes right after the paragraph that ends by announcing the ciphers, and each entry brings
    // its own line end, so nothing is needed between them.
    text += CipherList();
    text += OptionLine("--key K", "der Schlüssel in einer der Formen der Chiffre (siehe oben), in "
                                  "UTF-8; Groß- und Kleinschreibung gilt gleich");
    text +=
        OptionLine("--keyword W", "ein Schlüsselwort, aus dem die Chiffre ihren Schlüssel macht");
    text +=
        OptionLine("--seed S", "encrypt ohne --key und --keyword: der Startwert des zufälligen "
                               "Schlüssels; ohne --seed ein Startwert aus dem Zufall des Systems");
    text += OptionLine("--no-blocks", "alle Buchstaben in einer Zeile statt in Blöcken");
    // The wording has to cover both outcomes of a cipher. If each letter is replaced in its place,
    // the gaps simply stay. If the result is longer or reordered, the old word lengths are filled
    // in turn: words of 3 and 2 letters with a result of 6 give words of 3 and 3.
    text +=
        OptionLine("--keep-spaces",
                   "die Wortabstände des Textes als je ein Leerzeichen und seine Zeilenumbrüche "
                   "behalten, für Übungen von Hand: Leerzeichen und Tabulatoren zwischen "
                   "Buchstaben werden ein Leerzeichen, jeder Zeilenumbruch bleibt (CR LF und CR "
                   "als einer), vor dem ersten Buchstaben einer Zeile steht nichts. Die "
                   "Buchstaben dazwischen werden als ein Strom verschlüsselt. Hat das Ergebnis "
                   "mehr Buchstaben als der Text (Füllbuchstaben, zwei Buchstaben für einen) "
                   "oder eine andere Reihenfolge, füllt es dieselben Wortlängen der Reihe nach, "
                   "und was übrig bleibt, steht am Ende des letzten Wortes");
    text += Wrapped("", 0,
                    "Das Ergebnis steht in Blöcken zu " + block + " Buchstaben, " +
                        Number(BlockLines::LineBlocks) +
                        " Blöcke je Zeile; jede Zeile endet mit einem Zeilenumbruch, auch die "
                        "letzte. Ohne --key und --keyword zieht encrypt einen zufälligen "
                        "Schlüssel und schreibt auf die Standardfehlerausgabe:");
    // Added without Wrapped, which would join the two lines into one and drop the spaces before
    // the second.
    text += "  Schlüssel: K\n  Startwert: S (mit --seed S derselbe Schlüssel)\n";
    // The names in the parentheses come from the cipher table, so a further cipher without a key
    // is excepted here too.
    text += Wrapped("", 0,
                    "decrypt braucht einen Schlüssel (außer " + KeylessCiphers() +
                        "). Ein Geheimtext, den die Chiffre nicht gemacht haben kann (etwa eine "
                        "ungerade Zahl von Buchstaben bei Playfair), endet mit Exit-Status 1.");
    // The head is already 85 characters wide. "key", "ist" and "der" bring the line to 96, and
    // "Schlüssel" with its space would make 106, so it starts the next line. The indent of 11 puts
    // that line under the first member after the opening brace. The head is not broken itself, so
    // a further member has to fit in what is left of the 100 characters.
    text += Wrapped(
        "  --json: {\"cipher\":NAME,\"key\":K,\"keyText\":\"...\",\"seed\":S,\"text\":\"...\","
        "\"letters\":N}; ",
        11,
        "key ist der Schlüssel als Zahl, Zeichenkette, Liste oder Objekt, keyText der "
        "Schlüssel, wie --key ihn liest, seed nur bei einem gezogenen Schlüssel; text "
        "ist genau, was die Textform ausgibt, ohne ihren letzten Zeilenumbruch, und "
        "letters die Zahl seiner Buchstaben.");
    return text;
}

std::string WorksheetExplanation() {
    std::string text = WorksheetSynopsis;
    // The whole section is one paragraph, so a limit with more digits only moves the line breaks.
    // The numbers of pupils and letters come from the constants, while the default of 1 pupil and
    // the default title are typed out and must be kept in step by hand.
    text += Wrapped(
        "", 0,
        "schreibt eine HTML-Seite ohne Verweise nach außen, die auf A4 druckt: je Schüler "
        "(--pupils N, Vorgabe 1, bis " +
            Number(MaxPupils) +
            ") ein Blatt mit eigenem Schlüssel, gezogen aus dem Startwert (--seed) und der "
            "Nummer des Schülers (mit --key oder --keyword derselbe Schlüssel für alle): der "
            "Titel (--title T, Vorgabe \"Arbeitsblatt\"), \"Blatt 3 von 24\", der deutsche "
            "Name und die Beschreibung der Chiffre, der Geheimtext in Blöcken zu " +
            Number(BlockLines::BlockLetters) +
            ", eine Tabelle der 26 Buchstaben mit leeren Feldern für Anzahl und Anteil, der "
            "Hinweis (--hint none|frequencies|period|crib: keiner, die Häufigkeiten, die Periode "
            "oder ein bekanntes Stück Klartext) und Platz zum Schreiben. Mit --letters L (" +
            Number(MinWindowLetters) + " bis " + Number(MaxWindowLetters) +
            ") bekommt jeder Schüler sein eigenes Fenster von L Buchstaben, das an einem "
            "Wortanfang beginnt. Danach die Lösungen: Nummer, Schlüssel, Klartext. Ohne --seed "
            "wird ein zufälliger Startwert gezogen und auf der Standardfehlerausgabe und bei den "
            "Lösungen genannt.");
    return text;
}

std::string Synopsis() {
    std::string synopsis = "Aufruf: letterstat-cli ";
    for (const CommandSpec& command : CommandTable()) {
        // The last entry is recognised by its address, which leaves it without a bar after it.
        // This works only while the loop takes the entries by reference and CommandTable gives the
        // same table at each call; a copy would have an address of its own, and a bar would stand
        // at the end.
        synopsis += std::string(command.name) + (&command == &CommandTable().back() ? "" : "|");
    }
    return synopsis + SynopsisOptions;
}

// Each command's help lines, its name in a column of its own.
std::string CommandLines() {
    // As in CipherList, the longest name is found first so that all help texts can start in one
    // column.
    std::size_t width = 0;
    for (const CommandSpec& command : CommandTable()) {
        width = std::max(width, command.name.size());
    }
    const std::string indent(2 + width + 2, ' ');
    std::string lines;
    for (const CommandSpec& command : CommandTable()) {
        std::string name(command.name);
        // With a longest name of 9 letters, "freq" is followed by 7 spaces: 2 + 4 + 7 gives column
        // 13, the same as the indent of 2 + 9 + 2.
        lines += "  " + name + std::string(width + 2 - name.size(), ' ');
        // The line breaks in a command's help are kept, unlike in Wrapped, and each is followed by
        // the indent so that the next line stands under the first. A help text in the table should
        // therefore not end with a line break, which would add a line of spaces only.
        for (const char c : command.help) {
            lines += c;
            if (c == '\n') {
                lines += indent;
            }
        }
        lines += '\n';
    }
    return lines;
}

} // namespace

// Shares the synopsis with the full help, so the two cannot name different commands.
std::string UsageText() {
    return Synopsis() + "Hilfe: letterstat-cli --help\n";
}

std::string HelpText() {
    // The order matters where a piece continues the one before: the solvers complete the paragraph
    // on solving in Explanation, and the options after them go on in the same two columns. The
    // later sections each start with a blank line of their own and could be moved as a whole.
    return Synopsis() + Introduction + CommandLines() + Explanation + SolverList() +
           ExplanationOptions + StatisticsExplanation + CipherExplanation() +
           WorksheetExplanation();
}

std::string VersionText() {
    // Starting with a std::string makes each + join text, since two plain string pointers cannot
    // be added. The second line names the kernel level that ActiveKernelLevel reports at the time
    // of the call, so it is not a fixed part of the version.
    return std::string("letterstat-cli ") + LETTERSTAT_VERSION +
           "\nRechenkerne: " + std::string(KernelLevelName(ActiveKernelLevel())) + '\n';
}

} // namespace letterstat::cli
