#pragma once

namespace letterstat::cli {

class InputReader;
class StdoutWriter;
struct Options;

// What a command works with: its options, the one reader of its input files and the one writer
// of standard output. A command reports bad input and failed writes by throwing CliFailure.
struct CommandContext {
    const Options& options;
    InputReader& input;
    StdoutWriter& output;
};

} // namespace letterstat::cli
