/*
 * Turns the argument list into a ParsedCommandLine: options to run with, a request for help or
 * version, or a usage error with a German message. A single reader object walks the arguments with
 * one shared cursor, which also moves on when an option takes the following argument as its value.
 * A non-empty usageError is the stop signal for the whole walk, so the first problem is the one
 * reported. The separator check at the end is also usable without the reader.
 */
#include "Options.h"

#include "Encoding.h"

#include <array>
#include <utility>

namespace letterstat::cli {

namespace {

constexpr std::array<std::pair<std::string_view, Command>, 4> CommandNames{{
    {"clean", Command::Clean},
    {"freq", Command::Freq},
    {"blocks", Command::Blocks},
    {"bigrams", Command::Bigrams},
}};

// Matches the whole name and its case exactly; nullopt leaves the error message to the caller.
std::optional<Command> CommandNamed(std::string_view name) {
    for (const auto& [commandName, command] : CommandNames) {
        if (name == commandName) {
            return command;
        }
    }
    return std::nullopt;
}

std::optional<Encoding> EncodingNamed(std::string_view name) {
    if (name == "utf-8") {
        return Encoding::Utf8;
    }
    if (name == "cp1252") {
        return Encoding::Cp1252;
    }
    return std::nullopt;
}

// Walks through the arguments once; the first problem ends the walk.
class CommandLineReader {
public:
    // Keeps a reference, so the argument vector must outlive the reader.
    explicit CommandLineReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    ParsedCommandLine Read() {
        for (next_ = 0; next_ < arguments_.size() && result_.usageError.empty();) {
            const std::string& argument = arguments_[next_++];
            // The first "--" is swallowed and makes everything after it positional, even a file
            // name such as "-x" or a second "--".
            if (!optionsEnded_ && argument == "--") {
                optionsEnded_ = true;
            } else if (!optionsEnded_ && argument.size() > 1 && argument.front() == '-') {
                // Returning here skips the check for a missing command, so --help works alone and
                // later arguments are not looked at. An error found earlier has already ended the
                // loop.
                if (ReadOption(argument)) {
                    return result_;
                }
            } else {
                ReadPositional(argument);
            }
        }
        if (result_.usageError.empty() && !commandSeen_) {
            Fail("Kein Befehl angegeben.");
        }
        if (result_.usageError.empty()) {
            result_.action = ParsedCommandLine::Action::Run;
        }
        return result_;
    }

private:
    // Returns true when the option settles the run on its own (--help, --version).
    bool ReadOption(const std::string& argument) {
        // Splits at the first '=' only: "--encoding=cp1252" gives the name "--encoding" and the
        // value "cp1252". Without '=', find returns npos and substr yields the whole argument as
        // the name.
        const auto equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const std::optional<std::string> inlineValue =
            equals == std::string::npos ? std::nullopt
                                        : std::optional<std::string>(argument.substr(equals + 1));
        if (name == "--help" || name == "-h" || name == "--version") {
            if (inlineValue) {
                Fail("Die Option " + name + " nimmt keinen Wert.");
                return false;
            }
            result_.action = name == "--version" ? ParsedCommandLine::Action::Version
                                                 : ParsedCommandLine::Action::Help;
            return true;
        }
        if (name == "--json") {
            if (inlineValue) {
                Fail("Die Option --json nimmt keinen Wert.");
            }
            result_.options.json = true;
        } else if (name == "--encoding") {
            ReadEncoding(ValueOf(name, inlineValue));
        } else if (name == "--decimal-separator") {
            ReadSeparator(ValueOf(name, inlineValue));
        } else {
            Fail("Unbekannte Option: " + argument);
        }
        return false;
    }

    std::optional<std::string> ValueOf(const std::string& name,
                                       const std::optional<std::string>& inlineValue) {
        // An inline value counts even when empty, so "--encoding=" is rejected as an unknown
        // encoding rather than as a missing value.
        if (inlineValue) {
            return inlineValue;
        }
        // The next argument is taken whatever it looks like: in "--encoding --json" the value is
        // "--json". Advancing next_ keeps Read from seeing it again.
        if (next_ < arguments_.size()) {
            return arguments_[next_++];
        }
        Fail("Der Option " + name + " fehlt ihr Wert.");
        return std::nullopt;
    }

    void ReadEncoding(const std::optional<std::string>& value) {
        // No value means ValueOf has already recorded the error; going on would dereference an
        // empty optional.
        if (!value) {
            return;
        }
        if (const auto encoding = EncodingNamed(*value)) {
            result_.options.encoding = *encoding;
        } else {
            Fail("Unbekannte Kodierung: " + *value + " (erlaubt sind utf-8 und cp1252).");
        }
    }

    void ReadSeparator(const std::optional<std::string>& value) {
        if (!value) {
            return;
        }
        if (const auto separator = ParseDecimalSeparator(*value)) {
            result_.options.decimalSeparator = separator;
        } else {
            Fail("Das Dezimaltrennzeichen muss genau ein Zeichen sein, das es in Windows-1252 "
                 "gibt: " +
                 *value);
        }
    }

    void ReadPositional(const std::string& argument) {
        // The first positional argument must be the command and the second is the file; a third is
        // an error.
        if (!commandSeen_) {
            if (const auto command = CommandNamed(argument)) {
                result_.options.command = *command;
                commandSeen_ = true;
            } else {
                Fail("Unbekannter Befehl: " + argument);
            }
        } else if (!fileSeen_) {
            result_.options.file = argument;
            fileSeen_ = true;
        } else {
            Fail("Zu viele Argumente: " + argument + " (es wird höchstens eine Datei gelesen).");
        }
    }

    // The message must not be empty, because Read recognises a failure by the text in usageError
    // and not by the action.
    void Fail(std::string message) {
        result_.action = ParsedCommandLine::Action::UsageError;
        result_.usageError = std::move(message);
    }

    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    bool optionsEnded_ = false;
    bool commandSeen_ = false;
    bool fileSeen_ = false;
    ParsedCommandLine result_;
};

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    return CommandLineReader(arguments).Read();
}

std::optional<char> ParseDecimalSeparator(std::string_view argument) {
    const DecodedText decoded = DecodeUtf8(argument);
    // Length is measured after decoding, so a two-byte UTF-8 character such as "é" is accepted as
    // one Windows-1252 byte. The replaced count is needed too, since a substituted character would
    // also have length one.
    if (decoded.invalidOffset || decoded.text.size() != 1 || decoded.replaced != 0) {
        return std::nullopt;
    }
    return decoded.text.front();
}

} // namespace letterstat::cli
