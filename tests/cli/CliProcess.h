#pragma once

#include <string>
#include <utility>
#include <vector>

// Runs the built letterstat-cli as a child process and collects what it did.
namespace cli_test {

// Where the child's standard output goes: a pipe read to the end, a pipe whose reader has gone
// before the start or goes after the first bytes, /dev/full, a non-blocking pipe, or nowhere (the
// descriptor is closed).
enum class OutputSink { Pipe, ClosedPipe, ReaderLeaves, DeviceFull, NonBlockingPipe, Closed };

// Where the child's standard input comes from, when no inputFile is set.
enum class InputSource { Pipe, NonBlockingPipe, Closed };

struct CliCall {
    std::vector<std::string> arguments;
    std::string input;
    std::string inputFile; // when set, standard input is this file instead of a pipe with input
    // LC_ALL, LC_NUMERIC and LANG are removed from the inherited environment; these are added, in
    // place of any inherited variable of the same name.
    std::vector<std::pair<std::string, std::string>> environment = {{"LC_ALL", "de_DE.UTF-8"}};
    OutputSink sink = OutputSink::Pipe;
    InputSource source = InputSource::Pipe;
    // How long the harness waits after the start before it writes the input and reads the
    // output: so that a non-blocking input is empty and a non-blocking output full at first.
    int pauseMilliseconds = 0;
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
