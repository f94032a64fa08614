/*
 * Turns an argument list into one run of the tool and an exit status. The parsed command line
 * passes from RunCli through Dispatch to Run, which writes either a ready text or the output of a
 * looked-up command. Failures travel the other way as exceptions, which Dispatch and RunCli turn
 * into statuses.
 */
#include "cli/Application.h"

#include "cli/commands/CommandContext.h"
#include "cli/commands/CommandTable.h"
#include "cli/input/InputReader.h"
#include "cli/options/HelpText.h"
#include "cli/options/Options.h"
#include "cli/output/BrokenPipe.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ErrorReasons.h"
#include "cli/output/StandardError.h"
#include "cli/output/StdoutWriter.h"

#include <csignal>
#include <new>
#include <string_view>

namespace letterstat::cli {

namespace {

constexpr int StandardOutput = 1;
constexpr std::string_view ProgramName = "letterstat-cli";

void Report(std::string_view message) {
    WriteStandardError(std::string(ProgramName) + ": " + std::string(message) + '\n');
}

void Run(const ParsedCommandLine& parsed, StdoutWriter& output) {
    switch (parsed.action) {
    case ParsedCommandLine::Action::Help:
        output.Write(HelpText());
        break;
    case ParsedCommandLine::Action::Version:
        output.Write(VersionText());
        break;
    case ParsedCommandLine::Action::Complete:
        output.Write(parsed.completion);
        break;
    case ParsedCommandLine::Action::Run: {
        const Options& options = parsed.options;
        InputReader input(options.files, options.encoding);
        // options.command must name a row of the command table: FindCommand returns null for other
        // names, and its result is dereferenced at once.
        FindCommand(options.command)->run(CommandContext{options, input, output});
        break;
    }
    case ParsedCommandLine::Action::UsageError:
        break;
    }
    // Flushing inside the try block of Dispatch means that Success is returned only after the last
    // bytes went out without an exception.
    output.Flush();
}

int Dispatch(const ParsedCommandLine& parsed) {
    // Settled before a StdoutWriter exists, so a wrong call leaves standard output untouched.
    if (parsed.action == ParsedCommandLine::Action::UsageError) {
        Report(parsed.usageError);
        WriteStandardError(UsageText());
        return UsageError;
    }
    try {
        StdoutWriter output(StandardOutput);
        Run(parsed, output);
        return Success;
    } catch (const CliFailure& failure) {
        Report(failure.what());
        return BadInput;
    } catch (const BrokenPipe&) {
        // No message is written, since the reader simply stopped reading; 141 is 128 plus 13, the
        // number of SIGPIPE.
        return ReaderGone;
    }
}

} // namespace

int RunCli(const std::vector<std::string>& arguments) {
    // A reader that goes away shows as EPIPE, so that the run can end with ReaderGone.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return Dispatch(ParseCommandLine(arguments));
    } catch (const std::bad_alloc&) {
        Report(ReasonOf(ENOMEM));
        return BadInput;
    }
}

} // namespace letterstat::cli
