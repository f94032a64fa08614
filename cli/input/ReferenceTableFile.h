#pragma once

#include "engine/statistics/ReferenceTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace letterstat::cli {

// A reference table read from JSON, or why it cannot serve (a German message).
struct ReadReference {
    std::optional<ReferenceTable> table;
    std::string error;
};

// Reads {"name":"...","shares":{"A":0.0651, ..., "Z":0.0113}} as the reference command writes
// it (other members are ignored); without a name the table takes fallbackName.
ReadReference ParseReferenceTable(std::string_view json, const std::string& fallbackName);

// The built-in table for "de", else the table in that file.
ReadReference LoadReference(const std::string& nameOrFile);

} // namespace letterstat::cli
