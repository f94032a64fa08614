#pragma once

#include "AnalysisState.h"
#include "Options.h"

#include <optional>
#include <string>

namespace letterstat::cli {

// The window's refusal of an empty text.
inline constexpr const char* EmptyInputMessage = "Die Eingabeseite darf nicht leer sein!";

// What a command writes to standard output, or its refusal of the text.
struct CommandOutcome {
    std::string output;
    std::optional<std::string> refusal;
};

// Runs the command of the options on a fresh state, with the letter counters at 0.
CommandOutcome RunCommand(const Options& options, const Text& text, char decimalSeparator);

} // namespace letterstat::cli
