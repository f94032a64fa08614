#pragma once

#include "cli/commands/CommandContext.h"
#include "cli/options/OptionSet.h"
#include "engine/ciphers/CipherKey.h"

#include <span>
#include <string>
#include <string_view>

namespace letterstat::cli {

struct SolveResult;

// A cipher that solve breaks, and the pass that breaks it and writes the result.
struct SolverSpec {
    CipherKind Kind;
    void (*solve)(const CommandContext& context, SolveResult& result);
    OptionSet options;          // which of --period, --columns, --seed and --seconds it reads
    double (*defaultSeconds)(); // the time budget of its search without --seconds; none: null
    std::string_view help;      // UTF-8: how it finds its key, one paragraph for --help
};

// Every solver, in the order of the help text.
std::span<const SolverSpec> SolverTable();

// The command-line names of the ciphers that solve breaks, in the same order.
std::span<const std::string_view> SolverNames();

// The solver of a cipher of that name, or none.
const SolverSpec* FindSolver(std::string_view name);

// The names of the solvers that read the option, as a German list: "vigenere, beaufort und
// autokey".
std::string SolversReading(Option option);

} // namespace letterstat::cli
