#pragma once

#include "cli/commands/CommandContext.h"
#include "cli/options/OptionSet.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace letterstat::cli {

// One command of the tool: its name, its entry function, its lines in --help, the options it
// takes and how many input files (0: any number; all of them are read as one text).
struct CommandSpec {
    std::string_view name;
    void (*run)(const CommandContext& context);
    std::string_view help; // its description in --help, one line per "\n"
    OptionSet options;
    std::size_t maxFiles;
    // If set: the names of its kinds, and the first argument must name one of them.
    std::span<const std::string_view> (*kinds)() = nullptr;
};

// Every command, in the order of the help text.
std::span<const CommandSpec> CommandTable();

// The command of that name, or none.
const CommandSpec* FindCommand(std::string_view name);

} // namespace letterstat::cli
