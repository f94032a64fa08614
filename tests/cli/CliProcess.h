#pragma once

#include <string>
#include <utility>
#include <vector>

// Runs the built letterstat-cli as a child process and collects what it did.
namespace cli_test {

// Where the child's standard output goes.
enum class OutputSink { Pipe, ClosedPipe, DeviceFull };

struct CliCall {
    std::vector<std::string> arguments;
    std::string input;
    std::string inputFile; // when set, standard input is this file instead of a pipe with input
    // LC_ALL, LC_NUMERIC and LANG are removed from the inherited environment; these are added.
    std::vector<std::pair<std::string, std::string>> environment = {{"LC_ALL", "de_DE.UTF-8"}};
    OutputSink sink = OutputSink::Pipe;
};

struct CliResult {
    int exitCode = -1;  // -1 when the child did not exit normally
    int termSignal = 0; // the signal that ended the child, if one did
    std::string out;
    std::string err;
};

CliResult RunCli(const CliCall& call);

// Shorthand: arguments and standard input, German locale.
CliResult RunCli(std::vector<std::string> arguments, std::string input = {});

// A file with the given bytes in a fresh directory, removed at the end of the test program.
std::string TemporaryFile(const std::string& name, const std::string& bytes);

// A fresh empty directory, removed at the end of the test program.
std::string TemporaryDirectory();

} // namespace cli_test
