#pragma once

#include "cli/options/OptionSet.h"
#include "engine/ciphers/CipherKey.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letterstat::cli {

// The encoding of the input text and of the text that is written back.
enum class Encoding { Utf8, Cp1252 };

// The most pupils a worksheet is made for: a large class.
inline constexpr std::size_t MaxPupils = 40;

// The shortest and longest window of letters that a worksheet cuts for each pupil.
inline constexpr std::size_t MinWindowLetters = 20;
inline constexpr std::size_t MaxWindowLetters = 100'000;

// What a worksheet gives each pupil beside the ciphertext.
enum class WorksheetHint { None, Frequencies, Period, Crib };

// One run of the tool as the command line asks for it.
struct Options {
    std::string command; // a name from the command table
    bool json = false;
    Encoding encoding = Encoding::Utf8;
    std::optional<char> decimalSeparator; // a Windows-1252 byte; unset: from the environment
    std::vector<std::string> files;       // in order; "-" is standard input; none: standard input
    bool csv = false;
    int ngramLength = 2;                      // -n, from 1 to 8 (kasiski: 3 to 8, there 3 unset)
    std::size_t top = 30;                     // --top; 0: all (kasiski: 20 unset)
    bool blocks = false;                      // n-grams in consecutive blocks instead of sliding
    std::string reference = "de";             // the built-in table or a table file
    std::optional<std::string> outputFile;    // -o; unset: standard output
    std::string subcommand;                   // what a command with kinds works on (solve caesar)
    std::optional<int> period;                // --period, from 1 to 20; unset: from the statistics
    std::uint64_t seed = 1;                   // --seed of the random restarts
    std::optional<double> seconds;            // --seconds, the time budget of a search; unset: the solver's own
    std::optional<int> columns;               // --columns of a transposition, 2 to 20; unset: tried
    int maxPeriod = 20;                       // --max-period of kasiski, from 2 to 100
    bool seedGiven = false;                   // whether --seed was given (encrypt: else drawn)
    std::optional<std::string> key;           // --key of encrypt, decrypt and worksheet, as written
    std::optional<std::string> keyword;       // --keyword, as written
    std::optional<CipherKey> cipherKey;       // --key or --keyword read by the cipher of the run
    bool noBlocks = false;                    // --no-blocks: one line of letters
    bool keepSpaces = false;                  // --keep-spaces: the text's word gaps and lines kept
    int pupils = 1;                           // --pupils of worksheet, 1 to 40
    std::optional<std::size_t> letters;       // --letters of worksheet: each pupil's window
    WorksheetHint hint = WorksheetHint::None; // --hint of worksheet
    std::optional<std::string> title;         // --title of worksheet, as written
};

// What the command line asks for: a run, the help, the version, or nothing sensible (usageError
// then says why).
struct ParsedCommandLine {
    enum class Action { Run, Help, Version, Complete, UsageError };
    Action action = Action::UsageError;
    Options options;
    std::string usageError;
    std::string completion; // Complete: the words for the shell, one a line
};

// Reads the arguments after the program name. Options may stand before and after the command;
// "--" ends the options, so that a file name may start with "-". A key given to a command that
// enciphers is read by its cipher into options.cipherKey. Each command takes only the
// options and the number of files that its row of the command table allows.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Every option that some command takes, then --help, -h and --version; valuedOnly: only those
// that take a value.
std::vector<std::string_view> OptionNames(bool valuedOnly);

// The Windows-1252 byte of the separator argument: exactly one character, written in UTF-8.
std::optional<char> ParseDecimalSeparator(std::string_view argument);

} // namespace letterstat::cli
