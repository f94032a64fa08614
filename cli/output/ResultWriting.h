#pragma once

#include "cli/commands/CommandContext.h"

#include <string>
#include <string_view>

namespace letterstat::cli {

// Writes a command's result: to the file of -o if it is given (created or replaced), else to
// standard output. A failure throws CliFailure with the file and the reason.
void WriteResult(const CommandContext& context, std::string_view bytes);

// A readable result made in UTF-8, in the output encoding of the options.
std::string InOutputEncoding(const CommandContext& context, const std::string& utf8);

// The decimal separator of the options, else of the environment.
char DecimalSeparatorOf(const CommandContext& context);

} // namespace letterstat::cli
