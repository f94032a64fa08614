/*
 * Turns the arguments of the command line into a ParsedCommandLine, or into the text of the first
 * usage error. OptionRows ties each option's spelling to a flag or to a reader that checks the
 * value and stores it in Options. CommandLineReader walks through the arguments and looks options
 * up there, and takes the other arguments as command, kind and files. Checks that need the whole
 * line, such as options that exclude each other or a key that its cipher must read, wait until the
 * walk is over. They run in a fixed order, and each is skipped once usageError is set.
 */
#include "cli/options/Options.h"

#include "cli/commands/CommandTable.h"
#include "cli/encoding/Encoding.h"
#include "cli/formats/CipherTableJson.h"
#include "cli/options/CompletionWords.h"
#include "cli/output/MessageText.h"
#include "cli/solve/SolverTable.h"
#include "engine/ciphers/CipherTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <utility>

namespace letterstat::cli {

namespace {

// The names are compared exactly, so "UTF-8" in capitals is unknown and gives nullopt.
std::optional<Encoding> EncodingNamed(std::string_view name) {
    if (name == "utf-8") {
        return Encoding::Utf8;
    }
    if (name == "cp1252") {
        return Encoding::Cp1252;
    }
    return std::nullopt;
}

// Stores the option's value in the options, or returns why the value is wrong.
using ValueReader = std::optional<std::string> (*)(Options& options, const std::string& value);

// Like the other readers, it writes to the options only after the value has passed, so a refused
// value leaves the field as it was.
std::optional<std::string> ReadEncoding(Options& options, const std::string& value) {
    const auto encoding = EncodingNamed(value);
    if (!encoding) {
        return "Unbekannte Kodierung: " + ShownValue(value) + " (erlaubt sind utf-8 und cp1252).";
    }
    options.encoding = *encoding;
    return std::nullopt;
}

std::optional<std::string> ReadSeparator(Options& options, const std::string& value) {
    const auto separator = ParseDecimalSeparator(value);
    if (!separator) {
        return "Das Dezimaltrennzeichen muss genau ein Zeichen sein, das es in Windows-1252 "
               "gibt: " +
               ShownValue(value);
    }
    // ParseDecimalSeparator returns the Windows-1252 byte, not the UTF-8 bytes that were typed.
    options.decimalSeparator = separator;
    return std::nullopt;
}

// The most digits that -n and --top take, leading zeros counted.
constexpr std::size_t CountDigits = 18;

// A whole number from first to last, written in decimal digits alone, at most maxDigits of them.
std::optional<std::uint64_t> WholeNumber(const std::string& value, std::uint64_t first,
                                         std::uint64_t last,
                                         std::size_t maxDigits = std::string::npos) {
    std::uint64_t number = 0;
    // Read into an unsigned type, from_chars takes no sign and no blanks, so "-1" and "+5" fail. A
    // number too large for 64 bits comes back as an error instead of wrapping round.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The end must be the end of the text, or "12x" would pass as 12. The length counts
    // characters, so with a limit of 18 a 5 behind eighteen zeros is refused although its value is
    // small.
    if (value.empty() || value.size() > maxDigits || error != std::errc() ||
        end != value.data() + value.size() || number < first || number > last) {
        return std::nullopt;
    }
    return number;
}

// The refusal of a length of repeated sequences that kasiski does not take.
std::string KasiskiLengthProblem(const std::string& value) {
    // Shared by ReadNgramLength, for a value outside 1 to 8, and ApplyKasiskiDefaults, for 1 and
    // 2, so that both refusals read the same.
    return "Die Länge der Wiederholungen (-n) muss eine Zahl von 3 bis 8 sein: " +
           ShownValue(value);
}

std::optional<std::string> ReadNgramLength(Options& options, const std::string& value) {
    const auto n = WholeNumber(value, 1, 8, CountDigits);
    if (!n) {
        // The command is known here only if it was written before -n. "kasiski -n 9" gets the text
        // with 3 to 8, while "-n 9 kasiski" gets the general one with 1 to 8. A 1 or 2 passes
        // either way and is left to ApplyKasiskiDefaults.
        if (options.command == "kasiski") {
            return KasiskiLengthProblem(value);
        }
        return "Die Länge der N-Gramme (-n) muss eine Zahl von 1 bis 8 sein: " + ShownValue(value);
    }
    options.ngramLength = static_cast<int>(*n);
    return std::nullopt;
}

std::optional<std::string> ReadTop(Options& options, const std::string& value) {
    // The upper bound is eighteen nines, the largest number that CountDigits digits can write, so
    // the digit limit and the range agree. 0 is allowed and means all entries, as the message
    // says.
    const auto top = WholeNumber(value, 0, 999'999'999'999'999'999, CountDigits);
    if (!top) {
        return "--top braucht eine ganze Zahl von 0 an (0: alle): " + ShownValue(value);
    }
    options.top = static_cast<std::size_t>(*top);
    return std::nullopt;
}

std::optional<std::string> ReadReference(Options& options, const std::string& value) {
    // An empty value does get this far, from "--reference=" or from an empty argument after the
    // option, and it could name neither the built-in table nor a file.
    if (value.empty()) {
        return "--reference braucht \"de\" oder den Namen einer Tabellendatei.";
    }
    options.reference = value;
    return std::nullopt;
}

std::optional<std::string> ReadOutputFile(Options& options, const std::string& value) {
    if (value.empty()) {
        return "-o braucht den Namen der Datei, in die geschrieben wird.";
    }
    options.outputFile = value;
    return std::nullopt;
}

std::optional<std::string> ReadPeriod(Options& options, const std::string& value) {
    // No digit limit is passed, so leading zeros do not count against the value: "007" is period
    // 7.
    const auto period = WholeNumber(value, 1, 20);
    if (!period) {
        return "Die Periode muss eine ganze Zahl von 1 bis 20 sein: " + ShownValue(value);
    }
    options.period = static_cast<int>(*period);
    return std::nullopt;
}

std::optional<std::string> ReadMaxPeriod(Options& options, const std::string& value) {
    const auto period = WholeNumber(value, 2, 100, CountDigits);
    if (!period) {
        return "Die größte Periode (--max-period) muss eine ganze Zahl von 2 bis 100 sein: " +
               ShownValue(value);
    }
    options.maxPeriod = static_cast<int>(*period);
    return std::nullopt;
}

std::optional<std::string> ReadSeed(Options& options, const std::string& value) {
    // The whole 64-bit range is valid: 18446744073709551615 is accepted, and one more overflows in
    // from_chars and is refused.
    const auto seed = WholeNumber(value, 0, std::numeric_limits<std::uint64_t>::max());
    if (!seed) {
        return "Der Startwert muss eine ganze Zahl ab 0 sein: " + ShownValue(value);
    }
    options.seed = *seed;
    // 0 is a valid seed, so the number alone cannot show whether one was given. CheckCipherOptions
    // depends on this flag.
    options.seedGiven = true;
    return std::nullopt;
}

// A number in decimal digits with an optional sign, point and exponent, as std::from_chars reads
// it (which not every C++ library has for floating point): no blanks, no "+" in front, no
// hexadecimal.
std::optional<double> DecimalNumber(const std::string& value) {
    // The form is checked by hand before strtod sees the text, because strtod by itself would also
    // take leading blanks, a "+", "inf", "nan" and hexadecimal. "at" is the position up to which
    // the text has been accepted.
    std::size_t at = value.starts_with('-') ? 1 : 0;
    // Counts the digits in a row from a position. The callers pass at most value.size(), where
    // nothing is found and the result is 0, so the subtraction cannot wrap.
    const auto digitsFrom = [&value](std::size_t from) {
        const std::size_t end = value.find_first_not_of("0123456789", from);
        return (end == std::string::npos ? value.size() : end) - from;
    };
    std::size_t digits = digitsFrom(at);
    at += digits;
    if (at < value.size() && value[at] == '.') {
        // Digits on either side of the point are enough: ".5" and "5." both pass, while "." alone
        // leaves digits at 0 and is refused below.
        const std::size_t decimals = digitsFrom(at + 1);
        digits += decimals;
        at += 1 + decimals;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (at < value.size() && (value[at] == 'e' || value[at] == 'E')) {
        // Used as a number, 1 if a sign follows the "e" and 0 if not, to step over it.
        const std::size_t sign =
            at + 1 < value.size() && (value[at + 1] == '+' || value[at + 1] == '-');
        const std::size_t powerDigits = digitsFrom(at + 1 + sign);
        // Without digits the exponent is not accepted and "at" stays on the "e", so "1e" fails the
        // check for the end below. For "2.5e-1", "at" goes from 0 to 1, 3 and then 6, which is the
        // size, and the result is 0.25.
        if (powerDigits > 0) {
            at += 1 + sign + powerDigits;
        }
    }
    if (at != value.size()) {
        return std::nullopt;
    }
    // Out of range, strtod gives infinity or 0, which no option takes either.
    return std::strtod(value.c_str(), nullptr);
}

std::optional<std::string> ReadSeconds(Options& options, const std::string& value) {
    const auto number = DecimalNumber(value);
    // An unreadable number becomes 0, which lies outside the range as well. The range excludes 0
    // itself and includes 3600, so "0.5" passes and "0" does not.
    const double seconds = number.value_or(0);
    if (!number || !(seconds > 0 && seconds <= 3600)) {
        return "Die Sekunden müssen eine Zahl über 0 und höchstens 3600 sein: " + ShownValue(value);
    }
    options.seconds = seconds;
    return std::nullopt;
}

std::optional<std::string> ReadColumns(Options& options, const std::string& value) {
    const auto columns = WholeNumber(value, 2, 20);
    if (!columns) {
        return "Die Zahl der Spalten muss eine ganze Zahl von 2 bis 20 sein: " + ShownValue(value);
    }
    options.columns = static_cast<int>(*columns);
    return std::nullopt;
}

// A key is read by its cipher once the whole command line is known (the cipher may follow it);
// here it is only kept as written.
std::optional<std::string> ReadKey(Options& options, const std::string& value) {
    // An empty value is stored too and still counts as given, since later checks ask whether the
    // field is set and not whether it has text.
    options.key = value;
    return std::nullopt;
}

std::optional<std::string> ReadKeyword(Options& options, const std::string& value) {
    // --key and --keyword go into separate fields, so CheckCipherOptions can refuse the pair in
    // whichever order they were written.
    options.keyword = value;
    return std::nullopt;
}

std::optional<std::string> ReadPupils(Options& options, const std::string& value) {
    // The bounds here and in ReadLetters come from shared constants, which also go into the
    // message, so a changed limit cannot leave the text behind.
    const auto pupils = WholeNumber(value, 1, MaxPupils, CountDigits);
    if (!pupils) {
        return "Die Zahl der Schüler (--pupils) muss eine ganze Zahl von 1 bis " +
               std::to_string(MaxPupils) + " sein: " + ShownValue(value);
    }
    options.pupils = static_cast<int>(*pupils);
    return std::nullopt;
}

std::optional<std::string> ReadLetters(Options& options, const std::string& value) {
    const auto letters = WholeNumber(value, MinWindowLetters, MaxWindowLetters, CountDigits);
    if (!letters) {
        return "Die Zahl der Buchstaben je Blatt (--letters) muss eine ganze Zahl von " +
               std::to_string(MinWindowLetters) + " bis " + std::to_string(MaxWindowLetters) +
               " sein: " + ShownValue(value);
    }
    options.letters = static_cast<std::size_t>(*letters);
    return std::nullopt;
}

std::optional<std::string> ReadHint(Options& options, const std::string& value) {
    // The names are matched exactly. A new hint needs its row here, a larger array size and its
    // name in the message below, which is written out by hand.
    constexpr std::array<std::pair<std::string_view, WorksheetHint>, 4> Hints{{
        {"none", WorksheetHint::None},
        {"frequencies", WorksheetHint::Frequencies},
        {"period", WorksheetHint::Period},
        {"crib", WorksheetHint::Crib},
    }};
    for (const auto& [name, hint] : Hints) {
        if (value == name) {
            options.hint = hint;
            return std::nullopt;
        }
    }
    return "Unbekannter Hinweis: " + ShownValue(value) +
           " (erlaubt sind none, frequencies, period und crib).";
}

std::optional<std::string> ReadTitle(Options& options, const std::string& value) {
    if (value.empty()) {
        return "--title braucht einen Titel.";
    }
    options.title = value;
    return std::nullopt;
}

// One option of a command: how it is written, and either the flag it sets or how its value is
// read. A new option is a row here, a field of Options and its name in the command table.
struct OptionRow {
    std::string_view name;
    Option option;
    // A pointer to the member of Options that is set to true, or null for an option with a value.
    bool Options::*flag;
    // Null for a flag. Exactly one of the two pointers is set in each row, and ReadOption relies
    // on it: where flag is null it calls readValue without a further test.
    ValueReader readValue;
};

// The size must match the number of rows. Too many rows do not compile, but too few would leave
// empty ones at the end, which OptionNames would list as empty names. The order of the rows is
// also the order of the names there.
constexpr std::array<OptionRow, 22> OptionRows{{
    {"--json", Option::Json, &Options::json, nullptr},
    {"--encoding", Option::Encoding, nullptr, ReadEncoding},
    {"--decimal-separator", Option::DecimalSeparator, nullptr, ReadSeparator},
    {"--csv", Option::Csv, &Options::csv, nullptr},
    {"-n", Option::NgramLength, nullptr, ReadNgramLength},
    {"--top", Option::Top, nullptr, ReadTop},
    {"--blocks", Option::Blocks, &Options::blocks, nullptr},
    {"--reference", Option::Reference, nullptr, ReadReference},
    {"-o", Option::OutputFile, nullptr, ReadOutputFile},
    {"--period", Option::Period, nullptr, ReadPeriod},
    {"--seed", Option::Seed, nullptr, ReadSeed},
    {"--seconds", Option::Seconds, nullptr, ReadSeconds},
    {"--columns", Option::Columns, nullptr, ReadColumns},
    {"--max-period", Option::MaxPeriod, nullptr, ReadMaxPeriod},
    {"--key", Option::Key, nullptr, ReadKey},
    {"--keyword", Option::Keyword, nullptr, ReadKeyword},
    {"--no-blocks", Option::NoBlocks, &Options::noBlocks, nullptr},
    {"--keep-spaces", Option::KeepSpaces, &Options::keepSpaces, nullptr},
    {"--pupils", Option::Pupils, nullptr, ReadPupils},
    {"--letters", Option::Letters, nullptr, ReadLetters},
    {"--hint", Option::Hint, nullptr, ReadHint},
    {"--title", Option::Title, nullptr, ReadTitle},
}};

// Finds an option by its full name; abbreviations are not known. The pointer refers to the
// constant table, so it can be kept in seen_ without owning anything.
const OptionRow* OptionNamed(std::string_view name) {
    for (const OptionRow& row : OptionRows) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

// What a key or keyword from the command line is: UTF-8, read by the cipher in Windows-1252.
struct KeyArgument {
    std::string_view option; // "--key" or "--keyword"
    std::string value;       // as written
    KeyReading (*read)(std::string_view key);
};

// Singular and plural differ in the verb as well as the noun, so the whole clause is chosen. A
// limit of 0 never comes here, because ReadPositional takes it as no limit.
std::string FileLimitText(std::size_t limit) {
    return limit == 1 ? std::string("es wird höchstens eine Datei gelesen")
                      : "es werden höchstens " + std::to_string(limit) + " Dateien gelesen";
}

// Walks through the arguments once; the first problem ends the walk.
class CommandLineReader {
public:
    explicit CommandLineReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    ParsedCommandLine Read() {
        // There is no step in the loop header, because next_ moves inside: by one for the argument
        // itself, and by one more when ValueOf takes the following argument as a value.
        for (next_ = 0; next_ < arguments_.size() && result_.usageError.empty();) {
            const std::string& argument = arguments_[next_++];
            if (!optionsEnded_ && argument == "--") {
                // From here on arguments that begin with "-" are positional too, which is how a
                // file named "-x" can be given. A "-" alone is positional at any place.
                optionsEnded_ = true;
            } else if (!optionsEnded_ && argument.size() > 1 && argument.front() == '-') {
                // An option that settles the run returns at once, before the checks below, so
                // "--help" needs no command. If --complete has failed, the result returned here
                // carries the usage error.
                if (ReadOption(argument)) {
                    return result_;
                }
            } else {
                ReadPositional(argument);
            }
        }
        // This check must come first, since the ones below dereference command_ and rely on
        // usageError being set when it is null.
        if (result_.usageError.empty() && command_ == nullptr) {
            Fail("Kein Befehl angegeben.");
        }
        if (result_.usageError.empty() && result_.options.json && result_.options.csv) {
            Fail("Die Optionen --json und --csv schließen einander aus.");
        }
        // Only a command with a list of kinds needs one; an empty subcommand means that none was
        // read.
        if (result_.usageError.empty() && command_->kinds != nullptr &&
            result_.options.subcommand.empty()) {
            Fail("Der Befehl " + std::string(command_->name) + " braucht die Art: " + KindList() +
                 ".");
        }
        if (result_.usageError.empty() && result_.options.period) {
            RequireSolverReads(Option::Period, "--period");
        }
        if (result_.usageError.empty() && result_.options.columns) {
            RequireSolverReads(Option::Columns, "--columns");
        }
        if (result_.usageError.empty() && result_.options.command == "kasiski") {
            ApplyKasiskiDefaults();
        }
        // Runs after the checks for command and kind, because the cipher is looked up by the kind.
        if (result_.usageError.empty()) {
            CheckCipherOptions();
        }
        if (result_.usageError.empty()) {
            // Run is set only here, when the walk and all the checks have passed without a usage
            // error.
            result_.action = ParsedCommandLine::Action::Run;
        }
        return result_;
    }

private:
    // Returns true when the option settles the run on its own (--help, --version).
    bool ReadOption(const std::string& argument) {
        // Only the first "=" separates name and value, so "--title=a=b" has the value "a=b".
        // "--title=" has an empty inline value, which is not the same as having none.
        const auto equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const std::optional<std::string> inlineValue =
            equals == std::string::npos ? std::nullopt
                                        : std::optional<std::string>(argument.substr(equals + 1));
        if (name == "--complete") {
            Complete(inlineValue);
            return true;
        }
        // With a value attached it is not recognised here and ends below as an unknown option.
        if (name == "--ciphers" && !inlineValue) {
            // The cipher table for the page, hidden from the help as --complete is.
            result_.action = ParsedCommandLine::Action::Complete;
            result_.completion = CipherTableJson();
            return true;
        }
        // These count in the order written: "--help --bogus" shows the help, while "--bogus
        // --help" has already ended the walk with an error.
        if (name == "--help" || name == "-h" || name == "--version") {
            if (inlineValue) {
                Fail("Die Option " + name + " nimmt keinen Wert.");
                return false;
            }
            result_.action = name == "--version" ? ParsedCommandLine::Action::Version
                                                 : ParsedCommandLine::Action::Help;
            return true;
        }
        const OptionRow* row = OptionNamed(name);
        if (row == nullptr) {
            Fail("Unbekannte Option: " + ShownValue(argument));
            return false;
        }
        if (row->flag != nullptr) {
            if (inlineValue) {
                Fail("Die Option " + name + " nimmt keinen Wert.");
            }
            // Set even after a refused inline value, which does no harm because the usage error
            // ends the walk.
            result_.options.*(row->flag) = true;
        } else if (const auto value = ValueOf(name, inlineValue)) {
            // The reader overwrites what an earlier use of the same option stored, so of "--top 5
            // --top 9" the 9 remains.
            if (const auto problem = row->readValue(result_.options, *value)) {
                Fail(*problem);
            }
        }
        // Recorded before the check, since CheckAllowed looks only at seen_. If the value was
        // already refused, that error stands and CheckAllowed returns without replacing it.
        seen_.push_back(row);
        CheckAllowed();
        return false;
    }

    std::optional<std::string> ValueOf(const std::string& name,
                                       const std::optional<std::string>& inlineValue) {
        if (inlineValue) {
            return inlineValue;
        }
        if (next_ < arguments_.size()) {
            // The next argument is taken whatever it looks like, so "--top --json" tries to read
            // "--json" as the number. A title that begins with "-" can be given this way.
            return arguments_[next_++];
        }
        Fail("Der Option " + name + " fehlt ihr Wert.");
        return std::nullopt;
    }

    // The role of an argument depends on what is already known: first the command, then the kind
    // if the command has kinds, and after that files up to its limit.
    void ReadPositional(const std::string& argument) {
        if (command_ == nullptr) {
            command_ = FindCommand(argument);
            if (command_ == nullptr) {
                Fail("Unbekannter Befehl: " + ShownValue(argument));
                return;
            }
            result_.options.command = argument;
            // Catches the options written before the command, which ReadOption could not judge
            // yet.
            CheckAllowed();
        } else if (command_->kinds != nullptr && result_.options.subcommand.empty()) {
            // maxFiles of 0 means no limit, so the count is compared only for other values.
            ReadKind(argument);
        } else if (command_->maxFiles != 0 && result_.options.files.size() == command_->maxFiles) {
            Fail("Zu viele Argumente: " + ShownValue(argument) + " (" +
                 FileLimitText(command_->maxFiles) + ").");
        } else {
            result_.options.files.push_back(argument);
        }
    }

    // Stores the kind only if the command lists it, so a non-empty subcommand is one of
    // command_->kinds().
    void ReadKind(const std::string& argument) {
        for (const std::string_view kind : command_->kinds()) {
            if (kind == argument) {
                result_.options.subcommand = argument;
                return;
            }
        }
        Fail("Unbekannte Art für " + std::string(command_->name) + ": " + ShownValue(argument) +
             " (erlaubt: " + KindList() + ").");
    }

    std::string KindList() const {
        std::string list;
        for (const std::string_view kind : command_->kinds()) {
            list += (list.empty() ? "" : ", ") + std::string(kind);
        }
        return list;
    }

    // Options given before the command are checked as soon as it is known.
    void CheckAllowed() {
        if (command_ == nullptr || !result_.usageError.empty()) {
            return;
        }
        // Goes through the options in the order written, so the first one that the command does
        // not take is the one named.
        for (const OptionRow* row : seen_) {
            if (!command_->options.Has(row->option)) {
                Fail("Die Option " + std::string(row->name) + " gilt nicht für den Befehl " +
                     std::string(command_->name) + ".");
                return;
            }
        }
    }

    // An option that only some solvers read is refused for the others.
    void RequireSolverReads(Option option, const std::string& name) {
        // For a command other than solve there is no solver, and the option is refused just as for
        // a solver that does not read it.
        const SolverSpec* solver =
            result_.options.command == "solve" ? FindSolver(result_.options.subcommand) : nullptr;
        if (solver == nullptr || !solver->options.Has(option)) {
            Fail("Die Option " + name + " gilt nur für solve " + SolversReading(option) + ".");
        }
    }

    // kasiski looks for sequences of 3 letters or more, the first 20 shown, unless told otherwise.
    void ApplyKasiskiDefaults() {
        Options& options = result_.options;
        // Asks whether the option was written, not what its value is, so that "--top 0" keeps its
        // 0 and is not taken for a missing value.
        if (!Seen(Option::NgramLength)) {
            options.ngramLength = 3;
        } else if (options.ngramLength < 3) {
            Fail(KasiskiLengthProblem(std::to_string(options.ngramLength)));
        }
        if (!Seen(Option::Top)) {
            options.top = 20;
        }
    }

    // The words that the shell's completion offers: --complete commands|options|valued|kinds
    // [COMMAND]. Hidden from the help, since only the completion script asks for them.
    void Complete(const std::optional<std::string>& inlineValue) {
        // ValueOf has already recorded the error if the value is missing, so returning is enough.
        const std::optional<std::string> what = ValueOf("--complete", inlineValue);
        if (!what) {
            return;
        }
        // ValueOf has moved next_ past the kind of words, so this is the optional COMMAND, or ""
        // without one. Any arguments after it are ignored, as the run is settled.
        const std::string command = next_ < arguments_.size() ? arguments_[next_] : "";
        const auto words = CompletionWords(*what, command);
        if (!words) {
            Fail("Unbekannte Art von Wörtern für --complete: " + ShownValue(*what) +
                 " (erlaubt sind commands, options, valued und kinds).");
            return;
        }
        result_.action = ParsedCommandLine::Action::Complete;
        result_.completion = *words;
    }

    // The layout, the key and the seed of the commands that encipher: the key is read by the
    // cipher here, so that a wrong one is a usage error before anything is read or written.
    void CheckCipherOptions() {
        Options& options = result_.options;
        if (options.noBlocks && options.keepSpaces) {
            Fail("Die Optionen --no-blocks und --keep-spaces schließen einander aus.");
            return;
        }
        if (options.key && options.keyword) {
            Fail("Die Optionen --key und --keyword schließen einander aus.");
            return;
        }
        // There is a cipher to check only if the command takes --key and its kind names one;
        // otherwise the checks below do not apply.
        const CipherSpec* cipher =
            command_->options.Has(Option::Key) ? FindCipher(options.subcommand) : nullptr;
        if (cipher == nullptr) {
            return;
        }
        // For other commands that take a key, --seed is accepted beside a key and also with a
        // cipher that has none.
        const bool drawing = options.command == "encrypt" || options.command == "decrypt";
        if (cipher->ReadKey == nullptr) {
            // Names the first option that makes no sense without a key, in the order --key,
            // --keyword, --seed. Null means that nothing is wrong.
            const char* given = options.key                    ? "--key"
                                : options.keyword              ? "--keyword"
                                : drawing && options.seedGiven ? "--seed"
                                                               : nullptr;
            if (given != nullptr) {
                Fail("Die Chiffre " + std::string(cipher->Name) +
                     " hat keinen Schlüssel: " + given + " gilt nicht für sie.");
            }
            return;
        }
        if (options.key || options.keyword) {
            // Both forms take the same path from here and differ only in the cipher's reading
            // function and in the name shown in messages.
            const KeyArgument argument =
                options.key ? KeyArgument{"--key", *options.key, cipher->ReadKey}
                            : KeyArgument{"--keyword", *options.keyword, cipher->ReadKeyword};
            if (!ReadCipherKey(*cipher, argument)) {
                return;
            }
            // Tested after the key has been read, so a wrong key is reported before the clash with
            // --seed.
            if (drawing && options.seedGiven) {
                Fail("--seed gilt nur ohne --key und --keyword.");
            }
        } else if (options.command == "decrypt") {
            // Only decrypt insists on a key. encrypt without one passes with cipherKey unset, and
            // that is the case in which its --seed is allowed.
            Fail("decrypt braucht einen Schlüssel: --key K oder --keyword W (" +
                 std::string(cipher->Name) + ": " + std::string(cipher->KeyForms) + ").");
        }
    }

    bool ReadCipherKey(const CipherSpec& cipher, const KeyArgument& argument) {
        // A cipher may have a key and yet no way to build it from a keyword; its ReadKeyword is
        // then null and must not be called.
        if (argument.read == nullptr) {
            Fail("Die Chiffre " + std::string(cipher.Name) +
                 " nimmt kein Schlüsselwort (--keyword), nur --key: " +
                 std::string(cipher.KeyForms) + ".");
            return false;
        }
        // The decoding comes first because the cipher's reader expects the decoded text, not the
        // bytes from the command line.
        const DecodedText decoded = DecodeUtf8(argument.value);
        if (decoded.invalidOffset) {
            Fail("Der Wert von " + std::string(argument.option) +
                 " muss gültiges UTF-8 sein: " + ShownValue(argument.value));
            return false;
        }
        KeyReading reading = argument.read(decoded.text);
        // A missing key means failure, and Problem then holds the reason, to which the value as
        // typed is added.
        if (!reading.Key) {
            Fail(reading.Problem + ": " + ShownValue(argument.value));
            return false;
        }
        result_.options.cipherKey = std::move(reading.Key);
        return true;
    }

    bool Seen(Option option) const {
        return std::any_of(seen_.begin(), seen_.end(),
                           [option](const OptionRow* row) { return row->option == option; });
    }

    // The non-empty message is what stops the walk and the later checks, so it must never be
    // empty. A second call would overwrite the first problem, which is why callers return or test
    // usageError before going on.
    void Fail(std::string message) {
        result_.action = ParsedCommandLine::Action::UsageError;
        result_.usageError = std::move(message);
    }

    // A reference, not a copy: the vector must outlive the reader. ParseCommandLine keeps to this
    // by using a temporary reader within one statement.
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    bool optionsEnded_ = false;
    const CommandSpec* command_ = nullptr;
    std::vector<const OptionRow*> seen_;
    ParsedCommandLine result_;
};

} // namespace

// The views point to string literals and stay valid. The three names added at the end have no row,
// because ReadOption handles them itself, and they take no value, so they are left out of the
// valued ones. --complete and --ciphers appear in neither list.
std::vector<std::string_view> OptionNames(bool valuedOnly) {
    std::vector<std::string_view> names;
    for (const OptionRow& row : OptionRows) {
        if (!valuedOnly || row.readValue != nullptr) {
            names.push_back(row.name);
        }
    }
    if (!valuedOnly) {
        names.insert(names.end(), {"--help", "-h", "--version"});
    }
    return names;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    return CommandLineReader(arguments).Read();
}

std::optional<char> ParseDecimalSeparator(std::string_view argument) {
    const DecodedText decoded = DecodeUtf8(argument);
    // The size is that of the decoded text, so a character of several UTF-8 bytes, such as the
    // euro sign, counts as one. The test of replaced refuses a character that Windows-1252 lacks,
    // which would otherwise pass as its substitute.
    if (decoded.invalidOffset || decoded.text.size() != 1 || decoded.replaced != 0) {
        return std::nullopt;
    }
    return decoded.text.front();
}

} // namespace letterstat::cli
