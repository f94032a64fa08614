#pragma once

#include "engine/statistics/ReferenceTable.h"

#include <string>

namespace letterstat::cli {

// The table that --reference names ("de" or a file); a table that cannot serve throws
// CliFailure with the reason.
ReferenceTable ReferenceOfOption(const std::string& nameOrFile);

} // namespace letterstat::cli
