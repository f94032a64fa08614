/*
 * Keeps the commands in a constant table and finds them by name. A row ties the name to the entry
 * function, the German description and the accepted options, so callers need no switch over the
 * commands. The table has static storage, so the span and the pointers handed out stay valid for
 * the whole run.
 */
#include "CommandTable.h"

#include "Builtins.h"

#include <array>

namespace letterstat::cli {

namespace {

// The first four commands have always taken every option, the separator included.
constexpr OptionSet FirstOptions{Option::Json, Option::Encoding, Option::DecimalSeparator};

// A new command is a file with its entry function and a row here.
constexpr std::array<CommandSpec, 4> Commands{{
    {"clean", RunClean,
     "bereinigt den Text: Kleinbuchstaben werden groß, Ziffern als deutsche Zahlwörter\n"
     "ausgeschrieben, Ä, Ö, Ü und ß als AE, OE, UE und SS geschrieben; alle anderen Zeichen,\n"
     "auch Leerzeichen und Zeilenumbrüche, fallen weg. Ein leerer Text wird abgewiesen.",
     FirstOptions, 1},
    {"freq", RunFreq,
     "zählt die Buchstaben A bis Z und gibt je Buchstaben die Anzahl, den Anteil an allen\n"
     "Zeichen des Textes und einen maßstäblichen Balken aus, danach die Rangfolge\n"
     "(Rang 1 zuerst). Ein leerer Text wird abgewiesen.",
     FirstOptions, 1},
    {"blocks", RunBlocks,
     "teilt den Text, so wie er ist, in Blöcke zu fünf Zeichen, getrennt durch je ein\n"
     "Leerzeichen.",
     FirstOptions, 1},
    {"bigrams", RunBigrams,
     "die zehn Plätze der Bigramme mit den höchsten Zählungen, einer je Zeile: Platz,\n"
     "Bigramm, Anzahl.",
     FirstOptions, 1},
}};

} // namespace

std::span<const CommandSpec> CommandTable() {
    // A view of the table, not a copy; its order is that of the rows.
    return Commands;
}

const CommandSpec* FindCommand(std::string_view name) {
    for (const CommandSpec& command : Commands) {
        // The match is exact and case-sensitive: "Freq" does not find "freq".
        if (command.name == name) {
            return &command;
        }
    }
    // Null means that no row has this name.
    return nullptr;
}

} // namespace letterstat::cli
