#pragma once

#include <string>
#include <vector>

namespace letterstat::cli {

// The exit statuses of a run; ReaderGone is what a shell reports for a tool ended by SIGPIPE.
enum ExitStatus : int { Success = 0, BadInput = 1, UsageError = 2, ReaderGone = 141 };

// One run of letterstat-cli on the arguments after the program name; returns the exit status.
int RunCli(const std::vector<std::string>& arguments);

} // namespace letterstat::cli
