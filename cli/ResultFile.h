#pragma once

#include "CommandContext.h"

#include <string_view>

namespace letterstat::cli {

// Writes a command's result to the file of -o, or to standard output without it. A file that
// cannot be written throws CliFailure with the reason.
void WriteResult(const CommandContext& context, std::string_view bytes);

} // namespace letterstat::cli
