/*
 * Holds one constant row for each command and gives access to them, as a whole or by name. A row
 * ties a name to an entry function from Builtins.h, its help text, the options it takes and its
 * limit on input files; control reaches the command through the row's run pointer, which is given
 * a CommandContext. The rows for solve, encrypt, decrypt and worksheet also carry a function that
 * lists the kinds their first argument may name. The rows are constexpr and stay the same for the
 * whole run, so pointers and spans into them stay valid.
 */
#include "cli/commands/CommandTable.h"

#include "cli/commands/Builtins.h"
#include "cli/solve/SolverTable.h"
#include "engine/ciphers/CipherTable.h"

#include <array>

namespace letterstat::cli {

namespace {

// The first four commands have always taken every option, the separator included.
constexpr OptionSet FirstOptions{Option::Json, Option::Encoding, Option::DecimalSeparator};

// The tables of freq and bigrams may also be written as CSV.
constexpr OptionSet TableOptions{Option::Json, Option::Csv, Option::Encoding,
                                 Option::DecimalSeparator};

// The names of every cipher, for the commands that encipher.
std::span<const std::string_view> CipherNames() {
    // The list is built on the first call and kept, since the returned span only points at it: a
    // plain local array would be gone when the function returns. Later calls return the same array
    // without building it again. It is reached through a function pointer in the rows, which lets
    // the command table be constexpr although the names are gathered at run time.
    static const auto names = [] {
        std::array<std::string_view, CipherKindCount> list{};
        // The array starts out with empty views, so a kind without a row in the cipher table would
        // leave an empty name at its place.
        for (const CipherSpec& cipher : CipherTable()) {
            // The place comes from the value of Kind, not from the row's position, so the names
            // stand in the order of the enumeration even if the cipher table is sorted
            // differently: a row whose Kind has the value 2 fills the third place. Each value must
            // be below CipherKindCount, or the write lands outside the array. Only a view is
            // stored, so the characters of the name must live as long as the program uses the
            // list.
            list[static_cast<std::size_t>(cipher.Kind)] = cipher.Name;
        }
        return list;
    }();
    return names;
}

// What encrypt, decrypt and worksheet take beside the cipher.
constexpr OptionSet CipherOptions{Option::Json,     Option::Encoding,  Option::OutputFile,
                                  Option::Key,      Option::Keyword,   Option::Seed,
                                  Option::NoBlocks, Option::KeepSpaces};

// A new command is a file with its entry function and a row here.
constexpr std::array<CommandSpec, 16> Commands{{
    {"clean", RunClean,
     "bereinigt den Text: Kleinbuchstaben werden groß, Ziffern als deutsche Zahlwörter\n"
     "ausgeschrieben, Ä, Ö, Ü und ß als AE, OE, UE und SS geschrieben; alle anderen Zeichen,\n"
     "auch Leerzeichen und Zeilenumbrüche, fallen weg. Ein leerer Text wird abgewiesen.",
     FirstOptions, 1},
    {"freq", RunFreq,
     "zählt die Buchstaben A bis Z und gibt je Buchstaben die Anzahl, den Anteil an allen\n"
     "Zeichen des Textes und einen maßstäblichen Balken aus, danach die Rangfolge\n"
     "(Rang 1 zuerst). Ein leerer Text wird abgewiesen.",
     TableOptions, 1},
    {"blocks", RunBlocks,
     "teilt den Text, so wie er ist, in Blöcke zu fünf Zeichen, getrennt durch je ein\n"
     "Leerzeichen.",
     FirstOptions, 1},
    {"bigrams", RunBigrams,
     "die zehn Plätze der Bigramme mit den höchsten Zählungen, einer je Zeile: Platz,\n"
     "Bigramm, Anzahl.",
     TableOptions, 1},
    {"ngrams", RunNgrams,
     "die N-Gramme (-n N, 1 bis 8, Vorgabe 2) der bereinigten Buchstaben aller DATEIen,\n"
     "um einen Buchstaben versetzt oder mit --blocks in Blöcken zu N; nach Anzahl, Gleichstände\n"
     "alphabetisch; die ersten --top K (Vorgabe 30, 0: alle).",
     OptionSet{Option::Json, Option::Csv, Option::Encoding, Option::DecimalSeparator,
               Option::NgramLength, Option::Top, Option::Blocks, Option::OutputFile},
     0},
    {"stats", RunStats,
     "die Kennzahlen der bereinigten Buchstaben aller DATEIen: Koinzidenzindex, Entropie,\n"
     "Chi-Quadrat gegen die Referenz, Friedmans Schlüssellänge, die Koinzidenz der Spalten\n"
     "der Perioden 1 bis 20 und die Caesar-Verschiebung.",
     OptionSet{Option::Json, Option::Encoding, Option::DecimalSeparator, Option::Reference,
               Option::OutputFile},
     0},
    {"kasiski", RunKasiski,
     "der Kasiski-Test der bereinigten Buchstaben der DATEI: jede Folge von -n L Buchstaben\n"
     "(3 bis 8, Vorgabe 3), die mehrmals vorkommt, mit ihren Positionen (ab 0) und den\n"
     "Abständen zur nächsten; nach Anzahl, dann erster Position; die ersten --top K (Vorgabe\n"
     "20, 0: alle). Dazu für jede Periode p von 2 bis --max-period P (Vorgabe 20), wie viele\n"
     "aller Abstände p teilt; mit --csv diese Tabelle period,distances.",
     OptionSet{Option::Json, Option::Csv, Option::Encoding, Option::NgramLength, Option::Top,
               Option::MaxPeriod, Option::OutputFile},
     1},
    {"identify", RunIdentify,
     "sagt, welche Art von Text die bereinigten Buchstaben der DATEIen wohl sind: deutscher\n"
     "Klartext, Transposition, monoalphabetische Substitution, periodische Chiffre (mit\n"
     "Periode) oder zufällig; mit den Kennzahlen, nach denen es urteilt, und ihren Schwellen.",
     OptionSet{Option::Json, Option::Encoding, Option::DecimalSeparator, Option::OutputFile}, 0},
    {"reference", RunReference,
     "schreibt aus den DATEIen eine eigene Referenztabelle als JSON (Name, Buchstaben, die\n"
     "26 Anteile) für --reference TABELLE.json; mit --csv als Tabelle letter,count,share.",
     OptionSet{Option::Json, Option::Csv, Option::Encoding, Option::OutputFile}, 0},
    {"chart", RunChart,
     "zeichnet die Anteile der 26 Buchstaben neben denen der Referenz als SVG-Balkendiagramm.",
     OptionSet{Option::Encoding, Option::DecimalSeparator, Option::Reference, Option::OutputFile},
     0},
    {"report", RunReport,
     "schreibt eine HTML-Seite für den Unterricht: Diagramm, Buchstabentabelle, Bi- und\n"
     "Trigramme, Kennzahlen mit Erklärung, Perioden und Autokorrelation, die Teiler des\n"
     "Kasiski-Tests und die beste Caesar-Verschiebung.",
     OptionSet{Option::Encoding, Option::DecimalSeparator, Option::Reference, Option::OutputFile},
     0},
    {"solve", RunSolve,
     "bricht eine klassische Chiffre der bereinigten Buchstaben aller DATEIen mit der\n"
     "deutschen Statistik und gibt Schlüssel, Klartext und Bewertung aus (die Chiffren unter\n"
     "Brechen): solve CHIFFRE [--period P] [--columns N] [--seed S] [--seconds T]\n"
     "[--reference de|TABELLE.json] [-o DATEI] DATEI...",
     OptionSet{Option::Json, Option::Encoding, Option::DecimalSeparator, Option::Reference,
               Option::OutputFile, Option::Period, Option::Seed, Option::Seconds, Option::Columns},
     0, SolverNames},
    {"workbench", RunWorkbench,
     "schreibt eine interaktive HTML-Seite, auf der eine Klasse die einfache Substitution\n"
     "der DATEI von Hand bricht, mit der Statistik daneben: workbench [-o SEITE.html] DATEI",
     OptionSet{Option::Encoding, Option::Reference, Option::OutputFile, Option::Seed,
               Option::Seconds},
     1},
    {"encrypt", RunEncrypt,
     "verschlüsselt die bereinigten Buchstaben aller DATEIen mit einer klassischen Chiffre;\n"
     "ohne --key oder --keyword mit einem zufälligen Schlüssel, der auf der Standardfehlerausgabe\n"
     "steht: encrypt CHIFFRE [--key K|--keyword W] [--seed S] [--no-blocks|--keep-spaces]\n"
     "[--json] [-o DATEI] [DATEI...]",
     CipherOptions, 0, CipherNames},
    {"decrypt", RunDecrypt,
     "entschlüsselt die bereinigten Buchstaben aller DATEIen mit dem Schlüssel:\n"
     "decrypt CHIFFRE --key K|--keyword W [--no-blocks|--keep-spaces] [--json] [-o DATEI]\n"
     "[DATEI...]",
     CipherOptions, 0, CipherNames},
    {"worksheet", RunWorksheet,
     "schreibt Arbeitsblätter als HTML-Seite zum Drucken: je Schüler ein Blatt mit eigenem\n"
     "Schlüssel, danach die Lösungen: worksheet CHIFFRE [--key K|--keyword W] [--seed S]\n"
     "[--pupils N] [--letters L] [--hint none|frequencies|period|crib] [--title T]\n"
     "[-o DATEI.html] DATEI",
     OptionSet{Option::Encoding, Option::OutputFile, Option::Key, Option::Keyword, Option::Seed,
               Option::Pupils, Option::Letters, Option::Hint, Option::Title},
     1, CipherNames},
}};

} // namespace

// The span covers the constant array itself, without a copy, and its order is the order in which
// the rows are written above. Moving a row therefore moves the command for every caller that walks
// the table.
std::span<const CommandSpec> CommandTable() {
    return Commands;
}

// Walks the rows from the top and returns the first whose name is equal byte for byte, so "freq"
// finds its row while "Freq" and "fre" find none. If two rows had the same name, the lower one
// could not be reached by name.
const CommandSpec* FindCommand(std::string_view name) {
    // The loop variable has to be a reference: the address returned below is then that of the row
    // in the table and not of a copy that ends with the loop.
    for (const CommandSpec& command : Commands) {
        if (command.name == name) {
            return &command;
        }
    }
    // An unknown name is an ordinary outcome here and not an error, so the caller must test the
    // pointer before using the row.
    return nullptr;
}

} // namespace letterstat::cli
