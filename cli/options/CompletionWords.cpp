/*
 * Builds the word lists for shell completion from the command and option tables, so that a new
 * entry there is offered without a change here. An unknown request gives no value at all, while an
 * unknown command or one without kinds gives an empty string, which is a valid answer.
 */
#include "cli/options/CompletionWords.h"

#include "cli/commands/CommandTable.h"
#include "cli/options/Options.h"

#include <span>

namespace letterstat::cli {

namespace {

template <class Words> std::string OneALine(const Words& words) {
    std::string lines;
    for (const std::string_view word : words) {
        lines += std::string(word) + '\n';
    }
    return lines;
}

std::string KindsOf(std::string_view name) {
    const CommandSpec* command = FindCommand(name);
    if (command == nullptr || command->kinds == nullptr) {
        return "";
    }
    return OneALine(command->kinds());
}

} // namespace

std::optional<std::string> CompletionWords(std::string_view what, std::string_view command) {
    if (what == "commands") {
        std::string lines;
        // The loop variable hides the parameter of the same name, which only the request for kinds
        // uses.
        for (const CommandSpec& command : CommandTable()) {
            lines += std::string(command.name) + '\n';
        }
        return lines;
    }
    if (what == "options" || what == "valued") {
        return OneALine(OptionNames(what == "valued"));
    }
    if (what == "kinds") {
        return KindsOf(command);
    }
    return std::nullopt;
}

} // namespace letterstat::cli
