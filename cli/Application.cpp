#include "Application.h"

#include "Commands.h"
#include "DecimalSeparator.h"
#include "Encoding.h"
#include "ErrorReasons.h"
#include "HelpText.h"
#include "InputReader.h"
#include "Options.h"

#include <cerrno>
#include <csignal>
#include <new>
#include <string_view>
#include <unistd.h>

namespace letterstat::cli {

namespace {

constexpr int StandardOutput = 1;
constexpr int StandardError = 2;
constexpr std::string_view ProgramName = "letterstat-cli";

// Writes all bytes; returns the error number of a failed write, or 0.
int WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void Report(std::string_view message) {
    WriteAll(StandardError, std::string(ProgramName) + ": " + std::string(message) + '\n');
}

int WriteOutput(std::string_view output) {
    if (const int errorNumber = WriteAll(StandardOutput, output); errorNumber != 0) {
        Report("Kann nicht auf die Standardausgabe schreiben: " + ReasonOf(errorNumber));
        return BadInput;
    }
    return Success;
}

std::string InvalidUtf8Message(std::size_t offset) {
    return "Die Eingabe ist kein gültiges UTF-8: ungültige Bytefolge bei Byte-Offset " +
           std::to_string(offset) +
           " (ab 0 gezählt). Für einen Text in Windows-1252 --encoding cp1252 angeben.";
}

int RunOptions(const Options& options) {
    const InputBytes input = ReadInput(options.file);
    if (input.error) {
        Report(*input.error);
        return BadInput;
    }
    const DecodedText decoded = DecodeInput(input.bytes, options.encoding);
    if (decoded.invalidOffset) {
        Report(InvalidUtf8Message(*decoded.invalidOffset));
        return BadInput;
    }
    const char separator = options.decimalSeparator.value_or(DecimalSeparatorFromEnvironment());
    const CommandOutcome outcome = RunCommand(options, decoded.text, separator);
    if (outcome.refusal) {
        Report(*outcome.refusal);
        return BadInput;
    }
    return WriteOutput(outcome.output);
}

int Dispatch(const ParsedCommandLine& parsed) {
    switch (parsed.action) {
    case ParsedCommandLine::Action::Help:
        return WriteOutput(HelpText());
    case ParsedCommandLine::Action::Version:
        return WriteOutput(VersionText());
    case ParsedCommandLine::Action::Run:
        return RunOptions(parsed.options);
    case ParsedCommandLine::Action::UsageError:
        break;
    }
    Report(parsed.usageError);
    WriteAll(StandardError, UsageText());
    return UsageError;
}

} // namespace

int RunCli(const std::vector<std::string>& arguments) {
    // A reader that goes away must show as a write error with exit status 1, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return Dispatch(ParseCommandLine(arguments));
    } catch (const std::bad_alloc&) {
        Report(ReasonOf(ENOMEM));
        return BadInput;
    }
}

} // namespace letterstat::cli
