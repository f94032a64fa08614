// The parser of the command line on any arguments (the input split at NUL bytes): a run only with
// a known command, the options it takes and the files it allows, in the order given; otherwise a
// usage error whose message is valid UTF-8, whatever bytes the arguments hold.
#include "FuzzCheck.h"
#include "cli/commands/CommandTable.h"
#include "cli/encoding/Encoding.h"
#include "cli/options/Options.h"

#include <string>
#include <vector>

namespace {

using namespace letterstat;
using cli::ParsedCommandLine;

std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    if (size == 0) {
        return arguments;
    }
    arguments.emplace_back();
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') {
            arguments.emplace_back();
        } else {
            arguments.back().push_back(static_cast<char>(data[i]));
        }
    }
    return arguments;
}

bool InOrderAmong(const std::vector<std::string>& files,
                  const std::vector<std::string>& arguments) {
    std::size_t next = 0;
    for (const std::string& argument : arguments) {
        if (next < files.size() && argument == files[next]) {
            ++next;
        }
    }
    return next == files.size();
}

void CheckRun(const cli::Options& options, const std::vector<std::string>& arguments) {
    const cli::CommandSpec* command = cli::FindCommand(options.command);
    fuzz::Require(command != nullptr, "run of an unknown command");
    fuzz::Require(command->maxFiles == 0 || options.files.size() <= command->maxFiles,
                  "more files than the command reads");
    fuzz::Require(!options.json || command->options.Has(cli::Option::Json), "--json not taken");
    fuzz::Require(options.encoding == cli::Encoding::Utf8 ||
                      command->options.Has(cli::Option::Encoding),
                  "--encoding not taken");
    fuzz::Require(!options.decimalSeparator || command->options.Has(cli::Option::DecimalSeparator),
                  "--decimal-separator not taken");
    fuzz::Require(InOrderAmong(options.files, arguments), "files not in the order given");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments = Arguments(data, size);
    const ParsedCommandLine parsed = cli::ParseCommandLine(arguments);
    const bool failed = parsed.action == ParsedCommandLine::Action::UsageError;
    fuzz::Require(failed == !parsed.usageError.empty(), "usage error without message");
    fuzz::Require(!cli::DecodeUtf8(parsed.usageError).invalidOffset, "message is not UTF-8");
    if (parsed.action == ParsedCommandLine::Action::Run) {
        CheckRun(parsed.options, arguments);
    }
    return 0;
}
