#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace letterstat::cli {

// The words that the bash completion offers, one a line, from the tables that define them:
// "commands" from the command table, "options" every option (with --help, -h and --version),
// "valued" the options that take a value, "kinds" the kinds of the command (none for a command
// without kinds or an unknown one). None for any other request.
std::optional<std::string> CompletionWords(std::string_view what, std::string_view command);

} // namespace letterstat::cli
